// Window layout: the screen scale, the notebook's place in the client area,
// the start page inside its frame, and the notebook's height per page.
//
// The old window measured width and height as its outer size; a Linux window
// manager owns the frame, so every formula here uses the client area below
// the menu bar (the central widget).

#include "app/fenster/spezial.h"

#include "app/fenster/dienste.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "widgets/notebook.h"

#include <QLabel>
#include <QToolBar>

#include <algorithm>

#include <cmath>

namespace {

double g_angewandterFaktor = 0;

// The notebook's working height: 542 at 96 pixels per inch. Kept unscaled,
// as the old code did, it would cut off the lower fields and the run-time
// buttons of every page on denser screens, so it scales like the pages.
int Hoehe542() { return cf::Skaliert(542, cf::G.DpiFaktor > 0 ? cf::G.DpiFaktor : 1.0); }

// The notebook's top: below the tool bar, or lower on a tall window.
void NotebookObenSetzen(TForm1* f)
{
    const int hoehe = f->Zentrum()->height();
    const int h = f->NotebookHaupt->height();
    const double a = 4 * cf::G.DpiFaktor + f->ToolBar1->height();
    const int b = cf::Trunc((hoehe - (a + h)) / 2.0);
    f->NotebookHaupt->move(f->NotebookHaupt->x(), a >= b ? cf::Trunc(a) : cf::Trunc((hoehe - h) / 2.5));
}

void ToolBarAnordnen(TForm1* f)
{
    QToolBar* t = f->ToolBar1;
    t->setGeometry(0, 0, f->Zentrum()->width(), t->sizeHint().height());
}

// The panel around the two notices: as designed, or taller when the last
// notice's text comes out taller at this density or in this language, so
// that the text keeps a margin above the panel's lower border. The notices
// are single lines at every density; the label grows to its font's line.
int NotizenRahmenHoehe(TForm1* f, QWidget* box2, int box2Oben, int rand)
{
    const int design = cf::Skaliert(65, cf::G.DpiFaktor > 0 ? cf::G.DpiFaktor : 1.0);
    auto* notiz = qobject_cast<QLabel*>(f->Widget(QStringLiteral("Kommentare")));
    if (!notiz)
        return std::max(design, box2->height());
    const int zeile = notiz->fontMetrics().height();
    if (notiz->height() < zeile)
        notiz->resize(notiz->width(), zeile);
    return std::max(design, notiz->y() + notiz->height() + rand - box2Oben);
}

void StartseiteAnordnen(TForm1* f)
{
    const double d = cf::G.DpiFaktor;
    QWidget* bevel30 = f->Widget(QStringLiteral("Bevel30"));
    if (!bevel30)
        return;
    const int nbHoehe = f->NotebookHaupt->height();
    bevel30->move(bevel30->x(), f->NotebookHaupt->y() + cf::Trunc((nbHoehe - bevel30->height()) / 2.0));
    const int oben = bevel30->y();
    const int links = bevel30->x();
    auto t = [d](int n) { return cf::Trunc(d * n); };
    auto mitte = [&](QWidget* w) { return links + cf::Trunc((bevel30->width() - w->width()) / 2.0); };

    if (QWidget* w = f->Widget(QStringLiteral("Bevelbox4")))
        w->setGeometry(links + t(5), oben + t(5), bevel30->width() - t(10), bevel30->height() - t(10));
    QWidget* leer1 = f->Widget(QStringLiteral("LabelLeer1"));
    if (leer1)
        leer1->move(mitte(leer1), oben + t(15));
    if (QWidget* leer2 = f->Widget(QStringLiteral("LabelLeer2")); leer2 && leer1)
        leer2->move(leer1->x() - t(1), leer1->y() - t(2));
    if (QWidget* w = f->Widget(QStringLiteral("Image1")))
        w->move(links + t(59), oben + t(93));
    if (QWidget* w = f->Widget(QStringLiteral("LabelRechte")))
        w->move(links + t(190), oben + t(92));
    if (QWidget* w = f->Widget(QStringLiteral("Rechte")))
        w->move(links + t(69), oben + t(169));
    if (QWidget* w = f->Widget(QStringLiteral("Kommentare")))
        w->move(links + t(69), oben + t(201));
    QWidget* box1 = f->Widget(QStringLiteral("Bevelbox1"));
    QWidget* box2 = f->Widget(QStringLiteral("Bevelbox2"));
    if (box1)
        box1->move(mitte(box1), oben + t(89));
    if (box1 && box2)
        box2->setGeometry(box1->x(), oben + t(153), box1->width(), NotizenRahmenHoehe(f, box2, oben + t(153), t(6)));
    if (QWidget* w = f->Widget(QStringLiteral("Labell_version1")))
        w->move(mitte(w), oben + t(300));
    if (QWidget* info = f->Widget(QStringLiteral("RichEdi_Info")); info && box1 && box2)
        info->setGeometry(box1->x() + t(1), box2->y() + box2->height() + t(1), box1->width() - t(2),
                          (box1->height() - box2->height()) - (box2->y() - box1->y()) - t(2));
}

}  // namespace

void TForm1::FormResize()
{
    if (!m_bereit)
        return;
    ToolBarAnordnen(this);
    // 1.-3. Font correction off, notebook height for its page, screen scale.
    cf::G.SchriftKorrektur = 0;
    NotebookHauptPageChanged(this);
    BildschirmMassstabSetzen();
    if (cf::G.DpiFaktor != g_angewandterFaktor) {
        g_angewandterFaktor = cf::G.DpiFaktor;
        KomponentenSkalieren();
    }
    // 4. Smaller fonts on denser screens.
    const int p = PixelProZoll();
    if (p > 96) {
        cf::G.SchriftKorrektur = cf::SchriftKorrekturFuer(p);
        QFont schrift = font();
        schrift.setPointSize(cf::KorrigierteSchrift(10, cf::G.SchriftKorrektur));
        setFont(schrift);
    }
    // 5. Centre the notebook across.
    const int breite = m_zentrum->width();
    const int links = cf::Trunc((breite - NotebookHaupt->width()) / 2.0);
    if (links >= 0) {
        NotebookHaupt->move(links, NotebookHaupt->y());
        if (QWidget* bevel30 = Widget(QStringLiteral("Bevel30")))
            bevel30->move(cf::Trunc((breite - bevel30->width()) / 2.0), bevel30->y());
    } else {
        NotebookHaupt->move(0, NotebookHaupt->y());
    }
    // 6. Top of the notebook.
    NotebookObenSetzen(this);
    // 7. The start page inside Bevel30; its diagnostics line shows the size.
    StartseiteAnordnen(this);
    cf::StartseiteTexteSetzen();
}

void TForm1::NotebookHauptPageChanged(QObject*)
{
    if (NotebookHaupt->ActivePage() == QLatin1String("POS1")) {
        const int h = m_zentrum->height() - ToolBar1->height();
        NotebookHaupt->resize(NotebookHaupt->width(), std::max(Hoehe542(), h));
        cf::ViewerZeigen();
    } else {
        NotebookHaupt->resize(NotebookHaupt->width(), Hoehe542());
    }
}

namespace cf {

void NotebookHauptOben()
{
    TForm1* f = Form1;
    f->NotebookHaupt->resize(f->NotebookHaupt->width(), Hoehe542());
    NotebookObenSetzen(f);
}

}  // namespace cf
