/*
 * Declares the main window, which handles its own close event, and the global pointer other code
 * reaches it by.
 */
#pragma once
// The main window.

#include <QMainWindow>

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    void SpeedStopClick();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void FormCreate();
    void FormClose();
    void FormDestroy();
};

extern TForm1* Form1;
