// The note dialog, and a small demo window of numeric fields, both rendered
// offscreen to PNG files next to the test binary for a look by eye.

#include "core/gemeinsam.h"
#include "core/zahlen.h"
#include "widgets/fokus.h"
#include "widgets/hinweis.h"
#include "widgets/numedit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFormLayout>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

// Opens the note dialog and a window of numeric fields, checks geometry, texts and focus, and
// saves a picture of both in the directory of the test binary, whatever the working directory is.
// Drawing is checked by counting dark pixels inside a rectangle of the image, so a missing picture
// or text fails without a reference image. Language and decimal separator are process-wide state:
// a test that needs them sets them before it shows or fills a widget and puts them back at its
// end, since later tests would inherit them.
QString Ablage(const char* name) { return QDir(QCoreApplication::applicationDirPath()).filePath(QString::fromLatin1(name)); }

// Dark pixels inside a rectangle: text or lines were drawn there.
int DunklePixel(const QImage& bild, const QRect& r)
{
    int n = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, top + height
    // - 1, so <= takes in the edge. The rectangle must lie within the image, in its pixel
    // coordinates.
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(bild.pixel(x, y)) < 100)
                ++n;
    return n;
}

TEST(Hinweisdialog, LayoutTexteUndBild)
{
    // Set before show(), because the dialog picks its texts when it opens.
    cf::G.Sprache = "EN";
    TBtnBottomDlg dlg;
    dlg.show();
    EXPECT_EQ(dlg.size(), QSize(496, 215));
    EXPECT_EQ(dlg.Bevel2->geometry(), QRect(8, 8, 481, 201));
    EXPECT_EQ(dlg.Bevel1->geometry(), QRect(136, 8, 353, 201));
    EXPECT_EQ(dlg.Label1->geometry(), QRect(137, 16, 336, 185));
    EXPECT_EQ(dlg.Image1->geometry(), QRect(8, 32, 129, 73));
    // The button spans x 24 to 120 and the picture above it 8 to 136, so both are centred on x =
    // 72.
    EXPECT_EQ(dlg.OKBtn->geometry(), QRect(24, 142, 97, 35));
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Note"));
    EXPECT_TRUE(dlg.Label1->text().startsWith(QStringLiteral("This software and its operating instructions")));
    EXPECT_TRUE(dlg.Label1->text().endsWith(QStringLiteral("incorrect information or its consequences.")));
    EXPECT_EQ(dlg.Label1->font().pixelSize(), 16);
    EXPECT_FALSE(dlg.Label1->font().bold());
    EXPECT_TRUE(dlg.font().bold());
    EXPECT_EQ(dlg.focusWidget(), dlg.OKBtn);
    dlg.hide();

    // Re-labelled at the next opening; "en" is not English.
    cf::G.Sprache = "en";
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Hinweis"));
    EXPECT_TRUE(dlg.Label1->text().startsWith(QStringLiteral("Die Erstellung der Software")));
    EXPECT_TRUE(dlg.Label1->text().contains(QStringLiteral("mit großer Sorgfalt")));

    const QImage bild = dlg.grab().toImage();
    EXPECT_TRUE(bild.save(Ablage("hinweis_dialog.png")));
    EXPECT_GT(DunklePixel(bild, dlg.Image1->geometry()), 50) << "the picture is drawn";
    EXPECT_GT(DunklePixel(bild, dlg.Label1->geometry()), 200) << "the note text is drawn";

    dlg.OKBtn->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    cf::G.Sprache.clear();
}

TEST(HinweisBild, FuelltSeinenKasten)
{
    // Twice the picture box of the dialog, 129 by 73, so a drawing that did not scale would stay
    // in the upper left quarter.
    QImage bild(258, 146, QImage::Format_RGB32);
    bild.fill(Qt::white);
    {
        // The inner block destroys the painter, which ends the painting before the pixels are
        // read.
        QPainter p(&bild);
        cf::HinweisBildZeichnen(p, bild.rect());
    }
    // Stretched: the drawing reaches into all four quarters of any box.
    for (const QRect& viertel : {QRect(0, 0, 129, 73), QRect(129, 0, 129, 73), QRect(0, 73, 129, 73),
                                 QRect(129, 73, 129, 73)})
        EXPECT_GT(DunklePixel(bild, viertel), 20);
}

TEST(NumEditDemo, FelderMitNullZweiUndDreiStellen)
{
    cf::SetzeSystemDezimalTrenner(',');
    QWidget fenster;
    fenster.setWindowTitle(QStringLiteral("TNumEdit"));
    auto* layout = new QFormLayout(&fenster);
    // Decimals must be set before SetWert, since they take effect with the next value written.
    // Read-only comes earlier too: it does not keep code from writing a value.
    auto feld = [&](const char* beschriftung, int stellen, bool minus, bool nurLesen, long double wert) {
        auto* f = new TNumEdit(&fenster);
        f->SetKommastellen(stellen);
        f->SetMinus(minus);
        f->setReadOnly(nurLesen);
        f->SetWert(wert);
        layout->addRow(QString::fromUtf8(beschriftung), f);
        return f;
    };
    TNumEdit* null = feld("Anzahl (0 Stellen)", 0, false, false, 12);
    TNumEdit* zwei = feld("Durchmesser (2 Stellen)", 2, false, false, 3.14159L);
    TNumEdit* drei = feld("Winkel (3 Stellen, Minus)", 3, true, false, -12.3456L);
    TNumEdit* lesen = feld("Fläche (3 Stellen, nur lesen)", 3, false, true, 1234.5L);
    TNumEdit* leer = feld("Leer (Wert 0)", 2, false, false, 0);
    fenster.resize(360, 180);
    fenster.show();
    cf::fokus::Abarbeiten();

    EXPECT_EQ(null->text(), QStringLiteral("12"));
    EXPECT_EQ(zwei->text(), QStringLiteral("3,14"));
    EXPECT_EQ(drei->text(), QStringLiteral("-12,346"));
    EXPECT_EQ(lesen->text(), QStringLiteral("1234,500"));
    EXPECT_EQ(leer->text(), QString());

    const QImage bild = fenster.grab().toImage();
    EXPECT_TRUE(bild.save(Ablage("numedit_demo.png")));
    // leer is left out, as it shows no text to count.
    for (TNumEdit* f : {null, zwei, drei, lesen})
        EXPECT_GT(DunklePixel(bild, f->geometry()), 10) << f->text().toStdString();
    cf::SetzeSystemDezimalTrenner('.');
}

}  // namespace
