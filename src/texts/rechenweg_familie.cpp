/*
 * Turns the stored lines of a worked formula into a position-list block, with one routine for
 * fifteen modules and a table row saying how each differs. PosListeFamilie looks up the row by
 * module number, and RechenwegFamilieBlock then walks the store's given, searched and formula
 * lines before adding legend and extras. The store is only read, so the module's computation must
 * have filled it beforehand. Its lines count from 1, which is why the loops start there.
 */
#include "texts/rechenweg_familie.h"

namespace cf {

namespace {

using L = LegendenArt;
using Z = ZusatzArt;

// clang-format off
constexpr std::array<FamilienMitglied, 15> kFamilie{{
    {"PosListeKreis",            5, {"Kreis", "Circle"},                          1, 2, 2, L::A,     Z::KoerperVolumen,   false},
    {"PosListeKreisring",        6, {"Kreisring", "Annulus"},                     2, 1, 1, L::A,     Z::KoerperVolumen,   false},
    {"PosListeRechteck",         7, {"Rechteck", "Rectangle"},                    2, 3, 3, L::A,     Z::KoerperVolumen,   false},
    {"PosListeParallelogramm",   8, {"Parallelogramm", "Parallelogram"},          2, 1, 1, L::Keine, Z::KoerperVolumen,   false},
    {"PosListeRechtwDreieck",    9, {"Rechtwinkliges Dreieck", "Right triangle"}, 2, 3, 3, L::B,     Z::Dreieck,          false},
    {"PosListeBelDreieck",      10, {"Beliebiges Dreieck", "Any triangle"},       3, 3, 3, L::B,     Z::Dreieck,          false},
    {"PosListeKreisabschnitt",  11, {"Kreisabschnitt", "Segment of a circle"},    2, 3, 3, L::B,     Z::VierFlaechen,     false},
    {"PosListePrisma",          12, {"Prisma", "Prism"},                          3, 2, 2, L::B,     Z::Oberflaeche,      false, true},
    {"PosListeZylinder",        13, {"Zylinder", "Cylinder"},                     2, 2, 2, L::B,     Z::ZweiOberflaechen, false, true},
    {"PosListeHohlzylinder",    14, {"Hohlzylinder", "Hollow cylinder"},          3, 1, 1, L::B,     Z::Keine,            false, true},
    {"PosListePyramide",        15, {"Pyramide", "Pyramid"},                      3, 3, 3, L::B,     Z::Mantel,           false, true},
    {"PosListeKegel",           16, {"Kegel", "Cone"},                            3, 3, 3, L::B,     Z::ZweiOberflaechen, false, true},
    {"PosListeKugel",           17, {"Kugel", "Sphere"},                            1, 2, 2, L::B,     Z::Keine,            false, true},
    {"PosListeKegelstumpf",     25, {"Kegelstumpf", "Truncated cone"},            3, 4, 4, L::B,     Z::ZweiOberflaechen, false, true},
    {"PosListePyramidenstumpf", 26, {"Pyramidenstumpf", "Truncated pyramid"},     5, 5, 5, L::B,     Z::Mantel,           true},
}};
// clang-format on

// The store's lines per block; a count beyond that would read past it.
constexpr int kBlockZeilen = static_cast<int>(RechenwegBlockZeilen);
constexpr int kGegebenZeilen = static_cast<int>(RechenwegGegebenZeilen);
// Clamps a table count to the five lines of a searched or formula block, so 7 becomes 5 and -1
// becomes 0. Given counts pass through it too, although that block has eight lines.
int ZeilenGrenze(int n) { return n < 0 ? 0 : (n > kBlockZeilen ? kBlockZeilen : n); }

}  // namespace

const std::array<FamilienMitglied, 15>& RechenwegFamilie() { return kFamilie; }

// The pointer leads into the constant table, so it stays valid and must not be freed.
const FamilienMitglied* FamilienMitgliedFuer(int32_t modulNr)
{
    for (const auto& m : kFamilie)
        if (m.ModulNr == modulNr)
            return &m;
    return nullptr;
}

std::vector<std::string> KoerperVolumenZeilen(const std::string& caption, const FeldStand& laenge,
                                              const FeldStand& flaeche)
{
    // A zero or negative length or area drops the whole part, separator included; the test reads
    // Wert, while the volume line gets the Genau() values.
    if (!(laenge.Wert > 0 && flaeche.Wert > 0))
        return {};
    return {"", PosTrenner, "", PosFeldZeile(caption, laenge.Text), PosVolumenZeile(laenge.Genau(), flaeche.Genau()),
            ""};
}

PosBlock RechenwegFamilieBlock(const FamilienMitglied& m, const RechenwegZeilen& store,
                               const FamilienEingaben& eingaben)
{
    PosBlockBau b(m.Titel.Text());

    // Lines past a member's count are the values a body took as typed.
    const bool nurBelegte = m.NurBelegte || m.GetippteGegeben;
    b.Ueberschrift(PosUeberschrift::Gegeben);
    for (int i = 1; i <= kGegebenZeilen; ++i) {
        const bool belegt = !store.Gegeben[i].empty();
        if (i <= ZeilenGrenze(m.Gegeben) ? (!m.NurBelegte || belegt) : (nurBelegte && belegt))
            b.Zeile(" " + store.Gegeben[i]);
    }
    b.Leer();

    b.Ueberschrift(PosUeberschrift::Gesucht);
    for (int i = 1; i <= ZeilenGrenze(m.Gesucht); ++i)
        if (!nurBelegte || !store.Gesucht[i].empty())
            b.Zeile(" " + store.Gesucht[i]);
    b.Leer();

    b.Trenner().Leer(2);

    b.Ueberschrift(PosUeberschrift::Rechenweg);
    bool ersteGruppe = true;
    for (int k = 1; k <= ZeilenGrenze(m.Formeln); ++k) {
        // The formula line alone decides for the group, so its inserted form and result are
        // skipped with it.
        if (nurBelegte && store.Formel[k].empty())
            continue;
        // Variant A only divides the groups; the others close every group.
        if (m.Legende == LegendenArt::A && !ersteGruppe)
            b.Leer();
        b.Zeile(" " + store.Formel[k]).Zeile(" " + store.Eingesetzt[k]).Zeile(" " + store.Ergebnis[k]);
        if (m.Legende != LegendenArt::A)
            b.Leer();
        ersteGruppe = false;
    }

    // Variant A adds two blanks here because its last group left none, while B's groups each close
    // with one. A member with Keine prints no legend even if the store holds one.
    if (!store.Legende.empty()) {
        if (m.Legende == LegendenArt::A)
            b.Leer(2).Ueberschrift(PosUeberschrift::Zeichenerklaerung).Zeile(" " + store.Legende);
        else if (m.Legende == LegendenArt::B)
            b.KurzerStrich().Ueberschrift(PosUeberschrift::Zeichenerklaerung).Zeile(" " + store.Legende);
    }

    if (m.Zusatz == ZusatzArt::KoerperVolumen)
        b.Zeilen(KoerperVolumenZeilen(eingaben.Label_uni_lang, eingaben.NumEdi_uni_lang,
                                      eingaben.NumEdit_Kreis_Flaeche));
    // Appended whatever Zusatz says: only the body volume is built above, the other kinds arrive
    // as ready lines.
    b.Zeilen(eingaben.Zusatzzeilen);
    return b.Fertig();
}

std::optional<PosBlock> PosListeFamilie(int32_t modulNr, const RechenwegZeilen& store,
                                        const FamilienEingaben& eingaben)
{
    const FamilienMitglied* m = FamilienMitgliedFuer(modulNr);
    if (!m)
        return std::nullopt;
    return RechenwegFamilieBlock(*m, store, eingaben);
}

}  // namespace cf
