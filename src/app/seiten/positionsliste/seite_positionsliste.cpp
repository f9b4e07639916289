// The position list page "POS1" (module 100): opening it, laying it out, the
// title edit, and the steps every transfer into it shares.

#include "app/seiten/positionsliste/positionsliste_seite.h"
#include "app/seiten/seite_werkzeug.h"

#include "app/fenster/dienste.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "widgets/editmenue.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolButton>

namespace {

using cf::seite::F;
QString U(const std::string& s) { return QString::fromStdString(s); }

QLineEdit* TitelEdit() { return F()->Komp<QLineEdit>(QStringLiteral("Edi_POS_oben1")); }
QTextEdit* Text() { return F()->Komp<QTextEdit>(QStringLiteral("RichEdi_POS")); }
cf::TNotebook* NotebookPos() { return F()->Notebook(QStringLiteral("Notebook_POS")); }

// Typing and pasting stop at 70 characters; a title written by code is kept
// whole (QLineEdit::setMaxLength would cut it), and shortening a longer title
// stays possible.
constexpr int TitelMaxLaenge = 70;

int Platz(const QLineEdit* e)
{
    return TitelMaxLaenge - (int(e->text().size()) - int(e->selectedText().size()));
}

void TitelEinfuegen(QLineEdit* e)
{
    if (e->isReadOnly())
        return;
    QString t = QApplication::clipboard()->text();
    // One line only: what a single-line edit takes of a pasted text.
    const qsizetype umbruch = t.indexOf(QRegularExpression(QStringLiteral("[\r\n]")));
    if (umbruch >= 0)
        t.truncate(umbruch);
    const int platz = Platz(e);
    if (platz <= 0)
        return;
    if (t.size() > platz)
        t.truncate(platz);
    e->insert(t);
}

class TitelFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* ev) override
    {
        auto* e = qobject_cast<QLineEdit*>(o);
        if (!e)
            return false;
        switch (ev->type()) {
        case QEvent::KeyPress: {
            auto* k = static_cast<QKeyEvent*>(ev);
            if (k->matches(QKeySequence::Paste)) {
                TitelEinfuegen(e);
                return true;
            }
            const QString t = k->text();
            const bool zeichen = !t.isEmpty() && t.at(0).isPrint() &&
                                 !(k->modifiers() & (Qt::ControlModifier | Qt::MetaModifier));
            if (zeichen && !e->isReadOnly() && int(t.size()) > Platz(e))
                return true;  // swallowed: the edit is full
            return false;
        }
        case QEvent::KeyRelease:
            if (!static_cast<QKeyEvent*>(ev)->isAutoRepeat())
                cf::Edi_POS_oben1KeyUp();
            return false;
        case QEvent::ContextMenu: {
            // The edit's own menu, its paste bound to the same limit.
            auto* c = static_cast<QContextMenuEvent*>(ev);
            QMenu* menu = e->createStandardContextMenu();
            menu->setAttribute(Qt::WA_DeleteOnClose);
            const QAction* einfuegen = cf::EditMenuePunkt(menu, cf::EditPunkt::Einfuegen);
            cf::EditMenuePunktUmleiten(menu, cf::EditPunkt::Einfuegen, einfuegen && einfuegen->isEnabled(), [e] {
                TitelEinfuegen(e);
                cf::Edi_POS_oben1KeyUp();
            });
            menu->popup(c->globalPos());
            return true;
        }
        default:
            return false;
        }
    }
};

}  // namespace

namespace cf {

void PositionslisteSeiteVerbinden(TForm1* form)
{
    if (auto* r = form->Komp<QTextEdit>(QStringLiteral("RichEdi_POS"))) {
        // A report in columns: fixed pitch, lines never wrapped.
        QFont schrift(QStringLiteral("Liberation Mono"));
        schrift.setStyleHint(QFont::Monospace);
        schrift.setFixedPitch(true);
        schrift.setPixelSize(12);
        r->setFont(schrift);
        r->document()->setDefaultFont(schrift);
        r->setLineWrapMode(QTextEdit::NoWrap);
        r->setAcceptRichText(false);
        r->setTextColor(Qt::black);
        r->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        r->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        r->setFrameShape(QFrame::Box);
        r->setLineWidth(1);
    }
    if (auto* e = form->Komp<QLineEdit>(QStringLiteral("Edi_POS_oben1"))) {
        e->setAcceptDrops(false);
        e->installEventFilter(new TitelFilter(e));
    }
    if (auto* l = form->Komp<QLabel>(QStringLiteral("Label_POS_Name"))) {
        QFont schrift(QStringLiteral("MS Sans Serif"));
        schrift.setPixelSize(11);
        l->setFont(schrift);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, QColor(0, 0, 128));
        l->setPalette(p);
    }
    if (auto* l = form->Komp<QLabel>(QStringLiteral("Label_POS_angabe"))) {
        QFont schrift(QStringLiteral("MS Sans Serif"));
        schrift.setPixelSize(13);
        schrift.setUnderline(true);
        l->setFont(schrift);
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, Qt::black);
        l->setPalette(p);
    }
    if (auto* p = form->Komp<QFrame>(QStringLiteral("Panel_POS1"))) {
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Raised);
        p->setLineWidth(2);
    }
    // The status bar is a 4-pixel strip: its four panels ("Feld 1" to
    // "Feld 4") could show nothing but the tops of their letters, so it
    // carries none.
    if (auto* s = form->Komp<QStatusBar>(QStringLiteral("StatusBarPOS")))
        s->setMinimumHeight(0);
}

void ViewerTextEinpassen()
{
    cf::TNotebook* nb = NotebookPos();
    QTextEdit* r = Text();
    QWidget* oben = F()->Widget(QStringLiteral("Panel_POS1"));
    QWidget* unten = F()->Widget(QStringLiteral("StatusBarPOS"));
    QWidget* rechts = F()->Widget(QStringLiteral("Panel_POSrechts"));
    if (!nb || !r || !oben || !unten || !rechts)
        return;
    const int breite = nb->width();
    const int hoehe = nb->height();
    // The strips hold to their edges of the notebook, as aligned panels do.
    oben->setGeometry(0, 0, breite, oben->height());
    unten->setGeometry(0, hoehe - unten->height(), breite, unten->height());
    rechts->setGeometry(breite - rechts->width(), oben->height(), rechts->width(),
                        std::max(0, hoehe - oben->height() - unten->height()));
    r->setGeometry(nb->x(), oben->y() + oben->height(), std::max(0, breite - rechts->width()),
                   std::max(0, hoehe - oben->height() - unten->height()));
}

void ViewerZeigen()
{
    TForm1* f = F();
    cf::TNotebook* nb = NotebookPos();
    if (!nb)
        return;
    // 1.
    f->setWindowTitle(U(ViewerFensterTitel()));
    // 2.
    nb->setGeometry(0, 0, nb->width(), std::max(0, f->NotebookHaupt->height() - 60));
    // 3. Before the first transfer the page is emptied whatever stood in it.
    if (G.ViewerHatDaten == 0) {
        if (QLineEdit* e = TitelEdit()) {
            // Selected, so that a title typed on entry replaces the notice
            // instead of being appended to it.
            cf::seite::SprachTextSetzen(e, [](bool) { return ViewerKeineDatenTitel(); });
            e->selectAll();
        }
        if (QTextEdit* r = Text())
            r->clear();
    }
    // 4.
    nb->SetActivePage(QStringLiteral("POSliste"));
    // 5. Each half truncated, as the old layout did.
    QLabel* angabe = f->Komp<QLabel>(QStringLiteral("Label_POS_angabe"));
    QWidget* rechts = f->Widget(QStringLiteral("Panel_POSrechts"));
    if (angabe && rechts) {
        angabe->setText(QStringLiteral("Einheit :"));
        angabe->adjustSize();
        angabe->move(rechts->width() / 2 - angabe->width() / 2, angabe->y());
    }
    // 6., 7.
    ViewerTextEinpassen();
    nb->show();
}

void PositionslisteZeigen()
{
    // The list writes its own title over the module captions.
    ModulEinrichtenGemeinsam(ModulPositionsliste, nullptr, {nullptr, [] {
                                 Form1->FormResize();
                                 ViewerZeigen();
                                 if (cf::TNotebook* nb = NotebookPos())
                                     SetHelpContext(nb, 1028);
                             }});
}

std::vector<std::string> PositionslisteZeilen()
{
    std::vector<std::string> zeilen;
    QTextEdit* r = Text();
    if (!r || r->document()->isEmpty())
        return zeilen;
    for (QTextBlock b = r->document()->firstBlock(); b.isValid(); b = b.next())
        zeilen.push_back(b.text().toStdString());
    return zeilen;
}

void Edi_POS_oben1KeyUp()
{
    QLineEdit* e = TitelEdit();
    QTextEdit* r = Text();
    if (!e || !r)
        return;
    // Only the first line changes, so the user's edits below it and the place
    // of the cursor in the text stay as they are.
    const QTextBlock erste = r->document()->firstBlock();
    QTextCursor c(r->document());
    c.setPosition(erste.position());
    c.setPosition(erste.position() + erste.length() - 1, QTextCursor::KeepAnchor);
    if (c.selectedText() != e->text())
        c.insertText(e->text());
}

void PosListeAbschluss()
{
    F()->FormResize();
    NotebookHauptZeigen();
    FokusAuf("Edi_POS_oben1");
}

void PosBlockUebertragen(const PosBlock& block, bool modulZuruecksetzen)
{
    TForm1* f = F();
    ModulWechsel wechsel;
    NotebookHauptVerbergen();
    if (modulZuruecksetzen)
        ModulZuruecksetzen(nullptr);
    f->NotebookHaupt->SetActivePage(QStringLiteral("POS1"));
    G.ViewerHatDaten = 1;
    ViewerZeigen();
    f->ToolKnopfDruecken(QStringLiteral("ToolButt_POSLISTE"), true);
    QTextEdit* r = Text();
    QLineEdit* e = TitelEdit();
    if (r && e) {
        r->clear();
        // The title line is what the edit holds after taking the title.
        e->setText(U(block.Titel));
        QStringList zeilen;
        zeilen.reserve(qsizetype(block.Zeilen.size()));
        zeilen << e->text();
        for (size_t i = 1; i < block.Zeilen.size(); ++i)
            zeilen << U(block.Zeilen[i]);
        r->setPlainText(zeilen.join(QLatin1Char('\n')));
        r->moveCursor(QTextCursor::Start);
    }
    G.ModulNr = ModulPositionsliste;
    PosListeAbschluss();
}

FeldStand FeldLesen(const char* name) { return seite::FeldStandLesen(*F(), name); }

FeldStand FeldLesen(const char* name, long double ergebnis)
{
    return seite::FeldStandErgebnisLesen(*F(), name, ergebnis);
}

std::string Beschriftung(const char* name) { return seite::Beschriftung(*F(), name); }

std::vector<std::string> MemoZeilen(const char* name) { return seite::MemoZeilen(*F(), name); }

}  // namespace cf
