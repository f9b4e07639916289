#include "drawing/traeger_figur.h"

#include "core/gemeinsam.h"
#include "core/textpaar.h"

#include <iterator>

namespace cf {

namespace {

// The prompt in two lines: the German ones where they always stood, the
// English ones centred on the box.
const TextPaar kAufforderung1{"Wählen Sie einen", "Select a"};
const TextPaar kAufforderung2{"Stahlträger aus !", "steel profile!"};

// Drawing in pixels relative to the centre of the box.
class Skizze {
public:
    explicit Skizze(const Zeichenflaeche& z) : m_c(z.c()), m_cx(z.breite / 2), m_cy(z.hoehe / 2)
    {
        m_c.Font.Name = "System";
        m_c.Font.Style = 0;
        m_c.Font.SetSize(FigurSchrift(12));
        m_c.Brush = TBrush{clBtnFace, bsSolid};
        m_c.FillRect(0, 0, z.breite, z.hoehe);
        Umriss();
    }

    // The axis of symmetry, from 'oben' above the centre to 'unten' below it;
    // the outline follows it.
    void Achse(int oben, int unten)
    {
        m_c.Pen = TPen{clBlue, 1, psDashDot};
        M(0, -oben);
        L(0, unten);
        Umriss();
    }

    void M(int x, int y) { m_c.MoveTo(m_cx + x, m_cy + y); }
    void L(int x, int y) { m_c.LineTo(m_cx + x, m_cy + y); }
    // Box (x1, y1)-(x2, y2), counter-clockwise from the ray to (x3, y3) to the
    // ray to (x4, y4).
    void A(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
    {
        m_c.Arc(m_cx + x1, m_cy + y1, m_cx + x2, m_cy + y2, m_cx + x3, m_cy + y3, m_cx + x4, m_cy + y4);
    }

private:
    void Umriss() { m_c.Pen = TPen{clRed, 2, psSolid}; }

    Canvas& m_c;
    int m_cx;
    int m_cy;
};

// The axis reaches 10 pixels beyond the section.
constexpr int AchseUeberstand = 10;

// Height of the square edge at the flange tips of the round-edged T and the
// channel, between the outer face and the tip's rounding.
constexpr int Kante = 3;

using FamilienRoutine = void (*)(const Zeichenflaeche&);

// The family list's sketches with their fixed pixel arguments.
const FamilienRoutine kFamilien[] = {
    [](const Zeichenflaeche& z) { StahlprofilIZeichnen(z, 35, 47, 5, 35, 7); },
    [](const Zeichenflaeche& z) { StahlprofilIPEZeichnen(z, 35, 47, 6, 38, 7); },
    [](const Zeichenflaeche& z) { StahlprofilIPEZeichnen(z, 55, 47, 5, 38, 7); },
    [](const Zeichenflaeche& z) { StahlprofilIPEZeichnen(z, 55, 47, 4, 38, 7); },
    [](const Zeichenflaeche& z) { StahlprofilIPEZeichnen(z, 55, 47, 6, 34, 7); },
    [](const Zeichenflaeche& z) { StahlprofilTPSZeichnen(z, 55, 47, 5, 38); },
    [](const Zeichenflaeche& z) { StahlprofilZZeichnen(z, 55, 47, 5, 39, 7); },
    [](const Zeichenflaeche& z) { StahlprofilLZeichnen(z, 15, 5, 25, 47, 6, 8); },
    [](const Zeichenflaeche& z) { StahlprofilLZeichnen(z, 20, 10, 74, 47, 6, 8); },
    [](const Zeichenflaeche& z) { StahlprofilLSZeichnen(z, 20, 10, 74, 47); },
    [](const Zeichenflaeche& z) { StahlprofilTZeichnen(z, 65, 7, 6, 56, 42, 40, 9, 6); },
    [](const Zeichenflaeche& z) { StahlprofilTZeichnen(z, 65, 7, 5, 51, 37, 10, 9, 5); },
    [](const Zeichenflaeche& z) { StahlprofilUZeichnen(z, 39, 57, 27, 36, 8); },
};

}  // namespace

void StahlprofilIZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f, int r)
{
    Skizze k(z);
    k.Achse(h + AchseUeberstand, h + AchseUeberstand);
    // The right half is one pixel wider: the outline's right edges lie at
    // b + 1 and s + 1.
    const int br = b + 1;
    const int sr = s + 1;
    k.A(-b, -h - r, -b + 2 * r, -h + r, -b, -h, -b + r, -h + r);
    k.M(-b + r, -h + r);
    k.L(-s - r, -f);
    k.A(-s - 2 * r, -f, -s, -f + 2 * r, -s, -f + r, -s - r, -f);
    k.M(-s, -f + r);
    k.L(-s, f - r);
    k.A(-s - 2 * r, f - 2 * r, -s, f, -s - r, f, -s, f - r);
    k.M(-b + r, h - r);
    k.L(-s - r, f);
    k.A(-b, h - r, -b + 2 * r, h + r, -b + r, h - r, -b, h);
    k.M(-b, h);
    k.L(br, h);
    k.A(br - 2 * r, h - r, br, h + r, br, h, br - r, h - r);
    k.A(sr, f - 2 * r, sr + 2 * r, f, sr, f - r, sr + r, f + r);
    k.M(sr, -f + r);
    k.L(sr, f - r);
    k.A(sr, -f, sr + 2 * r, -f + 2 * r, sr + r, -f, sr, -f + r);
    k.M(br - r, h - r);
    k.L(sr + r, f);
    k.A(br - 2 * r, -h - r, br, -h + r, br - r, -h + r, br, -h);
    k.M(br - r, -h + r);
    k.L(sr + r, -f);
    k.M(-b, -h);
    k.L(br, -h);
}

void StahlprofilIPEZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f, int r)
{
    Skizze k(z);
    k.Achse(h + AchseUeberstand, h + AchseUeberstand);
    const int br = b + 1;
    const int sr = s + 1;
    k.M(-s - r, -f);
    k.L(-b, -f);
    k.L(-b, -h);
    k.L(br, -h);
    k.L(br, -f);
    k.L(sr + r, -f);
    k.M(sr, -f + r);
    k.L(sr, f - r);
    k.M(sr + r, f);
    k.L(br, f);
    k.L(br, h);
    k.L(-b, h);
    k.L(-b, f);
    k.L(-s - r, f);
    k.M(-s, -f + r);
    k.L(-s, f - r);
    k.A(-s - 2 * r, -f, -s, -f + 2 * r, -s, -f + r, -s - r, -f);
    k.A(-s - 2 * r, f - 2 * r, -s, f, -s - r, f, -s, f - r);
    k.A(sr, f - 2 * r, sr + 2 * r, f, sr, f - r, sr + r, f + r);
    k.A(sr, -f, sr + 2 * r, -f + 2 * r, sr + r, -f, sr, -f + r);
}

void StahlprofilTPSZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f)
{
    Skizze k(z);
    k.Achse(h + AchseUeberstand, h + AchseUeberstand);
    k.M(-b, -h);
    k.L(b + 1, -h);
    k.L(b + 1, -f);
    k.L(s + 1, -f);
    k.L(s + 1, h);
    k.L(-s, h);
    k.L(-s, -f);
    k.L(-b, -f);
    k.L(-b, -h);
}

void StahlprofilZZeichnen(const Zeichenflaeche& z, int b, int h, int s, int f, int r)
{
    Skizze k(z);
    k.Achse(h + AchseUeberstand, h + AchseUeberstand);
    const int br = b + 1;
    const int sr = s + 1;
    k.M(-b, -h);
    k.L(sr, -h);
    k.L(sr, f - r);
    k.M(sr + r, f);
    k.L(br - r, f);
    k.M(br, h);
    k.L(-s, h);
    k.L(-s, -f + r);
    k.M(-s - r, -f);
    k.L(-b + r, -f);
    k.A(-s - 2 * r, -f, -s, -f + 2 * r, -s, -f + r, -s - r, -f);
    k.A(sr, f - 2 * r, sr + 2 * r, f, sr, f - r, sr + r, f + r);
    // The flange tips: the upper one ends on the flange's lower face, the
    // lower one a pixel below the upper face of its flange.
    k.A(-b, -f - 2 * r, -b + 2 * r, -f, -b, -h, -b + r, -f);
    k.A(br - 2 * r, f + 1, br, f + 1 + 2 * r, br, h, br - r, f + 1);
}

void StahlprofilLZeichnen(const Zeichenflaeche& z, int a, int t, int c, int h, int rSpitze, int rKehle)
{
    Skizze k(z);
    // The lying leg is as thick as the upright one.
    const int innen = h - (a - t);
    k.M(-t - rSpitze, -h);
    k.L(-a, -h);
    k.L(-a, h);
    k.L(c, h);
    k.L(c, innen + rSpitze);
    k.M(c - rSpitze, innen);
    k.L(-t + rKehle, innen);
    k.M(-t, innen - rKehle);
    k.L(-t, -h + rSpitze);
    k.A(-t - 2 * rSpitze, -h, -t, -h + 2 * rSpitze, -t, -h + rSpitze, -t - rSpitze, -h);
    k.A(c - 2 * rSpitze, innen, c, innen + 2 * rSpitze, c, innen + 2 * rSpitze, c - rSpitze, innen);
    k.A(-t, innen - 2 * rKehle, -t + 2 * rKehle, innen, -t, innen - rKehle, -t + rKehle, innen);
}

void StahlprofilLSZeichnen(const Zeichenflaeche& z, int a, int t, int c, int h)
{
    Skizze k(z);
    const int innen = h - (a - t);
    k.M(-t, -h);
    k.L(-a, -h);
    k.L(-a, h);
    k.L(c, h);
    k.L(c, innen);
    k.L(-t, innen);
    k.L(-t, -h);
}

void StahlprofilTZeichnen(const Zeichenflaeche& z, int b, int sOben, int sUnten, int oben, int unterkante, int fuss,
                          int rFlansch, int rFuss)
{
    Skizze k(z);
    k.Achse(oben + AchseUeberstand, fuss + AchseUeberstand);
    const int rf = rFlansch;
    // Centre height of the flange tips' rounding, just below the square edge.
    const int spitze = -oben + Kante;
    k.A(-b, spitze - rf, -b + 2 * rf, spitze + rf, -b, spitze, -b + rf, spitze + rf);
    k.A(-sOben - 2 * rf, -unterkante, -sOben, -unterkante + 2 * rf, -sOben, -unterkante + rf, -sOben - rf,
        -unterkante);
    k.A(-sUnten, fuss - rFuss, -sUnten + 2 * rFuss, fuss + rFuss, -sUnten, fuss, -sUnten + rFuss, fuss + rFuss);
    k.A(sUnten + 1 - 2 * rFuss, fuss - rFuss, sUnten + 1, fuss + rFuss, sUnten + 1 - rFuss, fuss + rFuss,
        sUnten + 1, fuss);
    k.A(sOben + 1, -unterkante, sOben + 1 + 2 * rf, -unterkante + 2 * rf, sOben + 1 + rf, -unterkante, sOben,
        -unterkante + rf);
    k.A(b + 1 - 2 * rf, spitze - rf, b + 1, spitze + rf, b + 1 - rf, spitze + rf, b, spitze);
    k.M(-b, spitze);
    k.L(-b, -oben);
    k.L(b + 1, -oben);
    k.L(b + 1, spitze);
    k.M(-b + rf, -unterkante - Kante);
    k.L(-sOben - rf, -unterkante);
    k.M(b + 1 - rf, -unterkante - Kante);
    k.L(sOben + 1 + rf, -unterkante);
    k.M(sOben + 1, -unterkante + rf);
    k.L(sUnten + 1, fuss);
    k.M(-sOben, -unterkante + rf);
    k.L(-sUnten, fuss);
}

void StahlprofilUZeichnen(const Zeichenflaeche& z, int a, int h, int w, int f, int r)
{
    Skizze k(z);
    k.M(a, -h + Kante);
    k.L(a, -h);
    k.L(-a, -h);
    k.L(-a, h);
    k.L(a, h);
    k.L(a, h - Kante);
    k.M(-w, -f);
    k.L(-w, f);
    // The flanges' inner faces slope from the fillets out to the tips.
    const int spitzeOben = -h + Kante + r;
    const int spitzeUnten = h - Kante - r;
    k.M(-w + r, -f - r);
    k.L(a - r, spitzeOben);
    k.M(-w + r, f + r);
    k.L(a - r, spitzeUnten);
    // The upper tip's rounding is centred a pixel below its square edge.
    const int mitteOben = -h + Kante + 1;
    k.A(a - 2 * r, mitteOben - r, a, mitteOben + r, a - r, -h + r, a, mitteOben);
    k.A(-w, -f - r, -w + 2 * r, -f + r, -w + r, -f - r, -w, -f);
    k.A(-w, f + 1 - r, -w + 2 * r, f + 1 + r, -w, f, -w + r, f + 1 + r);
    k.A(a - 2 * r, spitzeUnten, a, spitzeUnten + 2 * r, a, h, a - r, spitzeUnten);
}

void StahlprofilFamilieZeichnen(const Zeichenflaeche& z, int familie)
{
    if (familie < 0 || familie >= static_cast<int>(std::size(kFamilien)))
        return;
    kFamilien[familie](z);
}

void ZeichneStahlprofilFeld(const Zeichenflaeche& z, int familie)
{
    Canvas& c = z.c();
    c.Brush = TBrush{clBtnFace, bsSolid};
    c.FillRect(0, 0, z.breite, z.hoehe);
    c.Font.Name = "MS Sans Serif";
    c.Font.SetSize(12);
    c.Font.Style = fsBold;
    c.Font.Color = clOlive;
    const int cx = z.breite / 2;
    const int cy = z.hoehe / 2;
    const auto zeile = [&c, cx, cy](const TextPaar& text, int linksDeutsch, int oben) {
        const char* t = text.Text();
        c.TextOut(Englisch() ? cx - c.TextWidth(t) / 2 : cx + linksDeutsch, cy + oben, t);
    };
    zeile(kAufforderung1, -78, -20);
    zeile(kAufforderung2, -75, 5);
    StahlprofilFamilieZeichnen(z, familie);
}

}  // namespace cf
