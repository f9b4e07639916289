/*
 * Prints the bolt circle page and sets up its print form. DruckLochkreis joins the two: it carries
 * the texts, the print method, the function that adapts the dialog and the one that counts the
 * list lines. Printing draws the figure, then the boxed rows, then the list if it was asked for,
 * and Abschliessen turns the result into the outcome.
 */
#include "printing/druck_lochkreis.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "platform/drucker.h"
#include "printing/druck.h"

#include <QCheckBox>

namespace cf {

namespace {

constexpr TextPaar kWinkelChi = {"Winkel Chi", "Chi angle"};
constexpr TextPaar kAnzahlLoecher = {"Anzahl der Löcher", "Number of holes"};
constexpr TextPaar kOhneListe = {
    "Wenn Sie auch den Text zum Lochkreis ausdrucken wollen, müssen Sie nach einer Berechnung Werte im Textfeld "
    "stehen haben ( Button &Text anzeigen ).",
    "To print the text of the bolt circle as well, calculate first and show the text with the button Show "
    "text."};

// Without a list the text option is hidden and the hint says how to get one.
void LochkreisDialog(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    // A single line does not count as a list: with 0 or 1 lines the option disappears, from 2 on
    // the dialog state is left as it came.
    if (e.memoZeilen < 2) {
        z.optionSichtbar = false;
        z.hinweis = kOhneListe.Text();
    }
}

// Counts the same list that the print routine hands to Druck_Memofelder.
size_t Memo_GLZeilen(const DruckDaten& d) { return d.lochkreis.Memo_GL.size(); }

}  // namespace

const DruckModul DruckLochkreis = {
    {"Lochkreis", "Regular bolt circle calculation"},
    {"Mit Text Ausdrucken", "Print with text"},
    {"Wenn Sie zur Grafik auch den Text Lochkreis ausdrucken wollen, müssen Sie diese Option einschalten.",
     "If you want the text of the bolt circle printed with the graphic, you must turn on this option."},
    &TForm2::LochkreisDrucken,
    LochkreisDialog,
    Memo_GLZeilen,
};

DruckAusgang LochkreisDrucken(const LochkreisDruck& e, bool mitText)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    ZeichneLochkreis(DruckFlaeche(s), e.figur);
    const bool en = Englisch();
    BoxZeilenDrucken(s.canvas(),
                     {StandardZeile(35, e.Label15, en ? 141 : 138, e.Num_GL_D.Text),
                      StandardZeile(50, e.Label_GL_Alpha, 140, e.Num_GL_Alpha.Text),
                      LinkeHaelfte(65, kWinkelChi.Text(), 120, e.Num_GL_Chi.Text),
                      RechteHaelfte(65, kAnzahlLoecher.Text(), en ? 158 : 157, e.Num_GL_Anzahl.Text)});
    // The list is attempted only with the option on; if it fails, the job is cancelled with the
    // figure and boxes already drawn.
    const bool gut = !mitText || Druck_Memofelder(s, e.Memo_GL, kMemoGroesse);
    return Abschliessen(s, gut);
}

}  // namespace cf

using namespace cf;

DruckAusgang TForm2::LochkreisDrucken()
{
    // Qualified with cf::, as the plain name would find this method itself, which takes no
    // arguments.
    return cf::LochkreisDrucken(Daten(DruckAnlass::Drucken, 0).lochkreis, CheckBoxDrucker1->isChecked());
}
