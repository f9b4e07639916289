/*
 * Serves the circle segment twice: it prints the page with the segment's five values, and it runs
 * a page of the print form that shows the areas of segment and sector. KreisabschnittSeiteAufbauen
 * creates the widgets and must run before KreisabschnittSeiteFuellen, which writes through the
 * stored pointers. Filling takes its input from the shared state in cf::G, not from the data
 * gathered for printing.
 */
#include "printing/druck_kreisabschnitt.h"

#include "drawing/kreisabschnitt_figur.h"
#include "platform/drucker.h"
#include "printing/druck.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "modules/kreisabschnitt.h"
#include "platform/paintbox.h"
#include "widgets/numedit.h"

#include <QLabel>
#include <QStackedWidget>

#include <utility>

namespace cf {

// The two empty pairs stand where other modules give the caption and explanation of their option;
// this print takes none.
const DruckModul DruckKreisabschnitt = {{"Kreisabschnitt", "Segment of a circle"}, {}, {},
                                        &TForm2::KreisabschnittDrucken};

DruckAusgang KreisabschnittDrucken(const KreisabschnittDruck& e)
{
    PrintSession s;
    if (!s.Ok())
        return Fehlgeschlagen();
    // The print shows the segment's dimensions, none of them marked.
    ZeichneKreisabschnitt(DruckFlaeche(s), 0);
    const bool en = Englisch();
    BoxZeilenDrucken(s.canvas(), {StandardZeile(25, e.Label20, en ? 143 : 144, e.NumEditKA_Radius.Text),
                                  StandardZeile(40, e.Label19, 140, e.NumEditKR_Alpha.Text),
                                  StandardZeile(55, e.Label18, 139, e.NumEditKR_Sehne.Text),
                                  StandardZeile(70, e.Label17, en ? 135 : 140, e.NumEditKR_Bogen.Text),
                                  StandardZeile(85, e.Label16, en ? 143 : 144, e.NumEditKR_Hoehe.Text)});
    // No step in between reports a failure, so the result depends on ending the job alone.
    return Abschliessen(s, true);
}

}  // namespace cf

cf::DruckAusgang TForm2::KreisabschnittDrucken()
{
    return cf::KreisabschnittDrucken(Daten(cf::DruckAnlass::Drucken, 0).kreisabschnitt);
}

// ---- The print form's page "kreisabschnit" -----------------------------------------------

namespace {

const cf::TextPaar kSeitenTitel{"Fläche Kreisabschnitt und Kreisausschnitt",
                                "Area of circular segment and circular sector"};
const cf::TextPaar kLabelAbschnitt{"Fläche des Kreisabschnitts", "Area of the circular segment"};
const cf::TextPaar kLabelAusschnitt{"Fläche des Kreisausschnitts", "Area of the circular sector"};

// The captions of the two fields, by the names of their labels.
const std::pair<const char*, const cf::TextPaar*> kLabels[] = {{"Label20", &kLabelAbschnitt},
                                                               {"Label1", &kLabelAusschnitt}};

// The page becomes the parent and deletes the label. No pointer is kept, so the object name is the
// only way back to it. The label ends 4 pixels above its field: with oben at 89 it runs from 67 to
// 85.
QLabel* Beschriftung(QWidget* seite, const char* name, int oben)
{
    auto* l = new QLabel(seite);
    l->setObjectName(QString::fromLatin1(name));
    l->setStyleSheet(QStringLiteral("color: #800000;"));  // maroon
    l->setGeometry(262, oben - 22, 205, 18);
    return l;
}

// Read-only keeps the user from typing; the filling routine still sets text and value.
TNumEdit* Flaechenfeld(QWidget* seite, const char* name, int oben)
{
    auto* f = new TNumEdit(seite);
    f->setObjectName(QString::fromLatin1(name));
    f->setGeometry(262, oben, 205, 24);
    f->setReadOnly(true);
    f->SetMaxLaenge(23);
    return f;
}

}  // namespace

void TForm2::KreisabschnittSeiteAufbauen()
{
    // Page 1 of the notebook has to exist already. A second call would lay another set of widgets
    // over the first and redirect the pointers to it.
    QWidget* seite = Notebookform2->widget(1);
    PaintBoxDoppel = new TPaintBox(seite);
    PaintBoxDoppel->setObjectName(QStringLiteral("PaintBoxDoppel"));
    PaintBoxDoppel->setGeometry(8, 8, 241, 321);
    PaintBoxDoppel->OnPaint = [this] { Zeichne_doppeltKAbschnitt(); };
    Beschriftung(seite, kLabels[0].first, 89);
    Beschriftung(seite, kLabels[1].first, 249);
    NumEditKabschnitt = Flaechenfeld(seite, "NumEditKabschnitt", 89);
    NumEditKreisausschnitt = Flaechenfeld(seite, "NumEditKreisausschnitt", 249);
}

void TForm2::KreisabschnittSeiteFuellen(int kommastellen)
{
    // Emptied first, so areas from an earlier segment do not remain when nothing new is computed
    // below.
    for (TNumEdit* f : {NumEditKabschnitt, NumEditKreisausschnitt}) {
        f->SetKommastellen(kommastellen);
        f->setText(QString());
    }
    QWidget* seite = Notebookform2->widget(1);
    // Captions are set at each filling, not when the page is built, so they can follow a change of
    // language. A label that is not found is skipped.
    for (const auto& [name, text] : kLabels)
        if (auto* l = seite->findChild<QLabel*>(QString::fromLatin1(name)))
            l->setText(QString::fromUtf8(text->Text()));
    // The title belongs to the page on view, so filling this one in the background leaves it
    // alone.
    if (Notebookform2->currentWidget() == seite)
        setWindowTitle(QString::fromUtf8(kSeitenTitel.Text()));
    // Only a computed segment has areas; the sketch stands all the same.
    if (cf::G.ModulBerechnet == 1) {
        const cf::KreisabschnittFlaechen f = cf::KreisabschnittFlaechenBerechnen(
            {cf::G.KreisabschnittRadius, cf::G.AlphaWinkel, cf::G.KreisabschnittSehne, cf::G.KreisabschnittBogen,
             cf::G.Hoehe});
        // Without f.kreis both fields stay empty rather than showing a number that is no area.
        if (f.kreis) {
            NumEditKabschnitt->SetWert(f.abschnitt);
            NumEditKreisausschnitt->SetWert(f.ausschnitt);
        }
    }
    PaintBoxDoppel->Neuzeichnen();
}

void TForm2::Zeichne_doppeltKAbschnitt()
{
    cf::ZeichneDoppelKreisabschnitt(cf::ZeichenZiel(*PaintBoxDoppel, "Arial", cf::FigurSchrift(12)));
}
