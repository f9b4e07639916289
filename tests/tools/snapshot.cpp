// Test driver: starts the main window offscreen with a fresh settings folder
// and runs the steps of its command line in order. The steps are listed in
// kGebrauch below, which "snapshot --help" prints.
//
// NAME is looked up in the form that is open modally first, then in the main
// window. A step can only do what a user could: --type, --focus, --click,
// --select and --module fail when the control is hidden or disabled (--type
// also when it is read-only or does not take the focus), when a row or page
// is outside the list, or when the control belongs to a window that an open
// modal form blocks. --dump and --png only look, and may read any window.
// The first failing step ends the run: its reason goes to stderr as
// "snapshot: ..." and the exit status is 1.
//
// A form opened modally by a step stays open: the following steps run inside
// its loop until one closes it; the steps after that one run once the form's
// loop has returned, so a form can be opened again (print twice in a row).
// A message box is answered with its default button and printed as
// "BOX: <text>" on one line, a system beep as "BEEP".
// At the end the main window is closed as by the user, so its options are
// stored.

#include "app/fenster/dienste.h"
#include "app/fenster/druck_anbindung.h"
#include "app/fenster/optionen.h"
#include "app/fenster/spezial.h"
#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "help/hh.h"
#include "platform/meldung.h"
#include "printing/druck.h"
#include "printing/druck_richedi.h"
#include "widgets/hinweis.h"
#include "widgets/fokus.h"
#include "widgets/kleinwidgets.h"
#include "widgets/notebook.h"
#include "widgets/numedit.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Schritt {
    std::string art;
    std::string wert;
};

int g_fehler = 0;

// A failed step ends the run: later steps would act on a state no user could
// have reached, and their output would hide the first fault.
void Fehler(const std::string& text)
{
    std::fprintf(stderr, "snapshot: %s\n", text.c_str());
    g_fehler = 1;
}

// Every box is answered with its default button; its text goes to stdout.
class BoxProtokoll : public cf::MeldungsDienst {
public:
    int InfoBox(const QString& text, const QString& caption, int flags) override
    {
        QString zeile = text;
        zeile.replace(QStringLiteral("\n\r"), QStringLiteral(" "));
        zeile.replace(QLatin1Char('\n'), QLatin1Char(' '));
        zeile.replace(QLatin1Char('\r'), QLatin1Char(' '));
        std::printf("BOX: %s\n", zeile.toUtf8().constData());
        std::fflush(stdout);
        return cf::ID_OK;
    }
    void Beep() override
    {
        std::printf("BEEP\n");
        std::fflush(stdout);
    }
};

void Abarbeiten()
{
    for (int i = 0; i < 3; ++i) {
        QApplication::processEvents();
        cf::fokus::Abarbeiten();
    }
}

// The window whose components a step addresses: an open form, else Form1.
QWidget* AktivesFenster()
{
    if (QWidget* m = QApplication::activeModalWidget())
        return m;
    return Form1;
}

// The open modal form first, then the main window, then any other window
// that shows (a help viewer); a hidden form's controls are not there to find.
QObject* Finde(const QString& name)
{
    if (QWidget* m = QApplication::activeModalWidget()) {
        if (m->objectName() == name)
            return m;
        if (QObject* o = m->findChild<QObject*>(name))
            return o;
    }
    if (QObject* o = Form1->Objekt(name))
        return o;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (!top->isVisible())
            continue;
        if (top->objectName() == name)
            return top;
        if (QObject* o = top->findChild<QObject*>(name))
            return o;
    }
    return nullptr;
}

std::string Name(const QString& name) { return name.toStdString(); }

// While a modal form is open, only its own controls can be reached.
bool Erreichbar(const char* schritt, QObject* o, const QString& name)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return true;
    for (QObject* p = o; p; p = p->parent())
        if (p == modal)
            return true;
    Fehler(std::string(schritt) + ": " + Name(name) + " is blocked by the open form " +
           Name(modal->objectName()));
    return false;
}

// The checks a user's hand would meet before it reaches a control.
QWidget* Bedienbar(const char* schritt, const QString& name, bool schreiben)
{
    QObject* o = Finde(name);
    if (!o) {
        Fehler(std::string(schritt) + ": unknown component " + Name(name));
        return nullptr;
    }
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) {
        Fehler(std::string(schritt) + ": " + Name(name) + " is no control");
        return nullptr;
    }
    if (!Erreichbar(schritt, w, name))
        return nullptr;
    if (!w->isVisible()) {
        Fehler(std::string(schritt) + ": " + Name(name) + " is hidden");
        return nullptr;
    }
    if (!w->isEnabled()) {
        Fehler(std::string(schritt) + ": " + Name(name) + " is disabled");
        return nullptr;
    }
    bool nurLesen = false;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        nurLesen = e->isReadOnly();
    else if (auto* sp = qobject_cast<QAbstractSpinBox*>(w))
        nurLesen = sp->isReadOnly();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(w))
        nurLesen = m->isReadOnly();
    else if (auto* r = qobject_cast<QTextEdit*>(w))
        nurLesen = r->isReadOnly();
    if (schreiben && nurLesen) {
        Fehler(std::string(schritt) + ": " + Name(name) + " is read-only");
        return nullptr;
    }
    return w;
}

// Focuses the control as Tab would and checks that it has the focus now.
bool Fokussieren(const char* schritt, QWidget* w, const QString& name)
{
    w->window()->activateWindow();
    w->setFocus(Qt::TabFocusReason);
    Abarbeiten();
    QWidget* jetzt = QApplication::focusWidget();
    if (jetzt != w && !(jetzt && w->isAncestorOf(jetzt))) {
        Fehler(std::string(schritt) + ": " + Name(name) + " did not get the focus" +
               (jetzt ? " (it is on " + Name(jetzt->objectName()) + ")" : std::string()));
        return false;
    }
    return true;
}

QWidget* FokusZiel()
{
    if (QWidget* f = QApplication::focusWidget())
        return f;
    return AktivesFenster();
}

void TypeSchritt(const QString& name, const QString& text)
{
    QWidget* w = Bedienbar("--type", name, true);
    if (!w || !Fokussieren("--type", w, name))
        return;
    if (auto* e = qobject_cast<QLineEdit*>(w))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
        s->selectAll();
    QWidget* ziel = QApplication::focusWidget();
    for (QChar c : text) {
        // Key codes follow the character so the field's filter sees them.
        const char16_t u = c.unicode();
        int key = u;
        if (u >= 'a' && u <= 'z')
            key = Qt::Key_A + (u - 'a');
        QTest::sendKeyEvent(QTest::Press, ziel, Qt::Key(key), QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, ziel, Qt::Key(key), QString(c), Qt::NoModifier);
    }
    Abarbeiten();
    if (QWidget* jetzt = QApplication::focusWidget())
        QTest::keyClick(jetzt, Qt::Key_Tab);
    Abarbeiten();
}

void FocusSchritt(const QString& name)
{
    if (QWidget* w = Bedienbar("--focus", name, false))
        Fokussieren("--focus", w, name);
}

void ClickSchritt(const QString& name)
{
    QObject* o = Finde(name);
    if (o && !Erreichbar("--click", o, name))
        return;
    if (auto* a = qobject_cast<QAction*>(o)) {
        if (!a->isEnabled())
            return Fehler("--click: menu item disabled: " + name.toStdString());
        a->trigger();
    } else if (auto* b = qobject_cast<QAbstractButton*>(o)) {
        if (!b->isVisible() || !b->isEnabled())
            return Fehler("--click: button not clickable: " + name.toStdString());
        // A real click: a button that takes the focus gets it first, so the
        // field left runs its exit handler before the click.
        QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
    } else {
        return Fehler("--click: no button or menu item " + name.toStdString());
    }
    Abarbeiten();
}

void KeySchritt(const QString& tasten)
{
    const QKeySequence folge = QKeySequence::fromString(tasten, QKeySequence::PortableText);
    if (folge.isEmpty())
        return Fehler("--key: cannot read " + tasten.toStdString());
    for (int i = 0; i < folge.count(); ++i) {
        const QKeyCombination k = folge[i];
        QTest::keyClick(FokusZiel(), k.key(), k.keyboardModifiers());
        Abarbeiten();
    }
}

void SelectSchritt(const QString& name, const QString& indexText)
{
    bool zahl = false;
    const int index = indexText.toInt(&zahl);
    if (!zahl)
        return Fehler("--select: no index in " + Name(name) + "=" + Name(indexText));
    if (!Bedienbar("--select", name, false))
        return;
    QObject* o = Finde(name);
    auto imBereich = [&](int anzahl) {
        if (index >= 0 && index < anzahl)
            return true;
        Fehler("--select: " + Name(name) + " has no row or page " + std::to_string(index) + " (it has " +
               std::to_string(anzahl) + ")");
        return false;
    };
    if (auto* l = dynamic_cast<cf::TListBox*>(o)) {
        if (imBereich(l->count()))
            l->KlickAufZeile(index);
    } else if (auto* c = qobject_cast<QComboBox*>(o)) {
        if (imBereich(c->count())) {
            c->setCurrentIndex(index);
            Q_EMIT c->activated(index);
        }
    } else if (auto* pc = dynamic_cast<cf::TPageControl*>(o)) {
        // As a click on the tab: the page's own reaction to a user's change runs.
        if (imBereich(pc->SheetCount()))
            pc->TabBar()->setCurrentIndex(index);
    } else if (auto* nb = dynamic_cast<cf::TNotebook*>(o)) {
        if (imBereich(nb->SeitenAnzahl()))
            nb->SetPageIndex(index);
    } else if (auto* lw = qobject_cast<QListWidget*>(o)) {
        if (imBereich(lw->count()))
            lw->setCurrentRow(index);
    } else {
        return Fehler("--select: no list, combo box or notebook " + Name(name));
    }
    Abarbeiten();
}

// The options as OptionenSpeichern would store them now, on one line.
void OptionenAusgeben()
{
    const cf::Optionen o = cf::OptionenAusZustand(
        {Form1->x(), Form1->y(), Form1->width(), Form1->height()}, Form1->isMaximized());
    std::string zeile = "OPTIONS: Language=" + o.sprache + " Runden=" + std::to_string(o.runden) +
                        " Trenner=" + cf::G.DezimalTrenner + " Vollkreis=" + (o.vollkreis360 ? "360" : "400") +
                        " Fenster=" + std::to_string(o.fenster.breite) + "x" + std::to_string(o.fenster.hoehe);
    for (int k : {0, 1, 9})
        zeile += " F" + std::to_string(k + 2) + "=" + cf::TastenAnzeigeText(o.tasten[k]);
    std::printf("%s\n", zeile.c_str());
    std::fflush(stdout);
}

void DumpSchritt(const QString& name)
{
    QObject* o = Finde(name);
    if (!o && name == QLatin1String("Optionen"))
        return OptionenAusgeben();
    QString text;
    if (auto* e = qobject_cast<QLineEdit*>(o))
        text = e->text();
    else if (auto* l = qobject_cast<QLabel*>(o))
        text = l->text();
    else if (auto* m = qobject_cast<QPlainTextEdit*>(o))
        text = m->toPlainText();
    else if (auto* r = qobject_cast<QTextEdit*>(o))
        text = r->toPlainText();
    else if (auto* c = qobject_cast<QComboBox*>(o))
        text = c->currentText();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(o))
        text = s->text();
    else if (auto* b = qobject_cast<QAbstractButton*>(o))
        text = b->text();
    else if (auto* g = qobject_cast<QGroupBox*>(o)) {
        // The caption of the group's chosen radio button.
        for (QRadioButton* r : g->findChildren<QRadioButton*>())
            if (r->isChecked())
                text = r->text();
    }
    else if (auto* a = qobject_cast<QAction*>(o))
        text = a->text();
    else if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow())
        text = w->windowTitle();
    else
        return Fehler("--dump: no text component " + name.toStdString());
    std::printf("%s\n", text.toUtf8().constData());
    std::fflush(stdout);
}

void PngSchritt(const QString& datei)
{
    QWidget* w = AktivesFenster();
    Abarbeiten();
    if (!w->grab().save(datei))
        Fehler("--png: cannot write " + datei.toStdString());
}

void ModulSchritt(int nr)
{
    if (nr == cf::ModulStartseite)
        return ClickSchritt(QStringLiteral("Info1"));
    const char* knoepfe[] = {
        nullptr, "ToolButt_gl_Vieleck", "ToolButt_Lochkreis", "ToolButt_Abwicklung", "ToolButt_Button_KG",
        "ToolButt_Kreis", "ToolButt_Kreisring", "ToolButt_Rechteck", "ToolButt_Parallelo", "ToolButt_RD",
        "ToolButt_SD", "ToolButt_Kreisab", "ToolButt_Prisma", "ToolButt_Zylinder", "ToolButt_Hohlzylinder",
        "ToolButt_Pyramide", "ToolButt_Kegel", "ToolButt_Kugel", "ToolButt_Einheiten", "ToolButt_GtoM",
        "ToolButt_beliebigVieleck", "ToolButt_Riemen", "ToolButt_Dichte", "ToolButt_Trapez", "ToolButt_Ellipse",
        "ToolButt_Kegelstumpf", "ToolButt_Pyramidenstumpf", "ToolButt_Riem",
    };
    const char* knopf = nr == cf::ModulPositionsliste ? "ToolButt_POSLISTE"
                        : nr >= 1 && nr <= 27      ? knoepfe[nr]
                                                   : nullptr;
    if (!knopf)
        return Fehler("--module: no module " + std::to_string(nr));
    ClickSchritt(QString::fromLatin1(knopf));
}

void LangSchritt(const std::string& sprache)
{
    cf::G.Sprache = cf::Begrenzt(sprache, cf::SpracheMax);
    cf::StahlprofilNamen();
    cf::ModulTexteSetzen();
    Abarbeiten();
}

std::pair<QString, QString> Teilen(const std::string& s)
{
    const QString q = QString::fromUtf8(s.c_str());
    const int i = q.indexOf(QLatin1Char('='));
    if (i < 0)
        return {q, QString()};
    return {q.left(i), q.mid(i + 1)};
}

void Ausfuehren(const Schritt& s)
{
    if (s.art == "--lang")
        LangSchritt(s.wert);
    else if (s.art == "--dpi" || s.art == "--config" || s.art == "--separator")
        ;  // applied before start
    else if (s.art == "--size") {
        const QStringList wh = QString::fromStdString(s.wert).split(QLatin1Char('x'));
        if (wh.size() != 2 || wh[0].toInt() <= 0 || wh[1].toInt() <= 0)
            return Fehler("--size: WxH expected");
        Form1->resize(wh[0].toInt(), wh[1].toInt());
        Abarbeiten();
    }
    else if (s.art == "--module")
        ModulSchritt(std::atoi(s.wert.c_str()));
    else if (s.art == "--type") {
        auto [name, text] = Teilen(s.wert);
        TypeSchritt(name, text);
    } else if (s.art == "--focus")
        FocusSchritt(QString::fromUtf8(s.wert.c_str()));
    else if (s.art == "--click")
        ClickSchritt(QString::fromUtf8(s.wert.c_str()));
    else if (s.art == "--key")
        KeySchritt(QString::fromUtf8(s.wert.c_str()));
    else if (s.art == "--select") {
        auto [name, index] = Teilen(s.wert);
        SelectSchritt(name, index);
    } else if (s.art == "--dump")
        DumpSchritt(QString::fromUtf8(s.wert.c_str()));
    else if (s.art == "--png")
        PngSchritt(QString::fromUtf8(s.wert.c_str()));
    else
        Fehler("unknown step " + s.art);
}

std::vector<Schritt> g_schritte;
size_t g_naechster = 0;

// The modal forms open when a step began, for each step that has not
// returned yet, innermost last. A step still running is either busy or
// waits in the loop of a form it opened.
std::vector<std::vector<QPointer<QWidget>>> g_laufend;

std::vector<QPointer<QWidget>> OffeneModaleFormen()
{
    std::vector<QPointer<QWidget>> offen;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->isModal())
            offen.emplace_back(w);
    return offen;
}

// The innermost running step waits in the loop of a form it opened, and that
// form is still open: the next step belongs inside that loop. A form the
// step found open is not its own, and once its own form has closed, the step
// is still on its way out of the loop.
bool WartetInEigenerForm()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    for (const QPointer<QWidget>& w : g_laufend.back())
        if (w == modal)
            return false;
    return true;
}

// The next step runs once the current one is done, or, when the current one
// opened a modal form and waits in its loop, inside that loop. A step after
// one that closed a form waits until that form's loop has returned, as a
// user's next click comes only after the form has gone.
void NaechsterSchritt()
{
    if (!g_laufend.empty() && !WartetInEigenerForm()) {
        QTimer::singleShot(5, [] { NaechsterSchritt(); });
        return;
    }
    if (g_fehler || g_naechster >= g_schritte.size()) {
        QCoreApplication::exit(g_fehler);
        return;
    }
    const Schritt s = g_schritte[g_naechster++];
    g_laufend.push_back(OffeneModaleFormen());
    QTimer::singleShot(0, [] { NaechsterSchritt(); });
    Ausfuehren(s);
    g_laufend.pop_back();
}

void NaechsterSchrittStarten() { QTimer::singleShot(0, [] { NaechsterSchritt(); }); }

}  // namespace

const char kGebrauch[] =
    R"(usage: snapshot [STEP VALUE]...

Starts the main window offscreen and runs the steps in order.

  --lang EN|DE          language of the captions from now on
  --dpi P               pixels per inch of the screen (before anything else)
  --separator ,|.       the system's decimal separator (before anything
                        else; "." when not given)
  --module N            the module's tool button (1..27), 100 position list,
                        50 the start screen (menu Info)
  --type NAME=TEXT      focus the named field, select its text, type TEXT
                        over it as key presses, then Tab (exit handlers run)
  --focus NAME          focus the named control and stay there (its enter
                        handlers run; a --png after it shows its marking)
  --click NAME          a named button (mouse click) or menu item (triggered)
  --key KEYS            key presses to the focused control ("Return",
                        "ctrl+a"; "Up" and "Down" on a focused spin edit
                        step it as its arrow buttons do)
  --select NAME=INDEX   row of a list box or combo box, page of a notebook,
                        with the handlers a user's choice fires
  --dump NAME           text of a field or label (an empty line when empty),
                        every line of a memo or rich edit, the caption of a
                        button or form, of a group box the caption of its
                        chosen radio button; "Optionen" prints the options
                        the window would store now
  --size WxH            resizes the main window
  --config DIR          settings folder (before anything else) in place of a
                        fresh one, so a later run sees what this run stored
  --png FILE            the active window (main window or an opened form)
  --help, -h            this text

A step that a user could not do ends the run with its reason on stderr and
exit status 1; a message box is answered with its default button and printed
as "BOX: <text>", a system beep as "BEEP".
)";

int main(int argc, char* argv[])
{

    int dpi = 96;
    std::string konfigOrdner;
    char trenner = '.';
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Asked for in place of a step, the usage answers and nothing runs.
        if (a == "--help" || a == "-h") {
            std::fputs(kGebrauch, stdout);
            return 0;
        }
        if (a.rfind("--", 0) != 0 || i + 1 >= argc) {
            std::fprintf(stderr, "snapshot: step %s needs a value (snapshot --help lists the steps)\n", a.c_str());
            return 2;
        }
        g_schritte.push_back({a, argv[++i]});
        if (a == "--dpi")
            dpi = std::atoi(argv[i]);
        if (a == "--config")
            konfigOrdner = argv[i];
        if (a == "--separator") {
            const std::string t = argv[i];
            if (t != "," && t != ".") {
                std::fprintf(stderr, "snapshot: --separator takes \",\" or \".\"\n");
                return 2;
            }
            trenner = t[0];
        }
    }
    if (dpi < 48 || dpi > 480) {
        std::fprintf(stderr, "snapshot: --dpi out of range\n");
        return 2;
    }

    // A fresh settings folder and an offscreen screen with the asked
    // density; the toolkit's own device-pixel scaling stays off so the
    // program's scale is applied once.
    QTemporaryDir ordner;
    if (!ordner.isValid())
        return 2;
    const QString konfig = ordner.filePath(QStringLiteral("bildschirm.json"));
    {
        QFile f(konfig);
        if (!f.open(QIODevice::WriteOnly))
            return 2;
        f.write(QStringLiteral("{\"screens\":[{\"name\":\"snapshot\",\"x\":0,\"y\":0,\"width\":1920,"
                               "\"height\":1200,\"logicalDpi\":%1,\"logicalBaseDpi\":96,\"dpr\":1}]}")
                    .arg(dpi)
                    .toUtf8());
    }
    QDir(ordner.path()).mkpath(QStringLiteral("config"));
    QDir(ordner.path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(ordner.filePath(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", konfigOrdner.empty() ? ordner.filePath(QStringLiteral("config")).toUtf8()
                                                    : QByteArray(konfigOrdner.c_str()));
    qputenv("XDG_RUNTIME_DIR", ordner.filePath(QStringLiteral("runtime")).toUtf8());
    qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + konfig).toUtf8());
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Calcuform Ultro 10.5"));
    cf::SetzeSystemDezimalTrenner(trenner);
    BoxProtokoll boxen;
    cf::SetzeMeldungsDienst(&boxen);
    // The help files are built beside the program, one folder above the
    // driver.
    {
        const QString hier = QCoreApplication::applicationDirPath();
        if (!QFileInfo::exists(hier + QStringLiteral("/Calcuform.rcc")))
            cf::SetzeHilfeOrdner(QDir(hier + QStringLiteral("/..")).absolutePath());
    }
    cf::HilfeStarten();

    auto* form = new TForm1;
    Form2 = new TForm2(form);
    cf::DruckFormVerbinden(Form2);
    BtnBottomDlg = new TBtnBottomDlg(form);
    Form3 = new TForm3(form);
    cf::PositionslisteDruckVerbinden(Form3);
    form->show();
    form->activateWindow();
    Abarbeiten();

    NaechsterSchrittStarten();
    const int rc = QApplication::exec();
    form->close();
    cf::SetzeMeldungsDienst(nullptr);
    delete form;
    Form2 = nullptr;
    BtnBottomDlg = nullptr;
    Form3 = nullptr;
    cf::HilfeBeenden();
    return rc != 0 ? rc : g_fehler;
}
