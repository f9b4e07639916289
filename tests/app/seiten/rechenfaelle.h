/*
 * Builds a table of complete page inputs and hands it out by value, whole through RechenFaelle or
 * one entry at a time through FallFuer. An entry keeps opening the page, the preparing steps and
 * the computing steps apart, so a test goes through toolKnopf, vorher and rechnen in that order
 * before it uses the carry button. Calls share no table: it is made anew each time, and a test may
 * change its copy. The entries hold inputs only, so what a page should compute from them is left
 * to the test.
 */
#pragma once
// One set of values for every page that gives a result, typed as a user
// types it, with the page's carry and NEW buttons: for the tables that walk
// every page to a result through the live window.

#include "app/seiten/schritte.h"

#include "core/gemeinsam.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace cf::test {

struct RechenFall {
    // The key FallFuer compares, exactly and by case. Keep it unique: the first match wins, so a
    // second entry of the same name would not be found that way.
    const char* name;
    // Opening the page is the caller's job: the steps below start on a page that is already open.
    const char* toolKnopf;
    // Not a unique key: UnitConversion and PressureConversion share both ModulEinheiten and
    // ToolButt_Einheiten, and it is vorher that leads to the second.
    int modul;
    // Filled for PressureConversion, AnyPolygon and Density, empty for the other entries.
    std::vector<Schritt> vorher;  // turns to the page's list first (no result)
    // The order counts: AnyPolygon names Button_B_eck_rechnen after its four pairs of values.
    // Field names are shared between pages, so they mean something only with the page open:
    // NumEdit_Kreis_D takes the diameter 10 for Circle but the side 25 for Rectangle.
    std::vector<Schritt> rechnen;
    // Shared between pages too, so it does not tell which page is open: BitBtnKreis serves Circle,
    // Annulus, Rectangle and Parallelogram.
    const char* knopf;            // the carry button
    // Cannot be derived from knopf: Circle and Rectangle share BitBtnKreis but have
    // Button_Kreis_Neu and Button_Rechteck_Neu. The entries are filled by position, and swapping
    // these two strings would still compile.
    const char* neu;              // the NEW button
};

inline std::vector<RechenFall> RechenFaelle()
{
    return {
        {"RegularPolygon", "ToolButt_gl_Vieleck", ModulN_Eck, {},
         {T("Num_nAnzahl", "4"), T("Num_nDurchmesser", "100")}, "BitBtnNeck", "Button_nNeu"},
        {"BoltCircle", "ToolButt_Lochkreis", ModulLochkreis, {},
         {T("Num_GL_Chi", "0"), T("Num_GL_Anzahl", "6"), T("Num_GL_D", "100")}, "BitBtn_GL_in_POS", "Button_GL_Neu"},
        {"Development", "ToolButt_Abwicklung", ModulAbwicklung, {},
         {T("NumEdit_Abwik_D", "100"), T("NumEdit_Abwik_Alpha", "45")}, "BitBtnAB_in_pos", "Button_Neu_Abwik"},
        {"Circle", "ToolButt_Kreis", ModulKreis, {}, {T("NumEdit_Kreis_D", "10")}, "BitBtnKreis", "Button_Kreis_Neu"},
        {"Annulus", "ToolButt_Kreisring", ModulKreisring, {},
         {T("NumEdit_Kreis_D", "10"), T("NumEdit_Kreis_Umfang", "6")}, "BitBtnKreis", "Button_Kreis_Neu"},
        {"Rectangle", "ToolButt_Rechteck", ModulRechteck, {},
         {T("NumEditReck_a", "40"), T("NumEdit_Kreis_D", "25")}, "BitBtnKreis", "Button_Rechteck_Neu"},
        {"Parallelogram", "ToolButt_Parallelo", ModulParallelogramm, {},
         {T("NumEditReck_a", "4"), T("NumEdit_Kreis_D", "3")}, "BitBtnKreis", "Button_Rechteck_Neu"},
        {"RightTriangle", "ToolButt_RD", ModulRechtwDreieck, {},
         {O("NumEditSeiteA", "3"), O("NumEditSeiteB", "4"), B("NumEditSeiteC")}, "BitBtnDreieck", "ButtonDreiNeu"},
        {"AnyTriangle", "ToolButt_SD", ModulBelDreieck, {},
         {O("NumEditSeiteA", "3"), O("NumEditSeiteB", "4"), O("NumEditSeiteC", "5"), B("NumEditAlpha")},
         "BitBtnDreieck", "ButtonDreiNeu"},
        {"CircleSegment", "ToolButt_Kreisab", ModulKreisabschnitt, {},
         {O("NumEditKA_Radius", "10"), T("NumEditKR_Alpha", "90")}, "BitBtnKreisabschnitt", "ButtonKrNeu"},
        {"Prism", "ToolButt_Prisma", ModulPrisma, {},
         {O("NumEdit_Koerper1", "3"), O("NumEdit_Koerper2", "4"), T("NumEdit_Koerper3", "12")}, "BitBtnKoerper",
         "ButtonKoerperNeu"},
        {"Cylinder", "ToolButt_Zylinder", ModulZylinder, {},
         {O("NumEdit_Koerper2", "2"), T("NumEdit_Koerper3", "3")}, "BitBtnKoerper", "ButtonKoerperNeu"},
        {"HollowCylinder", "ToolButt_Hohlzylinder", ModulHohlzylinder, {},
         {O("NumEdit_Koerper2", "4"), O("NumEdit_Koerper3", "2"), T("NumEdit_Koerper4", "1")}, "BitBtnKoerper",
         "ButtonKoerperNeu"},
        {"Pyramid", "ToolButt_Pyramide", ModulPyramide, {},
         {O("NumEdit_Koerper1", "6"), O("NumEdit_Koerper2", "8"), T("NumEdit_Koerper3", "12")}, "BitBtnKoerper",
         "ButtonKoerperNeu"},
        {"Cone", "ToolButt_Kegel", ModulKegel, {}, {O("NumEdit_Koerper1", "10"), T("NumEdit_Koerper2", "12")},
         "BitBtnKoerper", "ButtonKoerperNeu"},
        {"Ball", "ToolButt_Kugel", ModulKugel, {}, {T("NumEdit_Koerper2", "2")}, "BitBtnKoerper", "ButtonKoerperNeu"},
        {"UnitConversion", "ToolButt_Einheiten", ModulEinheiten, {}, {T("NumEditEinheit1", "1")}, "BitBtnEinheiten",
         "ButtonEinheitNeu"},
        {"PressureConversion", "ToolButt_Einheiten", ModulEinheiten, {K("ButtonDruck")}, {T("NumEdi_D05", "1")},
         "BitBtn64", "Button_Einheit_DruckNEU"},
        {"DegreeMinute", "ToolButt_GtoM", ModulGradMinute, {}, {T("NumEditGtoM_Dezi", "12.5")}, "BitBtn65",
         "ButtonGtoM_Neu"},
        {"AnyPolygon", "ToolButt_beliebigVieleck", ModulBVieleck, {R(1)},
         {E("0", "0"), E("10", "0"), E("10", "5"), E("0", "5"), K("Button_B_eck_rechnen")},
         "BitBtn_inPOSListe1", "Button_Neu_B_eck"},
        {"CirclesAndLines", "ToolButt_Riemen", ModulKreisGerade, {},
         {T("Num_Riem_D1", "40"), T("Num_Riem_D2", "20"), T("Num_Riem_L", "60")}, "BitBtnRiemen1", "Btn_NeuRiemen"},
        {"Density", "ToolButt_Dichte", ModulDichte, {L("ListBoxDichte", 1)},
         {T("Num_Dichte_A", "10"), T("Num_Dichte_H", "2")}, "BitBtnDichte", "Button_NeuDichte"},
        {"Trapeze", "ToolButt_Trapez", ModulTrapez, {},
         {T("Num_TR_L1", "10"), T("Num_TR_L2", "6"), T("Num_TR_Breit", "4")}, "BitBtnTrapez", "Button_NEU_Trapez"},
        {"Ellipse", "ToolButt_Ellipse", ModulEllipse, {},
         {T("Num_nAnzahl", "36"), T("Num_nInnkreis", "40"), T("Num_nAlpha", "20")}, "BitBtnNeck", "Button_nNeu"},
        {"TruncatedCone", "ToolButt_Kegelstumpf", ModulKegelstumpf, {},
         {O("NumEdit_Koerper1", "10"), O("NumEdit_Koerper2", "6"), T("NumEdit_Koerper3", "3")}, "BitBtnKoerper",
         "ButtonKoerperNeu"},
        {"TruncatedPyramid", "ToolButt_Pyramidenstumpf", ModulPyramidenstumpf, {},
         {O("NumEdit_Koerper1", "4"), O("NumEdit_Koerper2", "3"), O("NumEdit_Koerper4", "2"),
          O("NumEdit_Koerper5", "1.5"), T("NumEdit_Koerper7", "6")},
         "BitBtnKoerper", "ButtonKoerperNeu"},
        {"Belt", "ToolButt_Riem", ModulRiemen, {},
         {T("NumEdi_RiemD1", "100"), T("NumEdi_RiemD2", "100"), T("NumEdi_RiemL", "300")}, "BitBtn63",
         "ButtonRiemNeu"},
    };
}

// The true set of the page named 'seite'.
inline RechenFall FallFuer(const char* seite)
{
    // The loop keeps the temporary table alive while it runs, and the return copies the entry out
    // before the table goes. The name passed in must not be null, as strcmp reads it.
    for (RechenFall& r : RechenFaelle())
        if (std::strcmp(r.name, seite) == 0)
            return r;
    // Marks the test as failed without leaving the function, which still has to return a value.
    ADD_FAILURE() << "no true set for " << seite;
    // An empty entry: null names, modul 0 and no steps. A caller that goes on with it must not
    // read its names as strings.
    return {};
}

}  // namespace cf::test
