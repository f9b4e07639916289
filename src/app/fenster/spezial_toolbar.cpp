// The tool bar: one button per module and four commands.
//
// The module buttons behave as the old bar's plain buttons with a "down"
// state owned by code: a click never toggles a button by itself; the set-up
// presses the button of its module and the module reset releases all.
//
// For the keyboard the bar is one stop in the Tab order: Tab reaches the
// button of the open module (the one the arrows last reached, the first when
// none is pressed); Left and Right walk the buttons, Home and End go to the
// first and the last, Space and Return press the one reached. A click takes
// no focus, so the field being typed in keeps it.

#include "app/fenster/spezial.h"

#include "app/fenster/symbole.h"

#include <QKeyEvent>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

using Handler = void (TForm1::*)(QObject*);

struct ToolKnopfZeile {
    const char* name;
    int bild;
    const char* hinweis;  // stored German hint; the caption routine sets it per language
    Handler klick;
};

const ToolKnopfZeile ToolKnoepfe_[] = {
    {"ToolButt_beliebigVieleck", 0, "Beliebiges Vieleck", &TForm1::Speed_BelVielClick},
    {"ToolButt_gl_Vieleck", 1, "Regelmäßiges Vieleck", &TForm1::SpdVieleckClick},
    {"ToolButt_Lochkreis", 2, "Lochkreisberechnung", &TForm1::SpeedLochkreisClick},
    {"ToolButt_Abwicklung", 3, "Zylinderabwicklung", &TForm1::SpeedAbwicklungClick},
    {"ToolButt_Button_KG", 4, "Profile aus Stahl (kg/m)", &TForm1::SpeedButton_KGClick},
    {"ToolButt_Kreis", 5, "Kreis", &TForm1::SpeedKreisClick},
    {"ToolButt_Kreisring", 6, "Kreisring", &TForm1::SpeedKreisringClick},
    {"ToolButt_Rechteck", 7, "Rechteck", &TForm1::SpeedRechteckClick},
    {"ToolButt_Parallelo", 8, "Parallelogramm", &TForm1::SpeedRauteClick},
    {"ToolButt_RD", 9, "Rechtwinkliges Dreieck", &TForm1::SpeedRDClick},
    {"ToolButt_SD", 10, "Beliebiges Dreieck", &TForm1::SpeedSDClick},
    {"ToolButt_Kreisab", 11, "Kreisabschnitt----", &TForm1::SpeedK_abschnittClick},
    {"ToolButt_Prisma", 12, "Prisma", &TForm1::SpeedPrismaClick},
    {"ToolButt_Zylinder", 13, "Zylinder", &TForm1::SpeedZylinderClick},
    {"ToolButt_Hohlzylinder", 14, "Hohlzylinder", &TForm1::SpeedHohlzylinderClick},
    {"ToolButt_Pyramide", 15, "Pyramide", &TForm1::SpeedPyramideClick},
    {"ToolButt_Kegel", 16, "Kegel", &TForm1::SpeedKegelClick},
    {"ToolButt_Kugel", 17, "Kugel", &TForm1::SpeedKugelClick},
    {"ToolButt_Kegelstumpf", 18, "Kegelstumpf", &TForm1::Speed_KegAbschnittClick},
    {"ToolButt_Pyramidenstumpf", 19, "Pyramidenstumpf", &TForm1::Speed_PyrastumpfClick},
    {"ToolButt_Trapez", 20, "Trapez", &TForm1::SpeedTrapezClick},
    {"ToolButt_Ellipse", 21, "Ellipse", &TForm1::SpeedellypseClick},
    {"ToolButt_Dichte", 22, "Dichte", &TForm1::Speed_GewichtClick},
    {"ToolButt_Einheiten", 23, "Einheitenumrechnung", &TForm1::SpeedEinheitClick},
    {"ToolButt_GtoM", 24, "Grad-Minute-Grad", &TForm1::SpeedGradtoMClick},
    {"ToolButt_Riemen", 25, "Kreise und Geraden zueinander", &TForm1::Speed_RiemenClick},
    {"ToolButt_Riem", 26, "Riemen", &TForm1::ToolButt_RiemClick},
    {nullptr, -1, nullptr, nullptr},  // ToolButton1: separator, 8 pixels wide
    {"ToolButt_POSLISTE", 27, "Viewer", &TForm1::ToolButt_POSLISTEClick},
    {"ToolButt_Taschenrechner", 28, "Taschenrechner", &TForm1::ExButt_TaschenrechnerClick},
    {"ToolButt_Drucken", 29, "Drucken", &TForm1::SpeedDruckerClick},
    {"ToolButt_End", 30, "Programm beenden", &TForm1::SpeedStopClick},
};

// The one button of the bar that Tab stops at.
void TabStoppSetzen(const std::vector<QToolButton*>& knoepfe, QToolButton* stopp)
{
    for (QToolButton* k : knoepfe)
        k->setFocusPolicy(k == stopp ? Qt::TabFocus : Qt::NoFocus);
}

// The arrows, Home and End between the buttons of the bar.
class ToolLeistenTasten : public QObject {
public:
    ToolLeistenTasten(const std::vector<QToolButton*>& knoepfe, QObject* eltern)
        : QObject(eltern), m_knoepfe(knoepfe)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (auto* k = qobject_cast<QToolButton*>(o))
                TabStoppSetzen(m_knoepfe, k);
            return false;
        }
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(e);
        if ((taste->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        const auto hier = std::find(m_knoepfe.begin(), m_knoepfe.end(), o);
        if (hier == m_knoepfe.end())
            return false;
        const int i = static_cast<int>(hier - m_knoepfe.begin());
        const int letzter = static_cast<int>(m_knoepfe.size()) - 1;
        int ziel = i;
        switch (taste->key()) {
        case Qt::Key_Left: ziel = std::max(0, i - 1); break;
        case Qt::Key_Right: ziel = std::min(letzter, i + 1); break;
        case Qt::Key_Home: ziel = 0; break;
        case Qt::Key_End: ziel = letzter; break;
        default: return false;
        }
        // A button with no focus policy still takes the focus from code.
        m_knoepfe[ziel]->setFocus(taste->key() == Qt::Key_Left || taste->key() == Qt::Key_Home
                                      ? Qt::BacktabFocusReason
                                      : Qt::TabFocusReason);
        return true;
    }

private:
    const std::vector<QToolButton*>& m_knoepfe;
};

}  // namespace

void TForm1::ToolBarErzeugen()
{
    ToolBar1 = new QToolBar(m_zentrum);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setIconSize(QSize(cf::SymbolGroesse, cf::SymbolGroesse));
    ToolBar1->setContentsMargins(2, 2, 2, 2);
    ToolBar1->setStyleSheet(QStringLiteral(
        "QToolBar#ToolBar1 { border-top: 1px solid palette(light); border-left: 1px solid palette(light);"
        " border-bottom: 1px solid palette(dark); border-right: 1px solid palette(dark); }"));
    Anmelden(ToolBar1);
    auto* tasten = new ToolLeistenTasten(m_toolKnoepfe, ToolBar1);

    for (const ToolKnopfZeile& z : ToolKnoepfe_) {
        if (!z.name) {
            auto* trenner = new QWidget(ToolBar1);
            trenner->setObjectName(QStringLiteral("ToolButton1"));
            trenner->setFixedSize(8, 24);
            ToolBar1->addWidget(trenner);
            Anmelden(trenner);
            continue;
        }
        auto* knopf = new QToolButton(ToolBar1);
        knopf->setObjectName(QString::fromLatin1(z.name));
        knopf->setIcon(cf::ToolSymbol(z.bild));
        knopf->setToolTip(QString::fromUtf8(z.hinweis));
        knopf->setFixedSize(24, 24);
        knopf->setAutoRaise(true);
        knopf->setCheckable(true);
        knopf->setFocusPolicy(Qt::NoFocus);
        knopf->installEventFilter(tasten);
        knopf->setProperty("bildIndex", z.bild);
        knopf->setProperty("gedrueckt", false);
        const Handler h = z.klick;
        connect(knopf, &QToolButton::clicked, this, [this, knopf, h] {
            // Undo the toolkit's own toggle first: the handler decides.
            knopf->setChecked(knopf->property("gedrueckt").toBool());
            (this->*h)(knopf);
            ToolKnoepfeAbgleichen();
        });
        ToolBar1->addWidget(knopf);
        m_toolKnoepfe.push_back(knopf);
        Anmelden(knopf);
    }
    TabStoppSetzen(m_toolKnoepfe, m_toolKnoepfe.front());
}

void TForm1::ToolKnopfDruecken(const QString& name, bool gedrueckt)
{
    if (QToolButton* k = ToolKnopf(name)) {
        k->setProperty("gedrueckt", gedrueckt);
        k->setChecked(gedrueckt);
        if (gedrueckt)
            TabStoppSetzen(m_toolKnoepfe, k);
    }
}

void TForm1::ToolKnoepfeAbgleichen()
{
    for (QToolButton* k : m_toolKnoepfe)
        k->setChecked(k->property("gedrueckt").toBool());
}
