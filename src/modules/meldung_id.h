#pragma once
// How a module computation ends, and the texts of the messages with which a
// module refuses its input. Every module's pure computation returns one of
// these outcomes; the page handler shows the box, clears and focuses.

#include <string>

namespace cf {

enum class Ausgang {
    Berechnet,     // the result's values are valid
    Nichts,        // not enough input: nothing computed, no message
    Meldung,       // refused; the result names the message to show
    Rechenfehler,  // the arithmetic has no value here: the module's beep path
};

// Message ids. New modules append their own rows.
enum class MeldungId {
    Keine = 0,
    // Ellipse: d entered larger than D.
    EllipseDurchmesserTausch,
    // Cylindrical development.
    AbwicklungAlphaNichtPositiv,
    AbwicklungAlphaZuGross,
    AbwicklungAlphaFehlt,
    AbwicklungDurchmesserZuKlein,
    AbwicklungUmfangZuKlein,
    // A typed diameter and circumference that no cylinder gives.
    AbwicklungDurchmesserUmfangPassenNicht,
    // Circle segment.
    KreisabschnittAlphaGrad,
    KreisabschnittAlphaGon,
    KreisabschnittBogenZuGross,
    KreisabschnittSehneZuGross,
    KreisabschnittHoeheHalbeSehne,
    KreisabschnittHoeheZuGross,
    // Page "Kreis": the annulus's inner diameter not below the outer one.
    KreisringInnenZuGross,
    // The parallelogram's notices: which single value its two inputs gave.
    RauteNurUmfang,
    RauteNurFlaeche,
    RauteNurBreite,
    RauteNurL1,
    RauteNurL,
    // Refusals shown by the fixed boxes of the same name
    // (widgets/meldungstexte.h); they have no row here.
    WerteFalsch,
    KeinParallelogramm,
    // Bodies.
    KoerperZahlFalsch,
    KoerperSeitenkanteZuKlein,
    PrismaNichtEindeutig,
    PrismaDiagonaleZuKlein,
    ZylinderNichtBerechenbar,
    HohlzylinderInnenZuGross,
    HohlzylinderNichtBerechenbar,
    HohlzylinderIstZylinder,
    PyramideNichtEindeutig,
    PyramideSZuKlein,
    PyramideSeitenNichtEindeutig,
    KegelDurchmesserUndFlaeche,
    KegelNichtBerechenbar,
    KegelSeitenkanteFlaeche,
    KegelSeitenkanteVolumen,
    // The pyramid's square-base question (OK / Cancel).
    PyramideQuadratFrage,
    // Right triangle.
    RDreieckSeiteCZuKlein,
    RDreieckZweiWinkel,
    RDreieckAlphaZuGross,
    RDreieckBetaZuGross,
    // Any triangle.
    DreieckAlphaFalsch,
    DreieckBetaFalsch,
    DreieckGammaFalsch,
    DreieckSeiteCZuLang,
    DreieckSeiteBZuLang,
    DreieckSeiteAZuLang,
    DreieckGammaZuKlein,
    DreieckBetaZuKlein,
    DreieckAlphaZuKlein,
    DreieckDreiWinkel,
    DreieckWinkelsummeGrad,
    DreieckWinkelsummeGon,
    // Unit and pressure conversion: a result beyond what a field can show.
    EinheitZahlFalsch,
    // Degree-minute conversion: the limits of its fields.
    GradMinuteMax999,
    GradMinuteMax59,
    // A typed gon value that the typed angle in degrees does not give.
    GradMinuteGonPasstNicht,
    // Belt drive: pulleys that overlap, or a belt too short for them.
    RiemenNichtBerechenbar,
    // Belt drive: both diameters and a ratio typed that they do not give.
    RiemenVerhaeltnisPasstNicht,
    // Belt drive: a centre distance and a belt length typed that do not
    // belong to the same pulleys.
    RiemenAbstandLaengePasstNicht,
    // Belt drive: one diameter and the ratio typed, whose pulleys touch at
    // the typed centre distance whatever their rounding.
    RiemenVerhaeltnisBeruehren,
    // Belt drive: one diameter and the ratio typed, whose pulleys need a
    // longer belt than the one typed whatever their rounding.
    RiemenVerhaeltnisRiemenZuKurz,
    // Trapeze; %1 is the right angle of the unit, %2 the smallest angle.
    TrapezAlphaZuGross,
    TrapezBetaZuGross,
    TrapezGammaZuKlein,
    TrapezGammaZuGross,
    TrapezDeltaZuKlein,
    TrapezDeltaZuGross,
    TrapezZweiRechte,
    TrapezAlphaZuKlein,
    TrapezBetaZuKlein,
    TrapezL2GroesserL1,
    TrapezLmGroesserL1,
    TrapezL2GroesserLm,
    TrapezL1NichtGroesser,
    TrapezL2X1GroesserL1,
    TrapezL2X2GroesserL1,
    TrapezSummeUngleichL1,
    TrapezL1ZuKlein,
    TrapezL2ZuKlein,
    TrapezX2ZuKlein,
    TrapezX1ZuKlein,
    TrapezLmKleinerL1,
    TrapezLmZuKlein,
    TrapezLmGroesserL2,
    TrapezFlaecheZuGross,
    TrapezL2ZuKleinWinkel,
    TrapezL2KleinerNull,
    TrapezKeinErgebnis,
    // Trapeze: typed values one too many that do not agree.
    TrapezLmNichtHaelfte,
    TrapezFlaecheNichtLmMalB,
    TrapezStreckenPassenNicht,
    TrapezSeitenPassenNicht,
    // %3 is the straight angle of the unit.
    TrapezAlphaDeltaPassenNicht,
    TrapezBetaGammaPassenNicht,
    // Density: a volume typed beside an area or height.
    DichteFlaecheOderVolumen,
    // Truncated cone and truncated pyramid.
    StumpfZahlFalsch,
    KegelstumpfDurchmesser,
    KegelstumpfFlaeche,
    KegelstumpfHoehe,
    KegelstumpfDurchmesserUndA1,
    KegelstumpfDurchmesserUndA2,
    PyramidenstumpfFlaeche,
    PyramidenstumpfLaenge,
    PyramidenstumpfBreite,
    // A typed length, width and area of one rectangle that do not agree.
    PyramidenstumpfRechteckUnten,
    PyramidenstumpfRechteckOben,
    // Every body: a typed value that the other typed values contradict; %1
    // the row's caption, %2 the value typed there, %3 the value the others
    // give.
    KoerperWiderspruch,
    // A count, start angle or division typed beyond the limits its caption
    // names; %1 the lower, %2 the upper limit (GrenzenText).
    N_EckAnzahlAusserhalb,
    EllipseAnzahlAusserhalb,
    LochkreisAnzahlAusserhalb,
    AbwicklungTeilungAusserhalb,
    ChiAusserhalb,
};

// How the text is shown.
enum class MeldungArt {
    // The text is the whole box (flags 16, caption "Error message" /
    // "Fehlermeldung").
    InfoBox,
    // The text is the module's own sentence, framed by the standard error box
    // (`Fehlermeldung`: "Sorry!" ... "Please enter new values!").
    Fehlermeldung,
    // The text is the whole box, a notice (flags 64, caption "Error message"
    // / "Hinweis").
    Hinweis,
};

struct MeldungEintrag {
    MeldungId id;
    MeldungArt art;
    const char* deutsch;
    const char* englisch;
};

// The row of an id (the row of Keine, with empty texts, for an unknown id).
const MeldungEintrag& MeldungSuchen(MeldungId id);

// The text in the language: English when sprache is exactly "EN", German
// otherwise. Lines are joined by LF CR.
std::string MeldungText(MeldungId id, const std::string& sprache);

// Caption of an error box in the language: "Error message" / "Fehlermeldung".
std::string FehlerTitel(const std::string& sprache);

// Caption of a notice in the language: "Error message" / "Hinweis".
std::string HinweisTitel(const std::string& sprache);

// Lower and upper limit of a field kept by spin buttons and exit handlers.
struct Grenzen {
    double unten;
    double oben;
};

// The value held within the limits (the lower one when the value is not a
// number at all).
double Begrenzen(double wert, Grenzen g);

// A spin button's step: +1 (hoch) or -1, then held within the limits.
double SpinSchritt(double wert, bool hoch, Grenzen g);

// The text of a limit message (N_EckAnzahlAusserhalb ... ChiAusserhalb) in
// the language, its gaps filled with the limits; 'einheit' follows each
// number ("°", " gon", or nothing for a count).
std::string GrenzenText(MeldungId id, Grenzen g, const std::string& einheit, const std::string& sprache);

// Whether a value lies within the limits, both included. A typed value
// beyond them is refused and kept for the user to correct, never moved onto
// the limit.
bool ImBereich(double wert, Grenzen g);

}  // namespace cf
