/*
 * Describes in tables which roundings can be chosen and how each number field gets its new text
 * after a change. For one row, RundungGilt tells whether it applies to the active module,
 * RundungKommastellen gives the field's decimals, and RundungNeuerText returns the new text or
 * nothing if the field keeps its old one. The rows hold functions that read G when called, so the
 * static tables follow the current results. The code here returns texts and leaves it to the
 * caller to put them into the fields.
 */
#include "app/fenster/rundung.h"

#include "app/fenster/dienste.h"

#include "core/winkel.h"
#include "core/zahlen.h"

namespace cf {

// Each row joins a menu item, its mask and its number of decimals; the zeros after the point must
// match that number. The order counts: AngehakteRundung walks the rows and keeps the last ticked
// one.
const std::vector<RundungsPunkt>& RundungsPunkte()
{
    static const std::vector<RundungsPunkt> punkte = {
        {"Runden2", "0.00", 2},
        {"Runden3", "0.000", 3},
        {"Runden4", "0.0000", 4},
        {"Runden8", "0.00000000", 8},
        {"Runden10", "0.0000000000", 10},
    };
    return punkte;
}

// The pointer leads into the static table, so it stays valid and must not be deleted. A number
// without a row, such as 5, gives nullptr, which the caller has to check.
const RundungsPunkt* RundungsPunktFuer(int stellen)
{
    for (const auto& p : RundungsPunkte())
        if (p.stellen == stellen)
            return &p;
    return nullptr;
}

namespace {

using A = RundungArt;
using W = RundungWann;

// The lambda captures nothing and so converts to the plain function pointer a row stores. The
// member must be a double, since a lambda returning another type would not convert. G is read at
// each call, not when the table is built.
#define CF_WERT(name) [] { return G.name; }

// A field with a stored number behind it. Set winkel only for an angle that has to follow the
// chosen unit; it sends the number through GradInGon before it is formatted.
RundungsFeld Feld(const char* feld, double (*wert)(), W wann = W::Immer, bool winkel = false)
{
    return {feld, A::Wert, wann, wert, winkel};
}
// No stored number: the text on screen is read and formatted again, so what the user typed is the
// source.
RundungsFeld Text(const char* feld) { return {feld, A::NurText, W::Immer, nullptr, false}; }
// Like Text, but with the decimals held to four when 8 or 10 are chosen.
RundungsFeld Chi(const char* feld) { return {feld, A::Chi, W::Immer, nullptr, false}; }
// The field takes the new number of decimals, and RundungNeuerText gives no text for it.
RundungsFeld Stellen(const char* feld) { return {feld, A::NurStellen, W::Immer, nullptr, false}; }

}  // namespace

// A field may stand in several rows if their conditions exclude each other: NumEdit_Kreis_D shows
// KreisD in module 5, KreisringAussenD in module 6 and RechteckSeiteB in modules 7 and 8. A caller
// that skips RundungGilt would put the value of the wrong module into such a field.
const std::vector<RundungsFeld>& RundungsFelder()
{
    // The names are plain strings, so the compiler does not notice a misspelt field. The one
    // A::Gon row has no helper and lists its members directly, in the order field, kind,
    // condition, value, angle flag.
    static const std::vector<RundungsFeld> felder = {
        // Regular polygon and ellipse: the polygon shows its pitch in degrees
        // in both units, so N_EckAlpha is no angle to convert.
        Feld("Num_nDurchmesser", CF_WERT(N_EckDurchmesser)),
        Feld("Num_nInnkreis", CF_WERT(N_EckInnkreis)),
        Feld("Num_nAlpha", CF_WERT(N_EckAlpha)),
        Feld("Num_nSehne", CF_WERT(N_EckSehne)),
        Feld("Num_nFlaeche", CF_WERT(N_EckFlaeche)),
        Chi("Num_nChi"),
        Text("NumEdit_nXmitte"),
        Text("NumEdit_nYmitte"),
        Chi("Num_GL_Chi"),
        Text("NumEdit_GL_X"),
        Text("NumEdit_GL_Y"),
        // Bolt circle and development.
        Feld("Num_GL_D", CF_WERT(LochkreisD)),
        Feld("Num_GL_Alpha", CF_WERT(LochkreisAlpha), W::Immer, true),
        Feld("NumEdit_Abwik_D", CF_WERT(AbwicklungD)),
        Feld("NumEdit_Abwik_Alpha", CF_WERT(AbwicklungAlpha), W::Immer, true),
        Feld("NumEdit_Abwik_Umfang", CF_WERT(AbwicklungUmfang)),
        Feld("NumEdit_Abwik_Hoehe", CF_WERT(AbwicklungHoehe)),
        // Steel profiles: the piece's length and weight, the running total.
        Feld("NumEditGewichtMeter", CF_WERT(TraegerLaenge)),
        Feld("NumEditGewichErgebniss", CF_WERT(TraegerGewicht)),
        Feld("NumEditGesamtgewicht", CF_WERT(GewichtSpeicher)),
        // Circle page, by module.
        Feld("NumEdit_Kreis_D", CF_WERT(KreisD), W::Modul5),
        Feld("NumEdit_Kreis_Umfang", CF_WERT(KreisUmfang), W::Modul5),
        Feld("NumEdit_Kreis_Flaeche", CF_WERT(KreisFlaeche), W::Modul5),
        Feld("NumEdit_Kreis_D", CF_WERT(KreisringAussenD), W::Modul6),
        Feld("NumEdit_Kreis_Umfang", CF_WERT(KreisringInnenD), W::Modul6),
        Feld("NumEdit_Kreis_Flaeche", CF_WERT(KreisringFlaeche), W::Modul6),
        Feld("NumEditReck_a", CF_WERT(RechteckSeiteA), W::Modul7oder8),
        Feld("NumEdit_Kreis_D", CF_WERT(RechteckSeiteB), W::Modul7oder8),
        Feld("NumEdit_Kreis_Umfang", CF_WERT(RechteckDiagonaleHoehe), W::Modul7oder8),
        Feld("NumEdit_Kreis_Flaeche", CF_WERT(RechteckFlaeche), W::Modul7oder8),
        Feld("NumEditUmfang", CF_WERT(RechteckUmfang), W::Modul7oder8),
        // Triangles.
        Feld("NumEditSeiteA", CF_WERT(SeiteA), W::Modul9oder10),
        Feld("NumEditSeiteB", CF_WERT(SeiteB), W::Modul9oder10),
        Feld("NumEditSeiteC", CF_WERT(SeiteC), W::Modul9oder10),
        Feld("NumEditAlpha", CF_WERT(AlphaWinkel), W::Modul9oder10, true),
        Feld("NumEditBeta", CF_WERT(BetaWinkel), W::Modul9oder10, true),
        Feld("NumEditGamma", CF_WERT(GammaWinkel), W::Modul9oder10, true),
        Feld("NumEditRDhoehe", &DreieckHoeheGezeigt, W::Modul9oder10),
        Feld("NumEditFlaeche", CF_WERT(FlaecheA), W::Modul9oder10),
        // Segment of a circle.
        Feld("NumEditKA_Radius", CF_WERT(KreisabschnittRadius), W::Modul11),
        Feld("NumEditKR_Alpha", CF_WERT(AlphaWinkel), W::Modul11, true),
        Feld("NumEditKR_Sehne", CF_WERT(KreisabschnittSehne), W::Modul11),
        Feld("NumEditKR_Bogen", CF_WERT(KreisabschnittBogen), W::Modul11),
        Feld("NumEditKR_Hoehe", CF_WERT(Hoehe), W::Modul11),
        // Bodies.
        Feld("NumEdit_Koerper1", CF_WERT(Wert1)),
        Feld("NumEdit_Koerper2", CF_WERT(Wert2)),
        Feld("NumEdit_Koerper3", CF_WERT(Wert3)),
        Feld("NumEdit_Koerper4", CF_WERT(Wert4)),
        Feld("NumEdit_Koerper5", CF_WERT(Wert5)),
        Feld("NumEdit_Koerper6", CF_WERT(Wert6)),
        Feld("NumEdit_Koerper7", CF_WERT(Wert7)),
        Feld("NumEdit_Koerper8", CF_WERT(Wert8)),
        Feld("NumEditKoerperplus1", CF_WERT(Wert9)),
        Feld("NumEditKoerperplus2", CF_WERT(Wert10)),
        // Unit conversion and its pressure page.
        Feld("NumEditEinheit1", CF_WERT(Wert1)),
        Feld("NumEditEinheit2", CF_WERT(Wert2)),
        Feld("NumEditEinheit3", CF_WERT(Wert3)),
        Feld("NumEditEinheit4", CF_WERT(Wert4)),
        Feld("NumEditEinheit5", CF_WERT(Wert5)),
        Feld("NumEditEinheit6", CF_WERT(Wert6)),
        Feld("NumEditEinheit7", CF_WERT(Wert7)),
        Feld("NumEdi_D01", CF_WERT(Wert1), W::Modul18Druck),
        Feld("NumEdi_D02", CF_WERT(Wert2), W::Modul18Druck),
        Feld("NumEdi_D03", CF_WERT(Wert3), W::Modul18Druck),
        Feld("NumEdi_D04", CF_WERT(Wert4), W::Modul18Druck),
        Feld("NumEdi_D05", CF_WERT(Wert5), W::Modul18Druck),
        Feld("NumEdi_D06", CF_WERT(Wert6), W::Modul18Druck),
        Feld("NumEdi_D07", CF_WERT(Wert7), W::Modul18Druck),
        Feld("NumEdi_D08", CF_WERT(Wert8), W::Modul18Druck),
        Feld("NumEdi_D09", CF_WERT(WertD09), W::Modul18Druck),
        Feld("NumEdi_D10", CF_WERT(WertD10), W::Modul18Druck),
        Feld("NumEdi_D11", CF_WERT(WertD11), W::Modul18Druck),
        Feld("NumEdi_D12", CF_WERT(WertD12), W::Modul18Druck),
        Feld("NumEdi_D13", CF_WERT(WertD13), W::Modul18Druck),
        Feld("NumEdi_D14", CF_WERT(WertD14), W::Modul18Druck),
        Feld("NumEdi_D15", CF_WERT(WertD15), W::Modul18Druck),
        Feld("NumEdi_D16", CF_WERT(WertD16), W::Modul18Druck),
        Feld("NumEdi_D17", CF_WERT(WertD17), W::Modul18Druck),
        Feld("NumEdi_D18", CF_WERT(WertD18), W::Modul18Druck),
        Feld("NumEdi_D19", CF_WERT(WertD19), W::Modul18Druck),
        Feld("NumEdi_D20", CF_WERT(WertD20), W::Modul18Druck),
        // Degree-minute.
        Feld("NumEditGtoM_Dezi", CF_WERT(GradDezimal), W::Modul19),
        {"NumEditGtoM_400", A::Gon, W::Modul19, CF_WERT(GradDezimal), false},
        // Arbitrary polygon: both hold a result from closing to the next
        // delete or NEW, which clear field and value together.
        Feld("NumEdit_Flaeche", CF_WERT(BVieleckFlaeche)),
        Feld("NumEdit_Gesmtumfang", CF_WERT(BVieleckUmfang)),
        // Density.
        Feld("Num_Dichte_A", CF_WERT(DichteFlaeche)),
        Feld("Num_Dichte_H", CF_WERT(DichteHoehe)),
        Feld("Num_Dichte_V", CF_WERT(DichteVolumen)),
        Feld("Num_Dichte_to", CF_WERT(DichteTonnen)),
        Feld("Num_Dichte_kg", CF_WERT(DichteKilogramm)),
        Feld("Num_Dichte_gr", CF_WERT(DichteGramm)),
        // Trapeze.
        Feld("Num_TR_L1", CF_WERT(Wert1)),
        Feld("Num_TR_L2", CF_WERT(Wert2)),
        Feld("Num_TR_LM", CF_WERT(Wert3)),
        Feld("Num_TR_Breit", CF_WERT(Wert4)),
        Feld("Num_TR_A", CF_WERT(FlaecheA)),
        Feld("Num_TR_X1", CF_WERT(Wert5)),
        Feld("Num_TR_X2", CF_WERT(Wert6)),
        Feld("Num_TR_U", CF_WERT(Wert7)),
        // Belt.
        Feld("NumEdi_RiemD1", CF_WERT(Wert1)),
        Feld("NumEdi_RiemD2", CF_WERT(Wert2)),
        Feld("NumEdi_RiemL", CF_WERT(Wert3)),
        Feld("NumEdi_riemlang", CF_WERT(Wert4)),
        Feld("NumEdi_D1zu", CF_WERT(Wert5)),
        // Result fields that only take the decimals.
        Stellen("NumEdi_Real1"),
        Stellen("NumEdi_Real2"),
        Stellen("NumEdi_Real3"),
        Stellen("NumEdi_Kreisab"),
        Stellen("NumEdi_Kreisausschnitt"),
        Stellen("NumEdit_OhneKreisab"),
        Stellen("NumEdi_OhneKaus"),
        Stellen("NumEdit_eingabeX"),
        Stellen("NumEdit_eingabeY"),
        Stellen("Num_Radius_BL"),
        Stellen("Num_Actuell_X"),
        Stellen("Num_Actuell_Y"),
        Stellen("Num_Eck_X"),
        Stellen("Num_Eck_Y"),
        Stellen("NumEdit_Lang"),
        Stellen("NumEdit_BL_Laenge"),
        Stellen("NumEdit_BL_Flaeche"),
        Stellen("NumEdit_BL_Hoehe"),
        Stellen("Num_Grafik_Winkel"),
        Stellen("Num_Riemen_X"),
        Stellen("Num_Riemen_Y"),
        Stellen("Num_Riem_L"),
        Stellen("Num_Riem_D1"),
        Stellen("Num_Riem_D2"),
        Stellen("Num_Tr_lang"),
    };
    return felder;
}

#undef CF_WERT

// The conditions are compared with bare module numbers, so renumbering the modules means changing
// this switch too.
bool RundungGilt(const RundungsFeld& f, int modulNr, bool druckSeiteSichtbar)
{
    switch (f.wann) {
    case W::Immer: return true;
    case W::Modul5: return modulNr == 5;
    case W::Modul6: return modulNr == 6;
    case W::Modul7oder8: return modulNr == 7 || modulNr == 8;
    case W::Modul9oder10: return modulNr == 9 || modulNr == 10;
    case W::Modul11: return modulNr == 11;
    // The module number alone is not enough here: the pressure page must also be showing. Its
    // first fields read the same Wert1 to Wert7 as the NumEditEinheit fields of the unit
    // conversion.
    case W::Modul18Druck: return modulNr == 18 && druckSeiteSichtbar;
    case W::Modul19: return modulNr == 19;
    }
    // Reached only by a value outside the enumerators. The switch has no default, so a compiler
    // that warns about unhandled enumerators can point out a new one.
    return false;
}

// For A::Chi the limit must match the one in RundungNeuerText. Both change over at 8: with 10
// chosen, the field gets 4 decimals here and the mask "0.0000" there.
int RundungKommastellen(const RundungsFeld& f, int stellen)
{
    // A start angle with more than four decimals is noise in a coordinate list.
    if (f.art == A::Chi)
        return stellen < 8 ? stellen : 4;
    return stellen;
}

namespace {

// Starts from the text shown, so digits dropped by a coarser rounding do not come back: "2.3456"
// becomes "2.35" with two decimals and then "2.3500" with four. Rows with a stored number avoid
// this by formatting that number.
std::optional<std::string> TextNeuFormatiert(const std::string& text, const std::string& maske, char trenner)
{
    if (text.empty())
        return std::nullopt;
    // Text that cannot be read as a number with this separator gives nothing, so the field keeps
    // it as it stands.
    const auto zahl = TextZuZahl(text, trenner);
    if (!zahl)
        return std::nullopt;
    return FormatFloat(maske, *zahl, trenner);
}

}  // namespace

// An empty result means that the text stays, not that the field is to be cleared. The separator is
// the one used to read the old text and to write the new one, and is not G.DezimalTrenner, which
// serves for copies.
std::optional<std::string> RundungNeuerText(const RundungsFeld& f, const std::string& alterText,
                                            const std::string& maske, char systemTrenner)
{
    switch (f.art) {
    case A::NurStellen:
        return std::nullopt;
    case A::NurText:
        return TextNeuFormatiert(alterText, maske, systemTrenner);
    case A::Chi:
        // The limit is taken from the mask, as this function is not given the number of decimals;
        // masks with fewer than 8 are used unchanged.
        return TextNeuFormatiert(alterText, MaskenKommastellen(maske) >= 8 ? "0.0000" : maske, systemTrenner);
    case A::Gon: {
        // The stored number is in degrees while the field shows gon, so it is multiplied by
        // 400/360: 45 degrees give 50. The factor stands here directly and does not depend on the
        // chosen angle unit. Without a positive value, or when ModulBerechnet is not 1, the text
        // on screen is formatted again instead.
        const double grad = f.wert ? f.wert() : 0.0;
        if (grad > 0 && G.ModulBerechnet == 1)
            return FormatFloat(maske, static_cast<long double>(grad) * 1.1111111111111112L, systemTrenner);
        return TextNeuFormatiert(alterText, maske, systemTrenner);
    }
    case A::Wert: {
        // A missing function counts as 0, the same as no result.
        const double wert = f.wert ? f.wert() : 0.0;
        // Only a positive number replaces the text. With 0 or less the field's own text is
        // formatted again, so an input not yet calculated survives and an empty field stays empty
        // instead of showing "0.000".
        if (wert > 0) {
            // The conversion works on a local copy, so the number in G keeps its unit however
            // often the rounding changes.
            const double gezeigt = f.winkel ? GradInGon(wert) : wert;
            return FormatFloat(maske, gezeigt, systemTrenner);
        }
        return TextNeuFormatiert(alterText, maske, systemTrenner);
    }
    }
    // Each kind returns inside the switch; this covers a value outside the enumerators and leaves
    // the field alone.
    return std::nullopt;
}

}  // namespace cf
