/*
 * Describes each module of the program in one row: its texts, its button and menu item, its page,
 * its help context and the functions that set it up, clear it, react to a new angle unit, refresh
 * it, carry it to the viewer and print it. Code that needs one of these looks the row up by
 * number, or takes the row of the current module, and calls through the pointer. A null pointer
 * means the module has no such action, so it must be tested first. The small functions ahead of
 * the table adapt window handlers and reactions of several steps to the signature the rows expect.
 */
#include "app/modultabelle.h"

#include "app/fenster/dienste.h"
#include "app/fenster/druck_anbindung.h"
#include "app/fenster/spezial.h"
#include "app/seiten/abwicklung/seite_abwicklung.h"
#include "app/seiten/beliebiges_eck/seite_beliebiges_eck.h"
#include "app/seiten/koerper/seite_koerper.h"
#include "app/seiten/kreis_gerade/seite_kreis_gerade.h"
#include "app/seiten/dreieck/seite_dreieck.h"
#include "app/seiten/lochkreis/seite_lochkreis.h"
#include "app/seiten/n_eck/seite_n_eck.h"
#include "app/seiten/seite_werkzeug.h"
#include "core/gemeinsam.h"
#include "printing/druck_modul.h"

#include <QPushButton>

namespace cf {

namespace {

// NEW commands and angle-unit reactions that are handlers of the window.
void LochkreisNeu(QObject* s) { Form1->Button_GL_NeuClick(s); }
// Serves the development's row twice, as its NEW command and as its reaction to a new angle unit,
// so a change here affects both. Like its neighbours it goes through Form1, which must exist when
// the command runs but not yet when the table is built.
void AbwicklungNeu(QObject* s) { Form1->Button_Neu_AbwikClick(s); }
// The steel profiles use this for NEW alone; their row has no reaction to the angle unit.
void TraegerNeu(QObject* s) { Form1->Button_GewichtNeuClick(s); }
// KreisabschnittNeu takes no sender, so this wrapper drops it to fit the pointer type. The
// segment's row uses it both for NEW and for a change of angle unit.
void KreisabschnittNeuBefehl(QObject*) { KreisabschnittNeu(); }

// A change between degrees and gon runs the same NEW command as the button and then has the figure
// redrawn. The plain NEW entry of the row is N_EckNeu itself, without this extra redraw.
void N_EckVollkreis(QObject* s)
{
    N_EckNeu(s);
    seite::Neuzeichnen("PaintBox_nGrafik");
}
// The ellipse shares the page N_Eck with the regular polygon, and so the same paint box and the
// same N_EckNeu. Here the redraw is requested ahead of the reset, the reverse of N_EckVollkreis.
void EllipseVollkreis(QObject* s)
{
    seite::Neuzeichnen("PaintBox_nGrafik");
    N_EckNeu(s);
}
// The NEW handler must run first, so that the count is processed from the state it leaves behind.
// The row's NEW command, LochkreisNeu, calls the handler alone.
void LochkreisVollkreis(QObject* s)
{
    Form1->Button_GL_NeuClick(s);
    // Limits of count and start angle in the new unit, figure redrawn.
    LochkreisAnzahlGeaendert();
}
// Only the right triangle needs this wrapper, for the redraw after the reset. The row of the other
// triangle enters DreieckNeu directly for both NEW and the angle unit.
void RechtwDreieckVollkreis(QObject* s)
{
    DreieckNeu(s);
    seite::Neuzeichnen("PaintBoxDreick");
}
// Differs from the other reactions in this group: it does not run the module's NEW command,
// BVieleckNeu. It renews the angle hint and then calculates again, so the module goes on working
// with what has been entered.
void BVieleckVollkreis(QObject*)
{
    BVieleckWinkelHinweis();
    BVieleckPlusBerechnen();
}

// Adapts PositionslisteZeigen, which takes no sender, to the set-up entry of the position list's
// row.
void PositionslisteEinrichten(QObject*) { PositionslisteZeigen(); }

// Writes the function once and derives both its name as text and its address, so the two cannot
// drift apart. CF_BAUER(PosListeKreis, "BitBtnKreis") becomes UebertragBauer{"PosListeKreis",
// &PosListeKreis, "BitBtnKreis"}. The argument has to be the bare function name, as it is turned
// into text exactly as written.
#define CF_BAUER(name, knopf) UebertragBauer{#name, &name, knopf}
// Stands in the rows that carry nothing to the viewer: the steel profiles and the position list
// itself. All three members are null, so check the function before calling it.
constexpr UebertragBauer KeinBauer{nullptr, nullptr, nullptr};

}  // namespace

// The rows are filled by position, and many neighbouring fields have the same type: a value left
// out or swapped can still compile and land in the wrong field. The two nulls after the captions
// are the window titles, German then English, for which FensterTitel falls back to the captions.
// Only the eight solids add a last entry such as &KoerperPrisma; elsewhere that field keeps its
// default. Modules may share a page, as Kreis, Kreisring, Rechteck and Parallelogramm do, and then
// differ in their set-up function. The row order is no index, since lookups compare nr.
const std::vector<ModulZeile>& ModulTabelle()
{
    // clang-format off
    static const std::vector<ModulZeile> zeilen = {
        {ModulN_Eck,
         "Regelmäßiges Vieleck", "Regular polygon", nullptr, nullptr, "ToolButt_gl_Vieleck", "BeliebigesNEck1", "N_Eck", nullptr, nullptr, 1002,
         &N_EckEinrichten, &N_EckNeu, "Num_nDurchmesser", &N_EckVollkreis, &N_EckListeAuffrischen, "Memo1",
         CF_BAUER(PosListeRegVieleck, "BitBtnNeck"), &N_EckDruckVorbereiten, &N_EckDruckSammeln, &DruckN_Eck},
        {ModulLochkreis,
         "Lochkreisberechnung", "Regular bolt circle calculation", nullptr, "Regular bolt circle", "ToolButt_Lochkreis", "Lochkreisberechnung1", "Lochkreis", nullptr, nullptr, 1003,
         &LochkreisEinrichten, &LochkreisNeu, "Num_GL_D", &LochkreisVollkreis, &LochkreisListeAuffrischen, "Memo_GL",
         CF_BAUER(PosListeLochkreis, "BitBtn_GL_in_POS"), &LochkreisDruckVorbereiten, &LochkreisDruckSammeln, &DruckLochkreis},
        {ModulAbwicklung,
         "Zylinderabwicklung", "Cylindrical development", nullptr, nullptr, "ToolButt_Abwicklung", "Zylinderabwicklung1", "Zylinderabwicklung",
         "NotebookAbwicklung", "Eingabe_Abwicklung", 1004,
         &AbwicklungEinrichten, &AbwicklungNeu, "NumEdit_Abwik_D", &AbwicklungNeu, &AbwicklungAnsichtAuffrischen,
         "Memo_Abwik", CF_BAUER(PosListeAbwicklung, "BitBtnAB_in_pos"), &AbwicklungDruckVorbereiten, &AbwicklungDruckSammeln, &DruckAbwicklung},
        // No help context of its own: the notebook keeps the previous one, and
        // F1 reaches the page's own context first.
        {ModulTraeger,
         "Profile aus Stahl(kg/m)", "Steel profiles (kg/m)", "Profile aus Stahl (kg/m)", nullptr, "ToolButt_Button_KG", "ProfileausStahl", "Traeger", nullptr, nullptr, 0,
         &TraegerEinrichten, &TraegerNeu, "ListBox1", nullptr, nullptr, nullptr,
         KeinBauer, nullptr, nullptr, nullptr},
        {ModulKreis,
         "Kreis", "Circle", nullptr, nullptr, "ToolButt_Kreis", "Kreis1", "Kreis", nullptr, nullptr, 1006,
         &KreisEinrichten, &KreisNeu, "NumEdit_Kreis_D", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeKreis, "BitBtnKreis"), nullptr, &KreisDruckSammeln, &DruckKreis},
        {ModulKreisring,
         "Kreisring", "Annulus", nullptr, nullptr, "ToolButt_Kreisring", "Kreisring1", "Kreis", nullptr, nullptr, 1007,
         &KreisringEinrichten, &KreisNeu, "NumEdit_Kreis_D", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeKreisring, "BitBtnKreis"), nullptr, &KreisDruckSammeln, &DruckKreisring},
        {ModulRechteck,
         "Rechteck", "Rectangle", nullptr, nullptr, "ToolButt_Rechteck", "Rechteck1", "Kreis", nullptr, nullptr, 1008,
         &RechteckEinrichten, &KreisNeu, "NumEditReck_a", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeRechteck, "BitBtnKreis"), nullptr, &KreisDruckSammeln, &DruckRechteck},
        {ModulParallelogramm,
         "Parallelogramm", "Parallelogram", nullptr, nullptr, "ToolButt_Parallelo", "Parallelogramm1", "Kreis", nullptr, nullptr, 1009,
         &ParallelogrammEinrichten, &KreisNeu, "NumEditReck_a", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeParallelogramm, "BitBtnKreis"), nullptr, &KreisDruckSammeln, &DruckParallelogramm},
        {ModulRechtwDreieck,
         "Rechtwinkliges Dreieck", "Right triangle", nullptr, nullptr, "ToolButt_RD", "RechtDreieck1", "Dreieck", nullptr, nullptr, 1010,
         &RechtwDreieckEinrichten, &DreieckNeu, "NumEditSeiteA", &RechtwDreieckVollkreis, &DreieckAnsichtAuffrischen, nullptr,
         CF_BAUER(PosListeRechtwDreieck, "BitBtnDreieck"), nullptr, &DreieckDruckSammeln, &DruckRechtwinkligesDreieck},
        {ModulBelDreieck,
         "Beliebiges Dreieck", "Any triangle", nullptr, nullptr, "ToolButt_SD", "BeliebDreieck1", "Dreieck", nullptr, nullptr, 1011,
         &BelDreieckEinrichten, &DreieckNeu, "NumEditSeiteA", &DreieckNeu, &DreieckAnsichtAuffrischen, nullptr,
         CF_BAUER(PosListeBelDreieck, "BitBtnDreieck"), nullptr, &DreieckDruckSammeln, &DruckBeliebigesDreieck},
        {ModulKreisabschnitt,
         "Kreisabschnitt", "Segment of a circle", nullptr, nullptr, "ToolButt_Kreisab", "Kreisabschnitt1", "Kreisabschnitt", nullptr, nullptr,
         1012, &KreisabschnittEinrichten, &KreisabschnittNeuBefehl, "NumEditKA_Radius", &KreisabschnittNeuBefehl,
         nullptr, nullptr, CF_BAUER(PosListeKreisabschnitt, "BitBtnKreisabschnitt"), nullptr, &KreisabschnittDruckSammeln, &DruckKreisabschnitt},
        {ModulPrisma,
         "Prisma", "Prism", nullptr, nullptr, "ToolButt_Prisma", "Prisma1", "Koerper", nullptr, nullptr, 1013,
         &PrismaEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper1", nullptr, nullptr, nullptr,
         CF_BAUER(PosListePrisma, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckPrisma, &KoerperPrisma},
        {ModulZylinder,
         "Zylinder", "Cylinder", nullptr, nullptr, "ToolButt_Zylinder", "Zylinder1", "Koerper", nullptr, nullptr, 1014,
         &ZylinderEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper2", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeZylinder, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckZylinder, &KoerperZylinder},
        {ModulHohlzylinder,
         "Hohlzylinder", "Hollow cylinder", nullptr, nullptr, "ToolButt_Hohlzylinder", "Hohlzylinder1", "Koerper", nullptr, nullptr, 1015,
         &HohlzylinderEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper2", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeHohlzylinder, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckHohlzylinder, &KoerperHohlzylinder},
        {ModulPyramide,
         "Pyramide", "Pyramid", nullptr, nullptr, "ToolButt_Pyramide", "Pyramide1", "Koerper", nullptr, nullptr, 1016,
         &PyramideEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper1", nullptr, nullptr, nullptr,
         CF_BAUER(PosListePyramide, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckPyramide, &KoerperPyramide},
        {ModulKegel,
         "Kegel", "Cone", nullptr, nullptr, "ToolButt_Kegel", "Kegel1", "Koerper", nullptr, nullptr, 1017,
         &KegelEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper1", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeKegel, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckKegel, &KoerperKegel},
        {ModulKugel,
         "Kugel", "Sphere", nullptr, nullptr, "ToolButt_Kugel", "Kugel1", "Koerper", nullptr, nullptr, 1018,
         &KugelEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper2", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeKugel, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckKugel, &KoerperKugel},
        // The last view chosen shows again, its rows cleared: no NEW command.
        // Its first row is focused once the page shows, as the view's own
        // focus falls while the page is still hidden.
        {ModulEinheiten,
         "Einheitenumrechnung", "Unit Conversion", nullptr, nullptr, "ToolButt_Einheiten", "Einheitenumrechnung1", "Einheiten", nullptr,
         nullptr, 1024, &EinheitenEinrichten, nullptr, "NumEditEinheit1", nullptr, nullptr, nullptr,
         CF_BAUER(EinheitenInViewer, "BitBtnEinheiten"), nullptr, &EinheitenDruckSammeln, &DruckEinheitenumrechnung},
        {ModulGradMinute,
         "Grad-Minute-Grad", "Degree-minute-degree", nullptr, nullptr, "ToolButt_GtoM", "GradMinuteGrad1", "GradMinute", nullptr, nullptr, 1025,
         &GradMinuteEinrichten, &GradMinuteNeu, "NumEditGtoM_Dezi", nullptr, nullptr, nullptr,
         CF_BAUER(GradMinuteInViewer, "BitBtn65"), nullptr, nullptr, nullptr},
        {ModulBVieleck,
         "Beliebiges Vieleck", "Any polygon", nullptr, nullptr, "ToolButt_beliebigVieleck", "BeliebigesVieleck1", "Beliebiges_Eck",
         "PageControlNotebook_BL", "TSGrafik", 1001, &BVieleckAnzeigen, &BVieleckNeu, "SpinEdit_Lang", &BVieleckVollkreis,
         nullptr, "Memo_Be", CF_BAUER(PosListeBVieleck, "BitBtn_inPOSListe1"), nullptr, &BVieleckDruckSammeln, &DruckBeliebigesN_Eck},
        {ModulKreisGerade,
         "Kreise und Geraden zueinander", "Circles and lines", nullptr, nullptr, "ToolButt_Riemen", "Kreiseund1", "Riemen", nullptr, nullptr, 1026,
         &KreisGeradeEinrichten, &KreisGeradeNeu, nullptr, nullptr, &KreisGeradeErgebnisAuffrischen, nullptr,
         CF_BAUER(KreisGeradeInViewer, "BitBtnRiemen1"), nullptr, &KreisGeradeDruckSammeln, &DruckKreisGerade},
        {ModulDichte,
         "Dichte", "Density", nullptr, nullptr, "ToolButt_Dichte", "Dichte1", "Dichte", nullptr, nullptr, 1023,
         &DichteEinrichten, &DichteNeu, "Num_Dichte_A", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeDichte, "BitBtnDichte"), nullptr, nullptr, nullptr},
        {ModulTrapez,
         "Trapez", "Trapezoid", nullptr, nullptr, "ToolButt_Trapez", "Trapez1", "Trapez", nullptr, nullptr, 1021,
         &TrapezEinrichten, &TrapezNeu, "Num_TR_L1", &TrapezNeu, nullptr, nullptr,
         CF_BAUER(PosListeTrapez, "BitBtnTrapez"), nullptr, &TrapezDruckSammeln, &DruckTrapez},
        {ModulEllipse,
         "Ellipse", "Ellipse", nullptr, nullptr, "ToolButt_Ellipse", "Ellipse1", "N_Eck", nullptr, nullptr, 1022,
         &EllipseEinrichten, &EllipseNeu, nullptr, &EllipseVollkreis, &N_EckListeAuffrischen, "Memo1",
         CF_BAUER(PosListeRegVieleck, "BitBtnNeck"), &EllipseDruckVorbereiten, &EllipseDruckSammeln, &DruckEllipse},
        {ModulKegelstumpf,
         "Kegelstumpf", "Truncated cone", nullptr, nullptr, "ToolButt_Kegelstumpf", "Kegelstumpf1", "Koerper", nullptr, nullptr, 1019,
         &KegelstumpfEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper1", nullptr, nullptr, nullptr,
         CF_BAUER(PosListeKegelstumpf, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckKegelstumpf,
         &KoerperKegelstumpf},
        {ModulPyramidenstumpf,
         "Pyramidenstumpf", "Truncated pyramid", nullptr, nullptr, "ToolButt_Pyramidenstumpf", "Pyramidenstumpf1", "Koerper", nullptr,
         nullptr, 1020, &PyramidenstumpfEinrichten, &KoerperWerteLoeschen, "NumEdit_Koerper1", nullptr, nullptr, nullptr,
         CF_BAUER(PosListePyramidenstumpf, "BitBtnKoerper"), nullptr, &KoerperDruckSammeln, &DruckPyramidenstumpf,
         &KoerperPyramidenstumpf},
        // The page's own fields carry 1027; the notebook takes the same.
        {ModulRiemen,
         "Riemen", "Belt", nullptr, nullptr, "ToolButt_Riem", "Riemen2", "Riem", nullptr, nullptr, 1027,
         &RiemenEinrichten, &RiemenNeu, nullptr, nullptr, nullptr, nullptr,
         CF_BAUER(RiemenInViewer, "BitBtn63"), nullptr, &RiemenDruckSammeln, &DruckRiemen},
        // The list writes its own title and prints through its own form.
        {ModulPositionsliste,
         "Viewer", "Viewer", nullptr, nullptr, "ToolButt_POSLISTE", "Viewer1", "POS1", "Notebook_POS", "POSliste",
         1028, &PositionslisteEinrichten, nullptr, "Edi_POS_oben1", nullptr, nullptr, nullptr,
         KeinBauer, nullptr, nullptr, nullptr},
    };
    // clang-format on
    return zeilen;
}

// Searches the 28 rows from the top, so if a number were entered twice the first row would win.
// The pointer returned stays valid until the program ends, because the table is a static that is
// never changed after it is built.
const ModulZeile* ModulZeileFuer(int32_t modulNr)
{
    // The loop variable must remain a reference: with a copy, the address returned below would
    // point to an object that is gone when the function returns.
    for (const ModulZeile& z : ModulTabelle())
        if (z.nr == modulNr)
            return &z;
    // An unknown number is a normal outcome, not an error; FensterTitel, for one, tests for null
    // and then gives no title.
    return nullptr;
}

// Reads G.ModulNr afresh at each call, so a pointer kept across a change of module still describes
// the old one. The result is null while that number has no row, and callers have to allow for it.
const ModulZeile* AktiveModulZeile() { return ModulZeileFuer(G.ModulNr); }

}  // namespace cf
