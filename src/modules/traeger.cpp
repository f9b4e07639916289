/*
 * Serves the steel profile page from one constant table: it finds the rows of a family, turns a
 * click in the size list into a table row, builds the weight label and reckons the weight of a
 * piece. StahlprofileFuellen copies the table row for row into G.Stahlprofile, so a row number
 * means the same profile in both. A click passes from StahlprofilBereich, which gives the first
 * and last row of the family, to StahlprofilZeile, which adds the clicked index. The kg/m of that
 * row then feeds both the label and GewichtBerechnen, which share the same rounding to three
 * decimals. Family numbers, captions and table rows are tied together by position alone, so
 * changing the order of one means changing the others.
 */
#include "modules/traeger.h"

#include "core/textpaar.h"
#include "core/zahlen.h"

#include <algorithm>
#include <cmath>

namespace cf {

namespace {

// The family list in both languages. The German Z caption has two blanks
// after the dash.
const TextPaar kFamilien[StahlprofilFamilienAnzahl] = {
    {"I - schmale I-Träger", "I - beam"},
    {"IPE - mittelbreite I-Träger", "IPE - beam"},
    {"IPB - breite I-Träger", "IPB - beam"},
    {"IPBi - breite I-Träger", "IPBi - beam"},
    {"IPBv - breite I-Träger", "IPBv - beam"},
    {"TPS - scharfkantiger T-Stahl", "TPS - beam"},
    {"Z -  rundkantiger Z-Stahl", "Z - beam"},
    {"L - ungleichschenkliger rundkantiger Winkelstahl", "L - Unequal angle iron, round-edged"},
    {"L - gleichschenkliger rundkantiger Winkelstahl", "L - Equal angle iron, round-edged"},
    {"LS - gleichschenkliger scharfkantiger Winkelstahl", "LS - Equal angle iron, sharp-edged"},
    {"T - rundkantiger hochstegiger T-Stahl", "T - beam"},
    {"TB - rundkantiger breitfüßiger T-Stahl", "TB - beam"},
    {"C - rundkantiger U-Stahl", "C - Steel channel"},
};

// Both languages need the %1: it marks the place where StahlprofilBeschriftung puts the formatted
// kg/m.
const TextPaar kBeschriftung{"Das Gewicht des Trägers beträgt %1 kg/m", "The weight of the beam is %1 kg/m"};

// Size text, kg per metre; the size lists show the rows in this order.
// clang-format off
const std::vector<StahlprofilDaten> kProfile = {
        // I (0-17)
        {0, "80", 5.94f}, {0, "100", 8.34f}, {0, "120", 11.1f}, {0, "140", 14.3f},
        {0, "160", 17.9f}, {0, "180", 21.9f}, {0, "200", 26.2f}, {0, "220", 31.1f},
        {0, "240", 36.2f}, {0, "260", 41.9f}, {0, "280", 47.9f}, {0, "300", 54.2f},
        {0, "320", 61.0f}, {0, "340", 68.0f}, {0, "360", 76.1f}, {0, "400", 92.4f},
        {0, "450", 115.0f}, {0, "500", 141.0f},
        // IPE (18-35)
        {1, "80", 6.0f}, {1, "100", 8.1f}, {1, "120", 10.4f}, {1, "140", 12.9f},
        {1, "160", 15.8f}, {1, "180", 18.8f}, {1, "200", 22.4f}, {1, "220", 26.2f},
        {1, "240", 30.7f}, {1, "270", 36.1f}, {1, "300", 42.2f}, {1, "330", 49.1f},
        {1, "360", 57.1f}, {1, "400", 66.3f}, {1, "450", 77.6f}, {1, "500", 90.7f},
        {1, "550", 106.0f}, {1, "600", 122.0f},
        // IPB (36-46)
        {2, "100", 20.4f}, {2, "120", 26.7f}, {2, "140", 33.7f}, {2, "160", 42.6f},
        {2, "180", 51.2f}, {2, "200", 61.3f}, {2, "220", 71.5f}, {2, "240", 83.2f},
        {2, "260", 93.0f}, {2, "280", 103.0f}, {2, "300", 117.0f},
        // IPBi (47-57)
        {3, "100", 16.7f}, {3, "120", 19.9f}, {3, "140", 24.7f}, {3, "160", 30.4f},
        {3, "180", 35.5f}, {3, "200", 42.3f}, {3, "220", 50.5f}, {3, "240", 60.3f},
        {3, "260", 68.2f}, {3, "280", 76.4f}, {3, "300", 88.3f},
        // IPBv (58-75)
        {4, "100", 41.8f}, {4, "120", 52.1f}, {4, "140", 63.2f}, {4, "160", 76.2f},
        {4, "180", 88.9f}, {4, "200", 103.0f}, {4, "220", 117.0f}, {4, "240", 157.0f},
        {4, "260", 172.0f}, {4, "280", 189.0f}, {4, "300", 238.0f}, {4, "320/305", 177.0f},
        {4, "320", 245.0f}, {4, "340", 248.0f}, {4, "360", 250.0f}, {4, "400", 256.0f},
        {4, "450", 263.0f}, {4, "500", 270.0f},
        // TPS (76-80)
        {5, "20", 0.871f}, {5, "25", 1.28f}, {5, "30", 1.76f}, {5, "35", 2.31f},
        {5, "40", 2.94f},
        // Z (81-91)
        {6, "30", 3.39f}, {6, "40", 4.26f}, {6, "50", 5.31f}, {6, "60", 6.21f},
        {6, "80", 8.71f}, {6, "100", 11.4f}, {6, "120", 14.3f}, {6, "140", 18.0f},
        {6, "160", 21.6f}, {6, "180", 26.1f}, {6, "200", 30.4f},
        // L unequal legs (92-120)
        {7, "30x20x3", 1.11f}, {7, "30x20x4", 1.45f}, {7, "40x20x3", 1.35f}, {7, "40x20x4", 1.77f},
        {7, "45x30x4", 2.25f}, {7, "45x30x5", 2.77f}, {7, "50x30x4", 2.41f}, {7, "50x30x5", 2.96f},
        {7, "50x40x5", 3.35f}, {7, "60x30x5", 3.37f}, {7, "60x40x5", 3.76f}, {7, "60x40x6", 4.46f},
        {7, "65x50x5", 4.35f}, {7, "75x50x7", 6.51f}, {7, "75x55x5", 4.95f}, {7, "75x55x7", 6.8f},
        {7, "80x40x6", 5.41f}, {7, "80x40x8", 7.07f}, {7, "80x65x8", 8.66f}, {7, "90x60x6", 6.82f},
        {7, "90x60x8", 8.96f}, {7, "100x50x6", 6.85f}, {7, "100x50x8", 8.99f}, {7, "100x50x10", 11.1f},
        {7, "120x80x8", 12.2f}, {7, "120x80x10", 15.0f}, {7, "120x80x12", 17.8f}, {7, "150x100x10", 19.0f},
        {7, "150x100x12", 22.6f},
        // L equal legs (121-162)
        {8, "20x3", 0.88f}, {8, "25x3", 1.12f}, {8, "25x4", 1.45f}, {8, "30x3", 1.36f},
        {8, "30x4", 1.78f}, {8, "35x4", 2.1f}, {8, "35x5", 2.57f}, {8, "40x4", 2.42f},
        {8, "40x5", 2.97f}, {8, "45x4", 2.74f}, {8, "45x5", 3.38f}, {8, "50x5", 3.77f},
        {8, "50x6", 4.47f}, {8, "50x7", 5.15f}, {8, "60x5", 4.57f}, {8, "60x6", 5.42f},
        {8, "60x8", 7.09f}, {8, "65x7", 6.83f}, {8, "70x7", 7.38f}, {8, "70x9", 9.34f},
        {8, "75x7", 7.94f}, {8, "75x8", 9.03f}, {8, "80x6", 7.34f}, {8, "80x8", 9.66f},
        {8, "80x10", 11.9f}, {8, "90x7", 9.61f}, {8, "90x9", 12.2f}, {8, "100x8", 12.2f},
        {8, "100x10", 15.1f}, {8, "100x12", 17.8f}, {8, "110x10", 16.6f}, {8, "120x10", 18.2f},
        {8, "120x12", 21.6f}, {8, "130x12", 23.6f}, {8, "140x13", 27.5f}, {8, "150x12", 27.3f},
        {8, "150x15", 33.8f}, {8, "160x15", 36.2f}, {8, "180x16", 43.5f}, {8, "180x18", 48.6f},
        {8, "200x16", 48.5f}, {8, "200x20", 59.9f},
        // LS (163-173)
        {9, "20x3", 0.871f}, {9, "20x4", 1.13f}, {9, "25x3", 1.11f}, {9, "25x4", 1.44f},
        {9, "30x3", 1.34f}, {9, "30x4", 1.76f}, {9, "35x4", 2.07f}, {9, "40x4", 2.39f},
        {9, "40x5", 2.94f}, {9, "45x5", 3.34f}, {9, "50x5", 3.73f},
        // T (174-183)
        {10, "20", 0.88f}, {10, "25", 1.29f}, {10, "30", 1.77f}, {10, "40", 2.96f},
        {10, "50", 4.44f}, {10, "60", 6.23f}, {10, "80", 10.7f}, {10, "100", 16.4f},
        {10, "120", 23.2f}, {10, "140", 31.3f},
        // TB (184-188)
        {11, "30", 3.64f}, {11, "35", 4.66f}, {11, "40", 6.21f}, {11, "50", 9.42f},
        {11, "60", 13.4f},
        // C (189-208)
        {12, "30x15", 1.74f}, {12, "30", 4.27f}, {12, "40x20", 2.87f}, {12, "40", 4.87f},
        {12, "50x25", 3.86f}, {12, "50", 5.59f}, {12, "60", 5.07f}, {12, "65", 7.09f},
        {12, "80", 8.64f}, {12, "100", 10.6f}, {12, "120", 13.4f}, {12, "140", 16.0f},
        {12, "160", 18.8f}, {12, "180", 22.0f}, {12, "200", 25.3f}, {12, "220", 29.4f},
        {12, "240", 33.2f}, {12, "260", 37.9f}, {12, "280", 41.8f}, {12, "300", 46.2f},
};
// clang-format on

constexpr size_t GroesseMax = 11;

}  // namespace

// Hands out the table itself, not a copy, so the reference stays good while the program runs. The
// vector is filled during start-up; an initialiser of a global in another source file must not
// rely on it being ready.
const std::vector<StahlprofilDaten>& StahlprofilTabelle() { return kProfile; }

// Scans the whole table for the family number. The result is a plain first-to-last range, so the
// rows of a family must stand together: a row placed among those of another family would stretch
// the range over foreign profiles. Family 5 gives 76 to 80; a number without rows, such as 13,
// keeps the defaults 0 and -1, which callers read as empty.
ProfilBereich StahlprofilBereich(int familie)
{
    ProfilBereich b;
    bool gefunden = false;
    for (int i = 0; i < static_cast<int>(kProfile.size()); ++i) {
        if (kProfile[i].familie != familie)
            continue;
        if (!gefunden)
            b.von = i;
        // Moves on with every match, so it ends on the last row of the family, while von is set by
        // the first match only.
        b.bis = i;
        gefunden = true;
    }
    return b;
}

std::string StahlprofilFamilienName(int familie, bool englisch)
{
    // The number indexes the caption array directly, so anything outside 0 to 12 must stop here;
    // the caller gets an empty string.
    if (familie < 0 || familie >= StahlprofilFamilienAnzahl)
        return {};
    return kFamilien[familie].Text(englisch);
}

void StahlprofileFuellen()
{
    // The table has exactly as many rows as the place it fills (checked by
    // the table tests); the bound keeps a short table from reading past it.
    const size_t n = std::min(kProfile.size(), G.Stahlprofile.size());
    // The same index on both sides keeps the row numbers of StahlprofilZeile valid for
    // G.Stahlprofile. Places beyond n, if there are any, keep what they held.
    for (size_t i = 0; i < n; ++i) {
        // The longest size texts in the table, such as "150x100x12", have 10 characters, so
        // nothing is cut at present; a new row with more than 11 would lose its end.
        G.Stahlprofile[i].Groesse = std::string(kProfile[i].groesse).substr(0, GroesseMax);
        G.Stahlprofile[i].KgProMeter = kProfile[i].kgProMeter;
    }
}

std::optional<int> StahlprofilZeile(const ProfilBereich& familie, int itemIndex)
{
    // A negative index means that no size is selected. Let through, it would reach into the family
    // before: -1 in family 5 would give row 75, an IPBv profile.
    if (itemIndex < 0 || familie.von > familie.bis)
        return std::nullopt;
    const int zeile = familie.von + itemIndex;
    // For family 5 (rows 76 to 80) index 2 gives row 78, size "30", while index 5 gives 81,
    // already a Z profile, and is refused. The second test holds for a range that did not come
    // from StahlprofilBereich.
    if (zeile > familie.bis || zeile >= StahlprofilAnzahl)
        return std::nullopt;
    return zeile;
}

long double KgProMeterAngezeigt(float kgProMeter)
{
    // Read back from the three-decimal text the label shows, so the weight is
    // the shown kg/m times the length and not the float's binary value.
    const auto v = TextZuZahl(FormatiereZahl(kgProMeter, 3, '.'), '.');
    // No weight in the table has more than three decimals, so the text gives back the figure as
    // written there: 5.94f, stored as roughly 5.94000006, becomes 5.94. Writing and reading both
    // use '.', whatever separator the label has.
    return v ? *v : 0.0L;
}

std::string StahlprofilBeschriftung(float kgProMeter, bool englisch, char trenner)
{
    return Einsetzen(kBeschriftung.Text(englisch), {FormatiereZahl(kgProMeter, 3, trenner)});
}

// The length is judged before the size: without a usable length the weight field empties even when
// no size is chosen. Each early return leaves laenge and gewicht at 0, so the caller has to look
// at schritt before using them.
GewichtErgebnis GewichtBerechnen(const GewichtEingabe& e)
{
    GewichtErgebnis r;
    // Written as !(x > 0) rather than x <= 0 so that a NaN, for which every comparison is false,
    // is turned away as well.
    if (!(e.laenge > 0) || !Rechenbar(e.laenge)) {
        r.schritt = GewichtSchritt::Leeren;
        return r;
    }
    // r still holds its default step Nichts, so the page stays as it is.
    if (!e.groesseGewaehlt)
        return r;
    // With 5.94 kg/m and 2.5 m this gives 14.85 kg, which the user can check against the label.
    const long double gewicht = KgProMeterAngezeigt(e.kgProMeter) * e.laenge;
    // The product needs its own test: a length that passed alone is multiplied by up to 270 kg/m
    // here. It comes before the narrowing to double below.
    if (!Rechenbar(gewicht)) {
        r.schritt = GewichtSchritt::Leeren;
        return r;
    }
    r.schritt = GewichtSchritt::Berechnet;
    r.laenge = static_cast<double>(e.laenge);
    r.gewicht = static_cast<double>(gewicht);
    return r;
}

}  // namespace cf
