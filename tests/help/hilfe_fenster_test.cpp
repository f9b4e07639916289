// Help in the running program, offscreen: F1 in a stand-in window whose
// fields carry help contexts in their parent chain, the language switch, a
// missing help file, the viewer beside a window-modal print form, and closing.

#include "help/hh.h"
#include "help/hilfe_backend.h"
#include "help/hilfe_datei.h"
#include "help/hilfe_viewer.h"
#include "core/gemeinsam.h"
#include "platform/hilfekontext.h"
#include "hilfe_test_hilfen.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>
#include <gtest/gtest.h>

// Qt's own entry for key presses as the window system delivers them; unlike
// a plain sendEvent it honours modal blocking, which is what these tests probe.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* w, QEvent::Type t, int k, Qt::KeyboardModifiers mods,
                                    const QString& text = QString(), bool autorep = false, ushort count = 1);

namespace {

using namespace cf;

void Taste(QWidget* fenster, int taste, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWindow* w = fenster->window()->windowHandle();
    ASSERT_NE(w, nullptr);
    qt_handleKeyEvent(w, QEvent::KeyPress, taste, mods);
    qt_handleKeyEvent(w, QEvent::KeyRelease, taste, mods);
    QCoreApplication::processEvents();
}

void Aktivieren(QWidget* fenster)
{
    fenster->activateWindow();
    for (int i = 0; i < 50 && QApplication::activeWindow() != fenster; ++i)
        QCoreApplication::processEvents();
}

// A small main window: form 1000, a notebook that the module set-up gave
// 1003, a page without context holding the bolt-circle fields, and a
// degree-minute page whose field carries 1025 itself.
class Hauptfenster : public QWidget {
public:
    Hauptfenster()
    {
        setObjectName(QStringLiteral("Form1"));
        SetHelpContext(this, HilfeKontextFenster);
        auto* notebook = new QWidget(this);
        notebook->setObjectName(QStringLiteral("NotebookHaupt"));
        SetHelpContext(notebook, 1003);
        auto* seite = new QWidget(notebook);
        LochkreisD = new QLineEdit(seite);
        LochkreisD->setObjectName(QStringLiteral("Num_GL_Durchmesser"));
        auto* seiteGrad = new QWidget(notebook);
        SetHelpContext(seiteGrad, 20);
        GradFeld = new QLineEdit(seiteGrad);
        SetHelpContext(GradFeld, 1025);
        auto* seiteRoh = new QWidget(this);
        FormFeld = new QLineEdit(seiteRoh);

        auto* l = new QVBoxLayout(this);
        l->addWidget(notebook);
        l->addWidget(seiteRoh);
        new QVBoxLayout(seite);
        seite->layout()->addWidget(LochkreisD);
        new QVBoxLayout(seiteGrad);
        seiteGrad->layout()->addWidget(GradFeld);
        notebook->setLayout(new QVBoxLayout);
        notebook->layout()->addWidget(seite);
        notebook->layout()->addWidget(seiteGrad);

        // The window's F1 shortcut.
        auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
        connect(f1, &QShortcut::activated, this, [this] { F1Hilfe(this); });
        resize(300, 200);
    }
    ~Hauptfenster() override
    {
        // What the main window does when it is destroyed.
        HHCloseAll();
        HilfeSystemFreigeben();
    }

    QLineEdit* LochkreisD;
    QLineEdit* GradFeld;
    QLineEdit* FormFeld;
};

TEST(F1Kontext, ErsterKontextAufDemWegNachOben)
{
    Hauptfenster f;
    EXPECT_EQ(F1Kontext(f.LochkreisD), 1003) << "field and page carry none: the notebook's";
    EXPECT_EQ(F1Kontext(f.GradFeld), 1025) << "the field's own context comes first";
    EXPECT_EQ(F1Kontext(f.FormFeld), 1000) << "only the form has one";
    EXPECT_EQ(F1Kontext(&f), 1000);
    QWidget ohne;
    EXPECT_EQ(F1Kontext(&ohne), 0);
    EXPECT_EQ(F1Kontext(nullptr), 0);
}

class HilfeFensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        G.Sprache = "DE";
        SetzeHilfeOrdner(test::BauOrdner());
        LoadHtmlHelp();
        Fenster = std::make_unique<Hauptfenster>();
        Fenster->show();
    }
    void TearDown() override
    {
        Fenster.reset();
        UnloadHtmlHelp();
        SetzeHilfeOrdner(QString());
    }
    HilfeViewer* Viewer() const
    {
        auto* qt = dynamic_cast<QtHilfeBackend*>(Backend());
        return qt ? qt->Viewer() : nullptr;
    }
    QString Titel() const { return Viewer() ? Viewer()->Browser()->documentTitle() : QString(); }
    void F1In(QWidget* feld)
    {
        Aktivieren(Fenster.get());
        feld->setFocus();
        Taste(Fenster.get(), Qt::Key_F1);
    }

    test::MeldungenAbfangen Meldungen;
    std::unique_ptr<Hauptfenster> Fenster;
};

TEST_F(HilfeFensterTest, F1OeffnetThemaInDerGewaehltenSprache)
{
    HilfeFuerSpracheEinrichten();
    F1In(Fenster->LochkreisD);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_TRUE(Viewer()->isVisible());
    EXPECT_EQ(Titel(), QStringLiteral("Lochkreis"));
    EXPECT_EQ(Viewer()->ZurueckKnopf()->text(), QStringLiteral("Zurück"));

    G.Sprache = "EN";
    HilfeFuerSpracheEinrichten();
    EXPECT_TRUE(Viewer()->isVisible()) << "switching the language leaves the viewer open";
    F1In(Fenster->LochkreisD);
    EXPECT_EQ(Titel(), QStringLiteral("Regular bolt circle"));
    EXPECT_EQ(Viewer()->ZurueckKnopf()->text(), QStringLiteral("Back"));
    EXPECT_TRUE(Viewer()->windowTitle().endsWith(QStringLiteral("Help - Regular bolt circle")));

    F1In(Fenster->GradFeld);
    EXPECT_EQ(Titel(), QStringLiteral("Degree-minute-degree"));
    HilfeKontextAnfordern(HilfeKontextFenster);  // help menu, contents
    EXPECT_EQ(Titel(), QStringLiteral("Contents"));
    EXPECT_TRUE(Meldungen.Attrappe.Boxen.empty());
}

TEST_F(HilfeFensterTest, ZurueckVorUndInhalt)
{
    HilfeFuerSpracheEinrichten();
    HilfeKontextAnfordern(1003);
    HilfeKontextAnfordern(1033);
    ASSERT_NE(Viewer(), nullptr);
    EXPECT_EQ(Titel(), QStringLiteral("Drucken"));
    Viewer()->ZurueckKnopf()->click();
    EXPECT_EQ(Titel(), QStringLiteral("Lochkreis"));
    EXPECT_TRUE(Viewer()->VorKnopf()->isEnabled());
    Viewer()->VorKnopf()->click();
    EXPECT_EQ(Titel(), QStringLiteral("Drucken"));
    Viewer()->InhaltKnopf()->click();
    EXPECT_EQ(Titel(), QStringLiteral("Inhalt"));
}

// The window title names the program once, whichever topic shows, the
// contents page included.
TEST_F(HilfeFensterTest, FenstertitelNenntDasProgrammEinmal)
{
    for (const char* sprache : {"DE", "EN"}) {
        G.Sprache = sprache;
        HilfeFuerSpracheEinrichten();
        const auto datei = HilfeDatei::Laden(HilfeDateiName());
        ASSERT_TRUE(datei) << sprache;
        for (int kontext : datei->Kontexte()) {
            HilfeKontextAnfordern(kontext);
            ASSERT_NE(Viewer(), nullptr);
            const QString titel = Viewer()->windowTitle();
            EXPECT_EQ(titel.count(QStringLiteral("Calcuform")), 1) << sprache << " " << kontext << ": "
                                                                   << titel.toStdString();
            EXPECT_TRUE(titel.endsWith(QStringLiteral(" - ") + Titel())) << titel.toStdString();
        }
    }
    HilfeKontextAnfordern(HilfeKontextFenster);
    EXPECT_EQ(Viewer()->windowTitle(), QStringLiteral("Calcuform Ultro 10.5 - Help - Contents"));
}

TEST_F(HilfeFensterTest, FehlendeHilfedateiWirdGemeldet)
{
    QTemporaryDir leer;
    SetzeHilfeOrdner(leer.path());
    HilfeFuerSpracheEinrichten();
    ASSERT_EQ(Meldungen.Attrappe.Boxen.size(), 1u);
    EXPECT_EQ(Meldungen.Attrappe.Boxen[0].Text,
              QStringLiteral("Hilfe-Datei nicht gefunden\n\r") + leer.path() + QStringLiteral("/Calcuform.rcc"));

    // A request then finds no topic and opens nothing.
    F1In(Fenster->LochkreisD);
    EXPECT_TRUE(Viewer() == nullptr || !Viewer()->isVisible());
    EXPECT_EQ(Meldungen.Attrappe.Boxen.size(), 1u);
}

TEST_F(HilfeFensterTest, ViewerBleibtNebenFenstermodalemDruckformularBedienbar)
{
    HilfeFuerSpracheEinrichten();
    F1In(Fenster->LochkreisD);
    ASSERT_NE(Viewer(), nullptr);

    // The print form, window-modal over the main window, with its help button.
    QDialog druck(Fenster.get());
    druck.setWindowModality(Qt::WindowModal);
    auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), &druck);
    QObject::connect(hilfe, &QPushButton::clicked, [] { HilfeKontextAnfordern(HilfeKontextDruckformular); });
    druck.show();
    QCoreApplication::processEvents();

    hilfe->click();
    EXPECT_EQ(Titel(), QStringLiteral("Drucken"));
    EXPECT_TRUE(Viewer()->isVisible());

    // Keys reach the viewer the way the window system delivers them.
    Taste(Viewer(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Titel(), QStringLiteral("Lochkreis")) << "the viewer took the key: it is not blocked";
    // The main window itself is blocked by its print form.
    Taste(Fenster.get(), Qt::Key_F1);
    EXPECT_EQ(Titel(), QStringLiteral("Lochkreis"));
    druck.hide();
}

TEST_F(HilfeFensterTest, AnwendungsmodalerDialogWuerdeDenViewerSperren)
{
    // The control case: the same key is swallowed when a dialog blocks the
    // whole application, which is why print forms must be window-modal.
    HilfeFuerSpracheEinrichten();
    HilfeKontextAnfordern(1003);
    HilfeKontextAnfordern(1033);
    QDialog druck(Fenster.get());
    druck.setWindowModality(Qt::ApplicationModal);
    druck.show();
    QCoreApplication::processEvents();
    Taste(Viewer(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Titel(), QStringLiteral("Drucken"));
    druck.hide();
}

TEST_F(HilfeFensterTest, SchliessenDesProgrammsSchliesstDenViewer)
{
    HilfeFuerSpracheEinrichten();
    F1In(Fenster->LochkreisD);
    ASSERT_NE(Viewer(), nullptr);
    ASSERT_TRUE(Viewer()->isVisible());
    EXPECT_FALSE(Viewer()->testAttribute(Qt::WA_QuitOnClose)) << "an open viewer must not keep the program alive";

    // A module switch (a new caption set-up) keeps it open ...
    HilfeFuerSpracheEinrichten();
    EXPECT_TRUE(Viewer()->isVisible());
    // ... the end of the main window closes it.
    Fenster.reset();
    EXPECT_FALSE(Viewer()->isVisible());
    EXPECT_EQ(HilfeSystem(), nullptr);
}

TEST_F(HilfeFensterTest, EscapeSchliesstDenViewerUndLaesstDasFormularOffen)
{
    HilfeFuerSpracheEinrichten();
    F1In(Fenster->LochkreisD);
    ASSERT_NE(Viewer(), nullptr);
    Aktivieren(Viewer());
    Taste(Viewer(), Qt::Key_Escape);
    EXPECT_FALSE(Viewer()->isVisible());

    // From a window-modal print form: Escape in the viewer closes the viewer
    // only, the form stays for the user to go on with.
    QDialog druck(Fenster.get());
    druck.setWindowModality(Qt::WindowModal);
    druck.show();
    QCoreApplication::processEvents();
    HilfeKontextAnfordern(HilfeKontextDruckformular);
    ASSERT_TRUE(Viewer()->isVisible());
    Aktivieren(Viewer());
    Viewer()->ZurueckKnopf()->setFocus();  // takes no focus: the browser keeps it
    Taste(Viewer(), Qt::Key_Escape);
    EXPECT_FALSE(Viewer()->isVisible());
    EXPECT_TRUE(druck.isVisible());
    druck.hide();
}

// The main window where the user left it, even half off the screen: the help
// opens wholly inside the screen's available area, frame included.
TEST_F(HilfeFensterTest, OeffnetGanzAufDemBildschirmDesHauptfensters)
{
    HilfeFuerSpracheEinrichten();
    const QRect verfuegbar = Fenster->screen()->availableGeometry();
    for (const QPoint ecke : {verfuegbar.topLeft(), verfuegbar.bottomRight() - QPoint(200, 150)}) {
        Fenster->setGeometry(QRect(ecke, QSize(800, 600)));
        F1In(Fenster->LochkreisD);
        ASSERT_NE(Viewer(), nullptr);
        EXPECT_EQ(Viewer()->screen(), Fenster->screen());
        EXPECT_TRUE(verfuegbar.contains(Viewer()->frameGeometry()))
            << "main window at " << ecke.x() << "," << ecke.y();
        if (verfuegbar.contains(Fenster->frameGeometry()))
            EXPECT_LE((Viewer()->frameGeometry().center() - Fenster->frameGeometry().center()).manhattanLength(), 1)
                << "over the middle of the main window";
        Viewer()->close();
    }
}

TEST_F(HilfeFensterTest, GaleriebildBeiderSprachen)
{
    QImage bilder[2];
    for (int i = 0; i < 2; ++i) {
        G.Sprache = i == 0 ? "DE" : "EN";
        HilfeFuerSpracheEinrichten();
        HilfeKontextAnfordern(1003);
        ASSERT_NE(Viewer(), nullptr);
        Viewer()->resize(560, 600);
        QCoreApplication::processEvents();
        bilder[i] = Viewer()->grab().toImage();
        ASSERT_FALSE(bilder[i].isNull());
    }
    EXPECT_NE(bilder[0], bilder[1]);
    QImage galerie(bilder[0].width() + bilder[1].width() + 10, qMax(bilder[0].height(), bilder[1].height()),
                   QImage::Format_RGB32);
    galerie.fill(Qt::darkGray);
    QPainter p(&galerie);
    p.drawImage(0, 0, bilder[0]);
    p.drawImage(bilder[0].width() + 10, 0, bilder[1]);
    p.end();
    const QString pfad = QCoreApplication::applicationDirPath() + QStringLiteral("/hilfe_viewer_lochkreis.png");
    EXPECT_TRUE(galerie.save(pfad));
}

}  // namespace
