#include "printing/druck.h"

#include "core/winkel.h"
#include "core/zahlen.h"
#include "drawing/zeichenrahmen.h"
#include "platform/drucker.h"
#include "platform/hilfekontext.h"
#include "platform/meldung.h"
#include "platform/schriften.h"
#include "printing/druck_seite.h"
#include "widgets/kleinwidgets.h"
#include "widgets/numedit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>

#include <cmath>

TForm2* Form2 = nullptr;

namespace cf {

namespace {

constexpr double kPi = 3.14159265358979323846;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Title, option and hint of a module's print dialog. nullptr: the control
// stays hidden; "": shown without text.
struct ModulDruck {
    int32_t nr;
    const char* titelEn;
    const char* titelDe;
    const char* optionEn;
    const char* optionDe;
    const char* hinweisEn;
    const char* hinweisDe;
    DruckRoutine routine;
};

// Modules 1 and 2 with a memo of fewer than two lines, and the variant
// modules 3, 18, 20 and 24, are completed in DruckDialogBerechnen.
const ModulDruck kModule[] = {
    {1, "Regular polygon", "Regelmäßiges N-Eck", "With Text Print", "Mit Text Ausdrucken",
     "If you want to print out the text for regular polygon to the graphic, you must enable this option.",
     "Wenn Sie zur Grafik auch den Text zum Regelmäßiges N-Eck ausdrucken wollen, müßen Sie diese Option "
     "einschalten.",
     DruckRoutine::N_Eck},
    {2, "Regular bolt circle calculation", "Lochkreis", "With Text Print", "Mit Text Ausdrucken",
     "If you want to print out the text from regular bolt circle calculation to the graphic, you must enable "
     "this option.",
     "Wenn Sie zur Grafik auch den Text Lochkreis ausdrucken wollen, müßen Sie diese Option einschalten.",
     DruckRoutine::Lochkreis},
    {3, "Abwicklung", "Abwicklung", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Abwicklung},
    {5, "Circle", "Kreis", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {6, "Annulus", "Kreisring", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {7, "Rectangle", "Rechteck", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {8, "Parallelogram", "Parallelogramm", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {9, "Right triangle", "Rechtwinkliges Dreieck", "With height and area", "Mit Höhe und Fläche",
     "If you want to print the triangle with height and area, so you must turn on this option.",
     "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {10, "Any triangle", "Beliebiges Dreieck", "With height and area", "Mit Höhe und Fläche",
     "If you want to print the triangle with height and area, so you must turn on this option.",
     "Wenn Sie das Dreieck mit Höhe und Fläche ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {11, "Segment of a circle", "Kreisabschnitt", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {12, "Prism", "Prisma", "With print surface", "Mit Oberfläche ausdrucken",
     "If you want to print the surface, so you must turn on this option.",
     "Wenn Sie die Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     DruckRoutine::Spaeter},
    {13, "Cylinder", "Zylinder", "Curved surface area + surface area", "Oberfläche + Mantel",
     "If you want to have printed out the cylinder with surface area + curved surface area, so you must turn "
     "on this option.",
     "Wenn Sie den Zylinder mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {14, "Hollow cylinder", "Hohlzylinder", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {15, "Pyramid", "Pyramide", "Curved surface area", "Mit Mantel ausdrucken",
     "Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     "Wenn Sie die Pyramide mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option einschalten.",
     DruckRoutine::Spaeter},
    {16, "Cone", "Kegel", "Curved surface area + surface area", "Oberfläche + Mantel",
     "If you want to have printed out the cone with surface area + curved surface area, so you must turn on "
     "this option.",
     "Wenn Sie den Kegel mit Oberfläche und Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {17, "Ball", "Kugel", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {18, "Unit Conversion", "Einheitenumrechnung", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {20, "Any polygon\n\rPlease select Options to print.", "Beliebiges N-Eck\n\rBitte Optionen zum Ausdrucken wählen.",
     nullptr, nullptr, nullptr, nullptr, DruckRoutine::Spaeter},
    {21, "Circles and lines with each other", "Gerade zwischen zwei Kreisen", "Coordinates of \"P1\" + \"P2\"",
     "Koordinaten von \"P1\" + \"P2\"", "",
     "Wenn Sie zu Ihren Eingaben die Punkte \"P1\" + \"P2\" ausgedrucken möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {23, "Trapeze", "Trapez", "Angle, scope, X1 and X2 ", "Winkel, Umfang, X1 und X2 ",
     "If you want to X1 + X2 Print out the angles, scope and length, so you have to turn on this option.",
     "Wenn Sie die Winkel, Umfang und die Längen X1 + X2 ausgedrucken möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {24, "Ellipse", "Ellipse", nullptr, nullptr, nullptr, nullptr, DruckRoutine::Ellipse},
    {25, "Truncated cone", "Kegelstumpf", "Curved surface area + surface area", "Mit Mantel + Oberfläche", "",
     "Wenn Sie den Kegelstumpf mit Mantel + Oberfläche ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {26, "Truncated pyramid", "Pyramidenstumpf", "Curved surface area", "Mit Mantel ausdrucken", "",
     "Wenn Sie den Pyramidenstumpf mit Mantel ausgedruckt haben möchten, so müssen Sie diese Option "
     "einschalten.",
     DruckRoutine::Spaeter},
    {27, "Belt", "Riemen", nullptr, nullptr, "", "", DruckRoutine::Spaeter},
};

const ModulDruck* ModulZeile(int32_t nr)
{
    for (const ModulDruck& m : kModule)
        if (m.nr == nr)
            return &m;
    return nullptr;
}

const char* Text(const char* en, const char* de) { return Englisch() ? en : de; }

int TruncI(double v) { return std::isfinite(v) ? static_cast<int>(std::trunc(v)) : 0; }

std::string Zahl0(double v) { return FormatFloat("0", static_cast<long double>(v), SystemDezimalTrenner()); }

void AbwicklungVarianten(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    z.strichstaerke = true;
    z.bevelHoehe = 161;  // not scaled
    const double alphaGrad = GonInGrad(e.abwikAlpha);
    const std::string hinweis = AbwicklungDruckHinweis(e.abwikD, alphaGrad);
    z.hinweisSichtbar = true;
    if (!hinweis.empty()) {
        z.hinweis = hinweis;
        return;
    }
    if (z.radioWahl != 1 && z.radioWahl != 2)
        z.radioWahl = 1;
    z.radio[0] = Text("With coordinate + input fields", "Mit Koordinaten + Eingabefeldern");
    z.radio[1] = Text("Only graphic (Original Size to 8 leaves)", "Nur Grafik ( Originalgröße bis 8 Blätter )");
    z.radioSichtbar = {true, true, false};
    z.blaetter = AbwicklungFormatWaehlen(e.abwikD, alphaGrad, e.hoch).blaetter;
    std::string blatt;
    if (z.blaetter > 8) {
        blatt = Text("The settlement to be printed is too large to print them in original size.",
                     "Die zu druckende Abwicklung ist zu groß um sie in Originalgröße auszudrucken.");
        z.radio2Aktiv = false;
        if (z.radioWahl == 2)
            z.radioWahl = 1;
    } else {
        const std::string n = std::to_string(z.blaetter);
        blatt = Englisch() ? "There are " + n + " leaf (leaves) needed for the settlement in full size print."
                           : "Es werden " + n + " Blatt (Blätter) benötigt um die Abwicklung in Originalgröße "
                                                "auszudrucken.";
    }
    z.hinweis = blatt + Text(" If the size of the expression approximately :", " Die größe des Ausdrucks wäre ca. :") +
                "\n\r" + Zahl0(e.abwikD * kPi) + Text(" mm to ", " mm auf ") +
                Zahl0(TanGradMalWert(e.abwikD, alphaGrad)) + " mm";
}

void EllipseVarianten(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    z.strichstaerke = true;
    z.bevelHoehe = TruncI(161 * e.dpiFaktor);
    z.hinweisSichtbar = true;
    const std::string hinweis = EllipseDruckHinweis(e.ellipseD, e.ellipsed);
    if (!hinweis.empty()) {
        z.hinweis = hinweis;
        return;
    }
    z.titel = Text("Ellipse\n\rPlease select options to print", "Ellipse\n\rBitte Optionen zum Ausdrucken wählen");
    if (z.radioWahl < 1 || z.radioWahl > 3)
        z.radioWahl = 1;
    z.radio[0] = Text("With coordinate + input fields + starting point", "Mit Koordinaten + Eingabefeldern + Anfangspunkt");
    z.radio[1] = Text("Only graphic ( size to 4 leaves )", "Nur Grafik ( Originalgröße bis 4 Blätter )");
    z.radio[2] = Text("Only graphic ( Scales on pressure range )", "Nur Grafik ( Skaliert auf Druckbereich )");
    z.radioSichtbar = {true, true, true};
    // Counted on landscape sheets, the orientation the full-size print uses.
    z.blaetter = EllipseBlattzahl(e.ellipseD, e.ellipsed, e.quer);
    std::string blatt;
    if (z.blaetter > 4) {
        blatt = Text("The ellipse to be printed is too large to print them in original size.",
                     "Die zu druckende Ellipse ist zu groß um sie in Originalgröße auszudrucken.");
        z.radio2Aktiv = false;
        if (z.radioWahl == 2)
            z.radioWahl = 1;
    } else {
        const std::string n = std::to_string(z.blaetter);
        blatt = Englisch() ? "There are " + n + " sheets (leaves) needed around the ellipse full size print."
                           : "Es werden " + n + " Blatt (Blätter) benötigt um die Ellipse in Originalgröße "
                                                "auszudrucken.";
    }
    z.hinweis = blatt + Text("If the size of the expression approximately :", " Die größe des Ausdrucks wäre ca. :") +
                "\n\r" + Zahl0(e.ellipseD) + Text(" mm to ", " mm auf ") + Zahl0(e.ellipsed) + " mm";
}

void VieleckVarianten(const DruckDialogEingabe& e, DruckDialogZustand& z)
{
    z.strichstaerke = true;
    z.bevelHoehe = TruncI(161 * e.dpiFaktor);
    z.hinweisSichtbar = true;
    if (e.memoZeilen <= 2) {
        z.hinweis = Text("There are too few coordinates.", "Es liegen zu wenig Koordinaten des Beliebigen N-Ecks vor.");
        return;
    }
    if (z.radioWahl < 1 || z.radioWahl > 3)
        z.radioWahl = 2;
    z.radio[0] = Text("With coordinate + entry fields + Graphics", "Mit Koordinaten + Eingabefeldern + Grafik");
    z.radio[1] = Text("Entry fields + Graphics", "Mit Eingabefeldern + Grafik ");
    z.radio[2] = Text("Only Graphics ( Scales to print area )", "Nur Grafik ( Skaliert auf Druckbereich )");
    z.radioSichtbar = {true, true, true};
    z.strichLabel = Text("Line width of the graphic", "Strichstärke der Grafik");
    z.hinweis.clear();
}

}  // namespace

DruckDialogZustand DruckDialogBerechnen(const DruckDialogEingabe& e)
{
    DruckDialogZustand z;
    z.radioWahl = e.radioWahl;
    z.bevelHoehe = TruncI(121 * e.dpiFaktor);
    z.titel = Text("There is no object for printing.", "Es liegt kein Objekt zum Drucken vor.");
    const ModulDruck* m = ModulZeile(e.modulNr);
    if (!m)
        return z;
    z.routine = m->routine;
    z.titel = Text(m->titelEn, m->titelDe);
    if (m->optionDe) {
        z.optionSichtbar = true;
        z.option = Text(m->optionEn, m->optionDe);
    }
    if (m->hinweisDe) {
        z.hinweisSichtbar = true;
        z.hinweis = Text(m->hinweisEn, m->hinweisDe);
    }
    switch (e.modulNr) {
    case 1:
    case 2:
        if (e.memoZeilen < 2) {
            z.optionSichtbar = false;
            z.hinweis = e.modulNr == 1
                            ? Text("If you want to print out the text for regular polygon, you need according to a "
                                   "calculation of values in the text field have (Button)-Show text-.",
                                   "Wenn Sie auch den Text zum Regelmäßiges N-Eck ausdrucken wollen, müßen Sie nach "
                                   "einer Berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).")
                            : Text("If you want to print out the text to regular bolt circle, you need after a "
                                   "calculation values are in the text box have (Button)-Show text-.",
                                   "Wenn Sie auch den Text zum Lochkreis ausdrucken wollen, müßen Sie nach einer "
                                   "Berechnung Werte im Textfeld stehen haben ( Button &Text anzeigen ).");
        }
        break;
    case 3:
        AbwicklungVarianten(e, z);
        break;
    case 18:
        if (e.druckSeiteSichtbar) {
            z.druckumrechnung = true;
            z.titel = Text("Pressure Conversion", "Druckumrechnung");
        }
        break;
    case 20:
        VieleckVarianten(e, z);
        break;
    case 24:
        EllipseVarianten(e, z);
        break;
    default:
        break;
    }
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

QString Anzeige(const std::string& text) { return ZeilenumbruecheAnzeigen(QString::fromStdString(text)); }

// The labels above the function-key fields F2 .. F11.
const char* const kTastenLabel[TastenAnzahl] = {"LabelF2", "Label2", "Label6",  "Label12", "Label13",
                                                "Label7",  "Label8", "Label9", "Label10", "Label11"};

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

    // FormCreate: empty caption, line width 3, the cancel caption.
    setWindowTitle(QString());
    SpinEdit_Druck->setValue(3);
    ButtonABBRUCH->setText(QString::fromUtf8(DE_EN("&Abbruch", "&Abort")));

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

    LabelDruck = new QLabel(QString::fromUtf8("Es liegt kein Objekt zum Drucken vor."), this);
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
    }

    Label_druck = new QLabel(QString::fromUtf8("Strichstärke der Grafik"), this);
    platz(Label_druck, 150, 156, 150, 20);
    Label_druck->setFont(Schrift("Times New Roman", 16));
    SpinEdit_Druck = new QSpinBox(this);
    SpinEdit_Druck->setRange(1, 10);
    platz(SpinEdit_Druck, 304, 153, 44, 24);

    LabelDruck2 = new QLabel(this);
    LabelDruck2->setObjectName(QStringLiteral("LabelDruck2"));
    platz(LabelDruck2, 34, 208, 241, 121);
    LabelDruck2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelDruck2->setWordWrap(true);
    LabelDruck2->setFont(Schrift("Arial", 12));
    LabelDruck2->setStyleSheet(QStringLiteral("color: #000080"));

    ButtonbeginDrucken = new QPushButton(QStringLiteral("Drucken"), this);
    platz(ButtonbeginDrucken, 312, 186, 145, 33);
    ButtonDruckerwahl = new QPushButton(QString::fromUtf8("Drucker &einrichten"), this);
    platz(ButtonDruckerwahl, 312, 234, 145, 33);
    ButtonDruck_Help = new QPushButton(QStringLiteral("Hilfe"), this);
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
        LabelF[i]->setObjectName(QString::fromLatin1(kTastenLabel[i]));
        LabelF[i]->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        LabelF[i]->setGeometry(x, oben - 20, 205, 18);
        NumEdit_F[i] = new TNumEdit(seite);
        NumEdit_F[i]->setObjectName(QStringLiteral("NumEdit_F%1").arg(i + 2));
        NumEdit_F[i]->setGeometry(x, oben, 205, 22);
        NumEdit_F[i]->SetMaxLaenge(19);
        NumEdit_F[i]->SetMinus(true);
        SetHelpContext(NumEdit_F[i], 32);
    }
    But_F_OK = new QPushButton(QStringLiteral("&OK"), seite);
    But_F_OK->setObjectName(QStringLiteral("But_F_OK"));
    But_F_OK->setGeometry(200, 294, 89, 28);
    But_F_OK->setAutoDefault(false);
    SetHelpContext(But_F_OK, 32);
    connect(But_F_OK, &QPushButton::clicked, this, [this] { But_F_OKClick(); });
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

int TForm2::HilfsseiteZeigen(const QString& seite)
{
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
        setWindowTitle(QString::fromUtf8(DE_EN("F-Tastenbelegung", "Key assignmen")));
    else
        setWindowTitle(Drucker().DruckerName());
}

void TForm2::FormShow()
{
    GroesseSetzen();
    DruckumrechnungAktiv = 0;
    FormCaption();
    const bool en = Englisch();
    ButtonbeginDrucken->setText(en ? "Print" : "Drucken");
    ButtonDruckerwahl->setText(QString::fromUtf8(en ? "Setting - Printer" : "Drucker &einrichten"));
    ButtonDruck_Help->setText(en ? "Help" : "Hilfe");
    ButtonABBRUCH->setText(en ? "&Abort" : "&Abbruch");
    for (QWidget* w : std::initializer_list<QWidget*>{RadioDrucker1, RadioDrucker2, RadioDrucker3, SpinEdit_Druck,
                                                      BevelDruck, Label_druck, CheckBoxDrucker1})
        w->hide();
    Label_druck->setFont(Schrift("Times New Roman", std::max(1, 12 - G.SchriftKorrektur)));
    Bevel_Gr_druck->setFixedHeight(TruncI(121 * Dpi()));
    DruckerPixelProMm();
    if (SpinEdit_Druck->text().isEmpty())
        SpinEdit_Druck->setValue(3);
    if (Notebookform2->isHidden())
        DruckModus();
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

void TForm2::DruckModus()
{
    for (QWidget* w : {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help})
        w->show();
    const DruckDaten d = Daten(DruckAnlass::Anzeigen, RadioWahl());
    DruckDialogEingabe e;
    e.modulNr = G.ModulNr;
    e.memoZeilen = G.ModulNr == 1   ? d.nEck.Memo1.size()
                   : G.ModulNr == 2 ? d.lochkreis.Memo_GL.size()
                                    : d.Memo_BeZeilen;
    e.druckSeiteSichtbar = d.NotebookDruckSichtbar;
    e.abwikD = static_cast<double>(d.abwicklung.NumEdit_Abwik_D.Wert);
    e.abwikAlpha = static_cast<double>(d.abwicklung.NumEdit_Abwik_Alpha.Wert);
    e.ellipseD = static_cast<double>(d.ellipse.Num_nInnkreis.Wert);
    e.ellipsed = static_cast<double>(d.ellipse.Num_nAlpha.Wert);
    if (G.ModulNr == 3 || G.ModulNr == 24) {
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
    if (!z.strichLabel.empty())
        Label_druck->setText(Q(z.strichLabel));
    Bevel_Gr_druck->setFixedHeight(z.bevelHoehe);
    if (z.routine != DruckRoutine::Keine)
        ButtonbeginDrucken->setFocus();
}

void TForm2::HilfsModus()
{
    setWindowTitle(QString());
    for (QWidget* w : {ButtonbeginDrucken, ButtonDruckerwahl, ButtonDruck_Help})
        w->hide();
    Notebookform2->move(0, 0);
    Notebookform2->raise();
    const int k = G.RundungsMaske.empty() ? 10 : MaskenKommastellen(G.RundungsMaske);
    const bool en = Englisch();
    for (int i = 0; i < TastenAnzahl; ++i) {
        const int taste = i + 2;
        // "F4- Taste": the old caption has no blank before the dash.
        const QString name = taste == 4 ? QStringLiteral("F4-") : QStringLiteral("F%1 -").arg(taste);
        LabelF[i]->setText(name + (en ? " Button" : " Taste"));
        NumEdit_F[i]->SetKommastellen(k);
        const std::string& wert = G.TastenBelegung[i + 1];
        NumEdit_F[i]->setText(wert == "leer" ? QString() : QString::fromStdString(wert));
    }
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

cf::DruckAusgang TForm2::N_ECKDrucken()
{
    return cf::N_ECKDrucken(Daten(DruckAnlass::Drucken, 0).nEck, CheckBoxDrucker1->isChecked());
}

cf::DruckAusgang TForm2::LochkreisDrucken()
{
    return cf::LochkreisDrucken(Daten(DruckAnlass::Drucken, 0).lochkreis, CheckBoxDrucker1->isChecked());
}

cf::DruckAusgang TForm2::AbwicklungDrucken()
{
    const int variante = RadioDrucker2->isChecked() ? Vollformat : MitKoordinaten;
    return cf::AbwicklungDrucken(Daten(DruckAnlass::Drucken, variante).abwicklung, variante, LinienBreite());
}

cf::DruckAusgang TForm2::EllypseDrucken()
{
    const int variante = RadioWahl();
    if (variante == KeineVariante)
        return {};
    // The diameters are checked before the window fills or rebuilds anything.
    const DruckDaten vorher = Daten(DruckAnlass::Anzeigen, variante);
    const std::string hinweis = EllipseDruckHinweis(static_cast<double>(vorher.ellipse.Num_nInnkreis.Wert),
                                                    static_cast<double>(vorher.ellipse.Num_nAlpha.Wert));
    if (!hinweis.empty())
        return {DruckAusgang::Abgelehnt, hinweis};
    return cf::EllypseDrucken(Daten(DruckAnlass::Drucken, variante).ellipse, variante, LinienBreite());
}

void TForm2::ButtonbeginDruckenClick()
{
    // Printed fonts are not reduced for a large-DPI screen.
    const int32_t schriftKorrektur = G.SchriftKorrektur;
    G.SchriftKorrektur = 0;
    DruckerPixelProMm();

    DruckAusgang ausgang;
    switch (m_zustand.routine) {
    case DruckRoutine::N_Eck: ausgang = N_ECKDrucken(); break;
    case DruckRoutine::Lochkreis: ausgang = LochkreisDrucken(); break;
    case DruckRoutine::Abwicklung: ausgang = AbwicklungDrucken(); break;
    case DruckRoutine::Ellipse: ausgang = EllypseDrucken(); break;
    case DruckRoutine::Spaeter:
        ausgang.hinweis = DE_EN("Für dieses Modul gibt es noch nichts zu drucken.",
                                "There is nothing to print for this module yet.");
        break;
    case DruckRoutine::Keine: break;
    }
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
            InfoBox(QString::fromStdString(ausgang.hinweis), QString::fromUtf8(DE_EN("Drucken", "Print")),
                    MB_ICONERROR);
        break;
    }
}
