/*
 * Decides whether a change to a numeric field is allowed by building the text that would result
 * and testing that, not the inserted piece. TextNachEinfuegen relies on FeldKannHalten, which
 * shares the minus rule with MinusTippbar.
 */
#include "widgets/einfuegen.h"

#include "core/zahlen.h"

#include <algorithm>

namespace cf {

QString EinfuegeTextVorbereiten(const QString& text, char systemTrenner)
{
    QString s = text.trimmed();
    const QChar ziel = QLatin1Char(systemTrenner);
    // Grouping is not recognised: "1.234,5" becomes "1,234,5" with a comma as separator, and
    // FeldKannHalten then refuses it for its second separator.
    for (QChar& c : s)
        if (c == QLatin1Char('.') || c == QLatin1Char(','))
            c = ziel;
    return s;
}

bool MinusRegelErfuellt(const QString& neuerText, bool minus)
{
    const int zahl = int(neuerText.count(QLatin1Char('-')));
    if (zahl == 0)
        return true;
    return minus && zahl == 1 && neuerText.startsWith(QLatin1Char('-'));
}

bool MinusTippbar(const QString& feldText, int selStart, int selLaenge, bool minus)
{
    selStart = std::clamp(selStart, 0, int(feldText.size()));
    // Needs the clamped selStart, so that the selection ends within the text.
    selLaenge = std::clamp(selLaenge, 0, int(feldText.size()) - selStart);
    const QString neu = feldText.left(selStart) + QLatin1Char('-') + feldText.mid(selStart + selLaenge);
    return MinusRegelErfuellt(neu, minus);
}

bool FeldKannHalten(const QString& text, bool minus, int kommastellen, char trenner)
{
    int trennerZahl = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            continue;
        if (c == QLatin1Char(trenner)) {
            if (kommastellen <= 0 || ++trennerZahl > 1)
                return false;
            continue;
        }
        // Only passed over here; MinusRegelErfuellt judges number and place after the loop.
        if (c == QLatin1Char('-'))
            continue;
        return false;
    }
    if (!MinusRegelErfuellt(text, minus))
        return false;
    return TextZuZahlMitUeberlauf(text.toStdString(), trenner).has_value();
}

std::optional<QString> TextNachEinfuegen(const QString& feldText, int selStart, int selLaenge,
                                         const QString& einfuegen, bool minus, int kommastellen,
                                         char trenner, int maxLaenge)
{
    selStart = std::clamp(selStart, 0, int(feldText.size()));
    selLaenge = std::clamp(selLaenge, 0, int(feldText.size()) - selStart);
    QString neu = feldText.left(selStart) + einfuegen + feldText.mid(selStart + selLaenge);
    // Measures the result: with a limit of 5, "67" over the "234" of "12345" gives "1675" and
    // fits.
    if (maxLaenge > 0 && neu.size() > maxLaenge)
        return std::nullopt;
    if (!FeldKannHalten(neu, minus, kommastellen, trenner))
        return std::nullopt;
    return neu;
}

}  // namespace cf
