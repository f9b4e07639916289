#pragma once
// Which fields of a page hold what the user typed, and which hold what the
// program wrote there. Pages that write derived values back into their input
// fields keep one of these beside their other state: a computation starts
// from the typed values only, at the value the field took when the user left
// it, and derives the rest again, so a rounded derived text is never read
// back as if it had been typed, and the typing order cannot change a result.
//
// A field counts as typed once the user edits it (keys, paste, undo; never a
// text written by code) and leaves it with a text; edited to empty it holds
// nothing. The program marks what it writes as derived, or puts a typed value
// back explicitly. Typing over a derived field makes it typed again.

#include <QString>

#include <cstdint>
#include <vector>

class QObject;
class TForm1;
class TNumEdit;

namespace cf::seite {

class GetippteFelder {
public:
    // The page's input fields by component name; every index below is the
    // position in this list.
    explicit GetippteFelder(std::vector<const char*> felder);

    // Watches the user's edits of the fields of window f and forgets every
    // mark: each new window's page wiring calls it.
    void Verbinden(TForm1* f);

    // Nothing typed, nothing derived (NEW, a module set-up, a cleared page).
    // The fields' texts are the page's business.
    void Vergessen();

    int Anzahl() const { return static_cast<int>(m_felder.size()); }
    const char* Name(int i) const { return m_felder[static_cast<size_t>(i)].name; }
    // The index of a field of the list (-1: not one of them).
    int Index(const QObject* feld) const;

    bool Getippt(int i) const;
    bool Abgeleitet(int i) const;
    // The typed value at full precision: the field's Wert, never a value
    // parsed back from its text; 0 when the field holds nothing typed.
    long double Wert(int i) const;
    // The decimals the field showed when its value was typed: the value is
    // exact to half a unit of its last digit there, whatever the rounding
    // shows now.
    int Stellen(int i) const;
    // The field the user typed in last (-1: none since the last Vergessen).
    // A page that computes on the next exit or enter refuses that field.
    int Zuletzt() const;

    // The program shows a derived value in the field and marks it derived; a
    // value that is not above 0 or not finite empties the field instead.
    void Ableiten(int i, long double wert);
    // The program empties the field; it holds nothing typed any more.
    void Leeren(int i);
    // Every derived field emptied: what followed from the old typed set goes
    // before the new set's values are written.
    void AbgeleiteteLeeren();
    // The program puts a value back that counts as typed (a refusal that
    // clears the page but keeps what the user typed), typed at 'stellen'
    // decimals (below 0: the field's own).
    void GetipptSetzen(int i, long double wert, int stellen = -1);

private:
    enum class Stand { Leer, Getippt, Abgeleitet };
    struct Eintrag {
        const char* name;
        Stand stand = Stand::Leer;
        std::uint64_t folge = 0;  // when the user last typed here
    };

    TNumEdit* Feld(int i) const;
    void Bearbeitet(int i, const QString& text);

    std::vector<Eintrag> m_felder;
    std::uint64_t m_folge = 0;
};

}  // namespace cf::seite
