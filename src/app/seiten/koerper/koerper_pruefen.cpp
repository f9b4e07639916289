// The six bodies of page "Koerper": their check routines, which move the
// slots through the pure solvers (modules/koerper.h) and show what comes
// back, their captions, and their entries for the page's shared handlers.

#include "app/seiten/koerper/seite_koerper.h"

#include "app/fenster/dienste.h"
#include "app/seiten/getippte_felder.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "drawing/koerper_figur.h"
#include "modules/koerper.h"
#include "platform/meldung.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace cf {

using namespace seite;

namespace {

using Loeser = KoerperErgebnis (*)(const KoerperEingabe&);

// Covers rows 1 to 8 only. The two result rows, 9 and 10, have fields with other names
// (NumEditKoerperplus1 and 2), so they cannot be reached through this.
QString ZeilenName(int zeile) { return QStringLiteral("NumEdit_Koerper%1").arg(zeile); }

// Finds the row by comparing the sender with each row's widget. A null sender, a button or a
// result field gives 0, which stands for no row.
int SenderZeile(QObject* Sender)
{
    for (int z = 1; z <= 8; ++z)
        if (Sender && Sender == Form1->Widget(ZeilenName(z)))
            return z;
    return 0;
}

// Gives access to the value behind a row; zeile must be 1 to 10. The array is local, but its
// entries point into G, so the returned pointer outlives the call and writing through it changes
// the shared state.
double* Slot(int zeile)
{
    double* slots[] = {&G.Wert1, &G.Wert2, &G.Wert3, &G.Wert4, &G.Wert5,
                       &G.Wert6, &G.Wert7, &G.Wert8, &G.Wert9, &G.Wert10};
    return slots[zeile - 1];
}

// Row 0 means that the solver names no row, and the focus then stays where it is.
void FokusZeile(int zeile)
{
    if (zeile > 0)
        FokusWennSichtbar(ZeilenName(zeile).toLatin1().constData());
}

// Rows emptied by the program: their slots go with them, and they hold
// nothing typed any more, so a result fills them. Emptying a field records a
// change, which would let the same input be checked again; the check stays
// done until the user changes something.
void ZeilenLeeren(const std::vector<int>& zeilen)
{
    for (int z : zeilen) {
        // Rows count from 1 and typed marks from 0, so row 3 has mark 2.
        KoerperGetippt().Leeren(z - 1);
        *Slot(z) = 0;
    }
    // Stands after the loop because the emptying above can reset it; set earlier, it would be
    // lost.
    G.BerechnungAktiv = 1;
}

// Takes a snapshot of the slots, not of the field texts. Six rows are enough here: rows 7 and 8
// are used only by the two truncated bodies, which have their own routines. As it is a copy, it
// must be taken again once slots have been emptied.
KoerperEingabe Eingabe(QObject* Sender)
{
    KoerperEingabe e;
    for (int z = 1; z <= 6; ++z) {
        e.wert[z - 1] = *Slot(z);
        // The decimals at which the value was typed go along with it, so the solver can know how
        // exact the value is.
        e.stellen[z - 1] = KoerperTippStellen(z - 1);
    }
    e.senderZeile = SenderZeile(Sender);
    e.kommastellen = KoerperKommastellen();
    return e;
}

// The common shape of every check: once per input state, solve or refuse,
// then show the result.
void Pruefen(int32_t modul, Loeser loesen, QObject* Sender)
{
    // Stops a call meant for another body, a page that already shows a result, and an input state
    // that was already checked.
    if (G.ModulNr != modul || G.ModulBerechnet == 1 || G.BerechnungAktiv == 1)
        return;
    // Set before solving, so that a call arriving while a message is open returns at the test
    // above.
    G.BerechnungAktiv = 1;
    KoerperEingabe e = Eingabe(Sender);
    KoerperErgebnis r = loesen(e);
    // The solver needs a confirmation before it can go on. The rows it names are emptied before
    // the question appears, so they stay empty after Cancel as well, and the check then rests
    // until the input changes.
    if (r.quadratFrage) {
        ZeilenLeeren(r.leeren);
        const QString text = QString::fromStdString(MeldungText(MeldungId::PyramideQuadratFrage, G.Sprache));
        if (InfoBox(text, QString::fromStdString(FehlerTitel(G.Sprache)), MB_OKCANCEL) == ID_CANCEL) {
            FokusZeile(r.fokusZeile);
            return;
        }
        // The first snapshot still holds the values of the rows just emptied, so it is rebuilt
        // before the second run. That run's own quadratFrage is not looked at, so the question
        // comes at most once per check.
        e = Eingabe(Sender);
        e.quadratBestaetigt = true;
        r = loesen(e);
    }
    switch (r.ausgang) {
    case Ausgang::Berechnet:
        // A new case: no line of an earlier one may stay in the store.
        RechenwegLoeschen();
        // All ten slots are overwritten, also those of rows this body does not show, so no value
        // of the previous input survives.
        for (int z = 1; z <= 10; ++z)
            *Slot(z) = r.wert[z - 1];
        // The case and the flag are stored before the worked solution is shown, as that call takes
        // no arguments. The flag also blocks every further check until it is reset.
        G.RechenwegFall = r.fall;
        G.ModulBerechnet = 1;
        KoerperRechenwegZeigen();
        Frei("BitBtnKoerper", true);
        break;
    case Ausgang::Meldung:
        // A contradiction needs its row and both values, typed and computed, so it has its own
        // routine instead of the plain message.
        if (r.meldung == MeldungId::KoerperWiderspruch) {
            KoerperWiderspruchAblehnen(r.widerspruchZeile, r.widerspruchGetippt, r.widerspruchBerechnet);
            break;
        }
        Melden(r.meldung);
        // Either the whole page is cleared, or only the rows the solver names, with the focus put
        // where it asks.
        if (r.seiteLeeren) {
            KoerperWerteLoeschen(Sender);
        } else {
            ZeilenLeeren(r.leeren);
            FokusZeile(r.fokusZeile);
        }
        break;
    // Nothing is shown or changed, but the input counts as checked, so the same values are not
    // tried again.
    case Ausgang::Nichts:
    case Ausgang::Rechenfehler:
        break;
    }
}

// ---- Captions ---------------------------------------------------------------------

// Rows 1 to 8 and the two result rows (9, 10).
struct Beschriftung {
    int zeile;
    TextPaar text;
};

// Lays out the page for one body: a listed row is shown with its caption, a row not listed is
// hidden with its label, field and frame. The ball lists 2, 3 and 4, so rows 1 and 5 to 10
// disappear. neuX and neuY place the NEW button in unscaled units.
void Beschriften(const std::vector<Beschriftung>& zeilen, int neuY, int neuX = 539)
{
    // The three lists run in parallel: index i is row i + 1, so index 8 is row 9, the first result
    // row.
    static const char* const label[] = {"LabelKoerper1", "LabelKoerper2", "LabelKoerper3", "LabelKoerper4",
                                        "LabelKoerper5", "LabelKoerper6", "LabelKoerper7", "LabelKoerper8",
                                        "LabelKoerperplus1", "LabelKoerperplus2"};
    static const char* const feld[] = {"NumEdit_Koerper1", "NumEdit_Koerper2", "NumEdit_Koerper3",
                                       "NumEdit_Koerper4", "NumEdit_Koerper5", "NumEdit_Koerper6",
                                       "NumEdit_Koerper7", "NumEdit_Koerper8", "NumEditKoerperplus1",
                                       "NumEditKoerperplus2"};
    static const char* const rahmen[] = {"BevelKoerper1", "BevelKoerper2", "BevelKoerper3", "BevelKoerper4",
                                         "BevelKoerper5", "BevelKoerper6", "BevelKoerper7", "BevelKoerper8",
                                         "BevelKoerperplus1", "BevelKoerperplus2"};
    for (int i = 0; i < 10; ++i) {
        const Beschriftung* b = nullptr;
        for (const Beschriftung& z : zeilen)
            if (z.zeile == i + 1)
                b = &z;
        for (const char* n : {label[i], feld[i], rahmen[i]})
            Zeige(n, b != nullptr);
        if (b)
            SprachTextSetzen(label[i], b->text);
    }
    if (auto* neu = Form1->Komp<QPushButton>(N("ButtonKoerperNeu"))) {
        SprachTextSetzen(neu, [](bool englisch) { return std::string(englisch ? "NEW" : "NEU"); });
        neu->move(Skaliert(neuX, G.DpiFaktor), Skaliert(neuY, G.DpiFaktor));
    }
}

// These texts are shared between bodies, so a changed wording shows on each body that uses it;
// kVolumen is used by all eight.
const TextPaar kLaengeA{"Länge a", "Length a"};
const TextPaar kLaengeB{"Länge b", "Length b"};
const TextPaar kHoehe{"Höhe h", "Height h"};
const TextPaar kVolumen{"Volumen", "Volume"};
const TextPaar kDurchmesserD{"Durchmesser D", "Diameter D"};
const TextPaar kGrundflaeche{"Grundfläche A", "Base area A"};
// Same German words as kMantellinie, but a different English term, so the two cannot be merged.
const TextPaar kSeitenkante{"Seitenkante s", "Side edge s"};
// The cone's side line, from the rim to the tip.
const TextPaar kMantellinie{"Seitenkante s", "Slant height s"};
const TextPaar kMantelflaeche{"Mantelfläche :", "Lateral surface:"};
const TextPaar kOberflaeche{"Oberfläche :", "Surface area:"};

}  // namespace

// The row number is also the slot number, so the order here must fit what the body's solver
// expects. Volume, for instance, is row 5 here, row 6 for the pyramid and row 4 for the ball.
void PrismaBeschriften()
{
    Beschriften({{1, kLaengeA},
                 {2, kLaengeB},
                 {3, kHoehe},
                 {4, {"Diagonale D", "Diagonal D"}},
                 {5, kVolumen},
                 {9, {"Die Oberfläche beträgt :", "The surface area is:"}}},
                350);
}

void ZylinderBeschriften()
{
    Beschriften({{2, kDurchmesserD}, {3, kHoehe}, {4, kGrundflaeche}, {5, kVolumen}, {9, kMantelflaeche},
                 {10, kOberflaeche}},
                350);
}

// The second diameter takes row 3, which moves the height to row 4; row 1 stays hidden.
void HohlzylinderBeschriften()
{
    Beschriften({{2, kDurchmesserD}, {3, {"Durchmesser d", "Diameter d"}}, {4, kHoehe}, {5, kVolumen}}, 330);
}

void PyramideBeschriften()
{
    Beschriften({{1, kLaengeA},
                 {2, kLaengeB},
                 {3, kHoehe},
                 {4, kSeitenkante},
                 {5, {"Fläche A", "Area A"}},
                 {6, kVolumen},
                 {9, {"Der Mantel beträgt :", "The lateral surface is:"}}},
                378);
}

void KegelBeschriften()
{
    Beschriften({{1, kDurchmesserD},
                 {2, kHoehe},
                 {3, kMantellinie},
                 {4, kGrundflaeche},
                 {5, kVolumen},
                 {9, kMantelflaeche},
                 {10, kOberflaeche}},
                350);
}

void KugelBeschriften()
{
    Beschriften({{2, kDurchmesserD}, {3, {"Oberfläche O", "Surface area O"}}, {4, kVolumen}}, 300);
}

void KegelstumpfBeschriften()
{
    Beschriften({{1, kDurchmesserD},
                 {2, {"Durchmesser d", "Diameter d"}},
                 {3, kHoehe},
                 {4, kMantellinie},
                 {5, {"Fläche A1", "Area A1"}},
                 {6, {"Fläche A2", "Area A2"}},
                 {7, kVolumen},
                 {9, kMantelflaeche},
                 {10, kOberflaeche}},
                415);
}

// The only body whose NEW button stands left of the rows.
void PyramidenstumpfBeschriften()
{
    Beschriften({{1, {"Länge L1", "Length L1"}},
                 {2, {"Breite B1", "Width B1"}},
                 {3, {"Fläche A1", "Area A1"}},
                 {4, {"Länge L2", "Length L2"}},
                 {5, {"Breite B2", "Width B2"}},
                 {6, {"Fläche A2", "Area A2"}},
                 {7, kHoehe},
                 {8, kVolumen},
                 {9, {"Der Mantel beträgt :", "The lateral surface is:"}}},
                415, 239);
}

// ---- Check routines ----------------------------------------------------------------

void PrismaPruefen(QObject* Sender) { Pruefen(ModulPrisma, &PrismaLoesen, Sender); }
void ZylinderPruefen(QObject* Sender) { Pruefen(ModulZylinder, &ZylinderLoesen, Sender); }
void HohlzylinderPruefen(QObject* Sender) { Pruefen(ModulHohlzylinder, &HohlzylinderLoesen, Sender); }
// Each routine only pairs its module number with its solver; the procedure itself is shared in
// Pruefen.
void PyramidePruefen(QObject* Sender) { Pruefen(ModulPyramide, &PyramideLoesen, Sender); }
void KegelPruefen(QObject* Sender) { Pruefen(ModulKegel, &KegelLoesen, Sender); }
void KugelRechnen(QObject* Sender) { Pruefen(ModulKugel, &KugelLoesen, Sender); }

// ---- Entries of the module table ------------------------------------------------------
// Enter moves on from every input row but each body's last.

const KoerperModul KoerperPrisma{&PrismaPruefen, false, &ZeichnePrisma, &PrismaRechenweg, {true, false, false, false}, 0};
// Entries are filled by position, so a member inserted into KoerperModul shifts whatever follows
// it in all eight.
const KoerperModul KoerperZylinder{&ZylinderPruefen, false, &ZeichneZylinder, &ZylinderRechenweg, {true, false, false, false}, 0};
const KoerperModul KoerperHohlzylinder{&HohlzylinderPruefen, false, &ZeichneHohlzylinder, &HohlzylinderRechenweg, {true, false, false, false}, 3};
const KoerperModul KoerperPyramide{&PyramidePruefen, false, &ZeichnePyramide, &PyramideRechenweg, {true, true, false, false}, 0};
const KoerperModul KoerperKegel{&KegelPruefen, false, &KegelZeichnen, &KegelRechenweg, {true, false, false, false}, 0};
const KoerperModul KoerperKugel{&KugelRechnen, false, &KugelZeichnen, &KugelRechenweg, {false, false, false, false}, 0};
// The truncated bodies do not go through Pruefen but name their own computing routine, and only
// they carry true as the second member.
const KoerperModul KoerperKegelstumpf{&KegelstumpfBerechnen, true, &KegelstumpfZeichnen, &KegelstumpfRechenweg, {true, true, true, false}, 0};
// The truncated pyramid writes its worked formulas while it computes.
const KoerperModul KoerperPyramidenstumpf{&PyramidenstumpfBerechnen, true, &PyramidenstumpfZeichnen, nullptr, {true, true, true, true}, 0};

}  // namespace cf
