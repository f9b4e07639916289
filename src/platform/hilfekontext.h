#pragma once
// Help context numbers carried by widgets and menu actions (0 = none).
// F1 walks from the focused control up its parents to the first non-zero one.

#include <QObject>

namespace cf {

inline void SetHelpContext(QObject* o, int kontext) { o->setProperty("helpContext", kontext); }
inline int HelpContext(const QObject* o) { return o->property("helpContext").toInt(); }

}  // namespace cf
