#pragma once
// The one rule for text that comes from outside into a numeric field: the
// field's own Ctrl+V, the Paste command and the function-key values. A paste
// must never put into a field what typing could not: no minus sign in a field
// without Minus, no separator in a field without decimals, nothing that is not
// a number. Extra decimals pass; the field re-formats them when it is left.

#include <QString>

#include <optional>

namespace cf {

// Outside text as it is inserted: blanks and line breaks around it dropped,
// then every "." and "," turned into the system separator, since clipboard
// and function-key values may come with either.
QString EinfuegeTextVorbereiten(const QString& text, char systemTrenner);

// The one minus rule for typing, pasting and function-key values alike,
// applied to the field's text as it would be after the change: a minus sign
// only with Minus, only in front and only once. Looking at the text before
// the change would refuse "-" typed over a selected "-45".
bool MinusRegelErfuellt(const QString& neuerText, bool minus);

// Whether the key "-" may go into a field whose selection (the caret when
// selLaenge is 0) starts at selStart: the minus rule on the text that results.
bool MinusTippbar(const QString& feldText, int selStart, int selLaenge, bool minus);

// Whether a field with these properties can hold 'text' as its whole text:
// digits, at most one separator (only with decimals), a minus sign only in
// front and only with Minus, and the whole a number.
bool FeldKannHalten(const QString& text, bool minus, int kommastellen, char trenner);

// The field's text after 'einfuegen' replaced its selection (at the caret
// when nothing is selected), or nothing when the field could not hold it or
// it would pass the maximum length (0: no limit).
std::optional<QString> TextNachEinfuegen(const QString& feldText, int selStart, int selLaenge,
                                         const QString& einfuegen, bool minus, int kommastellen,
                                         char trenner, int maxLaenge = 0);

}  // namespace cf
