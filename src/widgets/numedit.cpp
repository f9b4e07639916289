#include "widgets/numedit.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/meldung.h"
#include "platform/zwischenablage.h"
#include "widgets/editmenue.h"
#include "widgets/einfuegen.h"
#include "widgets/fokus.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>

#include <cmath>
#include <map>

namespace {

constexpr char16_t kEnter = 13;
constexpr char16_t kBackspace = 8;
constexpr char16_t kStrgA = 1;
constexpr char16_t kStrgC = 3;
constexpr char16_t kStrgV = 22;
constexpr char16_t kStrgX = 24;

struct MenueBefehle {
    QPointer<QAction> kopieren, einfuegen;
};

std::map<QWidget*, MenueBefehle>& Befehle()
{
    static std::map<QWidget*, MenueBefehle> befehle;
    return befehle;
}

// The character a key stands for, as the old key filter saw it: printable
// characters, Enter, Backspace and the Ctrl+letter control characters.
// Navigation, Delete, function keys and Alt combinations are no characters;
// they go to the edit control untouched.
std::optional<char16_t> ZeichenVon(const QKeyEvent* e)
{
    const Qt::KeyboardModifiers mods = e->modifiers() & ~Qt::KeypadModifier;
    const int key = e->key();
    if (mods & Qt::AltModifier)
        return std::nullopt;
    if (key == Qt::Key_Return || key == Qt::Key_Enter)
        return kEnter;
    // The edit control's second set of clipboard keys.
    if (mods == Qt::ShiftModifier && key == Qt::Key_Insert)
        return kStrgV;
    if (mods == Qt::ControlModifier && key == Qt::Key_Insert)
        return kStrgC;
    if (mods == Qt::ShiftModifier && key == Qt::Key_Delete)
        return kStrgX;
    if (mods & Qt::ControlModifier) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z)
            return char16_t(key - Qt::Key_A + 1);
        return std::nullopt;
    }
    if (key == Qt::Key_Backspace)
        return kBackspace;
    const QString t = e->text();
    if (t.size() == 1 && t.at(0).unicode() >= 0x20 && t.at(0).unicode() != 0x7f)
        return t.at(0).unicode();
    return std::nullopt;
}

// Above 0 while a key, a paste or a cut of the user is being handled in a
// field: the changes made then are the user's, not the program's.
int nutzerZaehler = 0;
struct Nutzer {
    Nutzer() { ++nutzerZaehler; }
    ~Nutzer() { --nutzerZaehler; }
    Nutzer(const Nutzer&) = delete;
    Nutzer& operator=(const Nutzer&) = delete;
};

}  // namespace

TNumEdit::TNumEdit(QWidget* parent) : QLineEdit(parent)
{
    // Every way text gets in goes through the key filter or the paste rule:
    // no drops, no input-method commits.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &TNumEdit::Change);
    connect(this, &QLineEdit::textEdited, this, &TNumEdit::Bearbeitet);
    cf::fokus::SetEigenesExit(this, [this] { Verlassen(); });
}

QString TNumEdit::Format() const
{
    return QStringLiteral("0.") + QString(std::max(0, m_kommastellen), QLatin1Char('0'));
}

std::optional<long double> TNumEdit::Zahl(const QString& text) const
{
    // A number too large for the extended format is still a number: its
    // value is an infinity, which every module refuses in its own way, in
    // place of a field that empties itself without a word.
    return cf::TextZuZahlMitUeberlauf(text.toStdString(), cf::SystemDezimalTrenner());
}

QString TNumEdit::Formatiert(long double v) const
{
    return QString::fromStdString(cf::FormatiereZahl(v, std::max(0, m_kommastellen), cf::SystemDezimalTrenner()));
}

void TNumEdit::SetKommastellen(int n)
{
    // The text stays as it is; the new format shows from the next value
    // written or the next exit.
    m_kommastellen = n;
}

void TNumEdit::SetWert(long double v)
{
    if (!std::isfinite(v)) {
        m_nutzerText.clear();
        m_wert = 0;
        if (!text().isEmpty())
            setText(QString());
        return;
    }
    // An emptied field (value 0) stays empty when 0 is written; the value
    // the user typed, written again (to the digits it was typed with, from
    // a slot of less precision too), stays as typed.
    if (v == m_wert)
        return;
    if (Getippt() && std::isfinite(m_wert)) {
        const char t = cf::SystemDezimalTrenner();
        if (cf::FormatiereZahl(v, m_getipptStellen, t) == cf::FormatiereZahl(m_wert, m_getipptStellen, t))
            return;
    }
    // Any other value is the program's, even where it shows as the typed
    // text did.
    m_nutzerText.clear();
    m_wert = v;
    const QString neu = Formatiert(v);
    if (neu != text())
        setText(neu);  // Change rounds the value to the shown decimals
    else
        m_wert = Zahl(neu).value_or(0);  // same text: no change signal, round here
}

bool TNumEdit::Getippt() const { return !m_nutzerText.isEmpty() && text() == m_nutzerText; }

void TNumEdit::Bearbeitet(const QString& text)
{
    m_nutzerText = text;
    m_getipptStellen = m_kommastellen;
    m_bearbeitet = true;
}

void TNumEdit::TextFuerWert(const QString& neu)
{
    const bool getippt = Getippt();
    if (getippt)
        m_nutzerText = neu;
    if (neu == text())
        return;
    m_wertHalten = true;
    setText(neu);
    m_wertHalten = false;
}

bool TNumEdit::GetipptZeigen()
{
    if (!Getippt() || !std::isfinite(m_wert))
        return false;
    TextFuerWert(Formatiert(m_wert));
    m_bearbeitet = false;
    return true;
}

QString TNumEdit::VollerText() const
{
    if (!Getippt() || m_getipptStellen <= m_kommastellen || !std::isfinite(m_wert))
        return text();
    return QString::fromStdString(cf::FormatiereZahl(m_wert, m_getipptStellen, cf::SystemDezimalTrenner()));
}

void TNumEdit::SetWertGetippt(long double v, int stellen)
{
    if (!std::isfinite(v)) {
        SetWert(v);
        return;
    }
    const QString neu = Formatiert(v);
    m_wert = v;
    m_nutzerText = neu;
    m_getipptStellen = stellen;
    m_bearbeitet = false;
    TextFuerWert(neu);
}

void TNumEdit::Change(const QString& text)
{
    // A lone minus sign is the start of a negative number: the value waits.
    // A re-format of a held value keeps the value it shows.
    if (!m_wertHalten && text != QLatin1String("-")) {
        const auto z = Zahl(text);
        if (!z) {
            m_wert = 0;
            if (!text.isEmpty()) {
                setText(QString());  // the change for the empty text tells OnChange
                return;
            }
        } else if (!std::isfinite(*z)) {
            m_wert = *z;
        } else {
            m_wert = Zahl(Formatiert(*z)).value_or(0);
        }
    }
    if (OnChange)
        OnChange();
    // A value the program writes into the field that has the focus is
    // selected, so the next key typed replaces it rather than joining it.
    if (nutzerZaehler == 0 && !this->text().isEmpty() && window()->focusWidget() == this)
        selectAll();
}

void TNumEdit::Verlassen()
{
    // A typed value the user passes through shows in the field's format with
    // the digits it was typed with.
    if (!m_bearbeitet && GetipptZeigen())
        return;
    m_bearbeitet = false;
    const auto z = Zahl(text());
    if (!z) {
        m_wert = 0;
        if (!text().isEmpty())
            setText(QString());
        return;
    }
    if (!std::isfinite(*z)) {
        // No format can show it: the text stays as typed for the page's
        // refusal to clear.
        m_wert = *z;
        return;
    }
    // The user's text in the field's format stays the user's.
    const QString neu = Formatiert(*z);
    if (Getippt())
        m_nutzerText = neu;
    if (neu != text())
        setText(neu);
    m_wert = Zahl(neu).value_or(0);
}

bool TNumEdit::Einfuegen(const QString& text, bool piepen)
{
    const Nutzer nutzer;
    if (isReadOnly())
        return false;
    const char trenner = cf::SystemDezimalTrenner();
    const QString t = cf::EinfuegeTextVorbereiten(text, trenner);
    if (t.isEmpty())
        return false;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int laenge = hasSelectedText() ? int(selectedText().size()) : 0;
    if (!cf::TextNachEinfuegen(this->text(), start, laenge, t, m_minus, m_kommastellen, trenner, m_maxLaenge)) {
        if (piepen)
            cf::MessageBeep();
        return false;
    }
    insert(t);
    return true;
}

std::optional<QString> TNumEdit::EigenerEinfuegeText() const
{
    const auto clip = cf::Zwischenablage().Text();
    if (!clip)
        return std::nullopt;
    return *clip;
}

void TNumEdit::SetzeMenueBefehle(QWidget* fenster, QAction* kopieren, QAction* einfuegen)
{
    if (!fenster)
        return;
    auto& b = Befehle();
    const bool neu = b.find(fenster) == b.end();
    b[fenster] = {kopieren, einfuegen};
    if (neu)
        QObject::connect(fenster, &QObject::destroyed, [fenster] { Befehle().erase(fenster); });
}

bool TNumEdit::BefehlAusfuehren(char16_t key)
{
    auto it = Befehle().find(window());
    if (it == Befehle().end())
        return false;
    QAction* a = nullptr;
    if (key == kStrgC)
        a = it->second.kopieren;
    else if (key == kStrgV)
        a = it->second.einfuegen;
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

void TNumEdit::KopierenEigen(bool ausschneiden)
{
    const Nutzer nutzer;
    if (!hasSelectedText())
        return;
    cf::Zwischenablage().SetzeText(selectedText());
    if (ausschneiden && !isReadOnly())
        del();
}

void TNumEdit::keyPressEvent(QKeyEvent* e)
{
    const bool pfeil = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down;
    if (pfeil && OnPfeilTaste && (e->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        e->accept();
        OnPfeilTaste(e->key() == Qt::Key_Up);
        return;
    }
    const Nutzer nutzer;
    const auto zeichen = ZeichenVon(e);
    if (!zeichen) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    e->accept();
    // Ctrl+A selects the field's own text, as in any text field, so the next
    // digit replaces the value instead of joining it; it types nothing. The
    // window's Select-all command (it selects the module's list) is for the
    // other controls.
    if (*zeichen == kStrgA) {
        selectAll();
        char16_t keinZeichen = 0;
        if (OnKeyPress)
            OnKeyPress(keinZeichen);
        return;
    }
    // While the window's Copy or Paste command is enabled, its key belongs to
    // the menu and never reaches the field's filter.
    if (BefehlAusfuehren(*zeichen))
        return;

    char16_t key = *zeichen;
    const char16_t gefiltert = key;
    const QChar trenner = QLatin1Char(cf::SystemDezimalTrenner());
    const QString t = text();
    const int selStart = hasSelectedText() ? selectionStart() : cursorPosition();
    const int selLaenge = hasSelectedText() ? int(selectedText().size()) : 0;
    bool enter = false;
    std::optional<QString> einfuegeText;

    if (key == kEnter) {
        enter = true;
        if (m_entertaste)
            cf::fokus::ZumNaechsten(this);  // queued: runs after the handlers below
        key = 0;
    } else if (key == kBackspace || key == kStrgC || key == kStrgX) {
        // allowed as they are
    } else if (key == kStrgV) {
        if (!isReadOnly()) {
            if (const auto clip = EigenerEinfuegeText(); clip && !clip->trimmed().isEmpty()) {
                const QString p = cf::EinfuegeTextVorbereiten(*clip, cf::SystemDezimalTrenner());
                if (cf::TextNachEinfuegen(t, selStart, selLaenge, p, m_minus, m_kommastellen,
                                          cf::SystemDezimalTrenner(), m_maxLaenge)) {
                    einfuegeText = p;
                } else {
                    cf::MessageBeep();
                    key = 0;
                }
            }
        }
    } else {
        // "." and "," both stand for the decimal separator: the keypad's
        // decimal key types "." whatever the system uses, and a dropped
        // separator would turn 12.5 into 125. The field shows the system's.
        if (key == u'.' || key == u',')
            key = trenner.unicode();
        const QChar c(key);
        bool erlaubt = false;
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            erlaubt = true;
        else if (c == trenner)
            erlaubt = !t.contains(trenner) && m_kommastellen > 0;
        else if (c == QLatin1Char('-'))
            erlaubt = cf::MinusTippbar(t, selStart, selLaenge, m_minus);
        if (!erlaubt) {
            key = 0;
        } else {
            const QString neu = t.left(selStart) + c + t.mid(selStart + selLaenge);
            const int pos = neu.indexOf(trenner);
            if (pos >= 0 && neu.size() - pos - 1 > m_kommastellen) {
                cf::MessageBeep();
                key = 0;
            }
        }
    }

    if (OnKeyPress)
        OnKeyPress(key);
    if (enter && OnEnterTaste)
        OnEnterTaste();
    if (key == 0)
        return;

    if (key == gefiltert && key < 0x20) {
        switch (key) {
        case kBackspace: {
            QKeyEvent bs(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QLineEdit::keyPressEvent(&bs);
            break;
        }
        case kStrgC:
            KopierenEigen(false);
            break;
        case kStrgX:
            KopierenEigen(true);
            break;
        case kStrgV:
            if (einfuegeText)
                insert(*einfuegeText);
            break;
        default:
            break;
        }
        return;
    }
    if (key < 0x20 || isReadOnly())
        return;
    // The edit control refuses what would pass the maximum length; the key
    // has already been through OnKeyPress, as it had on the old platform.
    if (m_maxLaenge > 0 && t.size() - selLaenge + 1 > m_maxLaenge)
        return;
    insert(QString(QChar(key)));
}

void TNumEdit::focusInEvent(QFocusEvent* e)
{
    QLineEdit::focusInEvent(e);
    // Entered by Tab, Enter or by code: the whole text is selected, ready to
    // be typed over; a click places the caret instead.
    if (e->reason() == Qt::OtherFocusReason)
        selectAll();
}

void TNumEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The toolkit's own menu, in its words and the language it was given at
    // start; only what leaves and enters the field goes our way: Cut and Copy
    // through the program's clipboard, Paste through the paste rule like
    // every other way into the field.
    using cf::EditPunkt;
    QMenu* menue = createStandardContextMenu();
    menue->setAttribute(Qt::WA_DeleteOnClose);
    const bool schreibbar = !isReadOnly();
    cf::EditMenuePunktUmleiten(menue, EditPunkt::Ausschneiden, schreibbar && hasSelectedText(),
                               [this] { KopierenEigen(true); });
    cf::EditMenuePunktUmleiten(menue, EditPunkt::Kopieren, hasSelectedText(), [this] { KopierenEigen(false); });
    cf::EditMenuePunktUmleiten(menue, EditPunkt::Einfuegen, schreibbar && EigenerEinfuegeText().has_value(), [this] {
        if (const auto clip = EigenerEinfuegeText())
            Einfuegen(*clip, true);
    });
    menue->popup(e->globalPos());
}
