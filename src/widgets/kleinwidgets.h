#pragma once
// Small controls whose click handlers fire the way the program's pages expect.
//
// - TSpinButton: two arrow buttons; OnUpClick / OnDownClick fire once per
//   click and again while held (auto-repeat). Takes no focus.
// - TListBox: OnClick fires whenever the user selects a row, by mouse or by
//   keyboard, and also on a click on the row already selected; setting the
//   row from code (SetItemIndex) fires nothing. Reaching a list with no row
//   selected by Tab or Return selects none. While OnClick runs, ZeileVonTaste
//   tells a row chosen by a key (arrows, Home, End, the page keys, typing)
//   from one chosen by the mouse; OnReturn, when set, takes Return and Enter.
// - TRadioButton: OnClick fires whenever the button becomes checked, by the
//   user or by code; unchecking fires nothing.
// - TRadioButton and TCheckBox react to a click anywhere in their rectangle,
//   not only on the indicator and the caption: the rectangle is laid out for
//   the longest caption, and a shorter one (the other language) must not
//   leave a dead strip where the user sees the control.
// - TBevel: a framed or lined rectangle that takes no input.

#include <QCheckBox>
#include <QFrame>
#include <QListWidget>
#include <QRadioButton>
#include <QWidget>

#include <functional>

class QToolButton;

namespace cf {

class TSpinButton : public QWidget {
    Q_OBJECT
public:
    explicit TSpinButton(QWidget* parent = nullptr);

    std::function<void()> OnUpClick;
    std::function<void()> OnDownClick;

    // The same as a click on the upper or lower arrow.
    void KlickOben();
    void KlickUnten();

    QToolButton* Oben() const { return m_oben; }
    QToolButton* Unten() const { return m_unten; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_oben;
    QToolButton* m_unten;
};

class TListBox : public QListWidget {
    Q_OBJECT
public:
    explicit TListBox(QWidget* parent = nullptr);

    int ItemIndex() const { return currentRow(); }
    // Selects a row without firing OnClick (-1 selects none).
    void SetItemIndex(int index);
    // Selects a row as a user's click would, firing OnClick.
    void KlickAufZeile(int index);

    std::function<void()> OnClick;
    // Return or Enter in the list (without it the key goes on to the window).
    std::function<void()> OnReturn;

    // True while the row OnClick reports was chosen by a key in the list.
    bool ZeileVonTaste() const { return m_vonTaste; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_vonCode = false;
    bool m_vonTaste = false;
    int m_zeileVorDemDruck = -1;
};

class TRadioButton : public QRadioButton {
    Q_OBJECT
public:
    explicit TRadioButton(QWidget* parent = nullptr);

    std::function<void()> OnClick;

protected:
    bool hitButton(const QPoint& pos) const override;
};

class TCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit TCheckBox(QWidget* parent = nullptr);
    TCheckBox(const QString& text, QWidget* parent);

protected:
    bool hitButton(const QPoint& pos) const override;
};

class TBevel : public QFrame {
    Q_OBJECT
public:
    explicit TBevel(QWidget* parent = nullptr);
};

}  // namespace cf
