// The whole component table, assembled from the pages' tables in the order of
// the page table, and the lists that name components of it (lock fields, copy
// buttons, pages).

#include <cstring>
#include <string>
#include <unordered_map>

#include "app/fenster/komponenten_listen.h"
#include "app/seiten/seiten.h"

namespace cf {

// Builds the table once, on the first call, by copying each page's rows one after another in
// page-table order. The vector is not changed afterwards, so references and row pointers taken
// from it stay valid until the program ends. FindeKomponente depends on that, since its index
// stores such pointers. A page's rows must list parents before their children, because the order
// is carried over unchanged and nothing is sorted here.
const std::vector<Komponente>& AlleKomponenten() {
    static const std::vector<Komponente> alle = [] {
        std::vector<Komponente> zeilen;
        for (const SeitenZeile& seite : SeitenTabelle()) {
            // A page may have no row table; calling the empty entry would fail, so it is passed
            // over and adds nothing.
            if (!seite.komponenten) continue;
            const auto& t = seite.komponenten();
            // The rows are copied, but name, parent and caption are plain pointers, so the page
            // tables' strings must outlive this table.
            zeilen.insert(zeilen.end(), t.begin(), t.end());
        }
        return zeilen;
    }();
    return alle;
}

// Looks the name up in a hash index built on the first call, which also builds the component table
// if nobody has asked for it yet. The match is exact and case-sensitive; an unknown name gives
// nullptr.
const Komponente* FindeKomponente(const char* name) {
    static const std::unordered_map<std::string, const Komponente*> index = [] {
        std::unordered_map<std::string, const Komponente*> m;
        // emplace keeps the entry already present, so if two rows shared a name, the one from the
        // earlier page would be found. Binding by reference matters here: with a copied k, &k
        // would point to a loop variable that is gone after the pass.
        for (const Komponente& k : AlleKomponenten()) m.emplace(k.name, &k);
        return m;
    }();
    // Building a std::string key from a null pointer is undefined, so null has to be caught before
    // find.
    if (name == nullptr) return nullptr;
    auto it = index.find(name);
    return it == index.end() ? nullptr : it->second;
}

// The names are plain text and are not checked against the component table here, so renaming a
// component means changing it in this list too. Being copyable does not put a field on this list:
// Num_TR_X1, Num_TR_X2 and Num_TR_U have copy buttons but no entry here.
const std::vector<const char*>& SperrFelder() {
    static const std::vector<const char*> felder = {
        // Kreis
        "NumEditReck_a", "NumEdit_Kreis_D", "NumEdit_Kreis_Umfang", "NumEdit_Kreis_Flaeche", "NumEditUmfang",
        // Dreieck
        "NumEditAlpha", "NumEditBeta", "NumEditRDhoehe", "NumEditFlaeche", "NumEditGamma", "NumEditSeiteA",
        "NumEditSeiteB", "NumEditSeiteC",
        // Koerper
        "NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3", "NumEdit_Koerper4", "NumEdit_Koerper5",
        "NumEdit_Koerper6", "NumEdit_Koerper7",
        // Kreisabschnitt
        "NumEditKA_Radius", "NumEditKR_Alpha", "NumEditKR_Sehne", "NumEditKR_Bogen", "NumEditKR_Hoehe",
        // N_Eck
        "Num_nDurchmesser", "Num_nInnkreis", "Num_nAlpha", "Num_nSehne", "Num_nFlaeche",
        // Lochkreis
        "Num_GL_D", "Num_GL_Alpha",
        // Zylinderabwicklung
        "NumEdit_Abwik_D", "NumEdit_Abwik_Alpha", "NumEdit_Abwik_Umfang", "NumEdit_Abwik_Hoehe",
        // Einheiten, then the pressure table
        "NumEditEinheit1", "NumEditEinheit2", "NumEditEinheit3", "NumEditEinheit4", "NumEditEinheit5",
        "NumEditEinheit6", "NumEditEinheit7",
        "NumEdi_D01", "NumEdi_D02", "NumEdi_D03", "NumEdi_D04", "NumEdi_D05", "NumEdi_D06", "NumEdi_D07",
        "NumEdi_D08", "NumEdi_D09", "NumEdi_D10", "NumEdi_D11", "NumEdi_D12", "NumEdi_D13", "NumEdi_D14",
        "NumEdi_D15", "NumEdi_D16", "NumEdi_D17", "NumEdi_D18", "NumEdi_D19", "NumEdi_D20",
        // GradMinute
        "NumEditGtoM_Grad", "NumEditGtoM_Minute", "NumEditGtoM_Sekunde", "NumEditGtoM_Dezi", "NumEditGtoM_400",
        // Riemen
        "Num_Riem_L", "Num_Riem_D1", "Num_Riem_D2",
        // Dichte
        "Num_Dichte_A", "Num_Dichte_H", "Num_Dichte_V", "Num_Dichte_to", "Num_Dichte_kg", "Num_Dichte_gr",
        // Trapez
        "Num_TR_L1", "Num_TR_L2", "Num_TR_LM", "Num_TR_Breit", "Num_TR_A", "Num_TR_Alpha", "Num_TR_Beta",
        "Num_TR_Gamma", "Num_TR_Delta",
        // Riem
        "NumEdi_RiemD1", "NumEdi_RiemD2", "NumEdi_RiemL", "NumEdi_D1zu",
    };
    return felder;
}

// The limits count characters, not digits, so a decimal separator uses one up. With 12 characters,
// NumEditGtoM_Dezi has room for three digits, the separator and eight decimals. Keep one row per
// field, because the lookup stops at the first match.
const std::vector<FeldLaenge>& FeldLaengen() {
    static const std::vector<FeldLaenge> laengen = {
        // Counts of corners, holes and divisions: three digits.
        {"Num_nAnzahl", 3}, {"Num_GL_Anzahl", 3}, {"NumEdit_Abwik_Teilung", 3},
        // Bodies: every field of the page, the result rows included.
        {"NumEdit_Koerper1", 23}, {"NumEdit_Koerper2", 23}, {"NumEdit_Koerper3", 23},
        {"NumEdit_Koerper4", 23}, {"NumEdit_Koerper5", 23}, {"NumEdit_Koerper6", 23},
        {"NumEdit_Koerper7", 23}, {"NumEdit_Koerper8", 23}, {"NumEditKoerperplus1", 23},
        {"NumEditKoerperplus2", 23},
        // Degree-minute: up to 999 degrees with decimals; whole degrees,
        // minutes and seconds.
        {"NumEditGtoM_Dezi", 12}, {"NumEditGtoM_400", 12}, {"NumEditGtoM_Grad", 3},
        {"NumEditGtoM_Minute", 2}, {"NumEditGtoM_Sekunde", 2},
        // Density: the proposed density in kg/dm³.
        {"NumEdit_Vorschlag", 7},
    };
    return laengen;
}

// Searches the short list from the front and compares the text, not the pointers. The result 0
// means "no limit" and must not be applied as a length: "NumEditGtoM_Minute" gives 2, while
// "Num_GL_D", which has no row, gives 0.
int FeldMaxLaenge(const char* feld) {
    if (feld == nullptr) return 0;
    for (const FeldLaenge& l : FeldLaengen())
        if (std::strcmp(l.feld, feld) == 0) return l.zeichen;
    return 0;
}

// Puts the list together in three steps, so that the pressure page's regular pairs stand between
// the unit conversion and the arbitrary polygon. The number in a button's name says nothing about
// its page or field: BitBtn46 belongs to the steel profiles and BitBtn47 to the density page, and
// on the circle page BitBtn52 comes before BitBtn51. Look a pair up here rather than deriving it
// from the name.
const std::vector<KopierKnopf>& KopierKnoepfe() {
    static const std::vector<KopierKnopf> knoepfe = [] {
        std::vector<KopierKnopf> k = {
            // Regular polygon
            {"BitBtnVieleck", "Num_nDurchmesser"}, {"BitBtn30", "Num_nInnkreis"}, {"BitBtn31", "Num_nAlpha"},
            {"BitBtn32", "Num_nSehne"}, {"BitBtn33", "Num_nFlaeche"}, {"BitBtn66", "NumEdi_Lang_Neck"},
            // Bolt circle
            {"BitBtn38", "Num_GL_D"}, {"BitBtn39", "Num_GL_Alpha"},
            // Development
            {"BitBtn40", "NumEdit_Abwik_D"}, {"BitBtn41", "NumEdit_Abwik_Alpha"},
            {"BitBtn42", "NumEdit_Abwik_Umfang"}, {"BitBtn43", "NumEdit_Abwik_Hoehe"},
            // Steel profiles
            {"BitBtn44", "NumEditGewichtMeter"}, {"BitBtn45", "NumEditGewichErgebniss"},
            {"BitBtn46", "NumEditGesamtgewicht"},
            // Circle page
            {"BitBtn52", "NumEdit_Kreis_D"}, {"BitBtn51", "NumEdit_Kreis_Umfang"},
            {"BitBtn50", "NumEdit_Kreis_Flaeche"}, {"KreisBitBtn01", "NumEditReck_a"},
            {"KreisBitBtn02", "NumEditUmfang"}, {"BitBtn61", "NumEdit11Alpha"},
            {"BitBtn_uni_lang", "NumEdi_uni_lang"},
            // Triangles
            {"BitB_Dreieck_A", "NumEditSeiteA"}, {"BitB_Dreieck_B", "NumEditSeiteB"},
            {"BitB_Dreieck_C", "NumEditSeiteC"}, {"BitB_Dreieck_alpha", "NumEditAlpha"},
            {"BitB_Dreieck_beta", "NumEditBeta"}, {"BitB_Dreieck_gamma", "NumEditGamma"},
            {"BitB_Dreieck_Hoehe", "NumEditRDhoehe"}, {"BitB_Dreieck_Flaeche", "NumEditFlaeche"},
            // Circle segment
            {"BitBtn1", "NumEditKA_Radius"}, {"BitBtn2", "NumEditKR_Alpha"}, {"BitBtn3", "NumEditKR_Sehne"},
            {"BitBtn4", "NumEditKR_Bogen"}, {"BitBtn5", "NumEditKR_Hoehe"}, {"BitBtn68", "NumEdi_lang_kreisab"},
            {"BitBtn7", "NumEdi_Kreisab"}, {"BitBtn8", "NumEdit_OhneKreisab"},
            {"BitBtn6", "NumEdi_Kreisausschnitt"}, {"BitBtn11", "NumEdi_OhneKaus"},
            // Bodies
            {"BitBtnko01", "NumEdit_Koerper1"}, {"BitBtnko02", "NumEdit_Koerper2"},
            {"BitBtnko03", "NumEdit_Koerper3"}, {"BitBtnko04", "NumEdit_Koerper4"},
            {"BitBtnko05", "NumEdit_Koerper5"}, {"BitBtnko06", "NumEdit_Koerper6"},
            {"BitBtnko07", "NumEdit_Koerper7"}, {"BitBtnko08", "NumEdit_Koerper8"},
            {"BitBtnko09", "NumEditKoerperplus1"}, {"BitBtnko10", "NumEditKoerperplus2"},
            // Unit conversion
            {"BitBtn9", "NumEditEinheit1"}, {"BitBtn10", "NumEditEinheit2"}, {"BitBtn12", "NumEditEinheit3"},
            {"BitBtn13", "NumEditEinheit4"}, {"BitBtn14", "NumEditEinheit5"}, {"BitBtn15", "NumEditEinheit6"},
            {"BitBtn16", "NumEditEinheit7"},
        };
        // Pressure page: BitBtn_D01 .. BitBtn_D20 copy NumEdi_D01 .. NumEdi_D20.
        static const char* const druckKnopf[20] = {
            "BitBtn_D01", "BitBtn_D02", "BitBtn_D03", "BitBtn_D04", "BitBtn_D05", "BitBtn_D06", "BitBtn_D07",
            "BitBtn_D08", "BitBtn_D09", "BitBtn_D10", "BitBtn_D11", "BitBtn_D12", "BitBtn_D13", "BitBtn_D14",
            "BitBtn_D15", "BitBtn_D16", "BitBtn_D17", "BitBtn_D18", "BitBtn_D19", "BitBtn_D20"};
        // Runs parallel to druckKnopf: the same index must name the button and its field, or a
        // button would copy a neighbour's value.
        static const char* const druckFeld[20] = {
            "NumEdi_D01", "NumEdi_D02", "NumEdi_D03", "NumEdi_D04", "NumEdi_D05", "NumEdi_D06", "NumEdi_D07",
            "NumEdi_D08", "NumEdi_D09", "NumEdi_D10", "NumEdi_D11", "NumEdi_D12", "NumEdi_D13", "NumEdi_D14",
            "NumEdi_D15", "NumEdi_D16", "NumEdi_D17", "NumEdi_D18", "NumEdi_D19", "NumEdi_D20"};
        // Index 0 pairs BitBtn_D01 with NumEdi_D01 and index 19 pairs BitBtn_D20 with NumEdi_D20.
        // The bound must match the size of both arrays.
        for (int i = 0; i < 20; ++i) k.push_back({druckKnopf[i], druckFeld[i]});
        const KopierKnopf rest[] = {
            // Arbitrary polygon
            {"BitBtnBV01", "NumEdit_eingabeX"}, {"BitBtnBV02", "NumEdit_eingabeY"},
            {"BitBtnBV03", "NumEdit_Flaeche"}, {"BitBtnBV04", "NumEdit_Gesmtumfang"},
            {"BitBtn67", "NumEdi_Bneck"}, {"BitBtn56", "NumEdit_Lang"}, {"BitBtn57", "NumEdit_BL_Laenge"},
            {"BitBtn58", "NumEdit_BL_Hoehe"}, {"BitBtn59", "NumEdit_BL_Flaeche"},
            {"BitBtn60", "Num_Grafik_Winkel"},
            // Density
            {"BitBtn53", "Num_Dichte_A"}, {"BitBtn54", "Num_Dichte_H"}, {"BitBtn55", "Num_Dichte_V"},
            {"BitBtn47", "Num_Dichte_to"}, {"BitBtn48", "Num_Dichte_kg"}, {"BitBtn49", "Num_Dichte_gr"},
            // Trapeze
            {"BitBtn17", "Num_TR_L1"}, {"BitBtn18", "Num_TR_L2"}, {"BitBtn19", "Num_TR_LM"},
            {"BitBtn20", "Num_TR_Breit"}, {"BitBtn21", "Num_TR_A"}, {"BitBtn22", "Num_TR_X1"},
            {"BitBtn23", "Num_TR_X2"}, {"BitBtn24", "Num_TR_Alpha"}, {"BitBtn25", "Num_TR_Beta"},
            {"BitBtn26", "Num_TR_Gamma"}, {"BitBtn27", "Num_TR_Delta"}, {"BitBtn28", "Num_TR_U"},
            {"BitBtn62", "Num_Tr_lang"},
            // Belt
            {"BitBtn29", "NumEdi_RiemD1"}, {"BitBtn34", "NumEdi_RiemD2"}, {"BitBtn35", "NumEdi_RiemL"},
            {"BitBtn36", "NumEdi_riemlang"}, {"BitBtn37", "NumEdi_D1zu"},
        };
        // The array is local, but its rows are copied and the names they point to are string
        // literals, so the finished list does not depend on it.
        k.insert(k.end(), std::begin(rest), std::end(rest));
        return k;
    }();
    return knoepfe;
}

// The names must equal the part after "NotebookHaupt:" in the components' parent entries, since
// FindeHauptSeite compares them letter for letter. "Riemen" and "Riem" are two separate pages.
// Only four pages carry a help context of their own.
const std::vector<HauptSeite>& HauptSeiten() {
    static const std::vector<HauptSeite> seiten = {
        {"N_Eck", 0},          {"Lochkreis", 0},     {"Zylinderabwicklung", 0}, {"Traeger", 5},
        {"Kreis", 0},          {"Dreieck", 0},       {"Kreisabschnitt", 12},    {"Koerper", 0},
        {"Einheiten", 19},     {"GradMinute", 20},   {"Beliebiges_Eck", 0},     {"Riemen", 0},
        {"Dichte", 0},         {"Trapez", 0},        {"Riem", 0},               {"POS1", 0},
        {"leer", 0},
    };
    return seiten;
}

// Takes a component's parent entry, cuts off the notebook prefix and searches for the rest among
// the pages. "NotebookHaupt:Kreis" leaves "Kreis", which matches that page and not
// "Kreisabschnitt", because whole names are compared. A parent such as "NotebookN_Eck:Grafik" or a
// plain panel name gives nullptr, so callers can tell main pages from inner containers.
const HauptSeite* FindeHauptSeite(const char* eltern) {
    static const char praefix[] = "NotebookHaupt:";
    // sizeof counts the terminating zero, so 15 - 1 = 14 characters are compared. A shorter parent
    // name ends the comparison at its own terminator and simply does not match.
    if (eltern == nullptr || std::strncmp(eltern, praefix, sizeof praefix - 1) != 0) return nullptr;
    const char* name = eltern + sizeof praefix - 1;
    for (const HauptSeite& s : HauptSeiten())
        if (std::strcmp(s.name, name) == 0) return &s;
    // Reached when the prefix fits but no page has that name.
    return nullptr;
}

}  // namespace cf
