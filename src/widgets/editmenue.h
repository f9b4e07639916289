#pragma once
// The toolkit's context menu of a line edit and its items. The program keeps
// the toolkit's menu, in the toolkit's words and language, and puts its own
// rules behind some items (what a paste may insert, which clipboard a copy
// uses).

#include <functional>

class QAction;
class QMenu;

namespace cf {

enum class EditPunkt { Rueckgaengig, Wiederholen, Ausschneiden, Kopieren, Einfuegen, Loeschen, AllesMarkieren };

// The item of a menu made by QLineEdit::createStandardContextMenu, or nullptr
// when the menu does not offer it (a read-only edit has no Cut, Paste, Delete,
// Undo or Redo). Newer toolkits give the items object names; Qt 6.4 does not,
// so an item is also known by the toolkit's own text, translated as the
// toolkit translates it.
QAction* EditMenuePunkt(const QMenu* menue, EditPunkt punkt);

// Cuts the item loose from the edit's own handling and runs `tun` instead;
// `frei` says whether it can be chosen. Nothing happens for a missing item.
void EditMenuePunktUmleiten(QMenu* menue, EditPunkt punkt, bool frei, const std::function<void()>& tun);

}  // namespace cf
