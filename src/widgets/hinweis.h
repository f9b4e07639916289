#pragma once
// The note dialog: a short liability note in the chosen language, shown
// modally from the help menu. It lives from start to exit and is labelled
// anew each time it is shown, so a language switch shows at the next opening.

#include <QDialog>

class QFrame;
class QLabel;
class QPainter;
class QPushButton;
class QRect;

class TBtnBottomDlg : public QDialog {
    Q_OBJECT
public:
    explicit TBtnBottomDlg(QWidget* parent = nullptr);

    // Caption and note text by language (English only for Sprache "EN").
    void FormActivate();

    QFrame* Bevel2 = nullptr;
    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QWidget* Image1 = nullptr;
    QPushButton* OKBtn = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
};

// The one instance, created by the program block after the print form.
extern TBtnBottomDlg* BtnBottomDlg;

namespace cf {
// The dialog's picture, an open manual with a note sign, drawn into r.
void HinweisBildZeichnen(QPainter& p, const QRect& r);
}  // namespace cf
