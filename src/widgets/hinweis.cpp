/*
 * Builds a fixed-size dialog from absolutely placed child widgets and fills it with a note in the
 * current language. The constructor creates the children first and then calls FormActivate, which
 * writes into Label1 and so needs it to exist. Each showing runs FormActivate again, centres the
 * window and hands the focus to the OK button, whose click ends the dialog through accept. The
 * picture widget holds no drawing code: its paint event passes painter and rectangle to
 * HinweisBildZeichnen, which works on whatever painter it is given.
 */
#include "widgets/hinweis.h"

#include "core/gemeinsam.h"
#include "platform/schriften.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

// The constructor does not set this pointer; it stays null until the creator of the dialog assigns
// it.
TBtnBottomDlg* BtnBottomDlg = nullptr;

namespace {

const char* const kTextEN =
    "This software and its operating instructions were written with great care. "
    "Even so, errors cannot be ruled out entirely. No legal responsibility or liability of any kind "
    "is accepted for incorrect information or its consequences.";
// The umlauts must reach the program as UTF-8 bytes, because FormActivate decodes both texts with
// fromUtf8.
const char* const kTextDE =
    "Die Erstellung der Software und der Bedienungsanleitung wurde mit großer Sorgfalt vorgenommen. "
    "Dennoch können Fehler nicht vollständig ausgeschlossen werden. Für fehlerhafte Angaben und deren "
    "Folgen kann weder eine juristische Verantwortung noch irgendeine Haftung übernommen werden.";

// The picture is drawn at any size: the old image was stretched to its box.
class Bild : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        cf::HinweisBildZeichnen(p, rect());
    }
};

// The frame becomes a child of eltern, which deletes it; callers keep a plain pointer.
QFrame* Rahmen(QWidget* eltern, int x, int y, int b, int h)
{
    auto* f = new QFrame(eltern);
    f->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    f->setLineWidth(1);
    f->setGeometry(x, y, b, h);
    return f;
}

}  // namespace

namespace cf {

void HinweisBildZeichnen(QPainter& p, const QRect& r)
{
    // Paired with the restore at the end, so the caller gets back its own transform, pen, brush
    // and render hints.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    // Design grid 129 x 73, scaled to the box.
    p.translate(r.topLeft());
    // Width and height scale separately: a box of 258 x 146 doubles both, while a box of other
    // proportions stretches the picture. Pen widths grow with the scale as well.
    p.scale(r.width() / 129.0, r.height() / 73.0);

    // An open manual: two pages bent at the spine.
    const QColor seite(255, 255, 240);
    const QColor linie(40, 40, 90);
    p.setPen(QPen(linie, 1.5));
    QPainterPath links;
    links.moveTo(64, 16);
    links.cubicTo(50, 9, 26, 9, 10, 14);
    links.lineTo(10, 66);
    links.cubicTo(26, 61, 50, 61, 64, 68);
    links.closeSubpath();
    // The right page mirrors the left one about the spine at x = 64: 50 becomes 78, 26 becomes 102
    // and 10 becomes 118. A change to one page needs the same change to the other.
    QPainterPath rechts;
    rechts.moveTo(64, 16);
    rechts.cubicTo(78, 9, 102, 9, 118, 14);
    rechts.lineTo(118, 66);
    rechts.cubicTo(102, 61, 78, 61, 64, 68);
    rechts.closeSubpath();
    p.setBrush(seite);
    p.drawPath(links);
    p.drawPath(rechts);

    // Lines of text on the left page.
    p.setPen(QPen(QColor(120, 120, 140), 1.2));
    for (int i = 0; i < 6; ++i) {
        const double y = 22 + i * 7;
        p.drawLine(QPointF(17, y), QPointF(57, y + 1.5));
    }

    // A note sign on the right page: a blue disc with a white "i".
    const QPointF mitte(91, 39);
    p.setPen(QPen(QColor(0, 40, 120), 1.5));
    p.setBrush(QColor(30, 90, 200));
    p.drawEllipse(mitte, 17, 17);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The dot sits at (91, 30) and the stem below it runs from y = 35 to 50, both inside the disc,
    // which spans y = 22 to 56.
    p.drawEllipse(QPointF(mitte.x(), mitte.y() - 9), 2.6, 2.6);
    p.drawRoundedRect(QRectF(mitte.x() - 2.5, mitte.y() - 4, 5, 15), 1.5, 1.5);
    p.restore();
}

}  // namespace cf

TBtnBottomDlg::TBtnBottomDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("BtnBottomDlg"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(496, 215);

    QFont schrift(cf::ErsatzFuer("MS Sans Serif").familie);
    schrift.setPixelSize(11);
    schrift.setBold(true);
    setFont(schrift);

    Bevel2 = Rahmen(this, 8, 8, 481, 201);
    Bevel2->setObjectName(QStringLiteral("Bevel2"));
    // Both frames end at x = 489 (8 + 481 and 136 + 353), so this one closes off the text part of
    // the outer frame. The frames are created before the label, picture and button and therefore
    // lie beneath them.
    Bevel1 = Rahmen(this, 136, 8, 353, 201);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(137, 16, 336, 185);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    QFont textSchrift(schrift);
    textSchrift.setBold(false);
    textSchrift.setPixelSize(16);
    Label1->setFont(textSchrift);

    Image1 = new Bild(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(8, 32, 129, 73);

    OKBtn = new QPushButton(QStringLiteral("OK"), this);
    OKBtn->setObjectName(QStringLiteral("OKBtn"));
    OKBtn->setGeometry(24, 142, 97, 35);
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);

    FormActivate();
}

void TBtnBottomDlg::FormActivate()
{
    setWindowTitle(QString::fromUtf8(cf::DE_EN("Hinweis", "Note")));
    Label1->setText(QString::fromUtf8(cf::DE_EN(kTextDE, kTextEN)));
}

void TBtnBottomDlg::showEvent(QShowEvent* e)
{
    FormActivate();
    // The primary screen stands in when the dialog has no screen of its own; with neither, the
    // position is left as it is.
    if (QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen()) {
        const QRect r = s->availableGeometry();
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    QDialog::showEvent(e);
    OKBtn->setFocus(Qt::OtherFocusReason);
}
