#pragma once
// The print form TForm2: the print dialog of the active module (title, its
// one option or its print variants, a hint or the sheet count of a full-size
// print, the line width, the printer) and, on its notebook, the auxiliary
// pages of which the function-key page is built here.
//
// The form reads nothing of the main window directly: the window hands it a
// data source (DruckDaten), the print row of each module (DruckModul) and
// wires the help and function-key hooks.

#include "core/gemeinsam.h"
#include "printing/druck_abwicklung.h"
#include "printing/druck_bvieleck.h"
#include "printing/druck_kreisabschnitt.h"
#include "printing/druck_flaechen.h"
#include "printing/druck_koerper.h"
#include "printing/druck_kreis_gerade.h"
#include "printing/druck_dreieck.h"
#include "printing/druck_einheiten.h"
#include "printing/druck_lochkreis.h"
#include "printing/druck_modul.h"
#include "printing/druck_n_eck.h"
#include "printing/druck_riemen.h"
#include "printing/druck_trapez.h"
#include "printing/vollformat.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <functional>
#include <string>

class QButtonGroup;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class TNumEdit;
class TPaintBox;

namespace cf {

// ---------------------------------------------------------------- dialog state
// The language is G.Sprache.
struct DruckDialogEingabe {
    const DruckModul* modul = nullptr; // the active module's row; nullptr: nothing to print
    size_t memoZeilen = 0;             // lines of the row's list (DruckModul::memoZeilen)
    bool druckSeiteSichtbar = false;   // unit conversion: its pressure page NotebookDruck shows
    double abwikD = 0, abwikAlpha = 0; // development: field values, alpha in the current unit
    double ellipseD = 0, ellipsed = 0; // ellipse: Num_nInnkreis, Num_nAlpha
    SeitenGeometrie hoch, quer;        // the selected printer's page in both orientations
    int radioWahl = 0;                 // variant chosen at an earlier show (0: none)
    double dpiFaktor = 1;
};

struct DruckDialogZustand {
    std::string titel;
    bool optionSichtbar = false;
    std::string option;
    bool hinweisSichtbar = false;
    std::string hinweis;               // line breaks as LF CR
    std::array<bool, 3> radioSichtbar{};
    std::array<std::string, 3> radio{};
    bool radio2Aktiv = true;
    int radioWahl = 0;
    bool strichstaerke = false;        // SpinEdit_Druck, BevelDruck, Label_druck shown
    std::string strichLabel;           // caption of Label_druck ("": the form's own)
    int bevelHoehe = 121;
    int blaetter = 0;                  // full-size sheets (development, ellipse); 0 elsewhere
    bool druckumrechnung = false;      // DruckumrechnungAktiv
    const DruckModul* modul = nullptr; // whose routine the print button calls
};

DruckDialogZustand DruckDialogBerechnen(const DruckDialogEingabe& e);

// ---------------------------------------------------------------- window data
// Why the form asks the window for its data. For a print the window first
// does what the print needs on its own page: the regular polygon and the
// bolt circle rebuild their list from the current fields while a result
// stands; the development rebuilds its list; the ellipse, for the variant
// with coordinates, fills its empty centre, start-angle (0) and corner-count
// (360) fields and rebuilds its list when both diameters are above 0.
enum class DruckAnlass { Anzeigen, Drucken };

struct DruckAnfrage {
    DruckAnlass anlass = DruckAnlass::Anzeigen;
    int32_t modulNr = 0;
    int variante = 0;  // DruckVariante of the development and the ellipse
};

struct DruckDaten {
    bool NotebookDruckSichtbar = false;
    size_t Memo_BeZeilen = 0;
    N_EckDruck nEck;
    LochkreisDruck lochkreis;
    AbwicklungDruck abwicklung;
    EllipseDruck ellipse;
    KreisabschnittDruck kreisabschnitt;
    FlaechenDruck flaechen;  // circle, annulus, rectangle, parallelogram
    KoerperDruck koerper;
    DreieckDruck dreieck;
    EinheitenDruck einheiten;
    RiemenDruck riemen;
    TrapezDruck trapez;
    KreisGeradeDruck kreisGerade;
    BVieleckDruck bvieleck;
};

using DruckDatenQuelle = std::function<DruckDaten(const DruckAnfrage&)>;

// Where printing goes when no printer is installed.
QString StandardPdfPfad();

}  // namespace cf

// ---------------------------------------------------------------- the form
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

    // Hooks the window wires.
    cf::DruckDatenQuelle datenQuelle;
    // The print row of a module (nullptr: it has nothing to print).
    std::function<const cf::DruckModul*(int32_t modulNr)> druckModul;
    std::function<void(int kontext)> hilfeAnfordern;  // help context 1033
    std::function<void()> tastenGeaendert;           // TastenMenueBeschriften

    // The window's commands: the print dialog (SpeedDruckerClick), an
    // auxiliary page by name ("umkreis", "kreisabschnit", "Grad_Minute"),
    // the function-key page (FTastenbelegungeinstellen1Click). Each shows the
    // form window-modally and returns when it closes. The degree-minute page
    // offers gamma only when gammaKnopf is set (not for a right triangle).
    int DruckDialogZeigen();
    int HilfsseiteZeigen(const QString& seite, bool gammaKnopf = true);
    int FunktionstastenZeigen();

    // Event handlers (also called by tests).
    void FormShow();
    void ButtonbeginDruckenClick();
    void ButtonDruckerwahlClick();
    void ButtonABBRUCHClick();
    void ButtonDruck_HelpClick();
    void But_F_OKClick();

    // The module print routines the rows name (each defined with its page).
    cf::DruckAusgang N_ECKDrucken();
    cf::DruckAusgang LochkreisDrucken();
    cf::DruckAusgang AbwicklungDrucken();
    cf::DruckAusgang EllypseDrucken();
    cf::DruckAusgang KreisabschnittDrucken();
    cf::DruckAusgang KreisDrucken();
    cf::DruckAusgang KreisringDrucken();
    cf::DruckAusgang RechteckDrucken();
    cf::DruckAusgang RauteDrucken();
    cf::DruckAusgang PrismaDrucken();
    cf::DruckAusgang ZylinderDrucken();
    cf::DruckAusgang HohlzylinderDrucken();
    cf::DruckAusgang PyramideDrucken();
    cf::DruckAusgang KegelDrucken();
    cf::DruckAusgang KugelDrucken();
    cf::DruckAusgang KegelabschnittDrucken();
    cf::DruckAusgang PyramidenstumpfDrucken();
    cf::DruckAusgang RechtwinkligesD_Drucken();
    cf::DruckAusgang BeliebigesD_Drucken();
    cf::DruckAusgang TrapezDrucken();
    cf::DruckAusgang GeradKreisDrucken();
    cf::DruckAusgang BL_NECKDrucken();
    // Unit conversion: the pressure page's print while DruckumrechnungAktiv
    // is 1, else the unit list's.
    cf::DruckAusgang EinheitenumrechnungDrucken();
    cf::DruckAusgang EinheitDrucken();
    cf::DruckAusgang DruckumrechnungDrucken();
    cf::DruckAusgang RiemenDrucken();

    int DruckumrechnungAktiv = 0;
    const cf::DruckDialogZustand& Zustand() const { return m_zustand; }
    int RadioWahl() const;
    int LinienBreite() const;

    // Print mode controls.
    QLabel* LabelDruck;
    QCheckBox* CheckBoxDrucker1;
    QRadioButton* RadioDrucker1;
    QRadioButton* RadioDrucker2;
    QRadioButton* RadioDrucker3;
    QFrame* Bevel_Gr_druck;
    QFrame* BevelDruck;
    QLabel* Label_druck;
    QSpinBox* SpinEdit_Druck;
    QLabel* LabelDruck2;
    QPushButton* ButtonbeginDrucken;
    QPushButton* ButtonDruckerwahl;
    QPushButton* ButtonDruck_Help;
    QPushButton* ButtonABBRUCH;
    QStackedWidget* Notebookform2;

    // Function-key page.
    std::array<TNumEdit*, cf::TastenAnzahl> NumEdit_F{};  // F2 .. F11
    std::array<QLabel*, cf::TastenAnzahl> LabelF{};
    QPushButton* But_F_OK;
    // Circumcircle page.
    TPaintBox* PaintBoxUmkreis = nullptr;
    QLabel* LabelUmkreis = nullptr;
    TNumEdit* NumEditForm2_Umkreis = nullptr;

    // Circle segment page: the segment above the sector, and their areas.
    TPaintBox* PaintBoxDoppel = nullptr;
    TNumEdit* NumEditKabschnitt = nullptr;
    TNumEdit* NumEditKreisausschnitt = nullptr;
    void Zeichne_doppeltKAbschnitt();

    // Degree-minute page: a triangle's angle as degrees, minutes, seconds.
    TPaintBox* PaintBoxG_to_M;
    QLabel* Label_GMG;
    TNumEdit* NumEditGMG_Dezi;
    TNumEdit* NumEditGMG_G;
    TNumEdit* NumEditGMG_M;
    TNumEdit* NumEditGMG_S;
    QLineEdit* Edi_GTM;
    QPushButton* Butt_GTM1;
    QPushButton* Butt_GTM2;
    QPushButton* Butt_GTM3;
    void Butt_GTM1Click();
    void Butt_GTM2Click();
    void Butt_GTM3Click();
    void NumEditGMG_DeziChange();
    void PaintBoxG_to_MPaint();

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Aufbauen();
    void FunktionstastenSeiteAufbauen();
    void KreisabschnittSeiteAufbauen();
    void KreisabschnittSeiteFuellen(int kommastellen);
    void UmkreisSeiteAufbauen();
    void ZeichneUmkreis();
    void GradMinuteSeiteAufbauen();
    void GradMinuteSeiteEinrichten();
    void WinkelWaehlen(int winkel);
    void SeiteWaehlen(const QString& name);
    void GroesseSetzen();
    void DruckModus(const cf::DruckModul* modul);
    void HilfsModus();
    void ZustandAnzeigen();
    void FormCaption();
    cf::DruckDaten Daten(cf::DruckAnlass anlass, int variante) const;

    cf::DruckDialogZustand m_zustand;
    QButtonGroup* m_radios = nullptr;
};

extern TForm2* Form2;
