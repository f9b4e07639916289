#pragma once
// The fifteen figure and body modules that carry their worked formulas into
// the position list share one block shape; they differ only in the data of
// their row in RechenwegFamilie(). Each member's own extra block (triangle
// views, surfaces, the circle segment's areas) is built by its module's code
// and handed in as lines; the body-volume block of the members on the page
// "Kreis" is built here.
//
// Block shape:
//   title, blank, blank
//   "Given:", " " + Gegeben[i] per given line (up to eight), blank
//   "Searched:", " " + Gesucht[i] per searched line, blank
//   separator, blank, blank
//   "Calculating method:", per formula k the lines " " + Formel[k],
//       " " + Eingesetzt[k], " " + Ergebnis[k]
//   legend A: groups divided by a blank; only with a legend:
//       blank, blank, "Explanation of symbols:", " " + Legende
//   legend B: every group followed by a blank; only with a legend:
//       the short rule, "Explanation of symbols:", " " + Legende
//   no legend: every group followed by a blank
//   the extra block

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "texts/positionsliste.h"

namespace cf {

enum class LegendenArt { A, B, Keine };

enum class ZusatzArt {
    Keine,
    KoerperVolumen,    // body length x area of the page "Kreis"
    Dreieck,           // height, area and the triangle view shown
    VierFlaechen,      // the circle segment's four areas
    Oberflaeche,       // the prism's surface
    ZweiOberflaechen,  // curved and whole surface
    Mantel,            // lateral surface
};

struct FamilienMitglied {
    const char* Builder;  // the member's builder name
    int32_t ModulNr;
    TextPaar Titel;
    int Gegeben;  // given lines written
    int Gesucht;  // searched lines written
    int Formeln;  // formula groups written
    LegendenArt Legende;
    ZusatzArt Zusatz;
    // Writes a given or searched line only when its store line is not empty,
    // and a formula group only when its formula line is not empty (the
    // truncated pyramid, whose cases use from one to five lines). The other
    // members write their fixed count, empty lines included.
    bool NurBelegte;
    // The bodies list a value the user typed among the given ones even where
    // their case would compute it: their given lines beyond the count are
    // written when filled, and a searched line or formula group is written
    // only when filled (the value it would compute was typed).
    bool GetippteGegeben = false;
};

// The fifteen members, in module order.
const std::array<FamilienMitglied, 15>& RechenwegFamilie();

// The member for a module number, or nullptr.
const FamilienMitglied* FamilienMitgliedFuer(int32_t modulNr);

// What a member's builder reads of the window besides the store.
struct FamilienEingaben {
    // Body volume (ZusatzArt::KoerperVolumen, modules 5 to 8).
    std::string Label_uni_lang;
    FeldStand NumEdi_uni_lang;        // body length
    FeldStand NumEdit_Kreis_Flaeche;  // area, with the computed area as its Voll
    // The member's own extra block, as its module builds it.
    std::vector<std::string> Zusatzzeilen;
};

// The body-volume block: only when both fields' values are above 0:
// blank, separator, blank, caption = length, volume line, blank. The volume
// is the product of the full-precision values (FeldStand::Genau).
std::vector<std::string> KoerperVolumenZeilen(const std::string& caption, const FeldStand& laenge,
                                              const FeldStand& flaeche);

// The block of one member from the store as the module's last computation left it.
PosBlock RechenwegFamilieBlock(const FamilienMitglied& mitglied, const RechenwegZeilen& store,
                               const FamilienEingaben& eingaben);

// The same for a module number; no block for a module outside the family.
std::optional<PosBlock> PosListeFamilie(int32_t modulNr, const RechenwegZeilen& store,
                                        const FamilienEingaben& eingaben);

}  // namespace cf
