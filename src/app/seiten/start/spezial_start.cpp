// The start page on the main window (ModulNr 50): its panels painted on the
// client area, its texts in label widgets of the window, the menu state while
// it shows, and the picture whose double click toggles the screen
// diagnostics in the version line.

#include "app/fenster/spezial_handler.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "drawing/startseite.h"
#include "platform/canvas_ziele.h"

#include <QAction>
#include <QEvent>
#include <QLabel>

namespace cf {

namespace {

StartseiteEingaben Eingaben(TForm1* f)
{
    StartseiteEingaben e;
    auto rechteck = [f](const char* name, QRect& ziel) {
        if (QWidget* w = f->Widget(QString::fromLatin1(name)))
            ziel = w->geometry();
    };
    auto punkt = [f](const char* name, QPoint& ziel) {
        if (QWidget* w = f->Widget(QString::fromLatin1(name)))
            ziel = w->pos();
    };
    rechteck("Bevelbox4", e.Bevelbox4);
    rechteck("Bevelbox1", e.Bevelbox1);
    rechteck("LabelLeer1", e.LabelLeer1);
    rechteck("LabelLeer2", e.LabelLeer2);
    rechteck("Labell_version1", e.Labell_version1);
    punkt("LabelRechte", e.Hinweis);
    punkt("Rechte", e.Rechte);
    punkt("Kommentare", e.Kommentare);
    e.pixelProZoll = f->PixelProZoll();
    e.fensterBreite = f->width();
    e.fensterHoehe = f->height();
    // The window's labels carry the texts; the painter fills the panels.
    e.texteMalen = false;
    return e;
}

void Text(TForm1* f, const char* name, const QString& text)
{
    if (auto* l = f->Komp<QLabel>(QString::fromLatin1(name)); l && l->text() != text)
        l->setText(text);
}

// The picture's double click: a label takes no double click of its own.
class DoppelklickFilter : public QObject {
public:
    DoppelklickFilter(TForm1* f, QObject* eltern) : QObject(eltern), m_f(f) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::MouseButtonDblClick) {
            m_f->Image1DblClick(o);
            return true;
        }
        return false;
    }

private:
    TForm1* m_f;
};

}  // namespace

void StartseiteTexteSetzen()
{
    TForm1* f = Form1;
    if (!f)
        return;
    const StartseiteTexte t = StartseiteTexteFuer(Eingaben(f));
    Text(f, "LabelLeer1", t.name);
    Text(f, "LabelLeer2", t.name);
    Text(f, "Labell_version1", t.version);
    Text(f, "LabelRechte", t.hinweis);
    Text(f, "Rechte", t.rechte);
    Text(f, "Kommentare", t.kommentare);
}

void StartseiteBetreten()
{
    TForm1* f = Form1;
    if (!f || G.ModulNr != ModulStartseite)
        return;
    // Nothing to copy or paste here, and no module options.
    f->Kopieren1->setEnabled(false);
    f->Einfgen1->setEnabled(false);
    f->Option1->setVisible(false);
    StartseiteTexteSetzen();
    f->Zentrum()->update();
}

void StartseiteMalen()
{
    TForm1* f = Form1;
    if (!f || !f->FormCanvas() || G.ModulNr != ModulStartseite)
        return;
    DruckZiel ziel(*f->FormCanvas(), f->PixelProZoll());
    Canvas canvas(ziel);
    ZeichneStartseite(canvas, Eingaben(f));
}

void StartseiteVerbinden(TForm1* f)
{
    if (QWidget* bild = f->Widget(QStringLiteral("Image1")))
        bild->installEventFilter(new DoppelklickFilter(f, bild));
}

}  // namespace cf

void TForm1::Image1DblClick(QObject*)
{
    cf::G.DiagnoseAnzeige = cf::G.DiagnoseAnzeige == 1 ? 0 : 1;
    // The version line: the diagnostics, or the version again.
    cf::StartseiteTexteSetzen();
    m_zentrum->update();
}
