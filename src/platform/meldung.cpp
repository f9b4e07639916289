#include "platform/meldung.h"

#include "core/textpaar.h"

#include <QApplication>
#include <QGridLayout>
#include <QSpacerItem>
#include <QMessageBox>
#include <QPushButton>

namespace cf {

namespace {

int g_boxen = 0;

constexpr TextPaar kOk = {"OK", "OK"};
constexpr TextPaar kAbbrechen = {"Abbrechen", "Cancel"};

QtMeldungsDienst& RealerDienst()
{
    static QtMeldungsDienst dienst;
    return dienst;
}

MeldungsDienst* g_dienst = nullptr;

// Every caller reaches the installed service through this forwarder, so the
// box count is right whether the real service or a fake answers.
class Zaehler : public MeldungsDienst {
public:
    int InfoBox(const QString& text, const QString& caption, int flags) override
    {
        ++g_boxen;
        MeldungsDienst& d = g_dienst ? *g_dienst : RealerDienst();
        return d.InfoBox(text, caption, flags);
    }
    void Beep() override
    {
        MeldungsDienst& d = g_dienst ? *g_dienst : RealerDienst();
        d.Beep();
    }
};

}  // namespace

MeldungsDienst& Meldungen()
{
    static Zaehler zaehler;
    return zaehler;
}

MeldungsDienst* SetzeMeldungsDienst(MeldungsDienst* dienst)
{
    MeldungsDienst* vorher = g_dienst ? g_dienst : &RealerDienst();
    g_dienst = dienst;
    return vorher == &RealerDienst() ? nullptr : vorher;
}

int AngezeigteBoxen() { return g_boxen; }

QString ZeilenumbruecheAnzeigen(const QString& text)
{
    QString s = text;
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void TitelPlatzLassen(QMessageBox& box, const QString& caption)
{
    auto* raster = qobject_cast<QGridLayout*>(box.layout());
    if (!raster || caption.isEmpty())
        return;
    // The title bar also holds the window's icon and its buttons; the
    // caption's font is the title font, a little larger than the box's.
    QFont titel = box.font();
    titel.setBold(true);
    const int breite = QFontMetrics(titel).horizontalAdvance(caption) + 160;
    raster->addItem(new QSpacerItem(breite, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), raster->rowCount(), 0, 1,
                    raster->columnCount());
}

int QtMeldungsDienst::InfoBox(const QString& text, const QString& caption, int flags)
{
    QMessageBox box(QApplication::activeWindow());
    box.setWindowTitle(caption);
    box.setText(ZeilenumbruecheAnzeigen(text));
    box.setTextFormat(Qt::PlainText);
    switch (flags & MB_ICONMASK) {
    case MB_ICONERROR:
        box.setIcon(QMessageBox::Critical);
        break;
    case MB_ICONQUESTION:
        box.setIcon(QMessageBox::Question);
        break;
    case MB_ICONEXCLAMATION:
        box.setIcon(QMessageBox::Warning);
        break;
    case MB_ICONINFORMATION:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }

    // The box texts tell the user which button to press by name ("OK",
    // "Abbrechen" / "Cancel"), in the language of the moment: the buttons
    // carry exactly those words, not the toolkit's labels, which follow the
    // language of the start and may gain accelerators from the desktop.
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    ok->setText(QString::fromUtf8(kOk.Text()));
    QPushButton* abbrechen = nullptr;
    if (flags & MB_OKCANCEL) {
        abbrechen = box.addButton(QMessageBox::Cancel);
        abbrechen->setText(QString::fromUtf8(kAbbrechen.Text()));
        // Closing the box by its title bar or Escape counts as Cancel.
        box.setEscapeButton(abbrechen);
    } else {
        box.setEscapeButton(ok);
    }
    box.setDefaultButton(ok);
    TitelPlatzLassen(box, caption);
    box.exec();
    if (abbrechen && box.clickedButton() != ok)
        return ID_CANCEL;
    return ID_OK;
}

void QtMeldungsDienst::Beep() { QApplication::beep(); }

}  // namespace cf
