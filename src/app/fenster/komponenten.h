#pragma once
// The main window's components as data: one row per named component with its
// kind, parent, design geometry at 96 pixels per inch, decimals, flags and the
// German design caption. The window is built from these rows; captions,
// layout tests and the lock list read them too.

#include <cstdint>
#include <vector>

namespace cf {

enum class KompArt : uint8_t {
    NumEdit,      // TNumEdit
    Label,
    Button,       // push button
    BitBtn,       // push button with picture (copy buttons, carry buttons)
    SpeedButton,  // flat button, takes no focus
    Bevel,
    PaintBox,
    Notebook,     // inner notebook (pages switch without moving the focus)
    NotebookSeite,
    PageControl,  // notebook with tabs
    TabSheet,
    Memo,
    RichEdit,
    RadioButton,
    CheckBox,
    ComboBox,
    ListBox,
    SpinButton,
    SpinEdit,
    Panel,
    GroupBox,
    StatusBar,
    Edit,         // plain text edit
    Image,
};

enum KompFlag : uint32_t {
    KF_Keine = 0,
    KF_Minus = 1u << 0,        // TNumEdit: a leading "-" may be typed
    KF_KeinEnter = 1u << 1,    // TNumEdit: Entertaste false
    KF_ReadOnly = 1u << 2,
    KF_Versteckt = 1u << 3,    // not visible at design
    KF_Gewaehlt = 1u << 4,     // radio button checked / check box ticked at design
    KF_KeinTabStop = 1u << 5,
    KF_Deaktiviert = 1u << 6,  // disabled at design
};

struct Komponente {
    const char* name;      // the component's name, also its objectName
    KompArt art;
    // Parent: a page of NotebookHaupt as "NotebookHaupt:N_Eck", a page of an
    // inner notebook as "NotebookN_Eck:Grafik", or the name of a container
    // component (panel, group box, tab sheet).
    const char* eltern;
    int left, top, width, height;  // at 96 pixels per inch, relative to the parent
    int kommastellen;              // TNumEdit decimals (2 is the field's default)
    uint32_t flags;
    const char* caption;           // German design caption (or hint for copy buttons), UTF-8; may be ""
    int hilfeKontext;              // 0 = none
    int tabOrder;                  // order inside the parent; -1 = creation order
};

// Every row of every page, in creation order (parents before children).
const std::vector<Komponente>& AlleKomponenten();

// The row of a component, or nullptr.
const Komponente* FindeKomponente(const char* name);

}  // namespace cf
