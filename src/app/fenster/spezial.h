#pragma once
// The main window TForm1 (global Form1).
//
// How components are reached. The window holds several hundred named
// components (145 numeric fields alone); all are built from the component
// table (komponenten.h) and carry their name as objectName. Code reaches them
// by name through a typed lookup:
//     Form1->Num("Num_GL_Anzahl")            -> TNumEdit*
//     Form1->Komp<QLabel>("Label_GL_Alpha")  -> QLabel*   (nullptr if the name
//                                              is unknown or of another type)
//     Form1->Aktion("Runden10")              -> QAction*  (menu items, menus)
//     Form1->Notebook("NotebookN_Eck")       -> cf::TNotebook*
// The components the window's own code uses all the time are members as well
// (ToolBar1, NotebookHaupt, the menus and menu items below, the 18 run-time
// buttons). A run-time button's member is nullptr while it does not exist.
//
// The client area. The old window measured its layout in client coordinates
// below the menu bar with the tool bar inside; here the central widget is
// that client area and ToolBar1 is its child at the top. Window width and
// height in the layout formulas are those of the client area.

#include <QMainWindow>
#include <QHash>
#include <QPointer>

#include <functional>
#include <utility>
#include <vector>

class QAction;
class QLabel;
class QMenu;
class QPainter;
class QPushButton;
class QToolBar;
class QToolButton;
class TNumEdit;

namespace cf {
class TNotebook;
class TPageControl;
}  // namespace cf

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // ---- Lookup by name ----------------------------------------------------
    QObject* Objekt(const QString& name) const { return m_namen.value(name, nullptr); }
    template <typename T>
    T* Komp(const QString& name) const { return dynamic_cast<T*>(Objekt(name)); }
    TNumEdit* Num(const QString& name) const;
    QWidget* Widget(const QString& name) const { return Komp<QWidget>(name); }
    QAction* Aktion(const QString& name) const { return Komp<QAction>(name); }
    cf::TNotebook* Notebook(const QString& name) const;
    // Every registered name (components, menu items, live run-time buttons).
    QStringList Namen() const { return m_namen.keys(); }
    // Makes an object reachable by its objectName; Abmelden forgets it.
    void Anmelden(QObject* o);
    void Abmelden(QObject* o);

    // Shows/hides, enables/disables a named component or menu item; unknown
    // names are ignored (a page that is not built yet).
    void Zeigen(const QString& name, bool sichtbar);
    void Freigeben(const QString& name, bool frei);
    // Empties a named numeric field or edit.
    void Leeren(const QString& name);

    // ---- Client area, tool bar, notebook, menus ---------------------------
    QWidget* Zentrum() const { return m_zentrum; }
    QToolBar* ToolBar1 = nullptr;
    cf::TNotebook* NotebookHaupt = nullptr;
    QToolButton* ToolKnopf(const QString& name) const;
    // The 31 clickable tool buttons in their order on the bar.
    const std::vector<QToolButton*>& ToolKnoepfe() const { return m_toolKnoepfe; }
    // Marks a module's tool button as pressed (true) or releases it.
    void ToolKnopfDruecken(const QString& name, bool gedrueckt);

    QAction* Optionen1 = nullptr;
    QAction* Bearbeiten1 = nullptr;
    QAction* Option1 = nullptr;
    QAction* Einstellungen1 = nullptr;
    QAction* Hilfe1 = nullptr;
    QAction* AllesMakieren1 = nullptr;
    QAction* Kopieren1 = nullptr;
    QAction* Einfgen1 = nullptr;
    QAction* Runden2 = nullptr;
    QAction* Runden3 = nullptr;
    QAction* Runden4 = nullptr;
    QAction* Runden8 = nullptr;
    QAction* Runden10 = nullptr;
    QAction* Umkreis1 = nullptr;
    QAction* Dreieck_GMG = nullptr;
    QAction* Hilfebenutzen1 = nullptr;

    // ---- Run-time page buttons (nullptr while not created) ----------------
    QPushButton* Button_Kreis_Neu = nullptr;
    QPushButton* Button_Rechteck_Neu = nullptr;
    QPushButton* Button_nNeu = nullptr;
    QPushButton* Button_nGrafik = nullptr;
    QPushButton* Button_nText = nullptr;
    QPushButton* Button_nX_Y = nullptr;
    QPushButton* Button_GL_Neu = nullptr;
    QPushButton* Button_GL_Grafik = nullptr;
    QPushButton* Button_GL_Text = nullptr;
    QPushButton* ButtonXY_GL_Lochkreis = nullptr;
    QPushButton* Button_AbwicklungZeigen = nullptr;
    QPushButton* Button_Text_Abwik = nullptr;
    QPushButton* Button_Grafik_Abwik = nullptr;
    QPushButton* Button_Neu_Abwik = nullptr;
    QPushButton* Button_GewichtNeu = nullptr;
    QPushButton* Button_D1 = nullptr;
    QPushButton* Button_D2 = nullptr;
    QPushButton* Button_D3 = nullptr;
    // The member of a run-time button by its name (nullptr for other names).
    QPushButton** LaufzeitButtonPlatz(const QString& name);
    // The run-time buttons that exist now.
    std::vector<QPushButton*> LaufzeitButtons() const;

    // ---- Screen scale ------------------------------------------------------
    // Pixels per inch of the screen the window is on (logical, the toolkit's
    // own device-pixel scaling is switched off by the program block). Tests
    // may impose a value; 0 removes it.
    int PixelProZoll() const;
    static void SetzePixelProZollFuerTests(int ppi);
    // DpiFaktor from PixelProZoll() into the shared state.
    void BildschirmMassstabSetzen();
    // Position and size of table components for the current DpiFaktor.
    void KomponentenSkalieren();

    // ---- Form events -------------------------------------------------------
    void FormCreate();
    void FormPaint();
    void FormResize();
    void FormClose();
    void FormDestroy();
    // How often FormClose has run (the close box and the exit command both
    // come through closeEvent).
    int FormCloseAnzahl() const { return m_formCloseAnzahl; }
    // The painter of the client area while FormPaint runs, else nullptr.
    QPainter* FormCanvas() const { return m_formCanvas; }

    // ---- Handlers: module commands ----------------------------------------
    void Speed_BelVielClick(QObject* Sender = nullptr);
    void SpdVieleckClick(QObject* Sender = nullptr);
    void BeliebigesNEck1Click(QObject* Sender = nullptr);
    void SpeedLochkreisClick(QObject* Sender = nullptr);
    void Lochkreisberechnung1Click(QObject* Sender = nullptr);
    void SpeedAbwicklungClick(QObject* Sender = nullptr);
    void Zylinderabwicklung1Click(QObject* Sender = nullptr);
    void SpeedButton_KGClick(QObject* Sender = nullptr);
    void ProfileausStahlClick(QObject* Sender = nullptr);
    void SpeedKreisClick(QObject* Sender = nullptr);
    void Kreis1Click(QObject* Sender = nullptr);
    void SpeedKreisringClick(QObject* Sender = nullptr);
    void Kreisring1Click(QObject* Sender = nullptr);
    void SpeedRechteckClick(QObject* Sender = nullptr);
    void SpeedRauteClick(QObject* Sender = nullptr);
    void SpeedRDClick(QObject* Sender = nullptr);
    void SpeedSDClick(QObject* Sender = nullptr);
    void SpeedK_abschnittClick(QObject* Sender = nullptr);
    void SpeedPrismaClick(QObject* Sender = nullptr);
    void SpeedZylinderClick(QObject* Sender = nullptr);
    void SpeedHohlzylinderClick(QObject* Sender = nullptr);
    void SpeedPyramideClick(QObject* Sender = nullptr);
    void SpeedKegelClick(QObject* Sender = nullptr);
    void SpeedKugelClick(QObject* Sender = nullptr);
    void SpeedEinheitClick(QObject* Sender = nullptr);
    void SpeedGradtoMClick(QObject* Sender = nullptr);
    void Speed_RiemenClick(QObject* Sender = nullptr);
    void Kreiseund1Click(QObject* Sender = nullptr);
    void Speed_GewichtClick(QObject* Sender = nullptr);
    void SpeedTrapezClick(QObject* Sender = nullptr);
    void SpeedellypseClick(QObject* Sender = nullptr);
    void Speed_KegAbschnittClick(QObject* Sender = nullptr);
    void Speed_PyrastumpfClick(QObject* Sender = nullptr);
    void ToolButt_RiemClick(QObject* Sender = nullptr);
    void Riemen2Click(QObject* Sender = nullptr);
    void ToolButt_POSLISTEClick(QObject* Sender = nullptr);
    void Viewer1Click(QObject* Sender = nullptr);
    void Info1Click(QObject* Sender = nullptr);
    void SpeedStopClick(QObject* Sender = nullptr);
    void NotebookHauptPageChanged(QObject* Sender = nullptr);

    // ---- Handlers written with their pages and options ------------------
    void SpeedDruckerClick(QObject* Sender = nullptr);
    void ExButt_TaschenrechnerClick(QObject* Sender = nullptr);
    void AllesMakieren1Click(QObject* Sender = nullptr);
    void Kopieren1Click(QObject* Sender = nullptr);
    void Einfgen1Click(QObject* Sender = nullptr);
    void Runden2Click(QObject* Sender = nullptr);
    void Runden3Click(QObject* Sender = nullptr);
    void Runden4Click(QObject* Sender = nullptr);
    void Runden8Click(QObject* Sender = nullptr);
    void Runden10Click(QObject* Sender = nullptr);
    void F02Click(QObject* Sender = nullptr);
    void F03Click(QObject* Sender = nullptr);
    void F04Click(QObject* Sender = nullptr);
    void F05Click(QObject* Sender = nullptr);
    void F06Click(QObject* Sender = nullptr);
    void F07Click(QObject* Sender = nullptr);
    void F08Click(QObject* Sender = nullptr);
    void F09Click(QObject* Sender = nullptr);
    void F010Click(QObject* Sender = nullptr);
    void F011Click(QObject* Sender = nullptr);
    void FTastenbelegungeinstellen1Click(QObject* Sender = nullptr);
    void Umkreis1Click(QObject* Sender = nullptr);
    void Dreieck_GMGClick(QObject* Sender = nullptr);
    void DEDei1Click(QObject* Sender = nullptr);
    void ENEnglisch1Click(QObject* Sender = nullptr);
    void KommaAlsDeziClick(QObject* Sender = nullptr);
    void PunktAlsDeziClick(QObject* Sender = nullptr);
    void Vollkreis360Click(QObject* Sender = nullptr);
    void Vollkreis400Click(QObject* Sender = nullptr);
    void Bedienung1Click(QObject* Sender = nullptr);
    void Hilfebenutzen1Click(QObject* Sender = nullptr);
    void Hinweis1Click(QObject* Sender = nullptr);
    // Run-time buttons
    void Button_Kreis_NeuClick(QObject* Sender = nullptr);
    void Button_Kreis_NeuEnter(QObject* Sender = nullptr);
    void ButtonRiemNeuClick(QObject* Sender = nullptr);
    void Button_nNeuClick(QObject* Sender = nullptr);
    void Button_nGrafikClick(QObject* Sender = nullptr);
    void Button_nTextClick(QObject* Sender = nullptr);
    void Button_nX_YClick(QObject* Sender = nullptr);
    void Button_GL_NeuClick(QObject* Sender = nullptr);
    void Button_GL_GrafikClick(QObject* Sender = nullptr);
    void Button_GL_TextClick(QObject* Sender = nullptr);
    void ButtonXY_GL_LochkreisClick(QObject* Sender = nullptr);
    void Button_AbwicklungZeigenClick(QObject* Sender = nullptr);
    void Button_Text_AbwikClick(QObject* Sender = nullptr);
    void Button_Grafik_AbwikClick(QObject* Sender = nullptr);
    void Button_Neu_AbwikClick(QObject* Sender = nullptr);
    void Button_GewichtNeuClick(QObject* Sender = nullptr);
    void Button_D1Click(QObject* Sender = nullptr);
    void Button_D2Click(QObject* Sender = nullptr);
    void Button_D3Click(QObject* Sender = nullptr);
    // Unit conversion views
    void ButtonLaengeClick(QObject* Sender = nullptr);
    void Butt_LaengeEnglischClick(QObject* Sender = nullptr);
    void ButtonFlaecheClick(QObject* Sender = nullptr);
    void ButtonVolumenClick(QObject* Sender = nullptr);
    void ButtonEinheitNeuClick(QObject* Sender = nullptr);
    void NumEditEinheit1Enter(QObject* Sender = nullptr);   // all seven rows
    void NumEditEinheit7KeyPress(QObject* Sender = nullptr);  // Enter in the field
    void ButtonDruckClick(QObject* Sender = nullptr);
    void ButtonDruchOKClick(QObject* Sender = nullptr);
    void Button_Einheit_DruckNEUClick(QObject* Sender = nullptr);
    void NumEdi_D01Enter(QObject* Sender = nullptr);        // all twenty rows
    void NumEdi_D20KeyPress(QObject* Sender = nullptr);     // Enter in the field
    // Degree-minute page
    void NumEditGtoM_DeziChange(QObject* Sender = nullptr);
    void NumEditGtoM_GradChange(QObject* Sender = nullptr);
    void NumEditGtoM_DeziExit(QObject* Sender = nullptr);
    void ButtonUmwandelnClick(QObject* Sender = nullptr);
    void ButtonGtoM_NeuClick(QObject* Sender = nullptr);
    // Body page. The KeyPress handlers run on Enter in their field only: a
    // refused key must not move the focus.
    void PaintBoxkoerperPaint(QObject* Sender = nullptr);
    void NumEdit_Koerper1Change(QObject* Sender = nullptr);  // all eight rows
    void ButtonKoerperNeuClick(QObject* Sender = nullptr);
    void ButtonKoerperNeuEnter(QObject* Sender = nullptr);
    void NumEdit_Koerper1Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper2Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper3Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper4Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper5Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper6Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper7Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper8Enter(QObject* Sender = nullptr);
    void NumEdit_Koerper4KeyPress(QObject* Sender = nullptr);
    void NumEdit_Koerper5KeyPress(QObject* Sender = nullptr);
    void NumEdit_Koerper6KeyPress(QObject* Sender = nullptr);
    void NumEdit_Koerper7KeyPress(QObject* Sender = nullptr);
    void NumEdit_Koerper8KeyPress(QObject* Sender = nullptr);
    // Carry to the position list
    void BitBtnNeckClick(QObject* Sender = nullptr);
    void BitBtn_GL_in_POSClick(QObject* Sender = nullptr);
    void BitBtnAB_in_posClick(QObject* Sender = nullptr);
    void BitBtn_inPOSListe1Click(QObject* Sender = nullptr);
    void BitBtnDreieckClick(QObject* Sender = nullptr);
    void BitBtnKreisabschnittClick(QObject* Sender = nullptr);
    // Shared by the carry buttons of the circle, body, unit, pressure,
    // degree-minute, circles-and-lines, density, trapeze and belt pages.
    void BitBtnKreisClick(QObject* Sender = nullptr);
    // Start page picture
    void Image1DblClick(QObject* Sender = nullptr);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Construction steps, in this order.
    void ZentrumErzeugen();
    void ToolBarErzeugen();
    void MenuesErzeugen();
    void NotebookHauptErzeugen();
    void KomponentenErzeugen();
    // Rows that add a page to a notebook or a sheet to a page control
    // instead of a widget of their own.
    void NotebookSeiteAnmelden(const QString& name, const QString& caption, QWidget* eltern);
    void TabSheetAnmelden(const QString& name, const QString& caption, QWidget* eltern, int hilfeKontext);
    void StartseiteErzeugen();
    void SeitenVerbinden();

    QWidget* ElternFuer(const char* eltern);
    void ToolKnoepfeAbgleichen();

    QWidget* m_zentrum = nullptr;
    QHash<QString, QObject*> m_namen;
    std::vector<QToolButton*> m_toolKnoepfe;
    QPainter* m_formCanvas = nullptr;
    bool m_schliessenLaeuft = false;
    bool m_eingepasst = false;
    int m_formCloseAnzahl = 0;
    bool m_bereit = false;  // construction done: resize events lay out
    bool m_zerstoert = false;
};

extern TForm1* Form1;

namespace cf {

// ---- Module switching ------------------------------------------------------
// Undoes what the module being left set on the window; ModulNr becomes 0.
void ModulZuruecksetzen(QObject* Sender);
// The set-ups, each with its page (app/seiten/<page>/einrichten.cpp); the
// module table names them for every module.
void N_EckEinrichten(QObject* Sender);
void LochkreisEinrichten(QObject* Sender);
void AbwicklungEinrichten(QObject* Sender);
void TraegerEinrichten(QObject* Sender);
void KreisEinrichten(QObject* Sender);
void KreisringEinrichten(QObject* Sender);
void RechteckEinrichten(QObject* Sender);
void ParallelogrammEinrichten(QObject* Sender);
void RechtwDreieckEinrichten(QObject* Sender);
void BelDreieckEinrichten(QObject* Sender);
void KreisabschnittEinrichten(QObject* Sender);
void PrismaEinrichten(QObject* Sender);
void ZylinderEinrichten(QObject* Sender);
void HohlzylinderEinrichten(QObject* Sender);
void PyramideEinrichten(QObject* Sender);
void KegelEinrichten(QObject* Sender);
void KugelEinrichten(QObject* Sender);
void EinheitenEinrichten(QObject* Sender);
void GradMinuteEinrichten(QObject* Sender);

// What a module's set-up adds to the common steps: 'vorbereiten' runs once
// the page is turned (inner pages, run-time buttons, fields), 'nachTexten'
// after the captions, whose own texts it may replace; both before the page
// shows.
struct ModulEinrichtung {
    ModulEinrichtung(std::function<void()> vor = {}, std::function<void()> nach = {})
        : vorbereiten(std::move(vor)), nachTexten(std::move(nach))
    {
    }
    std::function<void()> vorbereiten;
    std::function<void()> nachTexten;
};

// The set-up of 'modulNr' from its row of the module table: unless the module
// is active, reset, ModulNr, tool button pressed, NotebookHaupt hidden and
// turned to the row's page (and inner page), the module's own steps, captions,
// help context (0 keeps the notebook's), shown; then the row's NEW command
// and the focus on its first field. Returns false when the module was
// already active (nothing done).
bool ModulEinrichtenGemeinsam(int modulNr, QObject* Sender, const ModulEinrichtung& eigenes = {});

// A switch under way: enter and exit handlers are suppressed while it lives.
class ModulWechsel {
public:
    ModulWechsel();
    ~ModulWechsel();
    ModulWechsel(const ModulWechsel&) = delete;
    ModulWechsel& operator=(const ModulWechsel&) = delete;
};
// Hides NotebookHaupt without letting the focus wander into another field.
void NotebookHauptVerbergen();
void NotebookHauptZeigen();
// Redraws every figure of the page NotebookHaupt shows, for the active module.
void FigurenDerSeiteNeuzeichnen();
// Gives the focus to a named field (after a switch).
void FokusAuf(const char* name);

// Page tools of the triangle and circle-segment pages.
void DreieckFelderZeigen(QObject* Sender);
void DreieckFelderLeeren();
void DreieckKnoepfeVerbergen();
void DreieckKnoepfeZeigen();
void KreisabschnittEingabeFreigeben(bool Freigabe);

// ---- Run-time page buttons -------------------------------------------------
void KreisButtonsErzeugen();
void RechteckButtonsErzeugen();
void N_EckButtonsErzeugen();
void LochkreisButtonsErzeugen();
void AbwicklungButtonsErzeugen();
void GewichtButtonsErzeugen();
void DreieckButtonsErzeugen();
void KreisFelderVerbergen();
// Frees every run-time button that exists.
void LaufzeitButtonsFreigeben();

// ---- Input lock ------------------------------------------------------------
void EingabenSperren();
void EingabenFreigeben();
// The fields both operations touch: SperrFelder() of komponenten_listen.h.

// ---- Layout ----------------------------------------------------------------
// Height 542 and the vertical centring of NotebookHaupt.
void NotebookHauptOben();

}  // namespace cf
