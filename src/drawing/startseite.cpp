/*
 * Paints the start page and supplies its texts. ZeichneStartseite lays down two panels and, when
 * the caller wants the texts painted too, fetches them from StartseiteTexteFuer, which puts
 * DiagnoseZeile's line in place of the version while DiagnoseAnzeige is 1. Positions come from the
 * caller; module number, font correction and DPI factor are read from the shared state G on each
 * call, so nothing is kept between repaints.
 */
#include "drawing/startseite.h"

#include "core/bildschirm.h"
#include "core/gemeinsam.h"
#include "core/textpaar.h"
#include "core/zahlen.h"
#include "drawing/zeichenrahmen.h"

namespace cf {

namespace {

// The program's name and version read the same in both languages.
const TextPaar kHinweis{"Geometrie für Werkstatt, Konstruktion und Schule",
                        "Geometry for workshop, drawing office and school"};
const TextPaar kRechte{"Alle Rechte vorbehalten.", "All rights reserved."};
const TextPaar kKommentare{"Wählen Sie ein Rechenmodul in der Werkzeugleiste.",
                           "Choose a calculation module on the tool bar."};

// A label's text centred across its box, top-aligned, transparent.
void Zentriert(Canvas& c, const QRect& box, const QString& text)
{
    // The width depends on the current font, so that must be set before the call. A text wider
    // than its box starts to the left of it.
    const int w = c.TextWidth(text);
    c.TextOut(box.left() + (box.width() - w) / 2, box.top(), text);
}

}  // namespace

QString DiagnoseZeile(const StartseiteEingaben& e)
{
    return QStringLiteral("#%1-%2-%3-S%4-P%5")
        .arg(e.pixelProZoll)
        .arg(e.fensterBreite)
        .arg(e.fensterHoehe)
        .arg(G.SchriftKorrektur)
        .arg(QString::fromStdString(FormatFloat("0.00", G.DpiFaktor, SystemDezimalTrenner())));
}

StartseiteTexte StartseiteTexteFuer(const StartseiteEingaben& e)
{
    StartseiteTexte t;
    t.name = QStringLiteral("Calcuform Ultro");
    t.version = G.DiagnoseAnzeige == 1 ? DiagnoseZeile(e) : QStringLiteral("Version 10.5");
    t.hinweis = QString::fromUtf8(kHinweis.Text());
    t.rechte = QString::fromUtf8(kRechte.Text());
    t.kommentare = QString::fromUtf8(kKommentare.Text());
    return t;
}

void ZeichneStartseite(Canvas& c, const StartseiteEingaben& e)
{
    if (G.ModulNr != ModulStartseite)
        return;
    c.Grundzustand("MS Sans Serif", FigurSchrift(8));
    const QRect& b4 = e.Bevelbox4;
    const QRect& b1 = e.Bevelbox1;
    c.Brush = TBrush{clNavy, bsSolid};
    // The navy stops 3 pixels short of the box: the default box starts at 57 and is 523 wide, so
    // the right edge passed is 577, not 580.
    c.FillRect(b4.left(), b4.top(), b4.left() + b4.width() - 3, b4.top() + b4.height());
    c.Brush = TBrush{clBtnFace, bsSolid};
    c.FillRect(b1.left() - 1, b1.top() - 1, b1.left() + b1.width() + 1, b1.top() + b1.height() + 1);
    // The raised edge of the inner panel: light above and left, dark below and right.
    const int r = b1.left() + b1.width() - 1, u = b1.top() + b1.height() - 1;
    // The path runs on from the top right corner after the colour change, so gray starts where
    // white ends without another MoveTo.
    c.Pen.Color = clWhite;
    c.MoveTo(b1.left(), u);
    c.LineTo(b1.left(), b1.top());
    c.LineTo(r, b1.top());
    c.Pen.Color = clGray;
    c.LineTo(r, u);
    c.LineTo(b1.left(), u);

    if (!e.texteMalen)
        return;
    const StartseiteTexte t = StartseiteTexteFuer(e);
    c.Brush.Style = bsClear;
    c.Font.Name = "Verdana";
    // A factor that is not positive falls back to 1.0, so the name keeps a usable height.
    c.Font.SetHeight(-Skaliert(48, G.DpiFaktor > 0 ? G.DpiFaktor : 1.0));
    // The white name lies exactly as far from the silver one as its label
    // from the shadow's label (5 right, 2 up): that offset is the shadow.
    c.Font.Color = clSilver;
    const int x = e.LabelLeer1.left() + (e.LabelLeer1.width() - c.TextWidth(t.name)) / 2;
    c.TextOut(x, e.LabelLeer1.top(), t.name);
    c.Font.Color = clWhite;
    // x is reused on purpose: centred in its own box, 520 wide against 523 by default, the white
    // name would land only 3 or 4 pixels to the right.
    c.TextOut(x + e.LabelLeer2.left() - e.LabelLeer1.left(), e.LabelLeer2.top(), t.name);
    c.Font.Name = "Times New Roman";
    c.Font.SetHeight(-Skaliert(37, G.DpiFaktor > 0 ? G.DpiFaktor : 1.0));
    c.Font.Color = clGray;
    Zentriert(c, e.Labell_version1, t.version);
    c.Font.Name = "MS Sans Serif";
    c.Font.SetSize(FigurSchrift(8));
    c.Font.Color = clNavy;
    c.TextOut(e.Hinweis.x(), e.Hinweis.y(), t.hinweis);
    c.Font.Color = clBlack;
    c.TextOut(e.Rechte.x(), e.Rechte.y(), t.rechte);
    c.TextOut(e.Kommentare.x(), e.Kommentare.y(), t.kommentare);
}

}  // namespace cf
