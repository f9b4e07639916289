// Renders figure routines into PNG files, one file per table row, so every
// figure can be looked at in each language and with each marking without
// clicking through the program.
//
//   gallery [--out DIR] [NAME-PART ...]
//
// Each row sets the shared state a figure reads (language, marking, inputs)
// and draws on a paint box of the figure's size. A new figure is one row.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "drawing/startseite.h"
#include "drawing/abwicklung_figur.h"
#include "drawing/bvieleck_figur.h"
#include "drawing/dreieck_figur.h"
#include "drawing/ellipse_figur.h"
#include "drawing/kreisabschnitt_figur.h"
#include "drawing/kreis_figur.h"
#include "drawing/kreis_gerade_figur.h"
#include "drawing/koerper_figur.h"
#include "drawing/lochkreis_figur.h"
#include "drawing/n_eck_figur.h"
#include "drawing/riemen_figur.h"
#include "drawing/traeger_figur.h"
#include "drawing/trapez_figur.h"
#include "drawing/zeichenrahmen.h"
#include "modules/bvieleck.h"
#include "platform/paintbox.h"

#include <QApplication>
#include <QDir>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One row of the table. For a selected row, main resets the shared state, runs vorbereiten, sizes
// a fresh paint box to breite by hoehe, paints it through zeichnen and saves the result under
// datei. The two functions are kept apart because the first works on cf::G alone while the second
// needs the box.
struct GalerieBild {
    // Serves twice: as the file name and as the text that name parts from the command line are
    // searched in. Keep it unique, since a second row with the same name would overwrite the first
    // row's picture while both are counted as written. It is read as Latin-1.
    const char* datei;  // file name without ".png"
    // Passed unchanged to resize. Rows for paper use larger boxes because Druckseite works at 300
    // dpi: 1300 pixels are then about 110 mm, while on screen at 96 dpi they would be about 344
    // mm.
    int breite, hoehe;  // the paint box at 96 pixels per inch
    // Runs once per row, after the reset and before the box exists. A row has just this one setup
    // function, so a row that needs a language and further settings must combine them here, as the
    // helpers Markierung, Real and Vieleck do.
    std::function<void()> vorbereiten;
    // Called from the box's OnPaint, so vorbereiten has run by then and cf::G holds the row's
    // values. Anything that depends on the shared state has to be read inside this function, not
    // while the table is being built.
    std::function<void(TPaintBox&)> zeichnen;
};

// Takes no arguments, so it can stand in a row directly as vorbereiten. Markierung and Real call
// it as well, because their rows have no other place to choose the language.
void Deutsch() { cf::G.Sprache = "DE"; }
void Englisch() { cf::G.Sprache = "EN"; }

// Unlike the other figures, this one gets the bare canvas and a set of inputs in place of a
// Zeichenflaeche. It has the signature of zeichnen and so goes into the table without a lambda;
// language and diagnostic display come from what the row has put into cf::G.
void Startseite(TPaintBox& box)
{
    cf::StartseiteEingaben e;
    // The window size is an input of its own and does not follow the paint box: the rows draw on
    // 640 by 400 pixels while the page is told 1020 by 716. Changing the box size in a row
    // therefore leaves these two values as they are.
    e.fensterBreite = 1020;
    e.fensterHoehe = 716;
    cf::ZeichneStartseite(box.Canvas(), e);
}

// ---- coordinate modules: regular polygon, bolt circle, development, ellipse
// (figures and sketches; printed figures on a 300 dpi page cut-out)

cf::Zeichenflaeche Bildschirm(TPaintBox& box)
{
    // The common target for screen figures, in Arial 12. The belt and the circle-and-line sketches
    // do not use it; they call ZeichenZiel themselves because they are drawn in Times New Roman.
    return cf::ZeichenZiel(box, "Arial", 12);
}

// The paint box stands in for the printer page: 11.811 px/mm (300 dpi),
// white, fonts converted at 300 dpi.
cf::Zeichenflaeche Druckseite(TPaintBox& box)
{
    // Replaces the 96 that main has set on this box. The change goes no further than the current
    // row, as main creates a new box for each picture.
    box.SetPixelProZoll(300);
    // 25.4 is a double, so the division is not cut to an integer: 300 / 25.4 gives 11.811 pixels
    // per millimetre, the same in both directions. This is written to the shared state while
    // painting, so Druckseite has to be called before the figure starts to draw, which passing its
    // result as an argument ensures.
    cf::G.DruckerPixelMmX = cf::G.DruckerPixelMmY = 300 / 25.4;
    cf::Zeichenflaeche z;
    // The target only points to the box's canvas and does not own it. It may be returned by value,
    // but it must not be used after the box is gone; here it lives just for one drawing call
    // inside OnPaint.
    z.canvas = &box.Canvas();
    // Screen and paper targets have the same type, so this flag is what marks the target as paper
    // for the figure routine. No font is chosen here, in contrast to the ZeichenZiel calls.
    z.drucker = true;
    // Width and height are taken in pixels from the box as the row sized it. A box of 1300 by 1700
    // becomes a page cut-out of about 110 by 144 mm.
    z.breite = box.Width();
    z.hoehe = box.Height();
    // The brush has to be set before FillRect, which paints with the current brush. It also stays
    // on the canvas when the figure begins, so a routine starts here with a solid white brush.
    z.c().Brush = cf::TBrush{cf::clWhite, cf::bsSolid};
    z.c().FillRect(0, 0, z.breite, z.hoehe);
    return z;
}

// ---- circles and lines: the sketch on PBox_Riemen, with the axis arrows of
// the X/Y view when asked

std::function<void(TPaintBox&)> KreisGerade(cf::KreisGeradeSkizze s, bool achsen = false)
{
    // Returns the drawing function instead of drawing, so that a row can state its sketch as plain
    // values. Both parameters are captured by copy: they end with this call, whereas the returned
    // function is kept in the table and runs much later.
    return [s, achsen](TPaintBox& b) {
        // The target is made at paint time because the box is not known earlier. FigurSchrift(12)
        // is therefore also evaluated after main has set the scale factor and font correction for
        // the row.
        const cf::Zeichenflaeche z = cf::ZeichenZiel(b, "Times New Roman", cf::FigurSchrift(12));
        // The language is read here and not captured with s. The table is built before a row has
        // chosen its language, so a captured value would be the one from before the setup.
        cf::KreisGeradeZeichnen(z, s, cf::G.Sprache);
        // The axes come after the sketch and go on the same target, so where the two overlap the
        // arrows lie on top. One row, kreis_gerade_achsen, asks for them.
        if (achsen)
            cf::KreisGeradeAchsenZeichnen(z);
    };
}

// ---- arbitrary polygon: an L-shaped plate, open or closed

void Vieleck(const char* sprache, int ecken, bool schliessen)
{
    // Builds the polygon state in cf::G that the drawing functions of the rows read later. The
    // language is set here too, because a polygon row uses this call as its whole setup.
    cf::G.Sprache = sprache;
    // The corners follow the outline once around, so the first ones alone form an open line: ecken
    // = 4 takes (0,0), (60,0), (60,15) and (20,15). ecken must lie between 0 and 6, the number of
    // points here; the loop below does not limit it. All six closed enclose 60 * 15 + 20 * 25 =
    // 1400.
    const double punkte[][2] = {{0, 0}, {60, 0}, {60, 15}, {20, 15}, {20, 40}, {0, 40}};
    const cf::ListenFormat f;
    // Corners are added one at a time through the module's own entry function, not written into
    // the fields directly, so the state comes about as it does with entered points. With ecken = 0
    // nothing is added, which gives the rows for the empty input.
    for (int i = 0; i < ecken; ++i)
        cf::BVieleckEckeNehmen(cf::G, punkte[i][0], punkte[i][1], false, 0, f);
    // Must come after the loop, since closing works on the corners taken so far. The rows ask for
    // it only together with all six corners; those with 0, 1 or 4 leave the polygon open.
    if (schliessen)
        cf::BVieleckSchliessen(cf::G, true, f);
}

// Shared by the preview rows, which differ only in what Vieleck has prepared: one corner, four
// corners open, or six closed. Besides drawing it works on cf::G, so it relies on the row's setup
// having run.
void VieleckVorschau(TPaintBox& b)
{
    // Has to stay ahead of the drawing call, which takes the end point from BVieleckEndX and
    // BVieleckEndY in cf::G. In the other order the preview would be handed whatever these fields
    // held before.
    cf::BVieleckEndpunkt(cf::G, 135, 20, 20, 15);
    cf::BVieleckVorschauZeichnen(Bildschirm(b), cf::G, {true, cf::G.BVieleckEndX, cf::G.BVieleckEndY, 20});
}

// ---- triangles

cf::DreieckSkizzeEingabe Skizze3(int skizze, int markierung, bool berechnet = false, bool grad = true)
{
    // Fills the inputs that the triangle rows vary and leaves the remaining fields at their
    // defaults. The rows for the form and for paper take the returned copy and set further fields,
    // such as box or formSichtbar, before they draw.
    cf::DreieckSkizzeEingabe e;
    e.skizze = skizze;
    e.markierung = markierung;
    e.berechnet = berechnet;
    // The last parameter is true unless a row says otherwise. As berechnet stands before it, a row
    // that wants to switch it off has to give both, as in Skizze3(1, 3, false, false).
    e.vollkreis360 = grad;
    return e;
}

// An any triangle from its sides, placed on c.
cf::DreieckLage AusSeiten(double a, double b, double c)
{
    // Solves the triangle from its three sides; the other three inputs are passed as 0. The solved
    // sides and angles then go on to the placing routine, so that position and shape come from the
    // same result and the rows need not state angles.
    const auto r = cf::BelDreieckBerechnen({a, b, c, 0, 0, 0}, cf::DreieckFeld::Keins, true);
    // The result is dereferenced without a test, so the sides must form a real triangle: the
    // longest has to be shorter than the other two together. Both callers keep to this, with 3 + 5
    // = 8 > 7 and 5.001 + 5.001 = 10.002 > 10.
    return *cf::BelDreieckLage(r.a, r.b, r.c, r.alpha, r.beta, r.gamma);
}
// An obtuse triangle with a round angle: the cosine opposite side 7 is (9 + 25 - 49) / 30 = -0.5,
// so that angle is 120 degrees. Rows use it for the true shape, the circumcircle and the incircle.
cf::DreieckLage Stumpf() { return AusSeiten(3, 5, 7); }
// Almost a straight line: over the base of 10 the height is only about 0.1, as 5.001 squared minus
// 25 is 0.010001. The area is then about 0.5 and the circumradius 5.001 * 5.001 * 10 / (4 * 0.5),
// about 125, far larger than the triangle. It tests the circumcircle at that extreme.
cf::DreieckLage Flach() { return AusSeiten(5.001, 5.001, 10); }

// chiLeer tells an empty angle field from an entered 0. NEck(6, 0) and NEck(6, 0, true) carry the
// same chi and differ only in this flag, so a row for an empty field has to set it explicitly.
cf::N_EckFigurEingabe NEck(double anzahl, double chi, bool chiLeer = false)
{
    cf::N_EckFigurEingabe e;
    e.anzahl = anzahl;
    e.chi = chi;
    e.chiLeer = chiLeer;
    return e;
}

// Has no flag for an empty angle, unlike NEck. The rows vary the count from 1 to 8 and the angle
// from -180 to 120.
cf::LochkreisFigurEingabe Lochkreis(double anzahl, double chi)
{
    cf::LochkreisFigurEingabe e;
    e.anzahl = anzahl;
    e.chi = chi;
    return e;
}

// The order of the parameters is not that of the row names. A name lists alpha, chi, teilung,
// while the call takes teilung first: abwicklung_30_90_300 is Abwicklung(300, 30, 90). Since the
// three are plain doubles, a mix-up compiles without notice.
cf::AbwicklungFigurEingabe Abwicklung(double teilung, double alpha, double chi)
{
    cf::AbwicklungFigurEingabe e;
    e.teilung = teilung;
    e.alpha = alpha;
    e.chi = chi;
    return e;
}

// Reads the language from cf::G at the moment of the call. The rows therefore call it inside their
// drawing lambda, after Deutsch or Englisch has run. It serves both the regular polygon's and the
// ellipse's coordinate sketch.
cf::KoordinatenSkizzeEingabe Skizze()
{
    cf::KoordinatenSkizzeEingabe e;
    e.sprache = cf::G.Sprache;
    return e;
}

// Works like Skizze with an angle added, and must likewise be called while painting so that it
// sees the row's language.
cf::AbwicklungHilfeEingabe Hilfe(double chi)
{
    cf::AbwicklungHilfeEingabe e;
    e.chi = chi;
    e.sprache = cf::G.Sprache;
    return e;
}

// Takes the marking from the shared state, so the drawing lambdas of the five marking rows are
// identical and the difference lies in their setup, Markierung(0) to Markierung(4). Called before
// that setup it would pick up the value left by the reset.
cf::EllipseFigurEingabe Ellipse()
{
    cf::EllipseFigurEingabe e;
    e.markierung = cf::G.MarkierungNr;
    return e;
}

// The belt sketch in the page's font: equal pulleys (layout 1), D1 smaller
// (2), D1 larger (3).
std::function<void(TPaintBox&)> Riemen(int layout, int markierung, bool druck = false)
{
    // The diameters follow from the layout: 1 gives 100 and 100, 2 gives 100 and 200, 3 gives 200
    // and 100. Layout and diameters thus cannot contradict each other in a row.
    const double d1 = layout == 3 ? 200 : 100, d2 = layout == 2 ? 200 : 100;
    // Captures by copy, including the two local diameters. References would dangle, as the
    // returned function outlives this call.
    return [=](TPaintBox& b) {
        const cf::RiemenSkizze s{layout, d1, d2, markierung};
        // The target is chosen while painting because both branches need the box. Druckseite in
        // particular changes the box's resolution and the shared printer scale, which must not
        // happen while the table is built.
        if (druck)
            cf::RiemenZeichnen(Druckseite(b), s, cf::G.Sprache);
        else
            cf::RiemenZeichnen(cf::ZeichenZiel(b, "Times New Roman", cf::FigurSchrift(12)), s, cf::G.Sprache);
    };
}

// Sets language and marking together, as a row can name just one setup function. The number
// reaches the figure through Ellipse, which reads it back from cf::G.
void Markierung(int nr)
{
    Deutsch();
    cf::G.MarkierungNr = nr;
}

// ---- end of the coordinate modules' helpers

// The small segment figures as their paint boxes call them: 70 degrees while
// "Real" is off, the entered angle when it is on.
void KleinZeichnen(TPaintBox& b, cf::KreisabschnittKlein art)
{
    // Real(150, false) leaves 150 in AlphaWinkel and still draws 70, while Real(150, true) draws
    // 150. The rows with Real off keep an angle stored on purpose of this comparison: the figure
    // must not follow it.
    cf::ZeichneKreisabschnittKlein(Bildschirm(b), art, cf::G.RealAnsicht == 1 ? cf::G.AlphaWinkel : 70.0);
}

// The setup counterpart of KleinZeichnen, which reads both fields again when painting. Its rows
// use angles from 1 to 180 degrees, so very narrow segments and the half circle are drawn as well.
void Real(double alpha, bool an)
{
    Deutsch();
    cf::G.AlphaWinkel = alpha;
    // The field is a number, and KleinZeichnen compares it with exactly 1; another non-zero value
    // would count as off there.
    cf::G.RealAnsicht = an ? 1 : 0;
}

// PaintBoxKg as its paint routine fills it: the prompt, then the family's
// sketch (-1: none).
std::function<void(TPaintBox&)> Stahlprofil(int familie)
{
    // The family number is copied into the function; the box and its target come at paint time.
    // The table uses -1 for the prompt alone and 0 to 12 for the families.
    return [familie](TPaintBox& b) { cf::ZeichneStahlprofilFeld(Bildschirm(b), familie); };
}

// PaintBoxTrapez in a variant (0 general, 1 isosceles) with a marking; on
// paper with or without the print form's option.
std::function<void(TPaintBox&)> Trapez(int art, int markierung)
{
    // The last value is the print form's option, which is fixed to false on screen. The screen
    // rows run through the markings 0 to 11 for both variants.
    return [art, markierung](TPaintBox& b) { cf::TrapezZeichnen(Bildschirm(b), {art, markierung, false}); };
}
std::function<void(TPaintBox&)> TrapezDruck(int art, bool optionen)
{
    // The marking is fixed at 5 for paper, so the two print rows differ in variant and option but
    // not in the marking passed.
    return [art, optionen](TPaintBox& b) { cf::TrapezZeichnen(Druckseite(b), {art, 5, optionen}); };
}

// Hands out the table, with the rows in the order in which the pictures are written. To add a
// picture, append a row; when its drawing function depends on the language or another shared
// value, read that value inside the lambda, because the expressions in the rows themselves are
// evaluated before any setup has run.
const std::vector<GalerieBild>& Bilder()
{
    // Built once, on the first call. At that point the factory functions such as Riemen, Trapez
    // and Stahlprofil run and return their closures, but nothing is drawn. Being static, the rows
    // stay in place, so the reference to a row that main captures in OnPaint remains valid.
    static const std::vector<GalerieBild> bilder = {
        {"startseite_de", 640, 400, [] { Deutsch(); cf::G.ModulNr = cf::ModulStartseite; }, Startseite},
        {"startseite_en", 640, 400, [] { Englisch(); cf::G.ModulNr = cf::ModulStartseite; }, Startseite},
        {"startseite_diagnose", 640, 400,
         [] {
             // The diagnostic display is switched on for this row alone. It needs no switching off
             // afterwards, since main resets the shared state before the next picture.
             Deutsch();
             cf::G.ModulNr = cf::ModulStartseite;
             cf::G.DiagnoseAnzeige = 1;
         },
         Startseite},
        // ---- coordinate modules (one row per figure state)
        {"n_eck_sechseck_leer", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneNEck(Bildschirm(b), NEck(0, 0, true)); }},
        {"n_eck_quadrat_0", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneNEck(Bildschirm(b), NEck(4, 0)); }},
        {"n_eck_quadrat_45", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneNEck(Bildschirm(b), NEck(4, 45)); }},
        {"n_eck_5_90", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneNEck(Bildschirm(b), NEck(5, 90)); }},
        {"n_eck_zwei_leer", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneNEck(Bildschirm(b), NEck(2, 0)); }},
        {"n_eck_druck", 1300, 1300, Deutsch, [](TPaintBox& b) { cf::ZeichneNEck(Druckseite(b), NEck(6, 0, true)); }},
        {"n_eck_skizze_de", 377, 321, Deutsch, [](TPaintBox& b) { cf::ZeichneNEckKoordinaten(Bildschirm(b), Skizze()); }},
        {"n_eck_skizze_en", 377, 321, Englisch, [](TPaintBox& b) { cf::ZeichneNEckKoordinaten(Bildschirm(b), Skizze()); }},
        {"lochkreis_6_0", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneLochkreis(Bildschirm(b), Lochkreis(6, 0)); }},
        {"lochkreis_5_30", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneLochkreis(Bildschirm(b), Lochkreis(5, 30)); }},
        {"lochkreis_1_minus180", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneLochkreis(Bildschirm(b), Lochkreis(1, -180)); }},
        {"lochkreis_2_120_leer", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneLochkreis(Bildschirm(b), Lochkreis(2, 120)); }},
        {"lochkreis_druck", 1300, 1300, Deutsch, [](TPaintBox& b) { cf::ZeichneLochkreis(Druckseite(b), Lochkreis(8, 0)); }},
        {"lochkreis_skizze_de", 377, 329, Deutsch, [](TPaintBox& b) { cf::ZeichneLochkreisKoordinaten(Bildschirm(b), {cf::G.Sprache}); }},
        {"lochkreis_skizze_en", 377, 329, Englisch, [](TPaintBox& b) { cf::ZeichneLochkreisKoordinaten(Bildschirm(b), {cf::G.Sprache}); }},
        {"abwicklung_45_0_12", 617, 340, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklung(Bildschirm(b), Abwicklung(12, 45, 0)); }},
        {"abwicklung_30_90_300", 617, 340, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklung(Bildschirm(b), Abwicklung(300, 30, 90)); }},
        {"abwicklung_80_steil", 617, 340, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklung(Bildschirm(b), Abwicklung(101, 80, 0)); }},
        {"abwicklung_minus400_grundlinie", 617, 340, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklung(Bildschirm(b), Abwicklung(12, 45, -400)); }},
        {"abwicklung_alpha90_leer", 617, 340, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklung(Bildschirm(b), Abwicklung(12, 90, 0)); }},
        {"abwicklung_druck", 1300, 900, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklung(Druckseite(b), Abwicklung(12, 45, 0)); }},
        {"abwicklung_hilfe_de", 262, 346, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklungHilfe(Bildschirm(b), Hilfe(90)); }},
        {"abwicklung_hilfe_en", 262, 346, Englisch, [](TPaintBox& b) { cf::ZeichneAbwicklungHilfe(Bildschirm(b), Hilfe(90)); }},
        {"abwicklung_hilfe_minus90", 262, 346, Deutsch, [](TPaintBox& b) { cf::ZeichneAbwicklungHilfe(Bildschirm(b), Hilfe(-90)); }},
        {"ellipse_markierung_0", 377, 329, [] { Markierung(0); }, [](TPaintBox& b) { cf::EllipseGrafikZeichnen(Bildschirm(b), Ellipse()); }},
        {"ellipse_markierung_1", 377, 329, [] { Markierung(1); }, [](TPaintBox& b) { cf::EllipseGrafikZeichnen(Bildschirm(b), Ellipse()); }},
        {"ellipse_markierung_2", 377, 329, [] { Markierung(2); }, [](TPaintBox& b) { cf::EllipseGrafikZeichnen(Bildschirm(b), Ellipse()); }},
        {"ellipse_markierung_3", 377, 329, [] { Markierung(3); }, [](TPaintBox& b) { cf::EllipseGrafikZeichnen(Bildschirm(b), Ellipse()); }},
        {"ellipse_markierung_4", 377, 329, [] { Markierung(4); }, [](TPaintBox& b) { cf::EllipseGrafikZeichnen(Bildschirm(b), Ellipse()); }},
        {"ellipse_skizze_de", 377, 321, Deutsch, [](TPaintBox& b) { cf::EllipseKoordinatenSkizze(Bildschirm(b), Skizze()); }},
        {"ellipse_skizze_en", 377, 321, Englisch, [](TPaintBox& b) { cf::EllipseKoordinatenSkizze(Bildschirm(b), Skizze()); }},
        // Belt drive: each layout with every marking (L in English), and printed.
        {"riemen_1_markierung_0", 471, 361, Deutsch, Riemen(1, 0)},
        {"riemen_1_markierung_1", 471, 361, Deutsch, Riemen(1, 1)},
        {"riemen_1_markierung_2", 471, 361, Deutsch, Riemen(1, 2)},
        {"riemen_1_markierung_3", 471, 361, Englisch, Riemen(1, 3)},
        {"riemen_1_markierung_4", 471, 361, Deutsch, Riemen(1, 4)},
        {"riemen_1_druck", 1700, 1300, Deutsch, Riemen(1, 4, true)},
        {"riemen_2_markierung_0", 471, 361, Deutsch, Riemen(2, 0)},
        {"riemen_2_markierung_1", 471, 361, Deutsch, Riemen(2, 1)},
        {"riemen_2_markierung_2", 471, 361, Deutsch, Riemen(2, 2)},
        {"riemen_2_markierung_3", 471, 361, Englisch, Riemen(2, 3)},
        {"riemen_2_markierung_4", 471, 361, Deutsch, Riemen(2, 4)},
        {"riemen_2_druck", 1700, 1300, Deutsch, Riemen(2, 4, true)},
        {"riemen_3_markierung_0", 471, 361, Deutsch, Riemen(3, 0)},
        {"riemen_3_markierung_1", 471, 361, Deutsch, Riemen(3, 1)},
        {"riemen_3_markierung_2", 471, 361, Deutsch, Riemen(3, 2)},
        {"riemen_3_markierung_3", 471, 361, Englisch, Riemen(3, 3)},
        {"riemen_3_markierung_4", 471, 361, Deutsch, Riemen(3, 4)},
        {"riemen_3_druck", 1700, 1300, Deutsch, Riemen(3, 4, true)},
        // ---- end of the coordinate modules
        // ---- circle segment: the sketch with each marker, the small figures
        {"kreisabschnitt_markierung_0", 329, 356, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Bildschirm(b), 0); }},
        {"kreisabschnitt_markierung_1", 329, 356, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Bildschirm(b), 1); }},
        {"kreisabschnitt_markierung_2", 329, 356, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Bildschirm(b), 2); }},
        {"kreisabschnitt_markierung_3", 329, 356, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Bildschirm(b), 3); }},
        {"kreisabschnitt_markierung_4", 329, 356, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Bildschirm(b), 4); }},
        {"kreisabschnitt_markierung_5", 329, 356, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Bildschirm(b), 5); }},
        {"kreisabschnitt_druck", 1300, 1700, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisabschnitt(Druckseite(b), 0); }},
        {"kreisabschnitt_klein_abschnitt_real_aus", 440, 440, [] { Real(150, false); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::Abschnitt); }},
        {"kreisabschnitt_klein_abschnitt_real_150", 440, 440, [] { Real(150, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::Abschnitt); }},
        {"kreisabschnitt_klein_abschnitt_real_15", 440, 440, [] { Real(15, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::Abschnitt); }},
        {"kreisabschnitt_klein_ausschnitt_real_aus", 440, 440, [] { Real(150, false); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::Ausschnitt); }},
        {"kreisabschnitt_klein_ausschnitt_real_150", 440, 440, [] { Real(150, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::Ausschnitt); }},
        {"kreisabschnitt_klein_ausschnitt_real_1", 440, 440, [] { Real(1, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::Ausschnitt); }},
        {"kreisabschnitt_klein_ohne_abschnitt_real_aus", 440, 440, [] { Real(150, false); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::OhneAbschnitt); }},
        {"kreisabschnitt_klein_ohne_abschnitt_real_150", 440, 440, [] { Real(150, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::OhneAbschnitt); }},
        {"kreisabschnitt_klein_ohne_abschnitt_real_5", 440, 440, [] { Real(5, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::OhneAbschnitt); }},
        {"kreisabschnitt_klein_ohne_ausschnitt_real_aus", 440, 440, [] { Real(150, false); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::OhneAusschnitt); }},
        {"kreisabschnitt_klein_ohne_ausschnitt_real_150", 440, 440, [] { Real(150, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::OhneAusschnitt); }},
        {"kreisabschnitt_klein_ohne_ausschnitt_real_180", 440, 440, [] { Real(180, true); }, [](TPaintBox& b) { KleinZeichnen(b, cf::KreisabschnittKlein::OhneAusschnitt); }},
        // ---- page "Kreis": circle, annulus (outer, inner, area), rectangle and parallelogram markings
        {"kreis_de", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneKreis(Bildschirm(b), cf::G.Sprache); }},
        {"kreis_en", 329, 305, Englisch, [](TPaintBox& b) { cf::ZeichneKreis(Bildschirm(b), cf::G.Sprache); }},
        {"kreisring_0_de", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), false, false, cf::G.Sprache); }},
        {"kreisring_aussen_de", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), true, false, cf::G.Sprache); }},
        {"kreisring_innen_de", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), false, true, cf::G.Sprache); }},
        {"kreisring_flaeche_de", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), true, true, cf::G.Sprache); }},
        {"kreisring_0_en", 329, 305, Englisch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), false, false, cf::G.Sprache); }},
        {"kreisring_aussen_en", 329, 305, Englisch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), true, false, cf::G.Sprache); }},
        {"kreisring_innen_en", 329, 305, Englisch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), false, true, cf::G.Sprache); }},
        {"kreisring_flaeche_en", 329, 305, Englisch, [](TPaintBox& b) { cf::ZeichneKreisring(Bildschirm(b), true, true, cf::G.Sprache); }},
        {"rechteck_0", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRechteck(Bildschirm(b), 0); }},
        {"rechteck_1", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRechteck(Bildschirm(b), 1); }},
        {"rechteck_2", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRechteck(Bildschirm(b), 2); }},
        {"rechteck_3", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRechteck(Bildschirm(b), 3); }},
        {"rechteck_4", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRechteck(Bildschirm(b), 4); }},
        {"rechteck_5", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRechteck(Bildschirm(b), 5); }},
        {"raute_0", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 0); }},
        {"raute_1", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 1); }},
        {"raute_2", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 2); }},
        {"raute_3", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 3); }},
        {"raute_4", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 4); }},
        {"raute_5", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 5); }},
        {"raute_6", 329, 305, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Bildschirm(b), 6); }},
        {"kreisring_druck", 1300, 1700, Deutsch, [](TPaintBox& b) { cf::ZeichneKreisring(Druckseite(b), false, false, cf::G.Sprache); }},
        {"raute_druck", 1300, 1700, Deutsch, [](TPaintBox& b) { cf::ZeichneRaute(Druckseite(b), 0); }},
        // ---- steel profiles: the prompt alone and each family's sketch on PaintBoxKg
        {"traeger_aufforderung", 169, 161, Deutsch, Stahlprofil(-1)},
        {"traeger_00_i", 169, 161, Englisch, Stahlprofil(0)},
        {"traeger_01_ipe", 169, 161, Englisch, Stahlprofil(1)},
        {"traeger_02_ipb", 169, 161, Englisch, Stahlprofil(2)},
        {"traeger_03_ipbi", 169, 161, Englisch, Stahlprofil(3)},
        {"traeger_04_ipbv", 169, 161, Englisch, Stahlprofil(4)},
        {"traeger_05_tps", 169, 161, Englisch, Stahlprofil(5)},
        {"traeger_06_z", 169, 161, Englisch, Stahlprofil(6)},
        {"traeger_07_l_ungleich", 169, 161, Englisch, Stahlprofil(7)},
        {"traeger_08_l_gleich", 169, 161, Englisch, Stahlprofil(8)},
        {"traeger_09_ls", 169, 161, Englisch, Stahlprofil(9)},
        {"traeger_10_t", 169, 161, Englisch, Stahlprofil(10)},
        {"traeger_11_tb", 169, 161, Englisch, Stahlprofil(11)},
        {"traeger_12_c", 169, 161, Englisch, Stahlprofil(12)},
        // Bodies: every marker of each sketch, and its print.
        {"pyramide_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 0); }},
        {"pyramide_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 1); }},
        {"pyramide_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 2); }},
        {"pyramide_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 3); }},
        {"pyramide_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 4); }},
        {"pyramide_markierung_5", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 5); }},
        {"pyramide_markierung_6", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Bildschirm(b), 6); }},
        {"pyramide_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::ZeichnePyramide(Druckseite(b), 0); }},
        {"prisma_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Bildschirm(b), 0); }},
        {"prisma_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Bildschirm(b), 1); }},
        {"prisma_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Bildschirm(b), 2); }},
        {"prisma_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Bildschirm(b), 3); }},
        {"prisma_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Bildschirm(b), 4); }},
        {"prisma_markierung_5", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Bildschirm(b), 5); }},
        {"prisma_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::ZeichnePrisma(Druckseite(b), 0); }},
        {"zylinder_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneZylinder(Bildschirm(b), 0); }},
        {"zylinder_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneZylinder(Bildschirm(b), 1); }},
        {"zylinder_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneZylinder(Bildschirm(b), 2); }},
        {"zylinder_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneZylinder(Bildschirm(b), 3); }},
        {"zylinder_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneZylinder(Bildschirm(b), 4); }},
        {"zylinder_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::ZeichneZylinder(Druckseite(b), 0); }},
        {"hohlzylinder_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneHohlzylinder(Bildschirm(b), 0); }},
        {"hohlzylinder_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneHohlzylinder(Bildschirm(b), 1); }},
        {"hohlzylinder_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneHohlzylinder(Bildschirm(b), 2); }},
        {"hohlzylinder_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneHohlzylinder(Bildschirm(b), 3); }},
        {"hohlzylinder_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneHohlzylinder(Bildschirm(b), 4); }},
        {"hohlzylinder_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::ZeichneHohlzylinder(Druckseite(b), 0); }},
        {"kugel_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::KugelZeichnen(Bildschirm(b), 0); }},
        {"kugel_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::KugelZeichnen(Bildschirm(b), 1); }},
        {"kugel_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::KugelZeichnen(Bildschirm(b), 2); }},
        {"kugel_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::KugelZeichnen(Bildschirm(b), 3); }},
        {"kugel_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::KugelZeichnen(Druckseite(b), 0); }},
        {"kegel_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Bildschirm(b), 0); }},
        {"kegel_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Bildschirm(b), 1); }},
        {"kegel_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Bildschirm(b), 2); }},
        {"kegel_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Bildschirm(b), 3); }},
        {"kegel_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Bildschirm(b), 4); }},
        {"kegel_markierung_5", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Bildschirm(b), 5); }},
        {"kegel_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::KegelZeichnen(Druckseite(b), 0); }},
        // ---- trapeze: both variants with each marking, and on paper
        {"trapez_allgemein_00", 331, 250, Deutsch, Trapez(0, 0)},
        {"trapez_allgemein_01", 331, 250, Deutsch, Trapez(0, 1)},
        {"trapez_allgemein_02", 331, 250, Deutsch, Trapez(0, 2)},
        {"trapez_allgemein_03", 331, 250, Deutsch, Trapez(0, 3)},
        {"trapez_allgemein_04", 331, 250, Deutsch, Trapez(0, 4)},
        {"trapez_allgemein_05", 331, 250, Deutsch, Trapez(0, 5)},
        {"trapez_allgemein_06", 331, 250, Deutsch, Trapez(0, 6)},
        {"trapez_allgemein_07", 331, 250, Deutsch, Trapez(0, 7)},
        {"trapez_allgemein_08", 331, 250, Deutsch, Trapez(0, 8)},
        {"trapez_allgemein_09", 331, 250, Deutsch, Trapez(0, 9)},
        {"trapez_allgemein_10", 331, 250, Deutsch, Trapez(0, 10)},
        {"trapez_allgemein_11", 331, 250, Deutsch, Trapez(0, 11)},
        {"trapez_gleich_00", 331, 250, Deutsch, Trapez(1, 0)},
        {"trapez_gleich_01", 331, 250, Deutsch, Trapez(1, 1)},
        {"trapez_gleich_02", 331, 250, Deutsch, Trapez(1, 2)},
        {"trapez_gleich_03", 331, 250, Deutsch, Trapez(1, 3)},
        {"trapez_gleich_04", 331, 250, Deutsch, Trapez(1, 4)},
        {"trapez_gleich_05", 331, 250, Deutsch, Trapez(1, 5)},
        {"trapez_gleich_06", 331, 250, Deutsch, Trapez(1, 6)},
        {"trapez_gleich_07", 331, 250, Deutsch, Trapez(1, 7)},
        {"trapez_gleich_08", 331, 250, Deutsch, Trapez(1, 8)},
        {"trapez_gleich_09", 331, 250, Deutsch, Trapez(1, 9)},
        {"trapez_gleich_10", 331, 250, Deutsch, Trapez(1, 10)},
        {"trapez_gleich_11", 331, 250, Deutsch, Trapez(1, 11)},
        {"trapez_druck_allgemein_optionen", 1300, 1100, Deutsch, TrapezDruck(0, true)},
        {"trapez_druck_gleich_ohne", 1300, 1100, Deutsch, TrapezDruck(1, false)},
        {"kegelstumpf_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 0); }},
        {"kegelstumpf_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 1); }},
        {"kegelstumpf_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 2); }},
        {"kegelstumpf_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 3); }},
        {"kegelstumpf_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 4); }},
        {"kegelstumpf_markierung_5", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 5); }},
        {"kegelstumpf_markierung_6", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 6); }},
        {"kegelstumpf_markierung_7", 353, 273, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Bildschirm(b), 7); }},
        {"kegelstumpf_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::KegelstumpfZeichnen(Druckseite(b), 0); }},
        {"pyramidenstumpf_markierung_0", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 0); }},
        {"pyramidenstumpf_markierung_1", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 1); }},
        {"pyramidenstumpf_markierung_2", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 2); }},
        {"pyramidenstumpf_markierung_3", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 3); }},
        {"pyramidenstumpf_markierung_4", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 4); }},
        {"pyramidenstumpf_markierung_5", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 5); }},
        {"pyramidenstumpf_markierung_6", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 6); }},
        {"pyramidenstumpf_markierung_7", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 7); }},
        {"pyramidenstumpf_markierung_8", 353, 273, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Bildschirm(b), 8); }},
        {"pyramidenstumpf_druck", 1700, 2000, Deutsch, [](TPaintBox& b) { cf::PyramidenstumpfZeichnen(Druckseite(b), 0); }},
        // ---- triangles (sketch layouts and markers, true shapes, prisms, the print form's circumcircle)
        {"dreieck_recht_1_leer", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(1, 0)); }},
        {"dreieck_recht_1_a", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(1, 1)); }},
        {"dreieck_recht_1_b", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(1, 2)); }},
        {"dreieck_recht_1_c_gon", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(1, 3, false, false)); }},
        {"dreieck_recht_1_hoehe", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(1, 4, true)); }},
        {"dreieck_recht_2_leer", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(2, 0)); }},
        {"dreieck_recht_2_b", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(2, 2)); }},
        {"dreieck_recht_2_c_hoehe", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(2, 3, true)); }},
        {"dreieck_recht_3_beta", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(3, 5)); }},
        {"dreieck_recht_3_c_hoehe", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), Skizze3(3, 3, true)); }},
        {"dreieck_recht_form_alpha", 455, 205, Deutsch, [](TPaintBox& b) { auto e = Skizze3(1, 4, true); e.box = cf::SkizzenBox::Formular; e.formSichtbar = true; cf::ZeichneRechtwinkligesDreieck(Bildschirm(b), e); }},
        {"dreieck_recht_druck", 1300, 1300, Deutsch, [](TPaintBox& b) { auto e = Skizze3(2, 0, true); e.formSichtbar = true; cf::ZeichneRechtwinkligesDreieck(Druckseite(b), e); }},
        {"dreieck_bel_leer", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 0)); }},
        {"dreieck_bel_a", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 1)); }},
        {"dreieck_bel_b", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 2)); }},
        {"dreieck_bel_c", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 3)); }},
        {"dreieck_bel_gamma", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 6)); }},
        {"dreieck_bel_hoehe_7", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 7)); }},
        {"dreieck_bel_hoehe_8", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 8)); }},
        {"dreieck_bel_hoehe_9", 361, 273, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Bildschirm(b), Skizze3(1, 9)); }},
        {"dreieck_bel_druck_b_als_0", 1300, 1300, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Druckseite(b), Skizze3(1, 2)); }},
        {"dreieck_bel_druck_hoehe_8", 1300, 1300, Deutsch, [](TPaintBox& b) { cf::ZeichneBeliebigesDreieck(Druckseite(b), Skizze3(1, 8)); }},
        {"dreieck_real_345_1", 361, 273, Deutsch, [](TPaintBox& b) { cf::DreieckZeichnen(Bildschirm(b), *cf::RechtwDreieckLage(1, 3, 4, 5, 2.4, 36.87, 53.13)); }},
        {"dreieck_real_345_2", 361, 273, Deutsch, [](TPaintBox& b) { cf::DreieckZeichnen(Bildschirm(b), *cf::RechtwDreieckLage(2, 3, 4, 5, 2.4, 36.87, 53.13)); }},
        {"dreieck_real_breit_1000", 361, 273, Deutsch, [](TPaintBox& b) { cf::DreieckZeichnen(Bildschirm(b), *cf::RechtwDreieckLage(3, 500, 1000, 1118.034, 447.2136, 26.565, 63.435)); }},
        {"dreieck_real_stumpf", 361, 273, Deutsch, [](TPaintBox& b) { cf::DreieckZeichnen(Bildschirm(b), Stumpf()); }},
        {"dreieck_umkreis_345_1", 361, 273, Deutsch, [](TPaintBox& b) { cf::UmkreisZeichnen(Bildschirm(b), *cf::RechtwDreieckLage(1, 3, 4, 5, 2.4, 36.87, 53.13), 6); }},
        {"dreieck_umkreis_345_2", 361, 273, Deutsch, [](TPaintBox& b) { cf::UmkreisZeichnen(Bildschirm(b), *cf::RechtwDreieckLage(2, 3, 4, 5, 2.4, 36.87, 53.13), 6); }},
        {"dreieck_umkreis_stumpf", 361, 273, Deutsch, [](TPaintBox& b) { cf::UmkreisZeichnen(Bildschirm(b), Stumpf(), *cf::DreieckFlaecheHeron(7, 5, 3)); }},
        {"dreieck_umkreis_flach", 361, 273, Deutsch, [](TPaintBox& b) { cf::UmkreisZeichnen(Bildschirm(b), Flach(), *cf::DreieckFlaecheHeron(10, 5.001, 5.001)); }},
        {"dreieck_innkreis_345_3", 361, 273, Deutsch, [](TPaintBox& b) { cf::InnkreisZeichnen(Bildschirm(b), *cf::RechtwDreieckLage(3, 3, 4, 5, 2.4, 36.87, 53.13)); }},
        {"dreieck_innkreis_stumpf", 361, 273, Deutsch, [](TPaintBox& b) { cf::InnkreisZeichnen(Bildschirm(b), Stumpf()); }},
        {"dreieck_prisma_1", 533, 483, Deutsch, [](TPaintBox& b) { cf::DPrismaZeichnen(Bildschirm(b), 1, 250, 110); }},
        {"dreieck_prisma_2", 533, 483, Deutsch, [](TPaintBox& b) { cf::DPrismaZeichnen(Bildschirm(b), 2, 250, 110); }},
        {"dreieck_prisma_3", 533, 483, Deutsch, [](TPaintBox& b) { cf::DPrismaZeichnen(Bildschirm(b), 3, 250, 110); }},
        {"dreieck_prisma_beliebig", 533, 483, Deutsch, [](TPaintBox& b) { cf::DPrismaBeschriften(Bildschirm(b), 250, 110); }},
        {"dreieck_prisma_druck", 1300, 1300, Deutsch, [](TPaintBox& b) { cf::DPrismaZeichnen(Druckseite(b), 1, 250, 110); }},
        {"dreieck_form_umkreis", 337, 281, Deutsch, [](TPaintBox& b) { cf::ZeichneUmkreisSkizze(Bildschirm(b)); }},
        // ---- circles and lines: each marking, both settings and sizes, the X/Y view's axes, the print
        {"kreis_gerade_leer", 358, 220, Deutsch, KreisGerade({true, 0, 0, 0, false})},
        {"kreis_gerade_d1_rot", 358, 220, Deutsch, KreisGerade({true, 40, 20, 1, false})},
        {"kreis_gerade_d2_rot_en", 358, 220, Englisch, KreisGerade({true, 40, 20, 2, false})},
        {"kreis_gerade_l_rot", 358, 220, Deutsch, KreisGerade({true, 20, 40, 3, false})},
        {"kreis_gerade_l_rot_en_unten", 358, 220, Englisch, KreisGerade({false, 20, 40, 3, false})},
        {"kreis_gerade_achsen", 358, 220, Deutsch, KreisGerade({false, 40, 20, 0, false}, true)},
        {"kreis_gerade_druck_punkte", 1100, 1000, Englisch, [](TPaintBox& b) { cf::KreisGeradeZeichnen(Druckseite(b), {true, 40, 20, 0, true}, cf::G.Sprache); }},
        {"kreis_gerade_druck_ohne_punkte", 1100, 1000, Deutsch, [](TPaintBox& b) { cf::KreisGeradeZeichnen(Druckseite(b), {false, 20, 40, 0, false}, cf::G.Sprache); }},
        {"bvieleck_eingabe_leer_de", 377, 322, [] { Vieleck("DE", 0, false); }, [](TPaintBox& b) { cf::BVieleckEingabeZeichnen(Bildschirm(b), cf::G); }},
        {"bvieleck_eingabe_leer_en", 377, 322, [] { Vieleck("EN", 0, false); }, [](TPaintBox& b) { cf::BVieleckEingabeZeichnen(Bildschirm(b), cf::G); }},
        {"bvieleck_eingabe_ein_punkt_de", 377, 322, [] { Vieleck("DE", 1, false); }, [](TPaintBox& b) { cf::BVieleckEingabeZeichnen(Bildschirm(b), cf::G); }},
        {"bvieleck_eingabe_ein_punkt_en", 377, 322, [] { Vieleck("EN", 1, false); }, [](TPaintBox& b) { cf::BVieleckEingabeZeichnen(Bildschirm(b), cf::G); }},
        {"bvieleck_eingabe_offen", 377, 322, [] { Vieleck("DE", 4, false); }, [](TPaintBox& b) { cf::BVieleckEingabeZeichnen(Bildschirm(b), cf::G); }},
        {"bvieleck_eingabe_geschlossen", 377, 322, [] { Vieleck("DE", 6, true); }, [](TPaintBox& b) { cf::BVieleckEingabeZeichnen(Bildschirm(b), cf::G); }},
        {"bvieleck_hintergrund", 401, 345, Deutsch, [](TPaintBox& b) { cf::BVieleckBeschriften(Bildschirm(b)); }},
        {"bvieleck_gross_hinweis_de", 473, 441, [] { Vieleck("DE", 1, false); }, [](TPaintBox& b) { cf::BVieleckGrossZeichnen(Bildschirm(b), cf::G, 0); }},
        {"bvieleck_gross_hinweis_en", 473, 441, [] { Vieleck("EN", 1, false); }, [](TPaintBox& b) { cf::BVieleckGrossZeichnen(Bildschirm(b), cf::G, 0); }},
        {"bvieleck_gross_linie_3", 473, 441, [] { Vieleck("DE", 6, true); }, [](TPaintBox& b) { cf::BVieleckGrossZeichnen(Bildschirm(b), cf::G, 3); }},
        {"bvieleck_vorschau_zwei_linien_de", 393, 330, [] { Vieleck("DE", 1, false); }, VieleckVorschau},
        {"bvieleck_vorschau_zwei_linien_en", 393, 330, [] { Vieleck("EN", 1, false); }, VieleckVorschau},
        {"bvieleck_vorschau_geschlossen_de", 393, 330, [] { Vieleck("DE", 6, true); }, VieleckVorschau},
        {"bvieleck_vorschau_geschlossen_en", 393, 330, [] { Vieleck("EN", 6, true); }, VieleckVorschau},
        {"bvieleck_vorschau_linie", 393, 330, [] { Vieleck("DE", 4, false); }, VieleckVorschau},
        {"bvieleck_winkel_135", 153, 161, Deutsch, [](TPaintBox& b) { cf::BVieleckPlusZeichnen(Bildschirm(b), 135); }},
        {"bvieleck_winkel_minus_30", 473, 345, Deutsch, [](TPaintBox& b) { cf::BVieleckPlusZeichnen(Bildschirm(b), -30); }},
        {"bvieleck_druck", 1300, 1300, [] { Vieleck("DE", 6, true); }, [](TPaintBox& b) { cf::BVieleckDruckZeichnen(Druckseite(b), cf::G, false, 3); }},
    };
    // Returned by reference so that the table and its function objects are not copied; the static
    // storage keeps it valid until the program ends.
    return bilder;
}

}  // namespace

// Reads the options, makes the output directory, then renders each selected row in turn and saves
// it. A picture that cannot be saved is counted and the run goes on, so one failure does not hide
// the others. The event loop is never started; painting is triggered directly.
int main(int argc, char** argv)
{
    // Must stand before the QApplication, which picks its platform plugin when it is constructed.
    // With offscreen the program runs without a display. A value already set by the user is kept;
    // an empty one counts as not set.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Has to exist before the first TPaintBox and before fonts are used, and it must outlive the
    // boxes, which are local to the loop.
    QApplication app(argc, argv);
    // Fixes the separator so that numbers in the figures look the same whatever the machine's
    // locale is. It is set once for the whole run, outside the loop.
    cf::SetzeSystemDezimalTrenner('.');

    // The default is a relative path, so the pictures land below the current working directory
    // unless --out is given.
    QString ausgabe = QStringLiteral("gallery");
    QStringList filter;
    // Taken from the application and not from argv, as Qt removes the options it handles itself,
    // such as -platform; otherwise these would end up as name parts. mid(1) drops the program
    // name.
    const QStringList args = app.arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        // The test for a following argument keeps ++i inside the list. A final --out without a
        // directory falls through to the else branch and is treated as a name part. If the option
        // is given more than once, the last directory counts.
        if (args[i] == QLatin1String("--out") && i + 1 < args.size())
            ausgabe = args[++i];
        else
            filter << args[i];
    }
    // Creates missing parent directories too and also succeeds when the directory is already
    // there, so the program can be run repeatedly into the same place.
    if (!QDir().mkpath(ausgabe)) {
        std::fprintf(stderr, "cannot create %s\n", qPrintable(ausgabe));
        return 1;
    }

    // Two counters are needed to tell three outcomes apart at the end: pictures written, pictures
    // that failed, and no row selected at all.
    int geschrieben = 0, fehler = 0;
    for (const GalerieBild& b : Bilder()) {
        const QString name = QString::fromLatin1(b.datei);
        // Without name parts every row is selected. With them the row starts as not selected, and
        // a single match is enough, so several parts widen the choice and do not narrow it.
        bool gewaehlt = filter.isEmpty();
        // A part may match anywhere in the name, with case respected. For example, kugel selects
        // the five sphere rows, but kreis_ also finds lochkreis_6_0 and dreieck_umkreis_stumpf
        // besides kreis_de.
        for (const QString& f : filter)
            gewaehlt = gewaehlt || name.contains(f);
        // Skipped rows leave before their setup runs, so a filtered run costs little and touches
        // neither counter.
        if (!gewaehlt)
            continue;
        // Every picture starts from the state of program start at 96 dpi.
        cf::ResetGemeinsam();
        // Follows the reset, which would otherwise be free to replace it, and precedes
        // vorbereiten, so a row could still choose another scale. 1.0 belongs to the 96 dpi set on
        // the box below.
        cf::G.DpiFaktor = 1.0;
        cf::G.SchriftKorrektur = 0;
        // The order reset, setup, paint is essential: settings made before the reset would be
        // lost, and a setup after painting would come too late for the figure.
        b.vorbereiten();
        // A new box for each row, so size, resolution and canvas settings do not carry over, in
        // particular the 300 dpi from a print row.
        TPaintBox box;
        box.SetPixelProZoll(96);
        box.resize(b.breite, b.hoehe);
        // Captures by reference, which holds because the box lives until the end of this pass and
        // the row until the end of the program. The handler has to be in place before Neuzeichnen
        // is called.
        box.OnPaint = [&box, &b] { b.zeichnen(box); };
        // The box is never shown and no event loop runs, so this explicit call is what produces
        // the picture; it has to come before Bild() is read.
        box.Neuzeichnen();
        // The name gets its suffix here, which is why datei must not contain one. An existing file
        // of that name from an earlier run is replaced.
        const QString pfad = QDir(ausgabe).filePath(name + QStringLiteral(".png"));
        if (box.Bild().save(pfad)) {
            // Paths of written pictures go to standard output and messages to standard error, so
            // the output can be used as a plain list of files.
            std::printf("%s\n", qPrintable(pfad));
            ++geschrieben;
        } else {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(pfad));
            // No early return: the remaining rows are still tried, and the failure shows up in the
            // exit code.
            ++fehler;
        }
    }
    // Both counters at zero mean that no row was selected, for instance after a mistyped name
    // part. If saving failed, fehler is above zero and this message would mislead, so it is left
    // out.
    if (geschrieben == 0 && fehler == 0)
        std::fprintf(stderr, "no picture matches\n");
    // Success needs at least one picture and no failure. Ten written and one failed gives 1, and
    // so does a filter without a match, so a calling script notices both.
    return fehler == 0 && geschrieben > 0 ? 0 : 1;
}
