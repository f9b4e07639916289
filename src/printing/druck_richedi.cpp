/*
 * Runs the dialog that prints a text list with chosen margins, font size and page numbers. The
 * constructor builds the controls once; each show runs FormShow, which reads the printer's metrics
 * into m_papier, adjusts the margins kept in G and fills the fields. Leaving a margin field checks
 * all three margins against m_papier and stores them in G. The print button fetches the list from
 * datenQuelle, lays it out with PositionslisteSeiten inside a PrintSession and closes the form
 * only on success. The owner supplies datenQuelle before showing the form, otherwise printing
 * stays disabled; hilfeAnfordern may stay empty.
 */
#include "printing/druck_richedi.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/zahlen.h"
#include "drawing/zeichenrahmen.h"
#include "help/hh.h"
#include "platform/drucker.h"
#include "platform/hilfekontext.h"
#include "platform/meldung.h"
#include "platform/schriften.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"
#include "widgets/numedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <cmath>

TForm3* Form3 = nullptr;

using namespace cf;

namespace {

// The form's own texts. The controls are created with their German captions;
// the show handler sets the language's.
constexpr TextPaar kViewer = {"Viewer Drucken", "Print Viewer"};
constexpr TextPaar kLeer = {"Das Dokument ist leer.", "The document is empty."};
constexpr TextPaar kKeinDrucker = {"Es konnte kein Drucker geöffnet werden.", "No printer could be opened."};
constexpr TextPaar kRaender = {"Ränder (mm)", "Margins (mm)"};
constexpr TextPaar kLinks = {"Links:", "Left:"};
constexpr TextPaar kOben = {"Oben:", "Top:"};
constexpr TextPaar kUnten = {"Unten:", "Bottom:"};
constexpr TextPaar kNichtDruckbar = {"Nicht bedruckbare Ränder (mm)", "Non-printable margins (mm)"};
constexpr TextPaar kSchriftgroesse = {"Schriftgröße", "Font size"};
constexpr TextPaar kNummern = {"Nummerierung der Blätter [EIN]", "Numbering of the pages [ON]"};
constexpr TextPaar kHilfe = {"Hilfe", "Help"};
constexpr TextPaar kEinrichten = {"Drucker &Einrichten", "Printer setup"};
constexpr TextPaar kDrucken = {"Drucken", "Print"};
constexpr TextPaar kAbbrechen = {"&Abbrechen", "&Cancel"};
constexpr TextPaar kPapier = {"Papier (mm)", "Paper (mm)"};
constexpr TextPaar kPapiergroesse = {"Papiergröße :", "Paper size:"};
constexpr TextPaar kBereich = {"Bedruckbarer Bereich :", "Printable area:"};
constexpr TextPaar kFehlgeschlagen = {"Der Druck ist fehlgeschlagen.", "The print failed."};
constexpr TextPaar kFehlerTitel = {"Drucken", "Print"};
// Width by height, the same in both languages.
constexpr const char* kMassMuster = "%1  x  %2";

// The index is also the id of the radio button and the value kept in G.SchriftgroesseWahl, so
// reordering or inserting sizes changes what a kept choice means.
constexpr int kPunkte[] = {8, 10, 12};
constexpr int kHilfeKontext = 1033;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// One decimal with the system's separator. Eingabe compares field texts with this very format to
// recognise an unedited field, so fields must be filled through it.
QString Mm(double mm) { return QString::fromStdString(FormatFloat("0.0", mm, SystemDezimalTrenner())); }

// Gives, for example, "210,0  x  297,0" on a system with a decimal comma.
QString Mass(double breiteMm, double hoeheMm)
{
    return QString::fromStdString(
        Einsetzen(kMassMuster, {Mm(breiteMm).toStdString(), Mm(hoeheMm).toStdString()}));
}

// The size is in pixels, like the fixed positions of the controls, and the family comes from the
// substitute table.
QFont Schrift(const char* name, int pixel, bool fett = false)
{
    QFont f(ErsatzFuer(name).familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

// A factor of 0, below 0 or NaN counts as 1, so the form cannot shrink to nothing.
double Dpi() { return G.DpiFaktor > 0 ? G.DpiFaktor : 1.0; }

// Converting NaN, infinity or a number outside the range of int is undefined in C++; the first two
// become 0 here, while the range is left to the caller.
int TruncI(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }

// A sheet with its printable area dashed and a few lines of text.
QPixmap BlattBild()
{
    QPixmap bild(46, 62);
    bild.fill(Qt::transparent);
    QPainter p(&bild);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    // A one-pixel outline covers one pixel more than the given width and height, so 45 by 61 fills
    // the 46 by 62 picture exactly.
    p.drawRect(0, 0, 45, 61);
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // The dashed frame ends at 39 and 55, which leaves 6 pixels to the sheet's outline on all four
    // sides.
    p.drawRect(6, 6, 33, 49);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawLine(15, 10, 30, 10);
    // The lines alternate in length: 17 % 8 is 1 and gives a short one ending at 28, 21 % 8 is 5
    // and gives a long one ending at 35.
    for (int y = 17; y <= 45; y += 4)
        p.drawLine(9, y, y % 8 == 1 ? 28 : 35, y);
    return bild;
}

}  // namespace

TForm3::TForm3(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form3"));
    // No border icons: the form closes by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Window-modal: above the main window only, so a help viewer opened from
    // it stays usable.
    setWindowModality(Qt::WindowModal);
    setFont(Schrift("MS Sans Serif", 11));
    SetHelpContext(this, kHilfeKontext);
    // A replaceable default: ButtonDruckerwahlClick calls whatever is stored here and skips the
    // call when it is empty.
    druckerEinrichten = [](QWidget* eltern) { return Drucker().Einrichten(eltern); };
    Aufbauen();
    // F1 as in the main window: the focused control's context, else the
    // form's.
    F1InFensterEinrichten(this, [this](int kontext) {
        if (hilfeAnfordern)
            hilfeAnfordern(kontext);
    });
    GroesseSetzen();
}

void TForm3::Aufbauen()
{
    // Places a control at fixed pixel coordinates relative to its parent; no layout moves it
    // afterwards.
    auto platz = [](QWidget* w, const char* name, int x, int y, int b, int h) {
        w->setObjectName(QString::fromLatin1(name));
        w->setGeometry(x, y, b, h);
    };
    auto label = [&](QWidget* eltern, const char* name, const TextPaar& text, int x, int y, int b,
                     Qt::Alignment ausrichtung) {
        auto* l = new QLabel(Q(text.deutsch), eltern);
        platz(l, name, x, y, b, 16);
        l->setAlignment(ausrichtung | Qt::AlignVCenter);
        return l;
    };

    LabelDruck = new QLabel(Q(kViewer.deutsch), this);
    platz(LabelDruck, "LabelDruck", 38, 17, 425, 24);
    LabelDruck->setAlignment(Qt::AlignCenter);
    LabelDruck->setFont(Schrift("MS Sans Serif", 13, true));
    LabelDruck->setStyleSheet(QStringLiteral("color: #000080"));

    GroupBox1 = new QGroupBox(Q(kNichtDruckbar.deutsch), this);
    platz(GroupBox1, "GroupBox1", 15, 49, 191, 142);
    Image2 = new QLabel(GroupBox1);
    platz(Image2, "Image2", 72, 38, 46, 62);
    Image2->setPixmap(BlattBild());
    // The four margin labels start empty, because their numbers come from the printer and FormShow
    // fills them in.
    L_Rand_Oben = label(GroupBox1, "L_Rand_Oben", {"", ""}, 55, 20, 80, Qt::AlignHCenter);
    L_Rand_Links = label(GroupBox1, "L_Rand_Links", {"", ""}, 4, 61, 64, Qt::AlignRight);
    L_Rand_Rechts = label(GroupBox1, "L_Rand_Rechts", {"", ""}, 122, 61, 64, Qt::AlignLeft);
    L_Rand_Unten = label(GroupBox1, "L_Rand_Unten", {"", ""}, 55, 104, 80, Qt::AlignHCenter);

    RadioGr_Schriftgr = new QGroupBox(Q(kSchriftgroesse.deutsch), this);
    platz(RadioGr_Schriftgr, "RadioGr_Schriftgr", 211, 50, 79, 141);
    m_schriftgroessen = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        auto* r = new TRadioButton(RadioGr_Schriftgr);
        r->setText(QString::number(kPunkte[i]));
        r->setObjectName(QStringLiteral("RadioGr_Schriftgr_%1").arg(kPunkte[i]));
        r->setGeometry(12, 28 + 34 * i, 60, 20);
        // The ids 0 to 2 are indexes into kPunkte; Schriftgroesse and FormClose rely on that.
        m_schriftgroessen->addButton(r, i);
    }
    // 10 points is preselected and stays so when G holds no valid choice.
    m_schriftgroessen->button(1)->setChecked(true);

    GroupBox3 = new QGroupBox(Q(kPapier.deutsch), this);
    platz(GroupBox3, "GroupBox3", 295, 50, 191, 141);
    Label26 = label(GroupBox3, "Label26", kPapiergroesse, 10, 24, 170, Qt::AlignLeft);
    lblPapierGr = label(GroupBox3, "lblPapierGr", {"", ""}, 10, 44, 170, Qt::AlignLeft);
    lblBereich = label(GroupBox3, "lblBereich", kBereich, 10, 78, 170, Qt::AlignLeft);
    lblDruckbereich = label(GroupBox3, "lblDruckbereich", {"", ""}, 10, 98, 170, Qt::AlignLeft);

    GroupBox2 = new QGroupBox(Q(kRaender.deutsch), this);
    platz(GroupBox2, "GroupBox2", 15, 204, 161, 122);
    Label18 = label(GroupBox2, "Label18", kLinks, 12, 28, 70, Qt::AlignLeft);
    Label22 = label(GroupBox2, "Label22", kOben, 12, 58, 70, Qt::AlignLeft);
    Label21 = label(GroupBox2, "Label21", kUnten, 12, 88, 70, Qt::AlignLeft);
    // Pointers to the members let the loop create the three fields alike and still store each in
    // its own member. The order must match namen.
    TNumEdit** felder[] = {&NumEdit_Links, &NumEdit_Oben, &NumEdit_Unten};
    const char* namen[] = {"NumEdit_Links", "NumEdit_Oben", "NumEdit_Unten"};
    for (int i = 0; i < 3; ++i) {
        auto* f = new TNumEdit(GroupBox2);
        platz(f, namen[i], 92, 26 + 30 * i, 51, 21);
        f->SetMaxLaenge(4);
        f->SetKommastellen(1);
        // All three fields share one handler, which checks every margin and not just the one being
        // left.
        fokus::SetOnExit(f, [this] { NumEdit_LinksExit(); });
        *felder[i] = f;
    }

    // Created before the check box, so it lies beneath it and frames it without taking its clicks.
    auto* bevel = new TBevel(this);
    platz(bevel, "Bevel_NumON", 192, 210, 205, 38);
    CheckBox_NumON = new TCheckBox(Q(kNummern.deutsch), this);
    platz(CheckBox_NumON, "CheckBox_NumON", 200, 220, 192, 20);

    ButtonbeginDrucken = new QPushButton(Q(kDrucken.deutsch), this);
    platz(ButtonbeginDrucken, "ButtonbeginDrucken", 270, 300, 139, 29);
    ButtonDruckerwahl = new QPushButton(Q(kEinrichten.deutsch), this);
    platz(ButtonDruckerwahl, "ButtonDruckerwahl", 270, 264, 139, 25);
    ButtonDruck_Help = new QPushButton(Q(kHilfe.deutsch), this);
    platz(ButtonDruck_Help, "ButtonDruck_Help", 401, 217, 80, 25);
    ButtonABBRUCH = new QPushButton(Q(kAbbrechen.deutsch), this);
    platz(ButtonABBRUCH, "ButtonABBRUCH", 207, 342, 89, 28);
    // Push buttons in a QDialog are auto-default, and Return in a margin field would press one of
    // them. Switched off, Return is free for moving through the fields.
    for (QPushButton* b : {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help, ButtonABBRUCH})
        b->setAutoDefault(false);

    // The margins hold their values from the start: Return goes on in tab
    // order, from the bottom margin to the check box, as Tab does; Return on
    // the check box goes on to the print (eventFilter).
    fokus::SetEinstellungen(GroupBox2);
    CheckBox_NumON->installEventFilter(this);

    // The print button comes first in the tab order.
    QWidget* reihe[] = {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help, ButtonABBRUCH,
                        NumEdit_Links,      NumEdit_Oben,      NumEdit_Unten,    CheckBox_NumON};
    // Links each control to its successor, so seven calls chain the eight entries.
    for (size_t i = 0; i + 1 < std::size(reihe); ++i)
        setTabOrder(reihe[i], reihe[i + 1]);

    connect(ButtonbeginDrucken, &QPushButton::clicked, this, [this] { ButtonbeginDruckenClick(); });
    connect(ButtonDruckerwahl, &QPushButton::clicked, this, [this] { ButtonDruckerwahlClick(); });
    connect(ButtonDruck_Help, &QPushButton::clicked, this, [this] { ButtonDruck_HelpClick(); });
    connect(ButtonABBRUCH, &QPushButton::clicked, this, [this] { ButtonABBRUCHClick(); });
}

void TForm3::GroesseSetzen()
{
    // At a factor of 1.25 this gives 631 by 506 pixels, the fractions being cut off. It runs at
    // every show as well, so a changed factor takes effect then.
    const QSize soll(TruncI(Dpi() * 505), TruncI(Dpi() * 405));
    if (size() != soll)
        setFixedSize(soll);
}

void TForm3::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // A spontaneous show comes from the window system, for instance when the window is restored.
    // Running FormShow then would refill the fields and discard an edit in progress.
    if (!e->spontaneous())
        FormShow();
}

bool TForm3::eventFilter(QObject* o, QEvent* e)
{
    // The check box is the last setting before the print: Return there
    // leaves the box as it is and moves on to the print button, so the walk
    // from the margins ends in a print rather than in nothing.
    if (o == CheckBox_NumON && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // The Enter key of the number pad carries the keypad modifier, so that one is masked out.
        // Return with Shift, Ctrl or Alt is not handled here.
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (ButtonbeginDrucken->isEnabled())
                ButtonbeginDrucken->setFocus(Qt::TabFocusReason);
            // The key is consumed even when the print button is disabled; the focus then stays on
            // the check box.
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TForm3::Beschriften()
{
    // The tables hold the text pairs, and the language is looked up at each call, so a change of
    // language shows at the next FormShow. LabelDruck is missing here because its text depends on
    // the state found there.
    const std::pair<QGroupBox*, const TextPaar*> rahmen[] = {
        {GroupBox2, &kRaender}, {GroupBox1, &kNichtDruckbar}, {RadioGr_Schriftgr, &kSchriftgroesse},
        {GroupBox3, &kPapier}};
    for (const auto& [g, t] : rahmen)
        g->setTitle(Q(t->Text()));
    const std::pair<QLabel*, const TextPaar*> labels[] = {
        {Label18, &kLinks}, {Label22, &kOben}, {Label21, &kUnten}, {Label26, &kPapiergroesse}, {lblBereich, &kBereich}};
    for (const auto& [l, t] : labels)
        l->setText(Q(t->Text()));
    const std::pair<QAbstractButton*, const TextPaar*> knoepfe[] = {
        {CheckBox_NumON, &kNummern}, {ButtonDruck_Help, &kHilfe}, {ButtonDruckerwahl, &kEinrichten},
        {ButtonbeginDrucken, &kDrucken}, {ButtonABBRUCH, &kAbbrechen}};
    for (const auto& [b, t] : knoepfe)
        b->setText(Q(t->Text()));
}

// Shows the margin rounded to 0.1 mm; the exact value stays in G.
void TForm3::RandZeigen(TNumEdit* feld, double mm) { feld->setText(Mm(mm)); }

int TForm3::Schriftgroesse() const
{
    // checkedId returns -1 when no button is checked, and 10 points is used then.
    const int i = m_schriftgroessen->checkedId();
    return i >= 0 && i < 3 ? kPunkte[i] : 10;
}

void TForm3::FormShow()
{
    // Runs at each show and again after the printer setup, so every step has to work repeatedly on
    // a form already filled.
    GroesseSetzen();
    Beschriften();
    // Stays empty when the metrics are unusable; the margin check and the print test m_papier and
    // do nothing in that case.
    m_papier = PapierDatenAus(Drucker().Masse());
    if (!m_papier) {
        // Without metrics nothing can be placed on paper: say so rather than
        // offer a print that cannot be made.
        LabelDruck->setText(Q(kKeinDrucker.Text()));
        ButtonbeginDrucken->setEnabled(false);
        return;
    }
    const PapierDaten& p = *m_papier;
    lblPapierGr->setText(Mass(p.papierBreiteMm, p.papierHoeheMm));
    lblDruckbereich->setText(Mass(p.bereichBreiteMm, p.bereichHoeheMm));
    DruckerPixelProMm();
    setWindowTitle(Drucker().DruckerName());

    // button() returns null for an unknown id, so an invalid kept choice leaves the present
    // selection alone.
    if (QAbstractButton* b = m_schriftgroessen->button(G.SchriftgroesseWahl))
        b->setChecked(true);
    L_Rand_Links->setText(Mm(p.nichtDruckbarLinks));
    L_Rand_Rechts->setText(Mm(p.nichtDruckbarRechts));
    L_Rand_Oben->setText(Mm(p.nichtDruckbarOben));
    L_Rand_Unten->setText(Mm(p.nichtDruckbarUnten));

    // The adjusted margins go back into G before the fields are filled. Field text and stored
    // value therefore agree, which Eingabe needs to tell edited fields from untouched ones.
    const Raender r = RaenderAnheben({G.RandLinks, G.RandOben, G.RandUnten}, p);
    G.RandLinks = r.links;
    G.RandOben = r.oben;
    G.RandUnten = r.unten;
    RandZeigen(NumEdit_Links, r.links);
    RandZeigen(NumEdit_Oben, r.oben);
    RandZeigen(NumEdit_Unten, r.unten);

    // The list is asked for at each show, since it may have changed in between. A missing source
    // counts as an empty list.
    const bool leer = !datenQuelle || datenQuelle().zeilen.empty();
    LabelDruck->setText(Q((leer ? kLeer : kViewer).Text()));
    // Also enables the button again after an earlier show without a printer had disabled it.
    ButtonbeginDrucken->setEnabled(!leer);
    if (!leer)
        ButtonbeginDrucken->setFocus();
}

std::optional<double> TForm3::Eingabe(TNumEdit* feld, double gespeichert) const
{
    // A stored margin of 12.34 is shown as 12.3; reading that text back would turn it into 12.30.
    // An empty result means there is no new value for this margin.
    const QString text = feld->text();
    // A field that still shows its margin was not edited: checking its
    // rounded text again would move a margin nobody touched.
    if (text.isEmpty() || text == Mm(gespeichert))
        return std::nullopt;
    // Text that is not a number is treated like an empty field, and RandPruefen decides what
    // follows.
    const auto zahl = TextZuZahl(text.toStdString(), SystemDezimalTrenner());
    if (!zahl)
        return std::nullopt;
    return static_cast<double>(*zahl);
}

void TForm3::NumEdit_LinksExit()
{
    // Without paper data there are no limits to check against, so the margins in G stay as they
    // are.
    if (!m_papier)
        return;
    // Works on a copy that passes from check to check: the left margin is checked with the top one
    // already settled, the bottom one with both. G gets the result only after all three.
    Raender r{G.RandLinks, G.RandOben, G.RandUnten};
    const std::pair<RandFeld, TNumEdit*> felder[] = {
        {RandFeld::Oben, NumEdit_Oben}, {RandFeld::Links, NumEdit_Links}, {RandFeld::Unten, NumEdit_Unten}};
    for (const auto& [art, feld] : felder) {
        const double gespeichert = art == RandFeld::Oben ? r.oben : art == RandFeld::Links ? r.links : r.unten;
        const RandErgebnis e = RandPruefen(art, Eingabe(feld, gespeichert), r, *m_papier);
        r = e.raender;
        // The field is rewritten only when the check supplies a value to show; otherwise its text
        // stays.
        if (e.anzeige)
            RandZeigen(feld, *e.anzeige);
    }
    G.RandLinks = r.links;
    G.RandOben = r.oben;
    G.RandUnten = r.unten;
}

void TForm3::ButtonbeginDruckenClick()
{
    // A field still being edited counts as left: the print uses the margins
    // the fields show.
    NumEdit_LinksExit();
    // Fetched anew rather than kept from FormShow, so the list is printed as it stands now. No job
    // is opened for an empty one.
    const PositionslisteDaten daten = datenQuelle ? datenQuelle() : PositionslisteDaten{};
    if (!m_papier || daten.zeilen.empty())
        return;

    PrintSession s;
    if (!s.Ok())
        return;  // reported by the session; the form stays open
    // The metrics come from the running job and not from m_papier, so the layout fits the page
    // really being printed on.
    const GeraeteMasse masse = s.Masse();
    const std::optional<PapierDaten> papier = PapierDatenAus(masse);
    if (!papier) {
        // The job is already open here and has to be ended before leaving.
        s.Abbrechen();
        return;
    }
    Canvas& c = s.canvas();
    // The font must be set before the layout, because line height and text widths below are
    // measured with it.
    c.Font.Name = daten.schriftName.empty() ? std::string("Courier New") : daten.schriftName;
    c.Font.SetSize(Schriftgroesse());
    c.Font.Style = 0;
    c.Font.Color = clBlack;
    c.Brush.Style = bsClear;

    PosDruckEingabe e;
    e.zeilen = daten.zeilen;
    e.punkte = Schriftgroesse();
    e.raender = {G.RandLinks, G.RandOben, G.RandUnten};
    e.nummern = CheckBox_NumON->isChecked();
    e.papier = *papier;
    e.breitePx = masse.breitePx;
    e.hoehePx = masse.hoehePx;
    // The sample has a capital and a descender, and its height serves as the line height for the
    // whole list.
    e.zeilenHoehePx = c.TextHeight(QStringLiteral("Ag"));
    // Holds the canvas by reference, so it may be used only while the session lives; the layout
    // call below is its only use.
    e.textBreite = [&c](const std::string& text) { return c.TextWidth(text); };
    // All sheets are laid out before the first text is drawn, with positions in printer pixels.
    const std::vector<PosDruckBlatt> blaetter = PositionslisteSeiten(e);

    for (size_t i = 0; i < blaetter.size(); ++i) {
        // The first page is open from the start of the session. If a later one cannot be opened,
        // the whole job is dropped and the form stays open for another try.
        if (i > 0 && !s.NeueSeite()) {
            s.Abbrechen();
            InfoBox(Q(kFehlgeschlagen.Text()), Q(kFehlerTitel.Text()), MB_ICONERROR);
            return;
        }
        // Blank lines need no output, since each text carries its own position.
        for (const PlatzierterText& t : blaetter[i].zeilen)
            if (!t.text.empty())
                c.TextOut(t.x, t.y, t.text);
        // The layout decides whether a sheet has a number, from the check box state passed in
        // e.nummern.
        if (const auto& n = blaetter[i].nummer)
            c.TextOut(n->x, n->y, n->text);
    }
    if (!s.Beenden())
        return;  // reported by the session; the form stays open
    // Reached only after the job has ended successfully, so Accepted tells the caller that the
    // list was printed.
    done(QDialog::Accepted);
}

void TForm3::ButtonDruckerwahlClick()
{
    // The outcome of the setup is not looked at: FormShow runs after a cancelled one too.
    if (druckerEinrichten)
        druckerEinrichten(this);
    // The paper data and margins follow the printer now chosen.
    FormShow();
}

// Margins already taken over from the fields stay in G, as cancelling does not restore them.
void TForm3::ButtonABBRUCHClick() { done(QDialog::Rejected); }

void TForm3::ButtonDruck_HelpClick()
{
    if (hilfeAnfordern)
        hilfeAnfordern(kHilfeKontext);
}

// Keeps the button's id, not the point size; FormShow reads it back as an id.
void TForm3::FormClose() { G.SchriftgroesseWahl = m_schriftgroessen->checkedId(); }

// QDialog's accept and reject both end here, so the font size is kept however the form is closed,
// with Escape as well.
void TForm3::done(int r)
{
    FormClose();
    QDialog::done(r);
}
