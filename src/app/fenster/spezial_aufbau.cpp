// Building the window's components from the component table: one widget per
// row, named as the row, on its parent, with decimals, flags, caption and help
// context; positions are the 96-dpi design values times DpiFaktor.

#include "app/fenster/spezial.h"
#include "app/fenster/symbole.h"

#include "app/fenster/komponenten_listen.h"
#include "app/fenster/optionen_fenster.h"
#include "app/fenster/spezial_handler.h"
#include "app/seiten/seiten.h"
#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "platform/paintbox.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QImage>
#include <QPixmap>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>
#include <map>

namespace {

// Pages of the inner notebooks in stored order; the rows of the table only
// name them as parents ("NotebookN_Eck:Grafik").
struct InnereSeiten {
    const char* notebook;
    std::vector<const char*> seiten;
};

const std::vector<InnereSeiten>& InnereNotebookSeiten()
{
    static const std::vector<InnereSeiten> t = {
        {"NotebookN_Eck", {"Grafik", "Text", "Koordinaten_nEck"}},
        {"Notebook_Lochkreis", {"Grafik", "Text", "Koordinaten_GL"}},
        {"NotebookAbwicklung", {"Grafik", "Eingabe_Abwicklung"}},
        {"Notebook_Klein_abwicklung", {"Grafik", "Text"}},
        {"Notebook_RealDreieck", {"Dreieck", "Umkreis", "Innkreis", "D_prisma"}},
        {"Notebook_Keisab", {"Kreisausschnitt", "Kreisabschnitt", "OhneKreisab", "OhneKreisausschnitt"}},
        {"NotebookDruck", {"Druck"}},
        {"Noteb_auf_Grafik", {"Grafik_Grafik", "Grafik_Winkel"}},
        {"Notebook_POS", {"POSliste"}},
    };
    return t;
}

// The copy buttons carry no caption, only this hint and a picture.
const char* const KopierHinweis = "Wert in Zwischenablage kopieren";

QIcon KopierSymbol()
{
    QImage bild(16, 16, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QColor(0, 0, 128));
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 8, 10);
    p.drawRect(6, 4, 8, 10);
    p.drawLine(8, 7, 12, 7);
    p.drawLine(8, 9, 12, 9);
    p.drawLine(8, 11, 11, 11);
    return QIcon(QPixmap::fromImage(bild));
}

// A circular arrow: counterclockwise (G3) or clockwise (G2).
QIcon RichtungsSymbol(bool gegenUhrzeiger)
{
    QImage bild(24, 24, QImage::Format_ARGB32_Premultiplied);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 128), 2));
    p.drawArc(QRectF(4, 4, 16, 16), 30 * 16, 280 * 16);
    // Arrow head at the end of the arc the direction points to.
    const QPointF spitze = gegenUhrzeiger ? QPointF(15.5, 4.5) : QPointF(19, 8);
    p.setBrush(QColor(0, 0, 128));
    if (gegenUhrzeiger)
        p.drawPolygon(QPolygonF({spitze, spitze + QPointF(-5, -3), spitze + QPointF(-4, 4)}));
    else
        p.drawPolygon(QPolygonF({spitze, spitze + QPointF(-2, -6), spitze + QPointF(4, -4)}));
    return QIcon(QPixmap::fromImage(bild));
}

// ---- One creator per component kind --------------------------------------------

QWidget* NumEditErzeugen(const cf::Komponente& k, QWidget* eltern)
{
    auto* n = new TNumEdit(eltern);
    n->SetKommastellen(k.kommastellen);
    n->SetMinus(k.flags & cf::KF_Minus);
    n->SetEntertaste(!(k.flags & cf::KF_KeinEnter));
    n->setReadOnly(k.flags & cf::KF_ReadOnly);
    n->SetMaxLaenge(cf::FeldMaxLaenge(k.name));
    return n;
}

QWidget* EditErzeugen(const cf::Komponente& k, const QString& caption, QWidget* eltern)
{
    auto* e = new QLineEdit(caption, eltern);
    e->setReadOnly(k.flags & cf::KF_ReadOnly);
    return e;
}

QWidget* LabelErzeugen(const QString& caption, QWidget* eltern)
{
    auto* l = new QLabel(caption, eltern);
    // A label's '&' marks its accelerator as in the old captions.
    l->setTextFormat(Qt::PlainText);
    return l;
}

QWidget* BildErzeugen(QWidget* eltern)
{
    auto* l = new QLabel(eltern);
    l->setFocusPolicy(Qt::NoFocus);
    return l;
}

// Button and BitBtn; a copy button shows the picture with its caption as hint.
QWidget* ButtonErzeugen(const cf::Komponente& k, const QString& caption, QWidget* eltern, const QIcon& kopierSymbol)
{
    if (k.art == cf::KompArt::Button)
        return new QPushButton(caption, eltern);
    auto* b = new QPushButton(eltern);
    if (caption == QString::fromUtf8(KopierHinweis)) {
        b->setIcon(kopierSymbol);
        b->setToolTip(caption);
        // A click copies (and leaves the field, so its exit runs first), but
        // Tab and Return walk the fields past it: a Return meant for the next
        // field must never land here and overwrite the user's clipboard.
        b->setFocusPolicy(Qt::ClickFocus);
    } else {
        b->setText(caption);
    }
    return b;
}

QWidget* SpeedButtonErzeugen(const QString& name, const QString& caption, QWidget* eltern)
{
    auto* b = new QToolButton(eltern);
    // Tab reaches it, Space and Return press it. A click takes the focus as
    // well, so the field left runs its exit first: M+ adds the weight of the
    // length just typed, not of the one before.
    b->setFocusPolicy(Qt::StrongFocus);
    b->setAutoRaise(true);
    if (name == QLatin1String("SpeedB_G3") || name == QLatin1String("SpeedB_G2")) {
        // The direction pair: one of the two stays pressed.
        b->setIcon(RichtungsSymbol(name == QLatin1String("SpeedB_G3")));
        b->setIconSize(QSize(24, 24));
        b->setToolTip(caption);
        b->setCheckable(true);
        b->setAutoExclusive(true);
    } else {
        b->setText(caption);
    }
    return b;
}

QWidget* PaintBoxErzeugen(QWidget* eltern) { return new TPaintBox(eltern); }

// Notebook and page control; a notebook gets its stored pages at once.
QWidget* NotebookErzeugen(const cf::Komponente& k, const QString& name, QWidget* eltern)
{
    if (k.art == cf::KompArt::PageControl) {
        auto* pc = new cf::TPageControl(eltern);
        pc->setObjectName(name);
        return pc;
    }
    auto* nb = new cf::TNotebook(eltern);
    nb->setObjectName(name);
    for (const InnereSeiten& s : InnereNotebookSeiten())
        if (name == QLatin1String(s.notebook))
            for (const char* seite : s.seiten)
                nb->AddPage(QString::fromLatin1(seite));
    return nb;
}

// Memo and rich edit. Tab moves on to the next control, as in every other
// field: a memo that kept Tab as a character would hold the keyboard user
// there, with NEW and the rest of the page out of reach.
QWidget* MemoErzeugen(const cf::Komponente& k, QWidget* eltern)
{
    if (k.art == cf::KompArt::RichEdit) {
        auto* r = new QTextEdit(eltern);
        r->setReadOnly(k.flags & cf::KF_ReadOnly);
        r->setAcceptRichText(false);
        r->setTabChangesFocus(true);
        return r;
    }
    auto* m = new QPlainTextEdit(eltern);
    m->setReadOnly(k.flags & cf::KF_ReadOnly);
    m->setTabChangesFocus(true);
    m->setLineWrapMode(QPlainTextEdit::NoWrap);
    return m;
}

// Radio button and check box.
QWidget* AuswahlErzeugen(const cf::Komponente& k, const QString& caption, QWidget* eltern)
{
    if (k.art == cf::KompArt::CheckBox) {
        auto* c = new cf::TCheckBox(caption, eltern);
        c->setChecked(k.flags & cf::KF_Gewaehlt);
        return c;
    }
    auto* r = new cf::TRadioButton(eltern);
    r->setText(caption);
    r->setChecked(k.flags & cf::KF_Gewaehlt);
    return r;
}

// Combo box and list box.
QWidget* ListeErzeugen(const cf::Komponente& k, QWidget* eltern)
{
    if (k.art == cf::KompArt::ComboBox)
        return new QComboBox(eltern);
    return new cf::TListBox(eltern);
}

// Spin button and spin edit.
QWidget* SpinErzeugen(const cf::Komponente& k, QWidget* eltern)
{
    if (k.art == cf::KompArt::SpinButton)
        return new cf::TSpinButton(eltern);
    auto* s = new QSpinBox(eltern);
    s->setRange(-1000000, 1000000);
    return s;
}

// Panel, group box, bevel and status bar: frames that hold or mark others.
QWidget* RahmenErzeugen(const cf::Komponente& k, const QString& caption, QWidget* eltern)
{
    switch (k.art) {
    case cf::KompArt::Panel: {
        auto* f = new QFrame(eltern);
        f->setFrameShape(QFrame::Panel);
        f->setFrameShadow(QFrame::Raised);
        return f;
    }
    case cf::KompArt::GroupBox:
        return new QGroupBox(caption, eltern);
    case cf::KompArt::StatusBar: {
        auto* s = new QStatusBar(eltern);
        s->setSizeGripEnabled(false);
        return s;
    }
    case cf::KompArt::Bevel:
    default:
        return new cf::TBevel(eltern);
    }
}

// The widget of a row by its kind; page rows are no widgets of their own.
QWidget* NachArtErzeugen(const cf::Komponente& k, const QString& name, const QString& caption, QWidget* eltern,
                         const QIcon& kopierSymbol)
{
    using A = cf::KompArt;
    switch (k.art) {
    case A::NumEdit: return NumEditErzeugen(k, eltern);
    case A::Edit: return EditErzeugen(k, caption, eltern);
    case A::Label: return LabelErzeugen(caption, eltern);
    case A::Image: return BildErzeugen(eltern);
    case A::Button:
    case A::BitBtn: return ButtonErzeugen(k, caption, eltern, kopierSymbol);
    case A::SpeedButton: return SpeedButtonErzeugen(name, caption, eltern);
    case A::PaintBox: return PaintBoxErzeugen(eltern);
    case A::Notebook:
    case A::PageControl: return NotebookErzeugen(k, name, eltern);
    case A::Memo:
    case A::RichEdit: return MemoErzeugen(k, eltern);
    case A::RadioButton:
    case A::CheckBox: return AuswahlErzeugen(k, caption, eltern);
    case A::ComboBox:
    case A::ListBox: return ListeErzeugen(k, eltern);
    case A::SpinButton:
    case A::SpinEdit: return SpinErzeugen(k, eltern);
    case A::Panel:
    case A::GroupBox:
    case A::Bevel:
    case A::StatusBar: return RahmenErzeugen(k, caption, eltern);
    case A::NotebookSeite:
    case A::TabSheet: break;
    }
    return nullptr;
}

// What every row sets on its widget, whatever its kind.
void ZeileUebernehmen(const cf::Komponente& k, const QString& name, QWidget* w)
{
    w->setObjectName(name);
    w->setProperty("design", QRect(k.left, k.top, k.width, k.height));
    w->setGeometry(k.left, k.top, k.width, k.height);
    if (k.flags & cf::KF_Versteckt)
        w->hide();
    if (k.flags & cf::KF_Deaktiviert)
        w->setEnabled(false);
    if (k.flags & cf::KF_KeinTabStop && w->focusPolicy() != Qt::NoFocus)
        w->setFocusPolicy(Qt::ClickFocus);
    if (k.hilfeKontext)
        cf::SetHelpContext(w, k.hilfeKontext);
}

// A spin button serves the numeric field it sits against, on its left in the
// same parent: Up and Down in that field press its arrows, so a keyboard user
// steps a count as a mouse user does. Arrows that are hidden or disabled are
// not there to press.
void SpinFelderKoppeln(QWidget* wurzel)
{
    for (cf::TSpinButton* spin : wurzel->findChildren<cf::TSpinButton*>()) {
        const QRect s = spin->property("design").toRect();
        QWidget* eltern = spin->parentWidget();
        if (!s.isValid() || !eltern)
            continue;
        for (TNumEdit* feld : eltern->findChildren<TNumEdit*>(Qt::FindDirectChildrenOnly)) {
            const QRect f = feld->property("design").toRect();
            const int luecke = s.left() - (f.left() + f.width());
            if (!f.isValid() || luecke < 0 || luecke > 4 || f.bottom() < s.top() || f.top() > s.bottom())
                continue;
            feld->OnPfeilTaste = [spin = QPointer<cf::TSpinButton>(spin), feld = QPointer<TNumEdit>(feld)](bool hoch) {
                if (!spin || spin->isHidden() || !spin->isEnabled())
                    return;
                hoch ? spin->KlickOben() : spin->KlickUnten();
                // A step that completes the page moves the focus on, as a
                // result does (to NEW, to the list button); the keys step
                // again from where they were pressed.
                if (feld && QApplication::focusWidget() != feld && feld->isVisible() && feld->isEnabled())
                    feld->setFocus(Qt::OtherFocusReason);
            };
            break;
        }
    }
}

// Stored tab positions per parent, in table order.
using TabFolge = std::map<QWidget*, std::vector<std::pair<int, QWidget*>>>;

// Tab order inside each parent as stored; the others follow in creation
// order, as the toolkit chains them anyway.
void TabFolgeSetzen(TabFolge& tabFolge)
{
    for (auto& [eltern, liste] : tabFolge) {
        std::stable_sort(liste.begin(), liste.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 1; i < liste.size(); ++i)
            QWidget::setTabOrder(liste[i - 1].second, liste[i].second);
    }
}

}  // namespace

QWidget* TForm1::ElternFuer(const char* eltern)
{
    const QString e = QString::fromLatin1(eltern ? eltern : "");
    if (e.isEmpty() || e == QLatin1String("Form1"))
        return m_zentrum;
    const int doppelpunkt = e.indexOf(QLatin1Char(':'));
    if (doppelpunkt > 0) {
        cf::TNotebook* nb = Notebook(e.left(doppelpunkt));
        const QString seite = e.mid(doppelpunkt + 1);
        if (!nb)
            return nullptr;
        if (QWidget* s = nb->Seite(seite))
            return s;
        // A page the stored list does not know: appended in the order of use.
        return nb->AddPage(seite);
    }
    return Widget(e);
}

void TForm1::KomponentenErzeugen()
{
    const QIcon kopierSymbol = KopierSymbol();
    TabFolge tabFolge;
    for (const cf::Komponente& k : cf::AlleKomponenten()) {
        const QString name = QString::fromLatin1(k.name);
        const QString caption = QString::fromUtf8(k.caption ? k.caption : "");
        QWidget* eltern = ElternFuer(k.eltern);
        if (!eltern) {
            qWarning("Komponente %s: Eltern %s unbekannt", k.name, k.eltern);
            continue;
        }
        if (Objekt(name)) {
            qWarning("Komponente %s doppelt", k.name);
            continue;
        }
        if (k.art == cf::KompArt::NotebookSeite) {
            NotebookSeiteAnmelden(name, caption, eltern);
            continue;
        }
        if (k.art == cf::KompArt::TabSheet) {
            TabSheetAnmelden(name, caption, eltern, k.hilfeKontext);
            continue;
        }
        QWidget* w = NachArtErzeugen(k, name, caption, eltern, kopierSymbol);
        if (!w)
            continue;
        ZeileUebernehmen(k, name, w);
        if (k.tabOrder >= 0)
            tabFolge[eltern].push_back({k.tabOrder, w});
        Anmelden(w);
    }
    TabFolgeSetzen(tabFolge);
    SpinFelderKoppeln(m_zentrum);
}

void TForm1::NotebookSeiteAnmelden(const QString& name, const QString& caption, QWidget* eltern)
{
    // A page row: its parent is the notebook, its caption (or name) the
    // page's name.
    auto* nb = dynamic_cast<cf::TNotebook*>(eltern);
    const QString seite = caption.isEmpty() ? name : caption;
    QWidget* w = nullptr;
    if (nb)
        w = nb->Seite(seite) ? nb->Seite(seite) : nb->AddPage(seite);
    if (w) {
        Anmelden(w);  // reachable by the row's name as well
        m_namen.insert(name, w);
    }
}

void TForm1::TabSheetAnmelden(const QString& name, const QString& caption, QWidget* eltern, int hilfeKontext)
{
    auto* pc = dynamic_cast<cf::TPageControl*>(eltern);
    if (!pc) {
        qWarning("Komponente %s: kein Page-Control als Eltern", qPrintable(name));
        return;
    }
    QWidget* w = pc->AddSheet(name, caption);
    m_namen.insert(name, w);
    cf::SetHelpContext(w, hilfeKontext);
}

void TForm1::StartseiteErzeugen()
{
    // The start screen lies on the form itself; its frames are filled by the
    // start-page painter, its texts set at run time.
    struct Teil {
        const char* name;
        cf::KompArt art;
        QRect design;
    };
    const Teil teile[] = {
        {"Bevel30", cf::KompArt::Bevel, {52, 73, 533, 360}},
        {"Bevelbox4", cf::KompArt::Bevel, {57, 78, 523, 304}},
        {"Bevelbox1", cf::KompArt::Bevel, {112, 145, 420, 192}},
        {"Bevelbox2", cf::KompArt::Bevel, {112, 209, 420, 65}},
        {"LabelLeer1", cf::KompArt::Label, {55, 85, 523, 60}},
        {"LabelLeer2", cf::KompArt::Label, {60, 83, 520, 60}},
        {"Image1", cf::KompArt::Image, {111, 166, 126, 65}},
        {"LabelRechte", cf::KompArt::Label, {242, 165, 280, 40}},
        {"Rechte", cf::KompArt::Label, {121, 212, 400, 16}},
        {"Kommentare", cf::KompArt::Label, {121, 244, 400, 16}},
        {"RichEdi_Info", cf::KompArt::RichEdit, {120, 234, 401, 105}},
        {"Labell_version1", cf::KompArt::Label, {69, 335, 502, 50}},
    };
    for (const Teil& t : teile) {
        const QString name = QString::fromLatin1(t.name);
        if (Objekt(name))
            continue;
        QWidget* w = nullptr;
        if (t.art == cf::KompArt::Bevel) {
            auto* b = new cf::TBevel(m_zentrum);
            if (name == QLatin1String("Bevelbox1"))
                b->setFrameShadow(QFrame::Raised);
            w = b;
        } else if (t.art == cf::KompArt::RichEdit) {
            auto* r = new QTextEdit(m_zentrum);
            r->setReadOnly(true);
            r->setFrameShape(QFrame::NoFrame);
            w = r;
        } else {
            auto* l = new QLabel(m_zentrum);
            l->setAttribute(Qt::WA_TranslucentBackground);
            w = l;
        }
        w->setObjectName(name);
        w->setProperty("design", t.design);
        w->setProperty("startseite", true);
        w->setGeometry(t.design);
        Anmelden(w);
    }
    auto schrift = [this](const char* name, const char* familie, int pixel, QColor farbe) {
        if (auto* l = Komp<QLabel>(QString::fromLatin1(name))) {
            QFont f(QString::fromLatin1(familie));
            f.setPixelSize(pixel);
            l->setFont(f);
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, farbe);
            l->setPalette(p);
            l->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        }
    };
    // The start page's picture: three of the program's own module pictures.
    if (auto* bild = Komp<QLabel>(QStringLiteral("Image1"))) {
        QImage b(126, 65, QImage::Format_ARGB32_Premultiplied);
        b.fill(Qt::transparent);
        QPainter p(&b);
        for (int i = 0; i < 3; ++i)
            p.drawImage(3 + i * 41, 12, cf::SymbolBild(i + 1, 38));
        p.end();
        bild->setPixmap(QPixmap::fromImage(b));
    }
    schrift("LabelLeer1", "Verdana", 48, QColor(192, 192, 192));
    schrift("LabelLeer2", "Verdana", 48, Qt::white);
    schrift("Labell_version1", "Times New Roman", 37, QColor(128, 128, 128));
    for (const char* n : {"LabelRechte", "Rechte", "Kommentare"})
        if (auto* l = Komp<QLabel>(QString::fromLatin1(n))) {
            QPalette p = l->palette();
            p.setColor(QPalette::WindowText, QColor(0, 0, 128));
            l->setPalette(p);
            l->setWordWrap(true);
        }
    // The title stacks white over its silver shadow.
    if (QWidget* w = Widget(QStringLiteral("LabelLeer2")))
        w->raise();
}

void TForm1::KomponentenSkalieren()
{
    const double d = cf::G.DpiFaktor > 0 ? cf::G.DpiFaktor : 1.0;
    auto skalieren = [d](QWidget* w) {
        const QVariant v = w->property("design");
        if (!v.isValid())
            return;
        const QRect r = v.toRect();
        w->setGeometry(cf::Skaliert(r.left(), d), cf::Skaliert(r.top(), d), cf::Skaliert(r.width(), d),
                       cf::Skaliert(r.height(), d));
    };
    for (QObject* o : std::as_const(m_namen)) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && w != NotebookHaupt && !w->property("laufzeit").toBool())
            skalieren(w);
    }
    // The notebook's width is stored; its height and place are set by code.
    NotebookHaupt->resize(cf::Skaliert(802, d), NotebookHaupt->height());
}

void TForm1::SeitenVerbinden()
{
    // Each page wires its handlers to the components built above; then the
    // window's own: the carry buttons, the copy buttons and the options.
    for (const cf::SeitenZeile& seite : cf::SeitenTabelle())
        seite.verbinden(this);
    // The pages' own NEW buttons (the run-time ones are marked when made).
    for (const char* neu : {"ButtonDreiNeu", "ButtonKrNeu", "ButtonKoerperNeu", "ButtonEinheitNeu",
                            "Button_Einheit_DruckNEU", "ButtonGtoM_Neu", "Button_Neu_B_eck", "Btn_NeuRiemen",
                            "Button_NeuDichte", "Button_NEU_Trapez", "ButtonRiemNeu"})
        cf::fokus::SetNeuKnopf(Widget(QString::fromLatin1(neu)));
    cf::UebertragVerbinden(this);
    cf::OptionenVerbinden(this);
}
