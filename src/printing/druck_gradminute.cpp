// The print form's degree-minute page: one of the computed triangle's angles
// in decimal degrees and as degrees, minutes and seconds. The split is the
// degree-minute module's; the angles come from the shared triangle values.

#include "printing/druck.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "drawing/dreieck_figur.h"
#include "drawing/zeichenrahmen.h"
#include "modules/gradminute.h"
#include "platform/paintbox.h"
#include "widgets/numedit.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include <array>

using namespace cf;

namespace {

constexpr TextPaar kGradMinuteTitel = {"Grad - Minute - Grad", "Degree-minute-degree"};
constexpr TextPaar kGradMinuteFelder[3] = {{"Grad", "Degrees"}, {"Minute", "Minutes"}, {"Sekunde", "Seconds"}};

// The three angles: button caption, field caption, prefix of the text.
struct Winkel {
    const char* knopf;
    TextPaar label;
    const char* praefix;
    double (*wert)();
};
const std::array<Winkel, 3> kWinkel = {{
    {"Alpha", {"Dezimalwert Winkel Alpha", "Decimal value of angle alpha"}, "Alpha = ", [] { return G.AlphaWinkel; }},
    {"Beta", {"Dezimalwert Winkel Beta", "Decimal value of angle beta"}, "Beta = ", [] { return G.BetaWinkel; }},
    {"Gamma", {"Dezimalwert Winkel Gamma", "Decimal value of angle gamma"}, "Gamma = ", [] { return G.GammaWinkel; }},
}};

QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TForm2::GradMinuteSeiteAufbauen()
{
    QWidget* seite = Notebookform2->widget(2);
    PaintBoxG_to_M = new TPaintBox(seite);
    PaintBoxG_to_M->setObjectName(QStringLiteral("PaintBoxG_to_M"));
    PaintBoxG_to_M->setGeometry(20, 3, 455, 205);
    PaintBoxG_to_M->OnPaint = [this] { PaintBoxG_to_MPaint(); };

    Label_GMG = new QLabel(seite);
    Label_GMG->setObjectName(QStringLiteral("Label_GMG"));
    Label_GMG->setGeometry(40, 210, 240, 18);
    Label_GMG->setStyleSheet(QStringLiteral("color: #800000"));

    NumEditGMG_Dezi = new TNumEdit(seite);
    NumEditGMG_Dezi->setObjectName(QStringLiteral("NumEditGMG_Dezi"));
    NumEditGMG_Dezi->setGeometry(40, 230, 205, 24);
    NumEditGMG_Dezi->setReadOnly(true);
    NumEditGMG_Dezi->OnChange = [this] { NumEditGMG_DeziChange(); };

    TNumEdit** felder[3] = {&NumEditGMG_G, &NumEditGMG_M, &NumEditGMG_S};
    const char* namen[3] = {"NumEditGMG_G", "NumEditGMG_M", "NumEditGMG_S"};
    const char* labelNamen[3] = {"Label4", "Label5", "Label3"};
    const int x[3] = {48, 123, 195};
    for (int i = 0; i < 3; ++i) {
        auto* l = new QLabel(seite);
        l->setObjectName(QString::fromLatin1(labelNamen[i]));
        l->setGeometry(x[i], 261, 70, 16);
        *felder[i] = new TNumEdit(seite);
        (*felder[i])->setObjectName(QString::fromLatin1(namen[i]));
        (*felder[i])->setGeometry(x[i], 279, 40, 24);
        (*felder[i])->setReadOnly(true);
        (*felder[i])->SetKommastellen(0);
    }

    Edi_GTM = new QLineEdit(seite);
    Edi_GTM->setObjectName(QStringLiteral("Edi_GTM"));
    Edi_GTM->setGeometry(48, 306, 187, 24);

    QPushButton** knoepfe[3] = {&Butt_GTM1, &Butt_GTM2, &Butt_GTM3};
    for (int i = 0; i < 3; ++i) {
        *knoepfe[i] = new QPushButton(QString::fromLatin1(kWinkel[i].knopf), seite);
        (*knoepfe[i])->setObjectName(QStringLiteral("Butt_GTM%1").arg(i + 1));
        (*knoepfe[i])->setGeometry(294, 218 + 39 * i, 140, 29);
        (*knoepfe[i])->setAutoDefault(false);
    }
    connect(Butt_GTM1, &QPushButton::clicked, this, [this] { Butt_GTM1Click(); });
    connect(Butt_GTM2, &QPushButton::clicked, this, [this] { Butt_GTM2Click(); });
    connect(Butt_GTM3, &QPushButton::clicked, this, [this] { Butt_GTM3Click(); });
}

void TForm2::GradMinuteSeiteEinrichten()
{
    if (Notebookform2->currentWidget() == Notebookform2->widget(2))
        setWindowTitle(QString::fromUtf8(kGradMinuteTitel.Text()));
    const char* labelNamen[3] = {"Label4", "Label5", "Label3"};
    for (int i = 0; i < 3; ++i)
        if (auto* l = findChild<QLabel*>(QString::fromLatin1(labelNamen[i])))
            l->setText(QString::fromUtf8(kGradMinuteFelder[i].Text()));
    for (QLineEdit* e : {static_cast<QLineEdit*>(NumEditGMG_Dezi), static_cast<QLineEdit*>(NumEditGMG_G),
                         static_cast<QLineEdit*>(NumEditGMG_M), static_cast<QLineEdit*>(NumEditGMG_S), Edi_GTM})
        e->clear();
    Butt_GTM1Click();
    // Without an angle the emptied field takes no change, yet the text shows
    // the prefix and the unit marks.
    NumEditGMG_DeziChange();
}

void TForm2::Butt_GTM1Click() { WinkelWaehlen(0); }
void TForm2::Butt_GTM2Click() { WinkelWaehlen(1); }
void TForm2::Butt_GTM3Click() { WinkelWaehlen(2); }

void TForm2::WinkelWaehlen(int winkel)
{
    Label_GMG->setText(QString::fromUtf8(kWinkel[winkel].label.Text()));
    // The disabled button marks the chosen angle.
    QPushButton* knoepfe[3] = {Butt_GTM1, Butt_GTM2, Butt_GTM3};
    for (int i = 0; i < 3; ++i)
        knoepfe[i]->setEnabled(i != winkel);
    NumEditGMG_Dezi->SetWert(kWinkel[winkel].wert());
    // An angle of the value already shown (the two equal angles of an
    // isosceles triangle) fires no change, yet the text must name the angle
    // now chosen.
    NumEditGMG_DeziChange();
    PaintBoxG_to_M->Neuzeichnen();
}

// The active triangle's sketch with the chosen angle marked: the right
// triangle in its layout (alpha or beta), the any triangle with any of the
// three.
void TForm2::PaintBoxG_to_MPaint()
{
    int winkel = 0;
    QPushButton* knoepfe[3] = {Butt_GTM1, Butt_GTM2, Butt_GTM3};
    for (int i = 0; i < 3; ++i)
        if (!knoepfe[i]->isEnabled())
            winkel = i;
    DreieckSkizzeEingabe e;
    e.box = SkizzenBox::Formular;
    e.skizze = G.SkizzenArt;
    e.formSichtbar = true;
    e.vollkreis360 = G.Vollkreis360Aktiv != 0;
    const Zeichenflaeche z = ZeichenZiel(*PaintBoxG_to_M, "Arial", FigurSchrift(12));
    if (G.ModulNr == ModulRechtwDreieck) {
        e.markierung = winkel == 0 ? 4 : 5;
        ZeichneRechtwinkligesDreieck(z, e);
    } else {
        e.markierung = 4 + winkel;
        ZeichneBeliebigesDreieck(z, e);
    }
}

void TForm2::NumEditGMG_DeziChange()
{
    if (NumEditGMG_Dezi->Wert() > 0)
        if (const auto w = WinkelZerlegen(NumEditGMG_Dezi->Wert())) {
            const GradMinuteTexte t = GradMinuteFeldTexte(*w);
            NumEditGMG_G->setText(Q(t.grad));
            NumEditGMG_M->setText(Q(t.minute));
            NumEditGMG_S->setText(Q(t.sekunde));
        }
    std::string praefix;
    QPushButton* knoepfe[3] = {Butt_GTM1, Butt_GTM2, Butt_GTM3};
    for (int i = 0; i < 3; ++i)
        if (!knoepfe[i]->isEnabled())
            praefix = kWinkel[i].praefix;
    const GradMinuteTexte t{NumEditGMG_G->text().toStdString(), NumEditGMG_M->text().toStdString(),
                            NumEditGMG_S->text().toStdString()};
    Edi_GTM->setText(Q(praefix + GradMinuteAnzeigeText(t, Englisch())));
}
