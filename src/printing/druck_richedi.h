#pragma once
// The position-list print form TForm3 (global Form3): shows the selected
// printer's paper, printable area and unprintable margins, takes the left,
// top and bottom margins, the font size and whether sheets are numbered,
// and prints the list line by line with page breaks.
//
// Like the print form it reads nothing of the main window: the window hands
// it a data source (the list's lines and font) and a help hook. The rules
// themselves are in posliste_druck.h; the handlers only move values.

#include "printing/posliste_druck.h"

#include <QDialog>

#include <functional>
#include <string>
#include <vector>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class TNumEdit;

namespace cf {

// What the form prints: the lines of the position list as they stand, the
// user's edits included (none for an empty list), and its font's name.
struct PositionslisteDaten {
    std::vector<std::string> zeilen;
    std::string schriftName;
};

using PositionslisteQuelle = std::function<PositionslisteDaten()>;

}  // namespace cf

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);

    // Hooks the window wires.
    cf::PositionslisteQuelle datenQuelle;
    std::function<void(int kontext)> hilfeAnfordern;  // help context 1033
    // The printer set-up dialog (the printer service's own unless replaced);
    // true when the user confirmed a choice.
    std::function<bool(QWidget* eltern)> druckerEinrichten;

    // Event handlers (also called by tests).
    void FormShow();
    void NumEdit_LinksExit();
    void ButtonbeginDruckenClick();
    void ButtonDruckerwahlClick();
    void ButtonABBRUCHClick();
    void ButtonDruck_HelpClick();
    void FormClose();

    // The paper data of the last show; nothing when the printer could not be read.
    const std::optional<cf::PapierDaten>& Papier() const { return m_papier; }
    // 8, 10 or 12 by the chosen item (10 when none is chosen).
    int Schriftgroesse() const;

    QLabel* LabelDruck;
    QGroupBox* GroupBox1;
    QLabel* L_Rand_Oben;
    QLabel* L_Rand_Links;
    QLabel* L_Rand_Rechts;
    QLabel* L_Rand_Unten;
    QLabel* Image2;
    QGroupBox* RadioGr_Schriftgr;
    QGroupBox* GroupBox3;
    QLabel* Label26;
    QLabel* lblPapierGr;
    QLabel* lblBereich;
    QLabel* lblDruckbereich;
    QGroupBox* GroupBox2;
    QLabel* Label18;
    QLabel* Label22;
    QLabel* Label21;
    TNumEdit* NumEdit_Links;
    TNumEdit* NumEdit_Oben;
    TNumEdit* NumEdit_Unten;
    QCheckBox* CheckBox_NumON;
    QPushButton* ButtonbeginDrucken;
    QPushButton* ButtonDruckerwahl;
    QPushButton* ButtonDruck_Help;
    QPushButton* ButtonABBRUCH;

    void done(int r) override;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Aufbauen();
    void Beschriften();
    void GroesseSetzen();
    void RandZeigen(TNumEdit* feld, double mm);
    std::optional<double> Eingabe(TNumEdit* feld, double gespeichert) const;

    QButtonGroup* m_schriftgroessen = nullptr;
    std::optional<cf::PapierDaten> m_papier;
};

extern TForm3* Form3;
