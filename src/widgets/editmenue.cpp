/*
 * Finds a given command in a line edit's context menu and can replace what it does. The lookup
 * compares object names first and translated captions second; the redirection builds on it.
 */
#include "widgets/editmenue.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>

namespace cf {

namespace {

struct PunktName {
    const char* objektName;  // where the toolkit names its items
    const char* text;        // the toolkit's source text, before the key
};

// In the order of EditPunkt.
const PunktName kPunkte[] = {
    {"edit-undo", QT_TRANSLATE_NOOP("QLineEdit", "&Undo")},
    {"edit-redo", QT_TRANSLATE_NOOP("QLineEdit", "&Redo")},
    {"edit-cut", QT_TRANSLATE_NOOP("QLineEdit", "Cu&t")},
    {"edit-copy", QT_TRANSLATE_NOOP("QLineEdit", "&Copy")},
    {"edit-paste", QT_TRANSLATE_NOOP("QLineEdit", "&Paste")},
    {"edit-delete", QT_TRANSLATE_NOOP("QLineEdit", "Delete")},
    {"select-all", QT_TRANSLATE_NOOP("QLineEdit", "Select All")},
};

}  // namespace

QAction* EditMenuePunkt(const QMenu* menue, EditPunkt punkt)
{
    if (!menue)
        return nullptr;
    // The enum value is the index, so both orders must agree: Einfuegen is 4 and picks
    // "edit-paste".
    const PunktName& p = kPunkte[static_cast<int>(punkt)];
    const QString name = QString::fromLatin1(p.objektName);
    // Uses QLineEdit's translation context, so the text matches the menu's in the current
    // language.
    const QString text = QLineEdit::tr(p.text);
    for (QAction* a : menue->actions()) {
        if (a->isSeparator())
            continue;
        if (a->objectName() == name)
            return a;
        // The toolkit puts the key after a tab: "&Paste\tCtrl+V".
        if (a->objectName().isEmpty() && a->text().section(QLatin1Char('\t'), 0, 0) == text)
            return a;
    }
    return nullptr;
}

void EditMenuePunktUmleiten(QMenu* menue, EditPunkt punkt, bool frei, const std::function<void()>& tun)
{
    QAction* a = EditMenuePunkt(menue, punkt);
    if (!a)
        return;
    // Must come before the connect, as it removes every receiver of the signal.
    QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
    // With the menu as context, the connection ends when the menu is destroyed.
    QObject::connect(a, &QAction::triggered, menue, [tun] { tun(); });
    a->setEnabled(frei);
}

}  // namespace cf
