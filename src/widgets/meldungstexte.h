#pragma once
// The standard error box and the fixed message boxes, each with its English
// and German text. Texts are chosen when shown: English only when Sprache is
// exactly "EN". The routines show the box and return; what follows a box
// (clearing a module, focusing a field) is the caller's, who owns those
// fields.

#include <QString>

namespace cf {

enum class FesteMeldung {
    WerteFalsch,
    FlaecheZuKlein,
    WertZuKlein,
    KeinParallelogramm,
    DreieckAusserhalb,
    MindestensDreiWerte,
    DoppelteWerte,
    WertZuGross,
    LinienKreuzen,
    StartpunktFehlt,
    VieleckGeschlossen,
    VollkreisUmschalten,
};

// What a box shows: text (lines joined by LF CR), caption and flags.
struct BoxInhalt {
    QString text;
    QString caption;
    int flags = 0;
};

// The contents in the current language; wert fills the gap %1 of the boxes
// that name a limit (FlaecheZuKlein, WertZuKlein).
BoxInhalt FesterBoxInhalt(FesteMeldung m, const QString& wert = QString());
BoxInhalt FehlermeldungInhalt(const QString& text);
BoxInhalt KeinEindeutigesDreieckInhalt(const QString& winkelName);

// "Sorry!" / text / "Please enter new values!" with caption "Error
// message", or the German "ACHTUNG!" box "Fehlermeldung"; flags 16.
void Fehlermeldung(const QString& text);

// The fixed boxes. Follow-ups of the callers: WerteFalsch -> KreisNeu and
// focus Button_Kreis_Neu; FlaecheZuKlein -> empty and focus
// NumEdit_Kreis_Flaeche; WertZuKlein -> empty and focus NumEdit_Kreis_Umfang;
// KeinParallelogramm -> Button_Kreis_NeuClick; DreieckAusserhalb ->
// DreieckNeu and focus ButtonDreiNeu; MindestensDreiWerte, DoppelteWerte ->
// focus NumEdit_eingabeX; the rest: nothing.
void MeldungWerteFalsch();
// minimum: the smallest value the field accepts, named in the box.
void MeldungFlaecheZuKlein(long double minimum);
void MeldungWertZuKlein(long double minimum);
void MeldungWertZuKleinNurBox(long double minimum);
void MeldungKeinParallelogramm();
void MeldungKeinEindeutigesDreieck(const QString& winkelName);
void MeldungDreieckAusserhalb();
void MeldungMindestensDreiWerte();
void MeldungDoppelteWerte();
void MeldungWertZuGross();
int MeldungLinienKreuzen();    // the button pressed
int MeldungStartpunktFehlt();  // the button pressed
void MeldungVieleckGeschlossen();
// The arbitrary polygon's outline meets itself: "Sorry!" / "ACHTUNG!" and
// the sentence naming the corners, in the error box's frame.
BoxInhalt UmrissKreuztInhalt(const QString& satz);
void MeldungUmrissKreuzt(const QString& satz);
// OK/Cancel box: false when Cancel was pressed (or the box closed), else true.
bool MeldungVollkreisUmschalten();

}  // namespace cf
