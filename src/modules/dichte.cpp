/*
 * Turns a choice from a bilingual material list into a density, and then a volume into weights or
 * a weight back into a volume. The calculation reads a DichteStand holding the field values and
 * the last stored result, and returns a DichteErgebnis for the caller to apply; no function here
 * writes to the stand or to a field. modulBerechnet carries the direction between calls: 1 means
 * the standing result came from area, height or volume, 2 means it came from a weight, and
 * recalculating keeps that direction. List positions and table rows are different numbers in
 * English, where each part of the list is sorted by name, so a position must go through
 * DichteZeileAnPlatz before it is used as a row.
 */
#include "modules/dichte.h"

#include "core/zahlen.h"
#include "core/zahlen_im_text.h"

#include <algorithm>
#include <cctype>

namespace cf {

namespace {

using A = DichteArt;

// clang-format off
// German name, English name, density text and value. The texts are the
// list's as users know them, spellings included; the English column keeps
// two trailing blanks.
constexpr std::array<DichteStoff, DichteStoffAnzahl> kStoffe = {{
    {"ABS-Copolymere(ABS)", "ABS copolymer (ABS)", A::Wert, "1,06", 1.06f},  // 0
    {"Aluminium", "Aluminum", A::Wert, "2,7", 2.7f},  // 1
    {"Antimon", "Antimony", A::Wert, "6,69", 6.69f},  // 2
    {"Asbest", "Asbestos", A::Bereich, nullptr, 0.0f},  // 3
    {"Barium", "Barium", A::Wert, "3,5", 3.5f},  // 4
    {"Beryllium", "Beryllium", A::Wert, "1,85", 1.85f},  // 5
    {"Beton", "Concrete", A::Bereich, nullptr, 0.0f},  // 6
    {"Bismut", "Bismuth", A::Wert, "9,8", 9.8f},  // 7
    {"Blei", "Lead", A::Wert, "11,34", 11.34f},  // 8
    {"Bor", "Boron", A::Wert, "2,54", 2.54f},  // 9
    {"Brom-flüssig", "Bromine, liquid", A::Wert, "3,12", 3.12f},  // 10
    {"Cadmium", "Cadmium", A::Wert, "8,64", 8.64f},  // 11
    {"Calcium", "Calcium", A::Wert, "1,545", 1.545f},  // 12
    {"Cäsium", "Cesium", A::Wert, "1,9", 1.9f},  // 13
    {"Cer", "Cerium", A::Wert, "6,8", 6.8f},  // 14
    {"Chrom", "Chromium", A::Wert, "7,2", 7.2f},  // 15
    {"Cobalt", "Cobalt", A::Wert, "8,9", 8.9f},  // 16
    {"CuAl-Legierung", "CuAl alloy", A::Bereich, nullptr, 0.0f},  // 17
    {"CuSn-Legierung", "CuSn alloy", A::Bereich, nullptr, 0.0f},  // 18
    {"CuZn-Legierung", "CuZn alloy", A::Bereich, nullptr, 0.0f},  // 19
    {"Dysprosium", "Dysprosium", A::Wert, "8,56", 8.56f},  // 20
    {"Eis", "Ice", A::Wert, "0,92", 0.92f},  // 21
    {"Eisen, rein", "Iron, pure", A::Wert, "7,86", 7.86f},  // 22
    {"Eisenoxid, Rost", "Iron oxide, rust", A::Wert, "5,1", 5.1f},  // 23
    {"Erbium", "Erbium", A::Wert, "9,16", 9.16f},  // 24
    {"Europium", "Europium", A::Wert, "5,22", 5.22f},  // 25
    {"Fette", "Fats", A::Bereich, nullptr, 0.0f},  // 26
    {"Gadolinium", "Gadolinium", A::Wert, "7,94", 7.94f},  // 27
    {"Gallium", "Gallium", A::Wert, "5,91", 5.91f},  // 28
    {"Germanium", "Germanium", A::Wert, "5,35", 5.35f},  // 29
    {"Gips", "Gypsum", A::Wert, "2,3", 2.3f},  // 30
    {"Glas (Quarzglas)", "Glass (silica)", A::Bereich, nullptr, 0.0f},  // 31
    {"Gold", "Gold", A::Wert, "19,3", 19.3f},  // 32
    {"Gußeisen", "Cast iron", A::Wert, "7,25", 7.25f},  // 33
    {"Hafnium", "Hafnium", A::Wert, "13,3", 13.3f},  // 34
    {"Hartmetall(K20)", "Carbide (K20)", A::Wert, "14,8", 14.8f},  // 35
    {"Holmium", "Holmium", A::Wert, "8,76", 8.76f},  // 36
    {"Holz (Lufttrocken) siehe-Ende-Tabelle", "Wood (air dry) see end of table", A::Bereich, nullptr, 0.0f},  // 37
    {"Indium", "Indium", A::Wert, "7,3", 7.3f},  // 38
    {"Iridium", "Iridium", A::Wert, "22,42", 22.42f},  // 39
    {"Jod", "Iodine", A::Wert, "4,93", 4.93f},  // 40
    {"Kalium", "Potassium", A::Wert, "0,862", 0.862f},  // 41
    {"Kobalt", "Cobalt", A::Wert, "8,83", 8.83f},  // 42
    {"Kohlenstoff(Diamant)", "Carbon (diamond)", A::Wert, "3,51", 3.51f},  // 43
    {"Kohlenstoff(Graphit)", "Carbon (graphite)", A::Wert, "2,25", 2.25f},  // 44
    {"Koks", "Coke", A::Bereich, nullptr, 0.0f},  // 45
    {"Konstantan", "Constantan", A::Wert, "8,89", 8.89f},  // 46
    {"Kork", "Cork", A::Bereich, nullptr, 0.0f},  // 47
    {"Korund", "Corundum", A::Bereich, nullptr, 0.0f},  // 48
    {"Kupfer", "Copper", A::Wert, "8,96", 8.96f},  // 49
    {"Lanthan", "Lanthanum", A::Wert, "6,15", 6.15f},  // 50
    {"Lithium", "Lithium", A::Wert, "0,534", 0.534f},  // 51
    {"Lutetium", "Lutetium", A::Wert, "9,7", 9.7f},  // 52
    {"Magnesium", "Magnesium", A::Wert, "1,74", 1.74f},  // 53
    {"Mangan", "Manganese", A::Wert, "7,43", 7.43f},  // 54
    {"Molybdän", "Molybdenum", A::Wert, "10,22", 10.22f},  // 55
    {"Natrium", "Sodium", A::Wert, "0,971", 0.971f},  // 56
    {"Neodym", "Neodymium", A::Wert, "6,9", 6.9f},  // 57
    {"Nickel", "Nickel", A::Wert, "8,91", 8.91f},  // 58
    {"Niob", "Niobium", A::Wert, "8,55", 8.55f},  // 59
    {"Osmium", "Osmium", A::Wert, "22,48", 22.48f},  // 60
    {"Palladium", "Palladium", A::Wert, "11,97", 11.97f},  // 61
    {"Phosphor, gelb", "Phosphorus, yellow", A::Wert, "1,82", 1.82f},  // 62
    {"Phosphor, weiß", "Phosphorus, white", A::Wert, "1,83", 1.83f},  // 63
    {"Platin", "Platinum", A::Wert, "21,5", 21.5f},  // 64
    {"Plutonium", "Plutonium", A::Wert, "19,74", 19.74f},  // 65
    {"Polonium", "Polonium", A::Wert, "9,32", 9.32f},  // 66
    {"Polyamid 6 (PA 6)", "Polyamide 6 (PA6)", A::Wert, "1,14", 1.14f},  // 67
    {"Polyamid 66 (PA 66)", "Polyamide 66 (PA 66)", A::Wert, "1,14", 1.14f},  // 68
    {"Polyethylen, hohe Dichte(PE-HD)", "Polyethylene, high density (PE-HD)", A::Wert, "0,96", 0.96f},  // 69
    {"Polyethylen, niedere Dichte(PE-LD)", "Polyethylene, low density (PE-LD)", A::Wert, "0,92", 0.92f},  // 70
    {"Polymethylmethacrylat(PMMA)", "Polymethyl methacrylate (PMMA)", A::Wert, "1,18", 1.18f},  // 71
    {"Polyoxymethylen(POM)", "Polyoxymethylene (POM)", A::Wert, "1,42", 1.42f},  // 72
    {"Polypropylen(PP)", "Polypropylene (PP)", A::Wert, "0,91", 0.91f},  // 73
    {"Polystyrol(PS)", "Polystyrene (PS)", A::Wert, "1,05", 1.05f},  // 74
    {"Polytetrafluorethylen(PTFE)", "Polytetrafluoroethylene (PTFE)", A::Wert, "2,20", 2.20f},  // 75
    {"Polyvinylchlorid, weich(PVC-P)", "Polyvinyl chloride, soft (PVC-P)", A::Bereich, nullptr, 0.0f},  // 76
    {"Polyvinylchlorid, hart(PVC-U)", "Polyvinyl chloride, hard (PVC-U)", A::Wert, "1,38", 1.38f},  // 77
    {"Styrol/Acrylnitril Copolymer(SAN)", "Styrene / acrylonitrile copolymer (SAN)", A::Wert, "1,08", 1.08f},  // 78
    {"Styrol/Butadien Copolymer(S/B)", "Styrene / butadiene copolymer (S/B)", A::Wert, "1,05", 1.05f},  // 79
    {"Porzellan", "Porcelain", A::Bereich, nullptr, 0.0f},  // 80
    {"Praseodym", "Praseodymium", A::Wert, "6,5", 6.5f},  // 81
    {"Protactinium", "Protactinium", A::Wert, "15,37", 15.37f},  // 82
    {"Quarz, Flint", "Quartz, flint", A::Bereich, nullptr, 0.0f},  // 83
    {"Quecksilber", "Mercury", A::Wert, "13,55", 13.55f},  // 84
    {"Radium", "Radium", A::Wert, "5,0", 5.0f},  // 85
    {"Rhenium", "Rhenium", A::Wert, "21,4", 21.4f},  // 86
    {"Rhodium", "Rhodium", A::Wert, "12,5", 12.5f},  // 87
    {"Rubidium", "Rubidium", A::Wert, "1,52", 1.52f},  // 88
    {"Ruthenium", "Ruthenium", A::Wert, "12,2", 12.2f},  // 89
    {"Samarium", "Samarium", A::Wert, "7,52", 7.52f},  // 90
    {"Scandium", "Scandium", A::Wert, "3,02", 3.02f},  // 91
    {"Schaumgummi", "Foam rubber", A::Bereich, nullptr, 0.0f},  // 92
    {"Schwefel", "Sulfur", A::Wert, "2,07", 2.07f},  // 93
    {"Selen, rot", "Selenium, red", A::Wert, "4,4", 4.4f},  // 94
    {"Silber", "Silver", A::Wert, "10,5", 10.5f},  // 95
    {"Silicium", "Silicon", A::Wert, "2,33", 2.33f},  // 96
    {"Siliciumkarbid", "Silicon carbide", A::Wert, "3,21", 3.21f},  // 97
    {"Stahl unlegiert", "Steel, unalloyed", A::Wert, "7,85", 7.85f},  // 98
    {"Stahl, X 12 CrNi 188", "Steel, X 12 CrNi 188", A::Wert, "7,9", 7.9f},  // 99
    {"Steinkohle", "Hard coal", A::Wert, "1,35", 1.35f},  // 100
    {"Strontium", "Strontium", A::Wert, "2,63", 2.63f},  // 101
    {"Tantal", "Tantalum", A::Wert, "16,6", 16.6f},  // 102
    {"Terbium", "Terbium", A::Wert, "8,33", 8.33f},  // 103
    {"Thallium", "Thallium", A::Wert, "11,85", 11.85f},  // 104
    {"Thorium", "Thorium", A::Wert, "11,7", 11.7f},  // 105
    {"Thulium", "Thulium", A::Wert, "9,34", 9.34f},  // 106
    {"Titan", "Titanium", A::Wert, "4,5", 4.5f},  // 107
    {"Uran", "Uranium", A::Wert, "19,0", 19.0f},  // 108
    {"Vanadium", "Vanadium", A::Wert, "6,12", 6.12f},  // 109
    {"Wismut", "Bismuth", A::Wert, "9,80", 9.80f},  // 110
    {"Wolfram", "Tungsten", A::Wert, "19,27", 19.27f},  // 111
    {"Ytterbium", "Ytterbium", A::Wert, "7,01", 7.01f},  // 112
    {"Yttrium", "Yttrium", A::Wert, "4,47", 4.47f},  // 113
    {"Zink", "Zinc", A::Wert, "7,13", 7.13f},  // 114
    {"Zinn", "Tin", A::Wert, "7,29", 7.29f},  // 115
    {"Zirconium", "Zirconium", A::Wert, "6,49", 6.49f},  // 116
    {"", "", A::Keine, nullptr, 0.0f},  // 117
    {"Massivholz:", "Solid wood:", A::Keine, nullptr, 0.0f},  // 118
    {"==========", "==========", A::Keine, nullptr, 0.0f},  // 119
    {"Ahorn (Lufttrocken)", "Maple (air dry)", A::Wert, "0,60", 0.60f},  // 120
    {"Ahorn (Waldfrisch)", "Maple (forest fresh)", A::Wert, "0,90", 0.90f},  // 121
    {"Arve (Lufttrocken)", "Swiss stone pine (air dry)", A::Wert, "0,49", 0.49f},  // 122
    {"Arve (Waldfrisch)", "Swiss stone pine (forest fresh)", A::Wert, "0,75", 0.75f},  // 123
    {"Birke (Lufttrocken)", "Birch (air dry)", A::Wert, "0,65", 0.65f},  // 124
    {"Birke (Waldfrisch)", "Birch (forest fresh)", A::Wert, "0,90", 0.90f},  // 125
    {"Birnbaum (Lufttrocken)", "Pear (air dry)", A::Wert, "0,72", 0.72f},  // 126
    {"Buche (Lufttrocken)", "Beech (air dry)", A::Wert, "0,72", 0.72f},  // 127
    {"Buche (Waldfrisch)", "Beech (forest fresh)", A::Wert, "1,00", 1.00f},  // 128
    {"Eiche (Lufttrocken)", "Oak (air dry)", A::Wert, "0,63", 0.63f},  // 129
    {"Eiche (Waldfrisch)", "Oak (forest fresh)", A::Wert, "1,00", 1.00f},  // 130
    {"Erle (Lufttrocken)", "Alder (air dry)", A::Wert, "0,55", 0.55f},  // 131
    {"Esche (Lufttrocken)", "Ash (air dry)", A::Wert, "0,69", 0.69f},  // 132
    {"Esche (Waldfrisch)", "Ash (forest fresh)", A::Wert, "0,85", 0.85f},  // 133
    {"Fichte (Lufttrocken)", "Spruce (air dry)", A::Wert, "0,47", 0.47f},  // 134
    {"Fichte (Waldfrisch)", "Spruce (forest fresh)", A::Wert, "0,84", 0.84f},  // 135
    {"Föhre (Lufttrocken)", "Scots pine (air dry)", A::Wert, "0,52", 0.52f},  // 136
    {"Föhre (Waldfrisch)", "Scots pine (forest fresh)", A::Wert, "0,85", 0.85f},  // 137
    {"Kirschbaum (Lufttrocken)", "Cherry (air dry)", A::Wert, "0,60", 0.60f},  // 138
    {"Kirschbaum (Waldfrisch)", "Cherry (forest fresh)", A::Wert, "0,80", 0.80f},  // 139
    {"Lärche (Lufttrocken)", "Larch (air dry)", A::Wert, "0,60", 0.60f},  // 140
    {"Lärche (Waldfrisch)", "Larch (forest fresh)", A::Wert, "0,80", 0.80f},  // 141
    {"Linde (Lufttrocken)", "Linden (air dry)", A::Wert, "0,53", 0.53f},  // 142
    {"Linde (Waldfrisch)", "Linden (forest fresh)", A::Wert, "0,80", 0.80f},  // 143
    {"Nussbaum (Lufttrocken)", "Walnut (air dry)", A::Wert, "0,70", 0.70f},  // 144
    {"Nussbaum (Waldfrisch)", "Walnut (forest fresh)", A::Wert, "0,90", 0.90f},  // 145
    {"Pappel (Lufttrocken)", "Poplar (air dry)", A::Wert, "0,56", 0.56f},  // 146
    {"Pappel (Waldfrisch)", "Poplar (forest fresh)", A::Wert, "0,85", 0.85f},  // 147
    {"Tanne (Lufttrocken)", "Fir (air dry)", A::Wert, "0,50", 0.50f},  // 148
    {"Tanne (Waldfrisch)", "Fir (forest fresh)", A::Wert, "0,94", 0.94f},  // 149
    {"Ulme (Lufttrocken)", "Elm (air dry)", A::Wert, "0,68", 0.68f},  // 150
    {"Ulme (Waldfrisch)", "Elm (forest fresh)", A::Wert, "0,90", 0.90f},  // 151
    {"", "", A::Keine, nullptr, 0.0f},  // 152
    {"Holzwerkstoffe:", "Engineered wood:", A::Keine, nullptr, 0.0f},  // 153
    {"==============", "==============", A::Keine, nullptr, 0.0f},  // 154
    {"3+5-Schichtplatten aus Fichte/Tanne", "3- and 5-layer boards of spruce / fir", A::Bereich, nullptr, 0.0f},  // 155
    {"Furniersperrholz", "Plywood", A::Bereich, nullptr, 0.0f},  // 156
    {"MDF ( Mitteldichte Faserplatte )", "MDF (medium density fiberboard)", A::Bereich, nullptr, 0.0f},  // 157
    {"OSB ( Oriented Strand Board)", "OSB ( Oriented Strand Board)", A::Bereich, nullptr, 0.0f},  // 158
    {"Spanplatten", "Particle board", A::Bereich, nullptr, 0.0f},  // 159
}};

// Row, lower bound, English and German label text.
constexpr std::array<DichteBereich, 20> kBereiche = {{
    {3, 2.1f, "The density is between 2.1 ... 2.8 kg/dm³", "Die Dichte liegt zwischen 2,1 ... 2,8 kg/dm³"},
    {6, 1.8f, "The density is between 1.8 ... 2.2 kg/dm³", "Die Dichte liegt zwischen 1,8 ... 2,2 kg/dm³"},
    {17, 7.4f, "The density is between 7.4 ... 7.7 kg/dm³", "Die Dichte liegt zwischen 7,4 ... 7,7 kg/dm³"},
    {18, 7.4f, "The density is between 7.4 ... 8.9 kg/dm³", "Die Dichte liegt zwischen 7,4 ... 8,9 kg/dm³"},
    {19, 8.4f, "The density is between 8.4 ... 8.7 kg/dm³", "Die Dichte liegt zwischen 8,4 ... 8,7 kg/dm³"},
    {26, 0.92f, "The density is between 0.92 ... 0.94 kg/dm³", "Die Dichte liegt zwischen 0,92 ... 0,94 kg/dm³"},
    {31, 2.4f, "The density is between 2.4 ... 2.7 kg/dm³", "Die Dichte liegt zwischen 2,4 ... 2,7 kg/dm³"},
    {37, 0.2f, "The density is between 0.20 ... 0.72 kg/dm³", "Die Dichte liegt zwischen 0,20 ... 0,72 kg/dm³"},
    {45, 1.6f, "The density is between 1.6 ... 1.9 kg/dm³", "Die Dichte liegt zwischen 1,6 ... 1,9 kg/dm³"},
    {47, 0.1f, "The density is between 0.1 ... 0.3 kg/dm³", "Die Dichte liegt zwischen 0,1 ... 0,3 kg/dm³"},
    {48, 3.9f, "The density is between 3.9 ... 4.0 kg/dm³", "Die Dichte liegt zwischen 3,9 ... 4,0 kg/dm³"},
    {76, 1.2f, "The density is between 1.2 ... 1.35 kg/dm³", "Die Dichte liegt zwischen 1,2 ... 1,35 kg/dm³"},
    {80, 2.3f, "The density is between 2.3 ... 2.5 kg/dm³", "Die Dichte liegt zwischen 2,3 ... 2,5 kg/dm³"},
    {83, 2.1f, "The density is between 2.1 ... 2.5 kg/dm³", "Die Dichte liegt zwischen 2,1 ... 2,5 kg/dm³"},
    {92, 0.06f, "The density is between 0.06 ... 0.25 kg/dm³", "Die Dichte liegt zwischen 0,06 ... 0,25 kg/dm³"},
    {155, 0.43f, "The density is between 0.43 ... 0.45 kg/dm³", "Die Dichte liegt zwischen 0,43 ... 0,45 kg/dm³"},
    {156, 0.4f, "The density is between 0.40 ... 0.80 kg/dm³", "Die Dichte liegt zwischen 0,40 ... 0,80 kg/dm³"},
    {157, 0.6f, "The density is between 0.60 ... 0.90 kg/dm³", "Die Dichte liegt zwischen 0,60 ... 0,90 kg/dm³"},
    {158, 0.67f, "The density is between 0.67 ... 0.73 kg/dm³", "Die Dichte liegt zwischen 0,67 ... 0,73 kg/dm³"},
    {159, 0.45f, "The density is between 0.45 ... 0.75 kg/dm³", "Die Dichte liegt zwischen 0,45 ... 0,75 kg/dm³"},
}};
// clang-format on

}  // namespace

// The index in this table is the row number used throughout, and the range table refers to it by
// number. Inserting or moving a row therefore means renumbering the ranges as well.
const std::array<DichteStoff, DichteStoffAnzahl>& DichteStoffe() { return kStoffe; }

// Unlike the material table this one is not indexed by row: each entry names its row in zeile, so
// look entries up with DichteBereichFuer.
const std::array<DichteBereich, 20>& DichteBereiche() { return kBereiche; }

// Searches by row number and returns a pointer into the constant table, which stays valid for the
// whole run and is not owned by the caller. Rows with a single density or none give a null
// pointer.
const DichteBereich* DichteBereichFuer(int zeile)
{
    for (const DichteBereich& b : kBereiche)
        if (b.zeile == zeile)
            return &b;
    return nullptr;
}

namespace {

// Must hold before a row is cast to std::size_t for indexing, as a negative number would become a
// huge index.
bool InTabelle(int zeile) { return zeile >= 0 && zeile < DichteStoffAnzahl; }

// The match is exact and case-sensitive; any other language code gets the German names, texts and
// order.
bool Englisch(const std::string& sprache) { return sprache == "EN"; }

}  // namespace

namespace {

// The English name as the table holds it.
std::string EnglischerName(int zeile) { return kStoffe[static_cast<std::size_t>(zeile)].englisch; }

// The density of a row as its text gives it, with the separator wanted.
std::string DichteText(const DichteStoff& s, char trenner)
{
    // The kind is tested first because text is null for range rows and fixed rows. Those give an
    // empty string, which DichteZeileWaehlen relies on for headings.
    return s.art == A::Wert ? ZahlenMitTrenner(s.text, trenner) : std::string();
}

// Rows that stay in place in every order: the blank rows and the headings of
// the two wood parts with their underlines.
bool FesteZeile(int zeile) { return kStoffe[static_cast<std::size_t>(zeile)].art == A::Keine; }

// Maps a list position to its table row for English. The result is a permutation of all rows,
// which is what lets DichtePlatzVonZeile invert it by searching.
const std::array<int, DichteStoffAnzahl>& EnglischeOrdnung()
{
    // A local static is built once, on the first call, and the language guarantees that this is
    // done by one thread while others wait. Later calls just return the finished order.
    static const std::array<int, DichteStoffAnzahl> ordnung = [] {
        std::array<int, DichteStoffAnzahl> o{};
        // Starting from the identity keeps the fixed rows at their own positions, since the sorts
        // below move entries only inside the runs between them.
        for (int i = 0; i < DichteStoffAnzahl; ++i)
            o[static_cast<std::size_t>(i)] = i;
        const auto klein = [](std::string t) {
            // The cast to unsigned char is needed because std::tolower is undefined for negative
            // values other than EOF, which a plain char can hold for non-ASCII bytes.
            for (char& c : t)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            return t;
        };
        // Each run of rows between fixed rows is one part of the list.
        for (int anfang = 0; anfang < DichteStoffAnzahl;) {
            // The blank rows and headings separate the runs, here rows 0..116, 120..151 and
            // 155..159. Sorting across them would mix woods with metals and tear headings from
            // their parts.
            if (FesteZeile(anfang)) {
                ++anfang;
                continue;
            }
            int ende = anfang;
            // The bound is tested before FesteZeile, which indexes the table unchecked; the last
            // run ends at the end of the table and not at a fixed row.
            while (ende < DichteStoffAnzahl && !FesteZeile(ende))
                ++ende;
            // One name twice: the lower density first, as the lines read.
            std::stable_sort(o.begin() + anfang, o.begin() + ende, [&klein](int a, int b) {
                // a and b are row numbers taken from o, not positions, so they can index the
                // material table directly.
                const std::string na = klein(EnglischerName(a)), nb = klein(EnglischerName(b));
                if (na != nb)
                    return na < nb;
                // Cobalt stands in rows 16 (8.9) and 42 (8.83), so row 42 comes first. Bismuth in
                // rows 7 and 110 has 9.8 both times; neither is less, and the stable sort leaves
                // row 7 ahead.
                return kStoffe[static_cast<std::size_t>(a)].dichte < kStoffe[static_cast<std::size_t>(b)].dichte;
            });
            // ende is either a fixed row, which the next pass skips, or the table size, which ends
            // the loop.
            anfang = ende;
        }
        return o;
    }();
    return ordnung;
}

}  // namespace

// Gives the name to show for a table row. Two German materials can share one English name, so in
// English such a name gets its density appended to tell the lines apart; a row outside the table
// gives an empty string.
std::string DichteStoffName(int zeile, const std::string& sprache, char trenner)
{
    if (!InTabelle(zeile))
        return {};
    const DichteStoff& s = kStoffe[static_cast<std::size_t>(zeile)];
    // German names need no such addition: the pairs that coincide in English, such as Cobalt and
    // Kobalt, are spelled differently here.
    if (!Englisch(sprache))
        return s.deutsch;
    std::string name = s.englisch;
    // Compares with the other rows and stops at the first equal name. With a point as separator
    // row 16 reads "Cobalt (8.9 kg/dm³)" and row 42 "Cobalt (8.83 kg/dm³)". The two blank rows
    // also share a name, but the test for an empty name keeps them blank.
    for (int i = 0; i < DichteStoffAnzahl; ++i)
        if (i != zeile && !name.empty() && EnglischerName(i) == name && s.art == A::Wert)
            return name + " (" + DichteText(s, trenner) + " kg/dm³)";
    return name;
}

// From list position to table row. In German the two are equal; in English the sorted order
// decides, so position 0 need not be row 0.
int DichteZeileAnPlatz(int platz, const std::string& sprache)
{
    // -1 is also what an empty selection in a list usually reports, and it passes through here
    // unchanged as "no row".
    if (!InTabelle(platz))
        return -1;
    return Englisch(sprache) ? EnglischeOrdnung()[static_cast<std::size_t>(platz)] : platz;
}

// The inverse of DichteZeileAnPlatz for the same language, for example to keep a material selected
// when the language changes its position.
int DichtePlatzVonZeile(int zeile, const std::string& sprache)
{
    if (!InTabelle(zeile))
        return -1;
    if (!Englisch(sprache))
        return zeile;
    const auto& o = EnglischeOrdnung();
    // After the range check the row is certain to be found, because the order holds each row
    // exactly once; the distance to the beginning is its position.
    return static_cast<int>(std::find(o.begin(), o.end(), zeile) - o.begin());
}

// Yields the label text and the density a chosen row stands for. It takes a table row, not a list
// position, and an empty optional means there is nothing to apply.
std::optional<DichteAuswahlText> DichteZeileWaehlen(int zeile, const std::string& sprache, char trenner)
{
    if (!InTabelle(zeile))
        return std::nullopt;
    const DichteStoff& s = kStoffe[static_cast<std::size_t>(zeile)];
    if (s.art == A::Bereich) {
        // A row marked as a range must have an entry in the range table; without one the choice is
        // refused, so both tables have to be extended together.
        const DichteBereich* b = DichteBereichFuer(zeile);
        if (!b)
            return std::nullopt;
        // A range is calculated with its lower bound while the label shows both ends: concrete,
        // row 6, gives 1.8 and the text "1,8 ... 2,2".
        return DichteAuswahlText{ZahlenMitTrenner(Englisch(sprache) ? b->englisch : b->deutsch, trenner),
                                 b->untergrenze};
    }
    // Rows without a density show the two parts of the label with nothing
    // between them.
    const std::string label =
        (Englisch(sprache) ? "The density is " : "Die Dichte beträgt ") + DichteText(s, trenner) + " kg/dm³";
    // A heading or blank row yields density 0. With it DichteVolumenBerechnen gives weights of 0,
    // and DichteRueckrechnen gives no volume.
    return DichteAuswahlText{label, s.art == A::Wert ? s.dichte : 0.0f};
}

// Passes the field's density through a text with four decimals, so that the calculation uses that
// number and not the binary rest of a float: 2.7f is about 2.70000005 and comes back as 2.7.
long double DichteVerwendet(long double feldWert)
{
    // Both calls are given the point as separator, which keeps this round trip independent of the
    // separator the user has chosen.
    const auto rho = TextZuZahl(FormatFloat("0.0000", feldWert, '.'), '.');
    // A text that cannot be read as a number counts as density 0 rather than as an error.
    return rho ? *rho : 0;
}

// Converts a volume in the given unit into tonnes, kilograms and grams. It works because kg/dm³,
// t/m³ and g/cm³ are the same number, so volume times density is already right in one of the three
// weights and the others follow by powers of ten.
std::optional<DichteGewicht> DichteGewichtBerechnen(long double volumen, long double rho, DichteEinheit einheit)
{
    // Written as a negation so that NaN is refused too, along with zero and negative volumes. The
    // density is not tested; 0 gives three zero weights.
    if (!(volumen > 0))
        return std::nullopt;
    const long double m = volumen * rho;
    // The product is tonnes for M, kilograms for Dm, grams for Cm and milligrams for Mm. For
    // example 10 dm³ at 7.85 is 78.5 kg, thus 0.0785 t and 78500 g; 1000 mm³ at 7.85 is 7850 mg,
    // thus 7.85 g.
    switch (einheit) {
    case DichteEinheit::M: return DichteGewicht{m, m * 1000, m * 1000000};
    case DichteEinheit::Dm: return DichteGewicht{m / 1000, m, m * 1000};
    case DichteEinheit::Cm: return DichteGewicht{m / 1000000, m / 1000, m};
    case DichteEinheit::Mm: return DichteGewicht{m / 1000000000, m / 1000000, m / 1000};
    case DichteEinheit::Keine: break;
    }
    // Reached when no unit is chosen: the volume has no size then, so there is no weight.
    return std::nullopt;
}

namespace {

// Volume per tonne at density 1, by unit.
long double Faktor(DichteEinheit e)
{
    switch (e) {
    case DichteEinheit::M: return 1;
    case DichteEinheit::Dm: return 1000;
    case DichteEinheit::Cm: return 1000000;
    case DichteEinheit::Mm: return 1000000000;
    case DichteEinheit::Keine: break;
    }
    // Without a unit the factor is 0. DichteRueckrechnen tests the unit beforehand, so this value
    // does not enter its volume.
    return 0;
}

// Starts a result from the stored numbers, so that values a calculation does not touch survive
// when the caller takes the result over. The values to show are not filled here; each calculation
// sets just the ones it wants displayed.
DichteErgebnis Gespeichert(const DichteStand& s)
{
    DichteErgebnis r;
    r.modulBerechnet = s.modulBerechnet;
    r.flaeche = s.flaeche;
    r.hoehe = s.hoehe;
    r.volumen = s.volumen;
    r.tonnen = s.tonnen;
    r.kilogramm = s.kilogramm;
    r.gramm = s.gramm;
    return r;
}

// Built from a fresh result and not from the one in progress, so half-computed numbers do not
// leave with the error.
DichteErgebnis Rechenfehler()
{
    DichteErgebnis r;
    r.ausgang = Ausgang::Rechenfehler;
    return r;
}

}  // namespace

// Calculates from area and height or from the volume alone, then derives the weights. It also
// serves for recalculating after a change of density or unit: a result standing from a weight is
// handed to DichteRueckrechnen, so the weight stays and the volume changes.
DichteErgebnis DichteVolumenBerechnen(const DichteStand& s)
{
    // This cannot loop, since DichteRueckrechnen does not call back and handles state 2 itself.
    if (s.modulBerechnet == 2)
        return DichteRueckrechnen(s);
    // A result stands: its inputs as typed, not as the fields show them now.
    const bool steht = s.modulBerechnet == 1;
    // The stored inputs are plain numbers without a unit. After a change from Dm to Cm a stored
    // volume of 6 stays 6 and is now read as cm³, so the weights change and the volume does not.
    const long double a = steht ? s.flaeche : s.feldA;
    const long double h = steht ? s.hoehe : s.feldH;
    const long double v = steht ? s.volumen : s.feldV;
    DichteErgebnis r = Gespeichert(s);
    // Area and height together take precedence over a volume, which is then overwritten by their
    // product.
    if (a > 0 && h > 0) {
        const long double produkt = a * h;
        // Tested in long double before the narrowing to double; the product is tested separately,
        // as two usable factors can still multiply to something out of range.
        if (!Rechenbar(a) || !Rechenbar(h) || !Rechenbar(produkt))
            return Rechenfehler();
        r.flaeche = static_cast<double>(a);
        r.hoehe = static_cast<double>(h);
        r.volumen = static_cast<double>(produkt);
        r.zeigeV = r.volumen;
    } else if (v > 0 && !steht && (a > 0 || h > 0)) {
        // The key rule of the volume field keeps typing out; a pasted volume
        // must not silently empty what the user typed beside it.
        DichteErgebnis abgelehnt;
        // A fresh result carrying just the message and the request to empty the volume field; what
        // was typed for area or height is left alone.
        abgelehnt.ausgang = Ausgang::Meldung;
        abgelehnt.meldung = MeldungId::DichteFlaecheOderVolumen;
        abgelehnt.vLeeren = true;
        return abgelehnt;
    } else if (v > 0) {
        if (!Rechenbar(v))
            return Rechenfehler();
        // The volume alone is the source now, so the area and height fields are emptied rather
        // than left beside a volume they do not produce.
        r.flaecheHoeheLeeren = true;
        r.volumen = static_cast<double>(v);
    } else {
        // No usable input, for example empty fields read as 0 or an area without a height: nothing
        // is calculated and no error is raised.
        return DichteErgebnis{};
    }
    // Without a unit there are no weights, but the volume still counts as calculated; the weights
    // follow when this is called again with a unit.
    if (const auto m = DichteGewichtBerechnen(r.volumen, s.rho, s.einheit)) {
        if (!Rechenbar(m->tonnen) || !Rechenbar(m->kilogramm) || !Rechenbar(m->gramm))
            return Rechenfehler();
        r.zeigeT = m->tonnen;
        r.zeigeKg = m->kilogramm;
        r.zeigeG = m->gramm;
    }
    r.ausgang = Ausgang::Berechnet;
    // Marks the direction, so the next call works from the stored inputs and DichteRueckrechnen
    // leaves this result alone.
    r.modulBerechnet = 1;
    r.carryFrei = true;
    r.fokusNeu = true;
    return r;
}

// Calculates the volume from a weight, the reverse of DichteVolumenBerechnen. The first positive
// field in the order tonnes, kilograms, grams is the source, and the others are derived from it.
// For example 78.5 kg becomes 0.0785 t and 78500 g, and at 7.85 in Dm the volume is 0.0785 * 1000
// / 7.85 = 10.
DichteErgebnis DichteRueckrechnen(const DichteStand& s)
{
    // A result standing from a volume must not be turned round: its weights are derived values,
    // not input.
    if (s.modulBerechnet == 1)
        return DichteErgebnis{};
    DichteErgebnis r = Gespeichert(s);
    long double t = 0;
    if (s.modulBerechnet == 2) {
        // The weight of the standing result; its fields stay as they are.
        t = s.tonnen;
    } else if (s.feldT > 0) {
        t = s.feldT;
        // Just the two other weights are set for display, here and in the branches below, so the
        // field the user typed in is not rewritten with a converted number.
        r.zeigeKg = t * 1000;
        r.zeigeG = t * 1000000;
        r.kilogramm = static_cast<double>(*r.zeigeKg);
        r.gramm = static_cast<double>(*r.zeigeG);
    } else if (s.feldKg > 0) {
        t = s.feldKg / 1000;
        r.kilogramm = static_cast<double>(s.feldKg);
        r.zeigeT = t;
        r.zeigeG = s.feldKg * 1000;
        r.gramm = static_cast<double>(*r.zeigeG);
    } else if (s.feldG > 0) {
        const long double kg = s.feldG / 1000;
        t = kg / 1000;
        r.gramm = static_cast<double>(s.feldG);
        r.kilogramm = static_cast<double>(kg);
        r.zeigeT = t;
        r.zeigeKg = kg;
    } else {
        return DichteErgebnis{};
    }
    // Unset values are skipped: the typed weight has none, and a recalculation in state 2 has none
    // at all. That is why the tonnes are tested separately below.
    for (const auto& w : {r.zeigeT, r.zeigeKg, r.zeigeG})
        if (w && !Rechenbar(*w))
            return Rechenfehler();
    if (!Rechenbar(t))
        return Rechenfehler();
    // Tonnes are stored whichever field was typed, because a later recalculation starts from them.
    r.tonnen = static_cast<double>(t);
    // At density 0 no volume has this weight: none is shown, and choosing a
    // material afterwards gives it.
    if (s.rho > 0 && s.einheit != DichteEinheit::Keine) {
        // Tonnes times the factor is the volume at density 1, and dividing by the density gives
        // the real one. The condition above has ruled out a division by zero.
        const long double v = t * Faktor(s.einheit) / s.rho;
        if (!Rechenbar(v))
            return Rechenfehler();
        r.volumen = static_cast<double>(v);
        r.zeigeV = v;
    } else {
        // Also taken when no unit is chosen. The old volume is dropped from both the store and the
        // field, since it would not belong to this weight.
        r.volumen = 0;
        r.vLeeren = true;
    }
    r.ausgang = Ausgang::Berechnet;
    // Focus moves for a newly typed weight but not for a recalculation, which a change of density
    // or unit can trigger while the user is elsewhere.
    r.fokusNeu = s.modulBerechnet != 2;
    // Set even if no volume came out, so that a later call finds the weight in tonnen and can
    // complete the result.
    r.modulBerechnet = 2;
    return r;
}

}  // namespace cf
