/*
 * Turns a message id into the text shown to the user and keeps numeric input inside limits. An id
 * is looked up in one constant table, the language picks one of the two texts of the row found,
 * and for messages about a range the limits are then written into the placeholders of that text.
 * The number helpers at the end work on the same kind of limits, so one Grenzen value can test an
 * entry, correct it, step it and word the message about it. Nothing here changes shared state, and
 * the functions need no order of calls.
 */
#include "modules/meldung_id.h"

#include <array>
#include <cmath>
#include <utility>

namespace cf {

namespace {

// German and English side by side; lines joined by LF CR.
const MeldungEintrag kMeldungen[] = {
    {MeldungId::Keine, MeldungArt::InfoBox, "", ""},
    // The values are exchanged, so nothing new is asked for in English; the
    // German box reads as the framed error box always did.
    {MeldungId::EllipseDurchmesserTausch, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Durchmesser D muß größer\n\rDurchmesser d sein !\n\rWerte werden ausgetauscht !\n\r"
     "Bitte neue(n) Wert(e) eingeben !",
     "Sorry!\n\rThe diameter D must be greater than the diameter d.\n\rThe two diameters have been swapped."},
    {MeldungId::AbwicklungAlphaNichtPositiv, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Wert von Alpha muß größer 0 sein.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe value of alpha must be greater than 0.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungAlphaZuGross, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Wert von Alpha ist zu groß.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe value of alpha is too large.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungAlphaFehlt, MeldungArt::InfoBox,
     "ACHTUNG!\n\rSie müssen in dem Eingabefeld \n\rWinkel Alpha \n\reinen Wert eingegeben !",
     "Sorry!\n\rYou must enter a value in the input field\n\rAngle alpha!"},
    {MeldungId::AbwicklungDurchmesserZuKlein, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Durchmesser ist zu klein.\n\rEr sollte größer wie 0,001 sein.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe diameter is too small.\n\rIt should be larger than 0.001.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungUmfangZuKlein, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Umfang  ist zu klein.\n\rsollte größer wie 0,001 sein.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe circumference is too small.\n\rIt should be larger than 0.001.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungDurchmesserUmfangPassenNicht, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDurchmesser D und Umfang U passen nicht zusammen (U = Pi * D).\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe diameter D and the circumference U do not fit together (U = Pi * D).\n\rPlease enter a new value!"},
    {MeldungId::KreisabschnittAlphaGrad, MeldungArt::Fehlermeldung, "Alpha darf nicht größer als 180 sein.",
     "Alpha must not be greater than 180."},
    {MeldungId::KreisabschnittAlphaGon, MeldungArt::Fehlermeldung, "Alpha darf nicht größer als 200 sein.",
     "Alpha must not be greater than 200."},
    {MeldungId::KreisabschnittBogenZuGross, MeldungArt::Fehlermeldung, "Das Bogenmaß b war zu groß.",
     "The arc length b was too large."},
    {MeldungId::KreisabschnittSehneZuGross, MeldungArt::Fehlermeldung, "Die Sehnenlänge S war zu groß.",
     "The chord length S was too large."},
    {MeldungId::KreisabschnittHoeheHalbeSehne, MeldungArt::Fehlermeldung,
     "Die Höhe h darf nicht größer wie die\n\rhalbe Sehnenlänge S sein !",
     "The height h must not be greater than\n\rhalf the chord length S!"},
    {MeldungId::KreisabschnittHoeheZuGross, MeldungArt::Fehlermeldung, "Die Höhe h war zu groß.",
     "The height h was too large."},
    {MeldungId::KreisringInnenZuGross, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Innendurchmesser ist zu groß.\n\rBitte neuen Wert eingeben !",
     "Sorry!\n\rThe inner diameter is too large.\n\rPlease enter a new value!"},
    {MeldungId::RauteNurUmfang, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur der Umfang berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rWith the values entered only the perimeter\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!"},
    {MeldungId::RauteNurFlaeche, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Fläche berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rWith the values entered only the area\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!"},
    {MeldungId::RauteNurBreite, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Breite berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rWith the values entered only the width\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!"},
    {MeldungId::RauteNurL1, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Seitenlänge L1 berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rWith the values entered only the side length L1\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!"},
    {MeldungId::RauteNurL, MeldungArt::Hinweis,
     "ACHTUNG!\n\rMit den eingegebenen Werten lässt sich\n\rnur die Länge L berechnen. Für eine neue\n\rBerechnung bitte NEU-Button drücken !",
     "Sorry!\n\rWith the values entered only the length L\n\rcan be calculated. For a new calculation\n\rplease press the NEW button!"},
    {MeldungId::KoerperZahlFalsch, MeldungArt::Fehlermeldung, "Eine der eingegebenen Zahlen ist falsch !",
     "These values give no body that can be calculated: a result would be zero, negative or too large!"},
    {MeldungId::KoerperSeitenkanteZuKlein, MeldungArt::Fehlermeldung, "Die Seitenkante s ist zu klein !",
     "The value s is too small!"},
    {MeldungId::PrismaNichtEindeutig, MeldungArt::Fehlermeldung, "Mit den Werten lässt sich kein eindeutiges Prisma berechnen.",
     "With these values no unique prism can be calculated."},
    {MeldungId::PrismaDiagonaleZuKlein, MeldungArt::Fehlermeldung, "Die Diagonale ist zu klein - Programm beginnt von vorne !",
     "The diagonal is too small. The calculation starts again!"},
    {MeldungId::ZylinderNichtBerechenbar, MeldungArt::Fehlermeldung, "Mit den Werten lässt sich kein Zylinder berechnen !",
     "No cylinder can be calculated from these values!"},
    // The English sentence is the annulus's.
    {MeldungId::HohlzylinderInnenZuGross, MeldungArt::Fehlermeldung, "Der Innendurchmesser ist zu groß !", "The inner diameter is too large."},
    {MeldungId::HohlzylinderNichtBerechenbar, MeldungArt::Fehlermeldung, "Mit diesen Werten läßt sich kein Hohlzylinder berechnen !",
     "No hollow cylinder can be calculated from these values!"},
    {MeldungId::HohlzylinderIstZylinder, MeldungArt::Fehlermeldung, "Diese Werte entsprechen einem Zylinder !",
     "These values describe a cylinder!"},
    {MeldungId::PyramideNichtEindeutig, MeldungArt::Fehlermeldung, "Mit diesen Werten lässt sich keine eindeutige Pyramide berechnen !",
     "No unique pyramid can be calculated from these values!"},
    {MeldungId::PyramideSZuKlein, MeldungArt::Fehlermeldung, "Der Wert s ist zu klein !",
     "The value s is too small!"},
    {MeldungId::PyramideSeitenNichtEindeutig, MeldungArt::Fehlermeldung, "Mit diesen Werten lässt sich keine eindeutige Pyramide berechnen !\n\rDie Seitenlängen a + b lassen sich nicht eindeutig bestimmen.",
     "No unique pyramid can be calculated from these values!\n\rThe side lengths a and b cannot be determined uniquely."},
    {MeldungId::KegelDurchmesserUndFlaeche, MeldungArt::Fehlermeldung, "Mit Durchmesser und Fläche läßt sich kein Kegel berechnen !",
     "No cone can be calculated from the diameter and the area!"},
    {MeldungId::KegelNichtBerechenbar, MeldungArt::Fehlermeldung, "Mit diesen Werten läßt sich kein Kegel berechnen !",
     "No cone can be calculated from these values!"},
    {MeldungId::KegelSeitenkanteFlaeche, MeldungArt::Fehlermeldung, "Die Seitenkante ist bei dieser Fläche zu klein. !",
     "The slant height s is too small for this area!"},
    {MeldungId::KegelSeitenkanteVolumen, MeldungArt::Fehlermeldung, "Mit Seitenkante und Volumen läßt sich kein Kegel berechnen !",
     "No cone can be calculated from the slant height and the volume!"},
    {MeldungId::PyramideQuadratFrage, MeldungArt::InfoBox,
     "ACHTUNG!\n\rMit den Werten lässt sich keine eindeutige Pyramide berechnen !\n\r"
     "Wenn Sie mit einer quadratischen Grundfläche einverstanden sind drücken Sie OK !\n\r"
     "Wenn nicht, dann drücken Sie Abbrechen und Sie können a oder b eintragen !",
     "Sorry!\n\rNo unique pyramid can be calculated from these values!\n\r"
     "If you agree to a square base, press OK!\n\r"
     "If not, press Cancel and enter a or b!"},
    // The right triangle frames its sentences itself, in words of its own.
    {MeldungId::RDreieckSeiteCZuKlein, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDie Seite C ist zu klein.\n\rBitte neuen Wert eingeben !",
     "Sorry!\n\rThe side C is too small.\n\rPlease enter a new value!"},
    {MeldungId::RDreieckZweiWinkel, MeldungArt::InfoBox,
     "ACHTUNG!\n\rMit zwei Winkeln kann man kein\n\rRechtwinkliges Dreieck berechnen.\n\rBitte neuen Wert eingeben !",
     "Sorry!\n\rNo right triangle can be calculated\n\rfrom two angles.\n\rPlease enter a new value!"},
    {MeldungId::RDreieckAlphaZuGross, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Winkel Alpha ist zu groß!\n\rBitte neuen Wert eingeben !",
     "Sorry!\n\rThe angle alpha is too large!\n\rPlease enter a new value!"},
    {MeldungId::RDreieckBetaZuGross, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Winkel Beta ist zu groß!\n\rBitte neuen Wert eingeben !",
     "Sorry!\n\rThe angle beta is too large!\n\rPlease enter a new value!"},
    {MeldungId::DreieckAlphaFalsch, MeldungArt::Fehlermeldung, "Der Winkel Alpha wurde falsch eingegeben.",
     "The angle alpha was entered incorrectly."},
    {MeldungId::DreieckBetaFalsch, MeldungArt::Fehlermeldung, "Der Winkel Beta wurde falsch eingegeben.",
     "The angle beta was entered incorrectly."},
    {MeldungId::DreieckGammaFalsch, MeldungArt::Fehlermeldung, "Der Winkel Gamma wurde falsch eingegeben.",
     "The angle gamma was entered incorrectly."},
    {MeldungId::DreieckSeiteCZuLang, MeldungArt::Fehlermeldung, "Die Seite c ist zu lang.",
     "The side c is too long."},
    {MeldungId::DreieckSeiteBZuLang, MeldungArt::Fehlermeldung, "Die Seite b ist zu lang.",
     "The side b is too long."},
    {MeldungId::DreieckSeiteAZuLang, MeldungArt::Fehlermeldung, "Die Seite a ist zu lang.",
     "The side a is too long."},
    {MeldungId::DreieckGammaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Gamma ist zu klein.",
     "The angle gamma is too small."},
    {MeldungId::DreieckBetaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Beta ist zu klein.",
     "The angle beta is too small."},
    {MeldungId::DreieckAlphaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Alpha ist zu klein.",
     "The angle alpha is too small."},
    {MeldungId::DreieckDreiWinkel, MeldungArt::Fehlermeldung, "Mit drei Winkeln kann man kein Dreieck berechnen.",
     "No triangle can be calculated from three angles."},
    {MeldungId::DreieckWinkelsummeGrad, MeldungArt::Fehlermeldung, "Die Summe aller Winkel ist im Dreieck 180 Grad.",
     "The sum of all angles in a triangle is 180 degrees."},
    {MeldungId::DreieckWinkelsummeGon, MeldungArt::Fehlermeldung, "Die Summe aller Winkel ist im Dreieck 200 Grad.",
     "The sum of all angles in a triangle is 200 gon."},
    {MeldungId::EinheitZahlFalsch, MeldungArt::Fehlermeldung, "Eine der eingegebenen Zahlen ist falsch !",
     "The value entered is too large to convert!"},
    {MeldungId::GradMinuteMax999, MeldungArt::Fehlermeldung, "Maximal 999 eingeben !", "Enter at most 999!"},
    {MeldungId::GradMinuteMax59, MeldungArt::Fehlermeldung, "Maximal 59 eingeben !", "Enter at most 59!"},
    {MeldungId::GradMinuteGonPasstNicht, MeldungArt::Fehlermeldung,
     "Der Winkel in gon paßt nicht zum Winkel in Grad !", "The angle in gon does not match the angle in degrees!"},
    {MeldungId::RiemenNichtBerechenbar, MeldungArt::InfoBox,
     "ACHTUNG!\n\rMit diesen Eingaben lässt sich\n\rkein Riemen berechnen !",
     "Sorry!\n\rWith these inputs the circles touch or overlap.\n\rThe center distance L must be greater than (D1 + D2) / 2!"},
    {MeldungId::RiemenVerhaeltnisPasstNicht, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDie Durchmesser D1 und D2 ergeben nicht\n\rdas Übersetzungsverhältnis i !",
     "Sorry!\n\rThe diameters D1 and D2 do not give\n\rthe speed ratio i!"},
    {MeldungId::RiemenAbstandLaengePasstNicht, MeldungArt::InfoBox,
     "ACHTUNG!\n\rAchsabstand L und Riemenlänge passen nicht zu den Durchmessern !",
     "Sorry!\n\rThe center distance L and the belt length do not fit the diameters!"},
    {MeldungId::RiemenVerhaeltnisBeruehren, MeldungArt::InfoBox,
     "ACHTUNG!\n\rMit dem Durchmesser und dem Übersetzungsverhältnis i\n\rberühren sich die Scheiben beim Achsabstand L !",
     "Sorry!\n\rWith the diameter and the speed ratio i\n\rthe pulleys touch at the center distance L!"},
    {MeldungId::RiemenVerhaeltnisRiemenZuKurz, MeldungArt::InfoBox,
     "ACHTUNG!\n\rFür den Durchmesser und das Übersetzungsverhältnis i\n\rist die Riemenlänge zu kurz !",
     "Sorry!\n\rFor the diameter and the speed ratio i\n\rthe belt length is too short!"},
    // Trapezoid: the module's own sentences, framed by the error box.
    {MeldungId::TrapezAlphaZuGross, MeldungArt::Fehlermeldung, "Der Winkel Alpha muß kleiner/gleich %1 sein !",
     "The angle Alpha must be less than or equal to %1!"},
    {MeldungId::TrapezBetaZuGross, MeldungArt::Fehlermeldung, "Der Winkel Beta muß kleiner/gleich %1 sein !",
     "The angle Beta must be less than or equal to %1!"},
    {MeldungId::TrapezGammaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Gamma muß größer/gleich %1 sein !",
     "The angle Gamma must be greater than or equal to %1!"},
    {MeldungId::TrapezGammaZuGross, MeldungArt::Fehlermeldung, "Der Winkel Gamma muß kleiner sein !",
     "The angle Gamma must be smaller!"},
    {MeldungId::TrapezDeltaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Delta muß größer/gleich %1 sein !",
     "The angle Delta must be greater than or equal to %1!"},
    {MeldungId::TrapezDeltaZuGross, MeldungArt::Fehlermeldung, "Der Winkel Delta muß kleiner sein !",
     "The angle Delta must be smaller!"},
    {MeldungId::TrapezZweiRechte, MeldungArt::Fehlermeldung, "Es darf nur Alpha oder Beta\n\rgleich %1 sein !",
     "Only Alpha or Beta\n\rmay be equal to %1!"},
    {MeldungId::TrapezAlphaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Alpha ist zu klein. Er kann zwischen %2 und %1 liegen !",
     "The angle Alpha is too small. It may lie between %2 and %1!"},
    {MeldungId::TrapezBetaZuKlein, MeldungArt::Fehlermeldung, "Der Winkel Beta ist zu klein. Er kann zwischen %2 und %1 liegen !",
     "The angle Beta is too small. It may lie between %2 and %1!"},
    {MeldungId::TrapezL2GroesserL1, MeldungArt::Fehlermeldung, "Die Seite L2 ist größer wie die Seite L1 !",
     "The side L2 is larger than the side L1!"},
    {MeldungId::TrapezLmGroesserL1, MeldungArt::Fehlermeldung, "Die Seite Lm ist größer wie die Seite L1 !",
     "The side Lm is larger than the side L1!"},
    {MeldungId::TrapezL2GroesserLm, MeldungArt::Fehlermeldung, "Die Seite L2 ist größer wie die Seite Lm !",
     "The side L2 is larger than the side Lm!"},
    {MeldungId::TrapezL1NichtGroesser, MeldungArt::Fehlermeldung, "Die Seite L1 muß größer wie die Seite L2 sein !",
     "The side L1 must be greater than the side L2!"},
    {MeldungId::TrapezL2X1GroesserL1, MeldungArt::Fehlermeldung, "Die Seiten L2 + X1 ist größer wie die Seite L1 !",
     "The sides L2 + X1 are larger than the side L1!"},
    {MeldungId::TrapezL2X2GroesserL1, MeldungArt::Fehlermeldung, "Die Seiten L2 + X2 ist größer wie die Seite L1 !",
     "The sides L2 + X2 are larger than the side L1!"},
    {MeldungId::TrapezSummeUngleichL1, MeldungArt::Fehlermeldung, "Die Seiten L2 + X1 + X2 muß gleich der Seite L1 sein !",
     "The sides L2 + X1 + X2 must be equal to the side L1!"},
    {MeldungId::TrapezL1ZuKlein, MeldungArt::Fehlermeldung, "Die Seite L1 wird bei Ihren Eingaben zu klein !",
     "The side L1 is too small for your inputs!"},
    {MeldungId::TrapezL2ZuKlein, MeldungArt::Fehlermeldung, "Die Seite L2 wird bei Ihren Eingaben zu klein !",
     "The side L2 is too small for your inputs!"},
    {MeldungId::TrapezX2ZuKlein, MeldungArt::Fehlermeldung, "Die Seite X2 wird bei Ihren Eingaben zu klein !",
     "The side X2 is too small for your inputs!"},
    {MeldungId::TrapezX1ZuKlein, MeldungArt::Fehlermeldung, "Die Seite X1 wird bei Ihren Eingaben zu klein !",
     "The side X1 is too small for your inputs!"},
    {MeldungId::TrapezLmKleinerL1, MeldungArt::Fehlermeldung, "Die Seite Lm muß kleiner wie die Seite L1 sein  !",
     "The side Lm must be smaller than the side L1!"},
    {MeldungId::TrapezLmZuKlein, MeldungArt::Fehlermeldung, "Die Seite Lm ist zu klein, oder L1 zu groß  !",
     "The side Lm is too small, or L1 is too large!"},
    {MeldungId::TrapezLmGroesserL2, MeldungArt::Fehlermeldung, "Die Seite Lm muß größer wie die Seite L2 sein  !",
     "The side Lm must be greater than the side L2!"},
    {MeldungId::TrapezFlaecheZuGross, MeldungArt::Fehlermeldung, "Die Fläche ist bei Ihren eingegebenen Werten\n\rzu groß !",
     "The area is too large for your input values!"},
    {MeldungId::TrapezL2ZuKleinWinkel, MeldungArt::Fehlermeldung, "Die Seite L2 wird bei Ihren eingegebenen Werten\n\rzu klein !",
     "The side L2 is too small for your input values!"},
    {MeldungId::TrapezL2KleinerNull, MeldungArt::Fehlermeldung, "Bei Ihren eingegebenen Werten \n\rwird die Seite L2 kleiner 0!",
     "With your input values\n\rthe side L2 becomes smaller than 0!"},
    {MeldungId::TrapezKeinErgebnis, MeldungArt::Fehlermeldung, "Bei Ihren eingegebenen Werten \n\rkonnte kein Trapez berechnet werden!",
     "No trapezoid could be calculated from your input values!"},
    {MeldungId::TrapezLmNichtHaelfte, MeldungArt::Fehlermeldung,
     "Die mittlere Seitenlänge Lm muß die Hälfte von L1 + L2 sein !", "The middle side Lm must be half of L1 + L2!"},
    {MeldungId::TrapezFlaecheNichtLmMalB, MeldungArt::Fehlermeldung, "Die Fläche A muß Lm * b sein !",
     "The area A must be Lm * b!"},
    {MeldungId::TrapezStreckenPassenNicht, MeldungArt::Fehlermeldung,
     "Die Strecken X1 und X2 passen nicht\n\rzu den Winkeln und der Breite b !",
     "The distances X1 and X2 do not fit\n\rthe angles and the width b!"},
    {MeldungId::TrapezSeitenPassenNicht, MeldungArt::Fehlermeldung,
     "Die Seiten L1 und L2 passen nicht\n\rzu den Winkeln und der Breite b !",
     "The sides L1 and L2 do not fit\n\rthe angles and the width b!"},
    {MeldungId::TrapezAlphaDeltaPassenNicht, MeldungArt::Fehlermeldung,
     "Die Winkel Alpha und Delta müssen zusammen %3 ergeben !", "The angles Alpha and Delta must add up to %3!"},
    {MeldungId::TrapezBetaGammaPassenNicht, MeldungArt::Fehlermeldung,
     "Die Winkel Beta und Gamma müssen zusammen %3 ergeben !", "The angles Beta and Gamma must add up to %3!"},
    {MeldungId::DichteFlaecheOderVolumen, MeldungArt::InfoBox,
     "ACHTUNG!\n\rEntweder Fläche und Höhe\n\roder nur Volumen eingeben !",
     "Sorry!\n\rEnter either area and height\n\ror only the volume!"},
    {MeldungId::StumpfZahlFalsch, MeldungArt::Fehlermeldung, "Eine der eingegebenen Zahlen ist falsch !",
     "These values give no body that can be calculated: a result would be zero, negative or too large!"},
    {MeldungId::KegelstumpfDurchmesser, MeldungArt::Fehlermeldung,
     "Der Durchmesser d muß kleiner\n\rwie der Durchmesser D sein !",
     "The diameter d must be smaller\n\rthan the diameter D!"},
    {MeldungId::KegelstumpfFlaeche, MeldungArt::Fehlermeldung, "Die Fläche A2 muß kleiner\n\rwie die Fläche A1 sein !",
     "The area A2 must be smaller\n\rthan the area A1!"},
    {MeldungId::KegelstumpfHoehe, MeldungArt::Fehlermeldung, "Die Höhe h muß kleiner\n\rwie die Sehnenlänge S sein !",
     "The height h must be smaller\n\rthan the slant height s!"},
    {MeldungId::KegelstumpfDurchmesserUndA1, MeldungArt::Fehlermeldung,
     "Entweder Durchmesser D\n\roder Fläche A1 eingeben !", "Enter either the diameter D\n\ror the area A1!"},
    {MeldungId::KegelstumpfDurchmesserUndA2, MeldungArt::Fehlermeldung,
     "Entweder Durchmesser d\n\roder Fläche A2 eingeben !", "Enter either the diameter d\n\ror the area A2!"},
    {MeldungId::PyramidenstumpfFlaeche, MeldungArt::Fehlermeldung, "Die Fläche A2 muß kleiner\n\rwie die Fläche A1 sein !",
     "The area A2 must be smaller\n\rthan the area A1!"},
    {MeldungId::PyramidenstumpfLaenge, MeldungArt::Fehlermeldung, "Die Seite L2 muß kleiner\n\rwie die Seite L1 sein !",
     "The side L2 must be smaller\n\rthan the side L1!"},
    {MeldungId::PyramidenstumpfBreite, MeldungArt::Fehlermeldung, "Die Breite B2 muß kleiner\n\rwie die Breite B1 sein !",
     "The width B2 must be smaller\n\rthan the width B1!"},
    {MeldungId::PyramidenstumpfRechteckUnten, MeldungArt::Fehlermeldung,
     "Länge L1 x Breite B1 ergibt nicht die Fläche A1 !", "Length L1 x width B1 does not give the area A1!"},
    {MeldungId::PyramidenstumpfRechteckOben, MeldungArt::Fehlermeldung,
     "Länge L2 x Breite B2 ergibt nicht die Fläche A2 !", "Length L2 x width B2 does not give the area A2!"},
    {MeldungId::KoerperWiderspruch, MeldungArt::Fehlermeldung,
     "%1 = %2 paßt nicht zu den übrigen Werten,\n\rdiese ergeben %3 !",
     "%1 = %2 does not fit the other values,\n\rthey give %3!"},
    {MeldungId::N_EckAnzahlAusserhalb, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDie Anzahl der Ecken muss zwischen %1 und %2 liegen.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe number of sides must be between %1 and %2.\n\rPlease enter a new value!"},
    {MeldungId::EllipseAnzahlAusserhalb, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDie Anzahl der Punkte muss zwischen %1 und %2 liegen.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe number of points must be between %1 and %2.\n\rPlease enter a new value!"},
    {MeldungId::LochkreisAnzahlAusserhalb, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDie Anzahl der Löcher muss zwischen %1 und %2 liegen.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe number of holes must be between %1 and %2.\n\rPlease enter a new value!"},
    {MeldungId::AbwicklungTeilungAusserhalb, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDie Anzahl der Schnittpunkte muss zwischen %1 und %2 liegen.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe number of divisions must be between %1 and %2.\n\rPlease enter a new value!"},
    {MeldungId::ChiAusserhalb, MeldungArt::InfoBox,
     "ACHTUNG!\n\rDer Winkel Chi muss zwischen %1 und %2 liegen.\n\rBitte einen neuen Wert eingeben !",
     "Sorry!\n\rThe start angle Chi must be between %1 and %2.\n\rPlease enter a new value!"},
};

}  // namespace

// Finds the row of an id by walking the table from the top, so the rows may stand in whatever
// order suits the reader, apart from the first one, which also serves as the fallback. The result
// is a reference into the constant table, which lives as long as the program; callers may hold it
// without copying and have nothing to release. The row carries the kind of message next to both
// texts, so a caller that has to choose between the kinds of box can take the kind from here,
// while MeldungText gives the text alone.
const MeldungEintrag& MeldungSuchen(MeldungId id)
{
    // The first match wins. If an id were entered twice, the later row would never be reached, so
    // a changed wording belongs in the existing row and not in a second one further down.
    for (const auto& e : kMeldungen)
        if (e.id == id)
            return e;
    // An id without a row ends up here and gets the row of Keine, an InfoBox with two empty texts.
    // Nothing reports this: a new enumerator whose row was forgotten still compiles and shows up
    // only as an empty message. The index relies on Keine being the first row. With another row in
    // front, an unknown id would show that row's sentence, which has nothing to do with the cause.
    return kMeldungen[0];
}

// Gives the text of a message in the chosen language, exactly as the table holds it. Placeholders
// are not filled: the row of LochkreisAnzahlAusserhalb comes back with %1 and %2 still in it, and
// that of KoerperWiderspruch with %1, %2 and %3. GrenzenText builds on this function and fills the
// first two for messages about a range; for other rows with placeholders the values have to be put
// in after this call. For Keine, and for an id without a row, the result is an empty string.
std::string MeldungText(MeldungId id, const std::string& sprache)
{
    // Binding by reference avoids copying a whole row with both of its texts when only one of them
    // is returned.
    const auto& e = MeldungSuchen(id);
    // Only the exact string "EN" selects English. Another code, lower case "en" or an empty string
    // falls back to German, and the two title functions below decide in the same way. A third
    // language would need a further column in the table and a change at each of these comparisons.
    return sprache == "EN" ? e.englisch : e.deutsch;
}

std::string GrenzenText(MeldungId id, Grenzen g, const std::string& einheit, const std::string& sprache)
{
    // The limits are whole numbers, written as the captions write them.
    const auto zahl = [&einheit](double v) { return std::to_string(std::llround(v)) + einheit; };
    // This is a copy of the table's text, so the replacements below change only this call's string
    // and the next call finds the placeholders intact.
    std::string text = MeldungText(id, sprache);
    // The first pair spells out its type because the compiler cannot deduce one from the bare
    // braces of the second. A placeholder that the text lacks is skipped, so a message without
    // limits passes through unchanged. Only the first occurrence of each is replaced; a sentence
    // naming %1 twice would keep the second one. The numbers go by meaning and not by position: a
    // row worded "between %2 and %1", as the trapezoid angles have it, would show the upper limit
    // first if it were sent through here.
    for (const auto& [luecke, wert] : {std::pair<std::string, double>{"%1", g.unten}, {"%2", g.oben}})
        if (const auto pos = text.find(luecke); pos != std::string::npos)
            text.replace(pos, luecke.size(), zahl(wert));
    // A %3 is not touched and would still be in the result, so rows that use it need their values
    // filled in elsewhere. For Keine the loop finds nothing and the empty text is returned.
    return text;
}

// Title for error messages. It takes the same language string as MeldungText and treats unknown
// codes alike, so a title and a text fetched with the same value cannot end up in different
// languages.
std::string FehlerTitel(const std::string& sprache)
{
    return sprache == "EN" ? "Error message" : "Fehlermeldung";
}

// Title for notes, chosen by the same rule as FehlerTitel. Neither function looks at the kind of a
// message; matching the title to the MeldungArt of the row is up to the caller.
std::string HinweisTitel(const std::string& sprache)
{
    return sprache == "EN" ? "Note" : "Hinweis";
}

// Pulls a value into the limits and leaves it alone when it already lies inside. With limits 1 and
// 600, an input of 0 becomes 1 and 700 becomes 600, while 2.5 stays 2.5, because nothing is
// rounded to a whole number here. Infinity needs no case of its own: the comparisons send it to
// the upper limit and minus infinity to the lower one. The lower limit must not exceed the upper;
// with the two swapped, the first comparison that applies would decide and the result would mean
// nothing.
double Begrenzen(double wert, Grenzen g)
{
    // NaN has to be caught first. Each comparison with it is false, so it would pass both tests
    // below and be returned as if it lay inside the limits.
    if (std::isnan(wert))
        return g.unten;
    if (wert < g.unten)
        return g.unten;
    if (wert > g.oben)
        return g.oben;
    // Both comparisons above are strict, so a value equal to a limit arrives here and is returned
    // as it is.
    return wert;
}

// One click of a spin button: a step of exactly 1 up or down in the unit of the field, so one
// degree or one gon for an angle. At the end of the range the value stops and does not wrap round:
// with limits 1 and 600, a step up from 600 stays at 600. A fraction is kept on the way, 2.5 going
// to 3.5, and is lost only at a limit, where 599.5 goes to 600.
double SpinSchritt(double wert, bool hoch, Grenzen g)
{
    // The step comes before the limiting, so a value typed beyond the range returns with the first
    // click in either direction: with an upper limit of 600, both 651 and 649, reached from 650,
    // become 600. NaN stays NaN through the step and becomes the lower limit.
    return Begrenzen(hoch ? wert + 1.0 : wert - 1.0, g);
}

// Tests a value without changing it, for places that refuse an entry where Begrenzen would correct
// it. Both limits belong to the range: with -90 and 90, the value 90 is accepted and 90.5 is not.
// NaN and both infinities are refused, even if a limit were itself infinite. Whole numbers are not
// asked for, so 1.5 passes as a count between 1 and 600. With finite limits in the right order, a
// value that has gone through Begrenzen passes this test.
bool ImBereich(double wert, Grenzen g) { return std::isfinite(wert) && wert >= g.unten && wert <= g.oben; }

}  // namespace cf
