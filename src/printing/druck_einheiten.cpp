#include "printing/druck_einheiten.h"

#include "core/textpaar.h"
#include "platform/drucker.h"
#include "printing/druck.h"

namespace cf {

namespace {

constexpr TextPaar kDruckumrechnung = {"Druckumrechnung", "Pressure Conversion"};

// While the unit conversion shows its pressure page, the dialog is the
// pressure conversion's.
void EinheitenDialog(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    if (e.druckSeiteSichtbar) {
        z.druckumrechnung = true;
        z.titel = kDruckumrechnung.Text();
    }
}

// Rows 15 mm apart from the top at 10 mm.
constexpr int Oben(size_t zeile) { return 10 + 15 * static_cast<int>(zeile); }

DruckAusgang Drucken(const std::vector<BoxZeile>& zeilen)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    BoxZeilenDrucken(s.canvas(), zeilen);
    return Abschliessen(s, true);
}

}  // namespace

const DruckModul DruckEinheitenumrechnung = {
    {"Einheitenumrechnung", "Unit Conversion"}, {}, {}, &TForm2::EinheitenumrechnungDrucken, EinheitenDialog};

DruckAusgang EinheitDrucken(const EinheitenDruck& e)
{
    // The labels stand at X 30 in both languages.
    std::vector<BoxZeile> zeilen;
    for (size_t i = 0; i < e.LabelEinheit.size(); ++i)
        zeilen.push_back({20, 100, Oben(i), e.LabelEinheit[i], 30, e.NumEditEinheit[i].Text, 25});
    return Drucken(zeilen);
}

DruckAusgang DruckumrechnungDrucken(const EinheitenDruck& e)
{
    // Left column before right, each top to bottom. The right column's
    // eighth label ("at") stands 1 mm further right.
    std::vector<BoxZeile> zeilen;
    for (size_t i = 0; i < 10; ++i)
        zeilen.push_back({5, 90, Oben(i), e.LabelD[i], 40, e.NumEdi_D[i].Text, 10});
    for (size_t i = 0; i < 10; ++i)
        zeilen.push_back({105, 190, Oben(i), e.LabelD[10 + i], i == 7 ? 141 : 140, e.NumEdi_D[10 + i].Text, 110});
    return Drucken(zeilen);
}

}  // namespace cf

using namespace cf;

DruckAusgang TForm2::EinheitenumrechnungDrucken()
{
    return DruckumrechnungAktiv == 1 ? DruckumrechnungDrucken() : EinheitDrucken();
}

DruckAusgang TForm2::EinheitDrucken() { return cf::EinheitDrucken(Daten(DruckAnlass::Drucken, 0).einheiten); }

DruckAusgang TForm2::DruckumrechnungDrucken()
{
    return cf::DruckumrechnungDrucken(Daten(DruckAnlass::Drucken, 0).einheiten);
}
