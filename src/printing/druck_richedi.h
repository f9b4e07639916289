#pragma once
// The position-list print form TForm3 (global Form3): for now the modal
// window the print command opens while the position list shows; its print
// of the list with margins and sheet numbers comes with the position-list
// printing.

#include <QDialog>

class TForm3 : public QDialog {
    Q_OBJECT
public:
    explicit TForm3(QWidget* parent = nullptr);
};

extern TForm3* Form3;
