/*
 * Composes the contents of message boxes in English or German and shows them. The functions ending
 * in Inhalt only build a BoxInhalt, while those that show a box pass such a value through Zeigen
 * to InfoBox. Boxes with fixed wording come from the table kBoxen, looked up by their
 * FesteMeldung; boxes around a caller's sentence or angle name are put together in code. The
 * language is asked for each time contents are built, so nothing here has to be refreshed after a
 * switch.
 */
#include "widgets/meldungstexte.h"

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "platform/meldung.h"

#include <initializer_list>

namespace cf {

namespace {

// Lines of a box are joined by line feed and carriage return, in that order.
const char* const kUmbruch = "\n\r";

// The break goes before each line except the first, so the result has none at its end: "A" and "B"
// give "A", LF, CR, "B". Callers rely on this when they append text that must continue the last
// line. An empty list gives an empty string.
QString Zeilen(std::initializer_list<const char*> zeilen)
{
    QString s;
    bool erste = true;
    for (const char* z : zeilen) {
        if (!erste)
            s += QLatin1String(kUmbruch);
        s += QString::fromUtf8(z);
        erste = false;
    }
    return s;
}

const char* const kCaptionEN = "Error message";
const char* const kCaptionDE = "Fehlermeldung";

// An initializer_list does not own its strings' array, it only refers to it. The rows stay valid
// because kBoxen is brace-initialised at namespace scope, which gives those arrays the lifetime of
// the table. Assigning a braced list to a member of some other Zeile later would leave it pointing
// at an array that is already gone.
struct Zeile {
    FesteMeldung id;
    std::initializer_list<const char*> en;
    std::initializer_list<const char*> de;
    // Captions and flags are kept per row because the box for VollkreisUmschalten differs from the
    // others: it is a question with OK and Cancel under the caption "Note" or "Hinweis", not an
    // error.
    const char* captionEN;
    const char* captionDE;
    int flags;
};

// clang-format off
const Zeile kBoxen[] = {
    {FesteMeldung::WerteFalsch,
     {"Sorry!", "The values entered do not fit together,", "or a result would be too large.", "Please enter new values!"},
     {"ACHTUNG!", "Einer der eingegebenen Werte", "ist falsch. Bitte neue Werte eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::FlaecheZuKlein,
     {"Sorry!", "The area is too small.", "It must be at least %1.", "Please enter a new value!"},
     {"ACHTUNG!", "Die Fläche ist zu klein.", "Sie muss mindestens %1 sein.", "Bitte einen neuen Wert eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::WertZuKlein,
     {"Sorry!", "The value is too small.", "It must be at least %1.", "Please enter a new value!"},
     {"ACHTUNG!", "Der Wert ist zu klein.", "Er muss mindestens %1 sein.", "Bitte einen neuen Wert eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::KeinParallelogramm,
     {"Sorry!", "No parallelogram can be calculated from the values entered.", "Please enter new values!"},
     {"ACHTUNG!", "Mit den eingegebenen Werten", "kann kein Parallelogramm berechnet werden.",
      "Bitte neue Werte eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::DreieckAusserhalb,
     {"Sorry!", "The values of the triangle are outside the valid range.", "Please enter new values!"},
     {"ACHTUNG!", "Die Werte von dem Dreieck liegen außerhalb des", "gültigen Wertebereichs.",
      "Bitte neue Werte eingeben."},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::MindestensDreiWerte,
     {"Sorry!", "At least 3 values must be entered.", "Please enter more values!"},
     {"ACHTUNG!", "Es müssen mindestens 3 Werte", "eingegeben sein. Bitte noch Werte eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::DoppelteWerte,
     {"Sorry!", "You entered the same values twice.", "Please enter new values!"},
     {"ACHTUNG!", "Sie haben zweimal die gleichen Werte", "eingegeben. Bitte neue Werte eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::WertZuGross,
     {"Sorry!", "The value you entered is too large.",
      "It must not be greater than 100,000,000 or less than -100,000,000.", "Please enter new values!"},
     {"ACHTUNG!", "Ihr eingegebener Wert ist zu groß.", "Dieser sollte nicht größer 100.000.000 sein bzw.",
      "nicht kleiner -100.000.000 sein. Bitte neue Werte eingeben !"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::LinienKreuzen,
     {"Sorry!", "Two lines of your input cross each other."},
     {"ACHTUNG!", "Bei Ihrer Eingabe trat eine Unregelmäßigkeit auf.", "Zwei Linien überkreuzen sich."},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::StartpunktFehlt,
     {"Sorry!", "You must set the starting point first,", "for example X=0 Y=0."},
     {"ACHTUNG!", "Sie müssen erst den Startpunkt bestimmen.", "z.B. X=0 Y=0"},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::VieleckGeschlossen,
     {"Sorry!", "The polygon is closed and calculated.", "This menu item is not available."},
     {"ACHTUNG!", "Das N-Eck wurde geschlossen", "und berechnet. Dieser Menüpunkt ist gesperrt."},
     kCaptionEN, kCaptionDE, MB_ICONERROR},
    {FesteMeldung::VollkreisUmschalten,
     {"Changing the angle unit deletes all input values.",
      "Press OK to change the unit and delete them, or Cancel to keep them."},
     {"ACHTUNG!", "Ihre Umschaltung wird erst wirksam, wenn", "alle eingegebenen Werte gelöscht werden.",
      "Wenn sie einverstanden sind drücken Sie OK, ansonsten Abbrechen !"},
     "Note", "Hinweis", MB_OKCANCEL},
};
// clang-format on

int Zeigen(const BoxInhalt& b) { return InfoBox(b.text, b.caption, b.flags); }

// A limit named in a box reads as the field shows a number: three decimals,
// the system's separator.
QString Grenzwert(long double grenze)
{
    // The limit is turned into text here, before it is put into the sentence, so the box contents
    // carry a finished string and no number.
    return QString::fromStdString(FormatiereZahl(grenze, 3, SystemDezimalTrenner()));
}

}  // namespace

// Searches the table by id, so the order of the rows is free and need not follow the enum. A
// FesteMeldung without a row still compiles, but yields empty text, empty caption and flags 0; a
// new enum value therefore needs its row as well.
BoxInhalt FesterBoxInhalt(FesteMeldung m, const QString& wert)
{
    for (const Zeile& z : kBoxen) {
        if (z.id != m)
            continue;
        BoxInhalt b = Englisch() ? BoxInhalt{Zeilen(z.en), QString::fromUtf8(z.captionEN), z.flags}
                                 : BoxInhalt{Zeilen(z.de), QString::fromUtf8(z.captionDE), z.flags};
        // With wert "0.5" the line "It must be at least %1." becomes "It must be at least 0.5."
        // The replacement runs for each box, but only the rows FlaecheZuKlein and WertZuKlein
        // contain the gap. If wert is left out for one of those, the mark is simply removed and
        // the sentence has a hole.
        b.text.replace(QStringLiteral("%1"), wert);
        return b;
    }
    return {};
}

// The caller's text goes in unchanged between greeting and request, so it must already be in the
// current language. A "%1" in it is not filled, since this path does not go through
// FesterBoxInhalt.
BoxInhalt FehlermeldungInhalt(const QString& text)
{
    const QString umbruch = QLatin1String(kUmbruch);
    if (Englisch())
        return {QStringLiteral("Sorry!") + umbruch + text + umbruch + QStringLiteral("Please enter new values!"),
                QString::fromUtf8(kCaptionEN), MB_ICONERROR};
    return {QStringLiteral("ACHTUNG!") + umbruch + text + umbruch + QStringLiteral("Bitte neue(n) Wert(e) eingeben !"),
            QString::fromUtf8(kCaptionDE), MB_ICONERROR};
}

// The last piece of the list ends in an open bracket, and Zeilen puts no break after it, so the
// name follows on the same line: "gamma" gives "( gamma ). Please enter new values!". The bracket
// is closed in the string after the name, so both halves must be changed together.
BoxInhalt KeinEindeutigesDreieckInhalt(const QString& winkelName)
{
    // The German sentence has no last line asking for new values.
    if (Englisch())
        return {Zeilen({"Sorry!", "No unique triangle can be determined from these values! With two sides",
                        "and an angle, the angle given must be the included angle ( "})
                    + winkelName + QStringLiteral(" ). Please enter new values!"),
                QString::fromUtf8(kCaptionEN), MB_ICONERROR};
    return {Zeilen({"ACHTUNG!", "Mit diesen Angaben läßt sich kein eindeutiges Dreieck bestimmen!",
                    "Bei der Konstellation zwei Seiten und ein Winkel, muß der angegebene",
                    "Winkel der eingeschlossene Winkel ( "})
                + winkelName + QStringLiteral(" ) sein."),
            QString::fromUtf8(kCaptionDE), MB_ICONERROR};
}

// Built like FehlermeldungInhalt but without the closing request for new values, so satz is the
// last line of the box.
BoxInhalt UmrissKreuztInhalt(const QString& satz)
{
    const QString umbruch = QLatin1String(kUmbruch);
    if (Englisch())
        return {QStringLiteral("Sorry!") + umbruch + satz, QString::fromUtf8(kCaptionEN), MB_ICONERROR};
    return {QStringLiteral("ACHTUNG!") + umbruch + satz, QString::fromUtf8(kCaptionDE), MB_ICONERROR};
}

void Fehlermeldung(const QString& text) { Zeigen(FehlermeldungInhalt(text)); }
void MeldungUmrissKreuzt(const QString& satz) { Zeigen(UmrissKreuztInhalt(satz)); }

// The boxes shown without a wert have no gap in their rows, so the empty default changes nothing
// in their text.
void MeldungWerteFalsch() { Zeigen(FesterBoxInhalt(FesteMeldung::WerteFalsch)); }
void MeldungFlaecheZuKlein(long double minimum)
{
    Zeigen(FesterBoxInhalt(FesteMeldung::FlaecheZuKlein, Grenzwert(minimum)));
}
void MeldungWertZuKlein(long double minimum)
{
    Zeigen(FesterBoxInhalt(FesteMeldung::WertZuKlein, Grenzwert(minimum)));
}
// Shows the very same box as MeldungWertZuKlein, from the same table row, so a change to that
// row's text reaches both.
void MeldungWertZuKleinNurBox(long double minimum)
{
    Zeigen(FesterBoxInhalt(FesteMeldung::WertZuKlein, Grenzwert(minimum)));
}
void MeldungKeinParallelogramm() { Zeigen(FesterBoxInhalt(FesteMeldung::KeinParallelogramm)); }
void MeldungKeinEindeutigesDreieck(const QString& winkelName) { Zeigen(KeinEindeutigesDreieckInhalt(winkelName)); }
void MeldungDreieckAusserhalb() { Zeigen(FesterBoxInhalt(FesteMeldung::DreieckAusserhalb)); }
void MeldungMindestensDreiWerte() { Zeigen(FesterBoxInhalt(FesteMeldung::MindestensDreiWerte)); }
void MeldungDoppelteWerte() { Zeigen(FesterBoxInhalt(FesteMeldung::DoppelteWerte)); }
void MeldungWertZuGross() { Zeigen(FesterBoxInhalt(FesteMeldung::WertZuGross)); }
// Hands on the result of InfoBox, as MeldungStartpunktFehlt does; the other error boxes drop it.
int MeldungLinienKreuzen() { return Zeigen(FesterBoxInhalt(FesteMeldung::LinienKreuzen)); }
int MeldungStartpunktFehlt() { return Zeigen(FesterBoxInhalt(FesteMeldung::StartpunktFehlt)); }
void MeldungVieleckGeschlossen() { Zeigen(FesterBoxInhalt(FesteMeldung::VieleckGeschlossen)); }

bool MeldungVollkreisUmschalten()
{
    // Any result other than ID_CANCEL counts as consent. The text tells the user that consent
    // deletes the input values, but the deleting itself is left to the caller.
    return Zeigen(FesterBoxInhalt(FesteMeldung::VollkreisUmschalten)) != ID_CANCEL;
}

}  // namespace cf
