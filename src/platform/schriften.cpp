/*
 * Turns a design font into what Qt draws: a substitute family, a pixel size and, for the Symbol
 * face, Greek text. Sizing and drawing are separate steps, as SchriftPixelFuer yields the pixel
 * height that QtSchrift takes. For a cell height the sizing itself builds a QtSchrift probe, so
 * both rest on the same substituted family.
 */
#include "platform/schriften.h"

#include <QFontMetricsF>

#include <array>
#include <cmath>
#include <cstdlib>

namespace cf {

namespace {

struct Zeile {
    const char* name;
    const char* familie;
    bool fett;
    bool symbol;
};

constexpr std::array<Zeile, 8> kErsatz{{
    {"Arial", "Liberation Sans", false, false},
    {"MS Sans Serif", "Liberation Sans", false, false},
    {"Times New Roman", "Liberation Serif", false, false},
    {"MS Serif", "Liberation Serif", false, false},
    {"Courier New", "Liberation Mono", false, false},
    {"System", "Liberation Sans", true, false},
    {"Verdana", "DejaVu Sans", false, false},
    {"Symbol", "Liberation Serif", false, true},
}};

// Letters of the Symbol font's encoding: A..Z and a..z.
constexpr char16_t kGrossGriechisch[26] = {
    u'Α', u'Β', u'Χ', u'Δ', u'Ε', u'Φ', u'Γ', u'Η', u'Ι', u'ϑ', u'Κ', u'Λ', u'Μ',
    u'Ν', u'Ο', u'Π', u'Θ', u'Ρ', u'Σ', u'Τ', u'Υ', u'ς', u'Ω', u'Ξ', u'Ψ', u'Ζ'};
constexpr char16_t kKleinGriechisch[26] = {
    u'α', u'β', u'χ', u'δ', u'ε', u'φ', u'γ', u'η', u'ι', u'ϕ', u'κ', u'λ', u'μ',
    u'ν', u'ο', u'π', u'θ', u'ρ', u'σ', u'τ', u'υ', u'ϖ', u'ω', u'ξ', u'ψ', u'ζ'};

}  // namespace

SchriftErsatz ErsatzFuer(const std::string& name)
{
    const QString n = QString::fromStdString(name).trimmed();
    for (const Zeile& z : kErsatz)
        if (n.compare(QLatin1String(z.name), Qt::CaseInsensitive) == 0)
            return {QString::fromLatin1(z.familie), z.fett, z.symbol};
    // An unknown name passes through trimmed; only an empty or blank one gets the default family.
    return {n.isEmpty() ? QStringLiteral("Liberation Sans") : n, false, false};
}

int PunkteInPixel(int punkte, int pixelProZoll)
{
    // MulDiv: rounded half away from zero.
    const long long p = static_cast<long long>(punkte) * pixelProZoll;
    // 36 is half of 72, so the truncating division rounds; working on the magnitude sends ties
    // away from zero. 9 pt at 100 dpi gives (900 + 36) / 72 = 13, the exact value being 12.5.
    const long long q = (std::llabs(p) + 36) / 72;
    return static_cast<int>(p < 0 ? -q : q);
}

int SchriftPixelFuer(const TFont& font, int pixelProZoll)
{
    int em = 0;
    if (!font.InPixeln()) {
        em = PunkteInPixel(font.Punkte(), pixelProZoll);
    } else if (font.Hoehe() < 0) {
        em = -font.Hoehe();
    } else if (font.Hoehe() > 0) {
        // A cell height: scale by the family's em share of its ascent plus descent.
        QFont f = QtSchrift(font, 1000);
        // Measured at 1000 pixels so that rounding hardly counts. If ascent plus descent came to
        // 1150, a cell height of 23 would give an em of 20.
        const double zelle = QFontMetricsF(f).ascent() + QFontMetricsF(f).descent();
        em = zelle > 0 ? static_cast<int>(std::lround(font.Hoehe() * 1000.0 / zelle)) : font.Hoehe();
    }
    // A pixel height of 0 matches neither branch above and ends here as 1.
    return em < 1 ? 1 : em;
}

QFont QtSchrift(const TFont& font, int schriftPixel)
{
    const SchriftErsatz e = ErsatzFuer(font.Name);
    QFont f(e.familie);
    f.setPixelSize(schriftPixel < 1 ? 1 : schriftPixel);
    f.setBold(e.fett || (font.Style & fsBold));
    f.setItalic(font.Style & fsItalic);
    f.setUnderline(font.Style & fsUnderline);
    f.setStrikeOut(font.Style & fsStrikeOut);
    // Kerning and hinting differ between screen and printer engines; keep
    // text widths the same on every target.
    f.setKerning(false);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QString DarstellungsText(const TFont& font, const QString& text)
{
    if (!ErsatzFuer(font.Name).symbol)
        return text;
    QString s = text;
    // Works on the copy; characters outside both ranges, such as digits, stay as they are.
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(kGrossGriechisch[u - u'A']);
        else if (u >= u'a' && u <= u'z')
            c = QChar(kKleinGriechisch[u - u'a']);
    }
    return s;
}

}  // namespace cf
