#pragma once
// TNumEdit: the numeric edit field used for every input and result.
// (Interface fixed for the other layers; the implementation may add members.)

#include <QLineEdit>
#include <QPointer>

#include <functional>
#include <optional>

class QAction;

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    long double Wert() const { return m_wert; }
    void SetWert(long double v);

    int Kommastellen() const { return m_kommastellen; }
    void SetKommastellen(int n);
    bool Entertaste() const { return m_entertaste; }
    void SetEntertaste(bool b) { m_entertaste = b; }
    bool Minus() const { return m_minus; }
    void SetMinus(bool b) { m_minus = b; }

    // Page handlers. OnKeyPress sees the key after filtering (0 for a refused
    // key and after Enter); OnEnterTaste fires for Enter whatever Entertaste is.
    // OnEnter / OnExit are registered with the shared focus mechanism (fokus.h).
    std::function<void()> OnChange;
    std::function<void(char16_t& key)> OnKeyPress;
    std::function<void()> OnEnterTaste;
    // Up and Down (without Shift, Ctrl or Alt) step the value as the arrows
    // beside the field do: set for a field that has such arrows. Unset, the
    // keys do what they do in any text field.
    std::function<void(bool hoch)> OnPfeilTaste;

    // The display format: "0." followed by Kommastellen zeros.
    QString Format() const;

    // Leaving the field: the text re-formatted with the field's decimals and
    // Wert taken from it; a text that is not a number empties the field with
    // Wert 0. A number beyond the extended range keeps its text and has an
    // infinite Wert, for the page to refuse as too large. The focus
    // mechanism runs it on every exit, before OnExit.
    void Verlassen();

    // What the user typed keeps the digits typed whatever the format does
    // later. A field whose text the user typed (keys, paste, undo) holds the
    // user's value: a change of the decimals shows it in the new format but
    // it counts, and comes back, with the digits typed; on exit it is shown
    // in the field's format without being cut. A text the program writes
    // makes the field the program's again.
    bool Getippt() const;
    // The decimals the field showed when the user typed its value (the
    // field's own decimals for a value the program wrote): what the value
    // is exact to, for a check of what the other values give.
    int GetipptStellen() const { return Getippt() ? m_getipptStellen : m_kommastellen; }
    // Shows a typed value in the field's current format, its value kept
    // (a change of the rounding). False, and nothing done, for a field that
    // holds no typed value.
    bool GetipptZeigen();
    // The text that shows every digit the value counts with: the field's own
    // text, except for a typed value the current format shows with fewer
    // decimals than it was typed with, which reads at its typed decimals
    // (what worked formulas, lists and prints say it computed with).
    QString VollerText() const;
    // The program puts a typed value back (a refusal that clears the page but
    // keeps what was typed): it counts as typed at 'stellen' decimals.
    void SetWertGetippt(long double v, int stellen);

    // Maximum length of typed and pasted text (0: none). Unlike
    // QLineEdit::setMaxLength it never cuts a text written by code.
    int MaxLaenge() const { return m_maxLaenge; }
    void SetMaxLaenge(int n) { m_maxLaenge = n > 0 ? n : 0; }

    // Puts outside text (clipboard, function-key value) in place of the
    // selection under the one paste rule (einfuegen.h). Returns false and
    // changes nothing when the field is read-only or cannot hold the result;
    // 'piepen' beeps for a refused text (not for a read-only field).
    bool Einfuegen(const QString& text, bool piepen);

    // The window's menu commands that own Ctrl+C and Ctrl+V: while such a
    // command is enabled, the key in any field of that window runs it instead
    // of the field's own handling (either may be nullptr). Ctrl+A always
    // selects the field's whole text.
    static void SetzeMenueBefehle(QWidget* fenster, QAction* kopieren, QAction* einfuegen);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;

private:
    void Change(const QString& text);
    void Bearbeitet(const QString& text);
    // Writes a text that shows the held value in another format: the value
    // and its typed state stay.
    void TextFuerWert(const QString& neu);
    std::optional<long double> Zahl(const QString& text) const;
    QString Formatiert(long double v) const;
    bool BefehlAusfuehren(char16_t key);
    void KopierenEigen(bool ausschneiden);
    std::optional<QString> EigenerEinfuegeText() const;

    long double m_wert = 0;
    int m_kommastellen = 2;
    bool m_entertaste = true;
    bool m_minus = false;
    int m_maxLaenge = 0;
    // The text the user's value shows (typed, or re-formatted since); the
    // field holds a typed value while its text is this one.
    QString m_nutzerText;
    int m_getipptStellen = 0;
    bool m_bearbeitet = false;  // edited by the user since the last exit
    bool m_wertHalten = false;  // a re-format under way: the text follows the value
};
