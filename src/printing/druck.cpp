#include "printing/druck.h"

#include "core/textpaar.h"
#include "core/zahlen.h"
#include "drawing/dreieck_figur.h"
#include "drawing/zeichenrahmen.h"
#include "help/hh.h"
#include "modules/dreieck.h"
#include "platform/drucker.h"
#include "platform/hilfekontext.h"
#include "platform/meldung.h"
#include "platform/paintbox.h"
#include "platform/schriften.h"
#include "printing/druck_seite.h"
#include "widgets/einfuegen.h"
#include "widgets/kleinwidgets.h"
#include "widgets/fokus.h"
#include "widgets/numedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>

TForm2* Form2 = nullptr;

namespace cf {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

int TruncI(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }

// The form's own texts. The controls are created with their German captions;
// the show handler sets the language's.
constexpr TextPaar kKeinObjekt = {"Es liegt kein Objekt zum Drucken vor.", "There is nothing to print."};
constexpr TextPaar kNochNichts = {"Für dieses Modul gibt es noch nichts zu drucken.",
                                  "There is nothing to print for this module yet."};
constexpr TextPaar kDruckenKnopf = {"Drucken", "Print"};
constexpr TextPaar kEinrichtenKnopf = {"Drucker &einrichten", "Printer setup"};
constexpr TextPaar kHilfeKnopf = {"Hilfe", "Help"};
constexpr TextPaar kAbbruchKnopf = {"&Abbruch", "&Cancel"};
constexpr TextPaar kOkKnopf = {"&OK", "&OK"};
constexpr TextPaar kStrichstaerke = {"Strichstärke der Grafik", "Line width of the graphic"};
constexpr TextPaar kTastenTitel = {"F-Tastenbelegung", "Key assignment"};
constexpr TextPaar kFehlerTitel = {"Drucken", "Print"};
// F2 .. F11; "F4-" without a blank before the dash, as the page always showed it.
constexpr TextPaar kTastenLabel[TastenAnzahl] = {
    {"F2 - Taste", "F2 - Key"}, {"F3 - Taste", "F3 - Key"},   {"F4- Taste", "F4- Key"},
    {"F5 - Taste", "F5 - Key"}, {"F6 - Taste", "F6 - Key"},   {"F7 - Taste", "F7 - Key"},
    {"F8 - Taste", "F8 - Key"}, {"F9 - Taste", "F9 - Key"},   {"F10 - Taste", "F10 - Key"},
    {"F11 - Taste", "F11 - Key"},
};

}  // namespace

std::string GanzeMillimeter(double mm)
{
    return FormatFloat("0", static_cast<long double>(mm), SystemDezimalTrenner());
}

DruckDialogZustand DruckDialogBerechnen(const DruckDialogEingabe& e)
{
    DruckDialogZustand z;
    z.radioWahl = e.radioWahl;
    z.bevelHoehe = TruncI(121 * e.dpiFaktor);
    z.titel = kKeinObjekt.Text();
    const DruckModul* m = e.modul;
    if (!m)
        return z;
    z.modul = m;
    z.titel = m->titel.Text();
    if (m->option.deutsch) {
        z.optionSichtbar = true;
        z.option = m->option.Text();
    }
    if (m->hinweis.deutsch) {
        z.hinweisSichtbar = true;
        z.hinweis = m->hinweis.Text();
    }
    if (m->varianten)
        m->varianten(e, z);
    return z;
}

QString StandardPdfPfad()
{
    QString ordner = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (ordner.isEmpty())
        ordner = QDir::homePath();
    return QDir(ordner).filePath(QStringLiteral("Calcuform.pdf"));
}

}  // namespace cf

// ======================================================================= form
using namespace cf;

namespace {

QFont Schrift(const char* name, int pixel, bool fett = false)
{
    QFont f(ErsatzFuer(name).familie);
    f.setPixelSize(pixel);
    f.setBold(fett);
    return f;
}

double Dpi() { return G.DpiFaktor > 0 ? G.DpiFaktor : 1.0; }

// A label's text as the form shows it: its line breaks, and its "&" read as
// the old labels read it, the mark of an accelerator letter ("&&" shows one
// "&"). The hints quote a button's caption with its mark.
QString Anzeige(const std::string& text)
{
    const QString roh = ZeilenumbruecheAnzeigen(QString::fromStdString(text));
    QString s;
    s.reserve(roh.size());
    for (qsizetype i = 0; i < roh.size(); ++i) {
        if (roh[i] == u'&' && i + 1 < roh.size())
            ++i;
        s += roh[i];
    }
    return s;
}

// The labels above the function-key fields F2 .. F11.
const char* const kTastenLabelNamen[TastenAnzahl] = {"LabelF2", "Label2", "Label6",  "Label12", "Label13",
                                                "Label7",  "Label8", "Label9", "Label10", "Label11"};

const TextPaar kUmkreisRadius{"Radius r des Umkreises", "Radius r of the circumcircle"};
const TextPaar kUmkreisTitel{"Umkreis", "Circumcircle"};

// The line width for printed figures. Any number of up to three digits may
// be typed: one beyond the range becomes its nearest limit when the field is
// left, rather than its last digit being refused while typing. An emptied
// field reads the default width, which is also what a print of an empty
// field uses.
class StrichstaerkeFeld : public QSpinBox {
public:
    static constexpr int kStandard = 3;
    using QSpinBox::QSpinBox;

    QValidator::State validate(QString& text, int&) const override
    {
        const QString t = text.trimmed();
        if (t.isEmpty())
            return QValidator::Intermediate;
        if (t.size() > 3 || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return QValidator::Invalid;
        const int wert = t.toInt();
        return wert >= minimum() && wert <= maximum() ? QValidator::Acceptable : QValidator::Intermediate;
    }

    void fixup(QString& text) const override
    {
        const QString t = text.trimmed();
        bool zahl = false;
        const int wert = t.toInt(&zahl);
        text = QString::number(zahl ? std::clamp(wert, minimum(), maximum()) : kStandard);
    }
};

// The names of the notebook's pages, compared exactly.
const char* const kSeiten[] = {"umkreis", "kreisabschnit", "Grad_Minute", "F_tasten"};

}  // namespace

TForm2::TForm2(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form2"));
    // No border icons: the form closes by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // Window-modal, so a help viewer opened from it stays usable.
    setWindowModality(Qt::WindowModal);
    setFont(Schrift("Arial", 12));
    SetHelpContext(this, 1033);
    Aufbauen();
    // F1 as in the main window: the focused control's context, else its
    // page's, else the form's.
    F1InFensterEinrichten(this, [this](int kontext) {
        if (hilfeAnfordern)
            hilfeAnfordern(kontext);
    });

    // FormCreate: empty caption, line width 3, the cancel caption.
    setWindowTitle(QString());
    SpinEdit_Druck->setValue(StrichstaerkeFeld::kStandard);
    ButtonABBRUCH->setText(QString::fromUtf8(kAbbruchKnopf.Text()));

    // Without an installed printer the prints go into a PDF file; the set-up
    // dialog lets the user choose another.
    if (Drucker().Druckerliste().isEmpty() && Drucker().DruckerName().isEmpty())
        Drucker().SetzePdfDatei(StandardPdfPfad());
    GroesseSetzen();
}

void TForm2::Aufbauen()
{
    auto platz = [](QWidget* w, int x, int y, int b, int h) { w->setGeometry(x, y, b, h); };

    Bevel_Gr_druck = new QFrame(this);
    Bevel_Gr_druck->setFrameStyle(QFrame::Panel | QFrame::Raised);
    platz(Bevel_Gr_druck, 34, 24, 441, 161);
    BevelDruck = new QFrame(this);
    BevelDruck->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    platz(BevelDruck, 34, 144, 441, 9);

    LabelDruck = new QLabel(QString::fromUtf8(kKeinObjekt.deutsch), this);
    LabelDruck->setObjectName(QStringLiteral("LabelDruck"));
    platz(LabelDruck, 40, 32, 425, 41);
    LabelDruck->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDruck->setFont(Schrift("Arial", 13, true));
    LabelDruck->setStyleSheet(QStringLiteral("color: #800000"));

    CheckBoxDrucker1 = new TCheckBox(this);
    CheckBoxDrucker1->setObjectName(QStringLiteral("CheckBoxDrucker1"));
    platz(CheckBoxDrucker1, 136, 80, 225, 25);
    m_radios = new QButtonGroup(this);
    QRadioButton** radios[] = {&RadioDrucker1, &RadioDrucker2, &RadioDrucker3};
    for (int i = 0; i < 3; ++i) {
        *radios[i] = new TRadioButton(this);
        (*radios[i])->setObjectName(QStringLiteral("RadioDrucker%1").arg(i + 1));
        platz(*radios[i], 94, 79 + 18 * i, 370, 17);
        (*radios[i])->setFont(Schrift("Arial", 13));
        m_radios->addButton(*radios[i], i + 1);
        (*radios[i])->installEventFilter(this);
    }
    CheckBoxDrucker1->installEventFilter(this);

    Label_druck = new QLabel(QString::fromUtf8(kStrichstaerke.deutsch), this);
    platz(Label_druck, 150, 156, 150, 20);
    Label_druck->setFont(Schrift("Times New Roman", 16));
    SpinEdit_Druck = new StrichstaerkeFeld(this);
    SpinEdit_Druck->setRange(1, 10);
    platz(SpinEdit_Druck, 304, 153, 44, 24);

    LabelDruck2 = new QLabel(this);
    LabelDruck2->setObjectName(QStringLiteral("LabelDruck2"));
    platz(LabelDruck2, 34, 208, 241, 121);
    LabelDruck2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDruck2->setWordWrap(true);
    LabelDruck2->setFont(Schrift("Arial", 12));
    LabelDruck2->setStyleSheet(QStringLiteral("color: #000080"));

    ButtonbeginDrucken = new QPushButton(QString::fromUtf8(kDruckenKnopf.deutsch), this);
    platz(ButtonbeginDrucken, 312, 186, 145, 33);
    ButtonDruckerwahl = new QPushButton(QString::fromUtf8(kEinrichtenKnopf.deutsch), this);
    platz(ButtonDruckerwahl, 312, 234, 145, 33);
    ButtonDruck_Help = new QPushButton(QString::fromUtf8(kHilfeKnopf.deutsch), this);
    platz(ButtonDruck_Help, 344, 280, 81, 25);
    ButtonABBRUCH = new QPushButton(this);
    platz(ButtonABBRUCH, 200, 335, 89, 28);
    for (QPushButton* b : {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help, ButtonABBRUCH})
        b->setAutoDefault(false);

    Notebookform2 = new QStackedWidget(this);
    Notebookform2->setAutoFillBackground(true);
    platz(Notebookform2, 200, 336, 489, 340);
    for (const char* name : kSeiten) {
        auto* seite = new QWidget;
        seite->setObjectName(QString::fromLatin1(name));
        Notebookform2->addWidget(seite);
    }
    FunktionstastenSeiteAufbauen();
    KreisabschnittSeiteAufbauen();
    UmkreisSeiteAufbauen();
    GradMinuteSeiteAufbauen();
    Notebookform2->hide();

    // The window's tests and the test driver address the form's controls by
    // their names, as the main window's.
    const std::pair<QWidget*, const char*> namen[] = {
        {Bevel_Gr_druck, "Bevel_Gr_druck"},        {BevelDruck, "BevelDruck"},
        {Label_druck, "Label_druck"},              {SpinEdit_Druck, "SpinEdit_Druck"},
        {ButtonbeginDrucken, "ButtonbeginDrucken"}, {ButtonDruckerwahl, "ButtonDruckerwahl"},
        {ButtonDruck_Help, "ButtonDruck_Help"},    {ButtonABBRUCH, "ButtonABBRUCH"},
        {Notebookform2, "Notebookform2"},
    };
    for (const auto& [w, name] : namen)
        w->setObjectName(QString::fromLatin1(name));

    setTabOrder(ButtonbeginDrucken, ButtonDruckerwahl);
    connect(ButtonbeginDrucken, &QPushButton::clicked, this, [this] { ButtonbeginDruckenClick(); });
    connect(ButtonDruckerwahl, &QPushButton::clicked, this, [this] { ButtonDruckerwahlClick(); });
    connect(ButtonDruck_Help, &QPushButton::clicked, this, [this] { ButtonDruck_HelpClick(); });
    connect(ButtonABBRUCH, &QPushButton::clicked, this, [this] { ButtonABBRUCHClick(); });
}

void TForm2::FunktionstastenSeiteAufbauen()
{
    QWidget* seite = Notebookform2->widget(3);
    for (int i = 0; i < TastenAnzahl; ++i) {
        const int x = i < 5 ? 26 : 263;
        const int oben = 48 + 51 * (i % 5);
        LabelF[i] = new QLabel(seite);
        LabelF[i]->setObjectName(QString::fromLatin1(kTastenLabelNamen[i]));
        LabelF[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        LabelF[i]->setGeometry(x, oben - 20, 205, 18);
        NumEdit_F[i] = new TNumEdit(seite);
        NumEdit_F[i]->setObjectName(QStringLiteral("NumEdit_F%1").arg(i + 2));
        NumEdit_F[i]->setGeometry(x, oben, 205, 22);
        NumEdit_F[i]->SetMaxLaenge(19);
        NumEdit_F[i]->SetMinus(true);
        SetHelpContext(NumEdit_F[i], 32);
    }
    But_F_OK = new QPushButton(QString::fromUtf8(kOkKnopf.deutsch), seite);
    But_F_OK->setObjectName(QStringLiteral("But_F_OK"));
    But_F_OK->setGeometry(200, 294, 89, 28);
    But_F_OK->setAutoDefault(false);
    SetHelpContext(But_F_OK, 32);
    connect(But_F_OK, &QPushButton::clicked, this, [this] { But_F_OKClick(); });
    // Each key may hold its value already: Return goes on field by field in
    // tab order, so every key can be changed by walking, and after the last
    // to OK, which takes them.
    fokus::SetEinstellungen(seite);
}

void TForm2::UmkreisSeiteAufbauen()
{
    QWidget* seite = Notebookform2->widget(0);
    PaintBoxUmkreis = new TPaintBox(seite);
    PaintBoxUmkreis->setObjectName(QStringLiteral("PaintBoxUmkreis"));
    PaintBoxUmkreis->setGeometry(76, 0, 337, 281);
    PaintBoxUmkreis->OnPaint = [this] { ZeichneUmkreis(); };
    LabelUmkreis = new QLabel(seite);
    LabelUmkreis->setObjectName(QStringLiteral("LabelUmkreis"));
    LabelUmkreis->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelUmkreis->setFont(Schrift("Times New Roman", 13));
    LabelUmkreis->setGeometry(76, 284, 337, 18);
    NumEditForm2_Umkreis = new TNumEdit(seite);
    NumEditForm2_Umkreis->setObjectName(QStringLiteral("NumEditForm2_Umkreis"));
    NumEditForm2_Umkreis->setGeometry(144, 304, 201, 24);
    NumEditForm2_Umkreis->setReadOnly(true);
    NumEditForm2_Umkreis->setFont(Schrift("MS Sans Serif", 13, true));
}

void TForm2::ZeichneUmkreis()
{
    ZeichneUmkreisSkizze(ZeichenZiel(*PaintBoxUmkreis, "MS Sans Serif", FigurSchrift(14)));
}

void TForm2::GroesseSetzen()
{
    const QSize soll(TruncI(Dpi() * 520), TruncI(Dpi() * 405));
    if (size() != soll)
        setFixedSize(soll);
}

void TForm2::SeiteWaehlen(const QString& name)
{
    for (int i = 0; i < Notebookform2->count(); ++i)
        if (Notebookform2->widget(i)->objectName() == name)
            Notebookform2->setCurrentIndex(i);
}

int TForm2::DruckDialogZeigen()
{
    Notebookform2->hide();
    return exec();
}

int TForm2::HilfsseiteZeigen(const QString& seite, bool gammaKnopf)
{
    Butt_GTM3->setVisible(gammaKnopf);
    SeiteWaehlen(seite);
    Notebookform2->show();
    return exec();
}

int TForm2::FunktionstastenZeigen()
{
    G.F_TastenDialog = 1;
    SeiteWaehlen(QStringLiteral("F_tasten"));
    Notebookform2->show();
    NumEdit_F[0]->setFocus();
    return exec();
}

void TForm2::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous())
        FormShow();
}

void TForm2::FormCaption()
{
    if (G.F_TastenDialog)
        setWindowTitle(QString::fromUtf8(kTastenTitel.Text()));
    else
        setWindowTitle(Drucker().DruckerName());
}

void TForm2::FormShow()
{
    GroesseSetzen();
    DruckumrechnungAktiv = 0;
    FormCaption();
    ButtonbeginDrucken->setText(QString::fromUtf8(kDruckenKnopf.Text()));
    ButtonDruckerwahl->setText(QString::fromUtf8(kEinrichtenKnopf.Text()));
    ButtonDruck_Help->setText(QString::fromUtf8(kHilfeKnopf.Text()));
    ButtonABBRUCH->setText(QString::fromUtf8(kAbbruchKnopf.Text()));
    for (QWidget* w : std::initializer_list<QWidget*>{RadioDrucker1, RadioDrucker2, RadioDrucker3, SpinEdit_Druck,
                                                      BevelDruck, Label_druck, CheckBoxDrucker1})
        w->hide();
    Label_druck->setFont(Schrift("Times New Roman", std::max(1, 12 - G.SchriftKorrektur)));
    Bevel_Gr_druck->setFixedHeight(TruncI(121 * Dpi()));
    DruckerPixelProMm();
    if (SpinEdit_Druck->text().trimmed().isEmpty())
        SpinEdit_Druck->setValue(StrichstaerkeFeld::kStandard);
    if (Notebookform2->isHidden())
        DruckModus(druckModul ? druckModul(G.ModulNr) : nullptr);
    else
        HilfsModus();
}

DruckDaten TForm2::Daten(DruckAnlass anlass, int variante) const
{
    if (!datenQuelle)
        return {};
    return datenQuelle(DruckAnfrage{anlass, G.ModulNr, variante});
}

int TForm2::RadioWahl() const
{
    const int id = m_radios->checkedId();
    return id > 0 ? id : 0;
}

int TForm2::LinienBreite() const { return KurvenStiftBreite(SpinEdit_Druck->text().toStdString()); }

void TForm2::DruckModus(const DruckModul* modul)
{
    for (QWidget* w : {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help})
        w->show();
    const DruckDaten d = Daten(DruckAnlass::Anzeigen, RadioWahl());
    DruckDialogEingabe e;
    e.modul = modul;
    e.memoZeilen = modul && modul->memoZeilen ? modul->memoZeilen(d) : d.Memo_BeZeilen;
    e.druckSeiteSichtbar = d.NotebookDruckSichtbar;
    e.abwikD = static_cast<double>(d.abwicklung.NumEdit_Abwik_D.Wert);
    e.abwikAlpha = static_cast<double>(d.abwicklung.NumEdit_Abwik_Alpha.Wert);
    e.ellipseD = static_cast<double>(d.ellipse.Num_nInnkreis.Wert);
    e.ellipsed = static_cast<double>(d.ellipse.Num_nAlpha.Wert);
    if (modul && modul->blattZaehlen) {
        e.hoch = DruckerGeometrie(Ausrichtung::Hochformat);
        e.quer = DruckerGeometrie(Ausrichtung::Querformat);
    }
    e.radioWahl = RadioWahl();
    e.dpiFaktor = Dpi();
    m_zustand = DruckDialogBerechnen(e);
    DruckumrechnungAktiv = m_zustand.druckumrechnung ? 1 : 0;
    ZustandAnzeigen();
}

void TForm2::ZustandAnzeigen()
{
    const DruckDialogZustand& z = m_zustand;
    LabelDruck->setText(Anzeige(z.titel));
    LabelDruck2->setVisible(z.hinweisSichtbar);
    LabelDruck2->setText(Anzeige(z.hinweis));
    CheckBoxDrucker1->setVisible(z.optionSichtbar);
    CheckBoxDrucker1->setText(Q(z.option));
    QRadioButton* radios[] = {RadioDrucker1, RadioDrucker2, RadioDrucker3};
    for (int i = 0; i < 3; ++i) {
        radios[i]->setVisible(z.radioSichtbar[i]);
        if (!z.radio[i].empty())
            radios[i]->setText(Q(z.radio[i]));
    }
    RadioDrucker2->setEnabled(z.radio2Aktiv);
    if (z.radioWahl >= 1 && z.radioWahl <= 3)
        radios[z.radioWahl - 1]->setChecked(true);
    for (QWidget* w : std::initializer_list<QWidget*>{SpinEdit_Druck, BevelDruck, Label_druck})
        w->setVisible(z.strichstaerke);
    // A module may name the line width its own way; else the form's caption
    // in the language of the moment.
    Label_druck->setText(z.strichLabel.empty() ? QString::fromUtf8(kStrichstaerke.Text()) : Q(z.strichLabel));
    Bevel_Gr_druck->setFixedHeight(z.bevelHoehe);
    // With nothing to print the print button would do nothing: it is off,
    // and Return closes the form from the cancel button.
    ButtonbeginDrucken->setEnabled(z.modul != nullptr);
    if (z.modul)
        ButtonbeginDrucken->setFocus();
    else
        ButtonABBRUCH->setFocus();
}

bool TForm2::eventFilter(QObject* o, QEvent* e)
{
    // The choices of the print are settings before the print: Return on one
    // leaves it as it is and moves on to the print button, as on the list's
    // form, so the form's walk ends in a print rather than in nothing.
    if (e->type() == QEvent::KeyPress
        && (o == CheckBoxDrucker1 || o == RadioDrucker1 || o == RadioDrucker2 || o == RadioDrucker3)) {
        const auto* k = static_cast<QKeyEvent*>(e);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)
            && (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            if (ButtonbeginDrucken->isVisible() && ButtonbeginDrucken->isEnabled())
                ButtonbeginDrucken->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QDialog::eventFilter(o, e);
}

void TForm2::HilfsModus()
{
    setWindowTitle(QString());
    for (QWidget* w : {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help})
        w->hide();
    Notebookform2->move(0, 0);
    Notebookform2->raise();
    // The pages reach down to the cancel button's top edge; it stays above them.
    ButtonABBRUCH->raise();
    const int k = G.RundungsMaske.empty() ? 10 : MaskenKommastellen(G.RundungsMaske);
    // The circumcircle of the triangle last computed.
    if (Notebookform2->currentWidget() == Notebookform2->widget(0))
        setWindowTitle(QString::fromUtf8(kUmkreisTitel.Text()));
    LabelUmkreis->setText(QString::fromUtf8(kUmkreisRadius.Text()));
    NumEditForm2_Umkreis->SetKommastellen(k);
    NumEditForm2_Umkreis->clear();
    if (G.ModulBerechnet == 1 && G.FlaecheA > 0)
        if (const auto r = DreieckUmkreisRadius(G.SeiteA, G.SeiteB, G.SeiteC, G.FlaecheA))
            NumEditForm2_Umkreis->SetWert(*r);
    PaintBoxUmkreis->Neuzeichnen();
    for (int i = 0; i < TastenAnzahl; ++i) {
        LabelF[i]->setText(QString::fromUtf8(kTastenLabel[i].Text()));
        NumEdit_F[i]->SetKommastellen(k);
        const std::string& wert = G.TastenBelegung[i + 1];
        // A key stored under the other separator (the regional settings
        // changed, the file edited by hand) shows as pressing it inserts it;
        // taken as it stands, the field would empty it and OK would lose it.
        NumEdit_F[i]->setText(wert == "leer" ? QString()
                                             : EinfuegeTextVorbereiten(QString::fromStdString(wert),
                                                                       SystemDezimalTrenner()));
    }
    KreisabschnittSeiteFuellen(k);
    NumEditGMG_Dezi->SetKommastellen(k);
    GradMinuteSeiteEinrichten();
    // The caption of the function-key page follows the resize rule.
    if (G.F_TastenDialog)
        FormCaption();
}

void TForm2::But_F_OKClick()
{
    for (int i = 0; i < TastenAnzahl; ++i) {
        const std::string text = NumEdit_F[i]->text().toStdString();
        G.TastenBelegung[i + 1] = text.empty() ? "leer" : Begrenzt(text, TastenTextMax);
    }
    if (tastenGeaendert)
        tastenGeaendert();
    done(QDialog::Accepted);
}

void TForm2::done(int r)
{
    G.F_TastenDialog = 0;
    QDialog::done(r);
}

void TForm2::ButtonDruckerwahlClick()
{
    Drucker().Einrichten(this);
    setWindowTitle(Drucker().DruckerName());
}

void TForm2::ButtonABBRUCHClick() { done(QDialog::Rejected); }

void TForm2::ButtonDruck_HelpClick()
{
    if (hilfeAnfordern)
        hilfeAnfordern(1033);
}

void TForm2::ButtonbeginDruckenClick()
{
    // Printed fonts are not reduced for a large-DPI screen.
    const int32_t schriftKorrektur = G.SchriftKorrektur;
    G.SchriftKorrektur = 0;
    DruckerPixelProMm();

    DruckAusgang ausgang;
    if (const DruckModul* m = m_zustand.modul)
        ausgang = m->drucken ? (this->*m->drucken)() : Abgelehnt(kNochNichts.Text());
    G.SchriftKorrektur = schriftKorrektur;

    switch (ausgang.art) {
    case DruckAusgang::Gedruckt:
        done(QDialog::Accepted);
        break;
    case DruckAusgang::Abgelehnt:
        if (!ausgang.hinweis.empty()) {
            LabelDruck2->setText(Anzeige(ausgang.hinweis));
            LabelDruck2->show();
        }
        break;
    case DruckAusgang::Fehlgeschlagen:
        // The print session has reported a job that could not start or end;
        // a failure in between is reported here. The form stays open.
        if (!ausgang.hinweis.empty())
            InfoBox(QString::fromStdString(ausgang.hinweis), QString::fromUtf8(kFehlerTitel.Text()),
                    MB_ICONERROR);
        break;
    }
}
