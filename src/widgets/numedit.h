#pragma once
// TNumEdit: the numeric edit field used for every input and result.
// (Interface fixed for the other layers; the implementation may add members.)

#include <QLineEdit>

#include <functional>

class TNumEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit TNumEdit(QWidget* parent = nullptr);

    long double Wert() const { return m_wert; }
    void SetWert(long double v);

    int Kommastellen() const { return m_kommastellen; }
    void SetKommastellen(int n);
    bool Entertaste() const { return m_entertaste; }
    void SetEntertaste(bool b) { m_entertaste = b; }
    bool Minus() const { return m_minus; }
    void SetMinus(bool b) { m_minus = b; }

    // Page handlers. OnKeyPress sees the key after filtering (0 for a refused
    // key and after Enter); OnEnterTaste fires for Enter whatever Entertaste is.
    // OnEnter / OnExit are registered with the shared focus mechanism (fokus.h).
    std::function<void()> OnChange;
    std::function<void(char16_t& key)> OnKeyPress;
    std::function<void()> OnEnterTaste;

private:
    long double m_wert = 0;
    int m_kommastellen = 2;
    bool m_entertaste = true;
    bool m_minus = false;
};
