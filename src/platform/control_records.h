#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace astrivo {

// Declarative records from which the window system builds the menu bar, the
// command panes, the status bar and the dialogs. Ids are command or control
// ids (core/command_ids.h).

// ---- Menus ----

// Bits of MenuItem::state.
inline constexpr int MenuSensitive = 1;  // the item can be chosen
inline constexpr int MenuChecked = 2;    // the item shows a check mark

struct MenuItem;

// A nested menu: its items in order.
struct MenuList {
    const MenuItem* items = nullptr;
    std::size_t count = 0;
};

// One item of a menu table.
struct MenuItem {
    std::string_view label{};     // "&" marks the mnemonic; "-" with cmd::Separator is a separator
    int id = 0;                   // command delivered when chosen (or the submenu's id)
    int state = 0;                // MenuSensitive | MenuChecked bits at start
    std::string_view keyLabel{};  // accelerator text shown after the label, empty for none
    int accelerator = 0;          // Ctrl+letter as the letter's code minus 64, 0 for none
    MenuList submenu{};           // nested menu opened by this item, empty for none
    int shift = 0;                // 1 when the accelerator also needs Shift

    // Returns true for a separator line.
    bool isSeparator() const;
    // Returns true when the item opens a nested menu instead of issuing a command.
    bool opensSubmenu() const { return submenu.count > 0; }
    // Returns true when the item starts checked.
    bool isChecked() const { return (state & MenuChecked) != 0; }
    // Returns the items of the nested menu (empty when there is none).
    std::span<const MenuItem> submenuItems() const { return {submenu.items, submenu.count}; }
    // Returns the accelerator's letter ('A'..'Z'), or 0 when there is none.
    char acceleratorLetter() const;
};

// Makes a MenuList of a table.
template <std::size_t N>
constexpr MenuList menuList(const MenuItem (&items)[N]) {
    return {items, N};
}

// ---- Controls of command panes and dialogs ----

// The kinds of control the program declares.
enum class ControlKind : int {
    Button = 4,        // push button
    Label = 13,        // static text
    ProgressBar = 16,  // bar showing 0..100
    TextEntry = 22,    // one-line text entry
    TextBox = 23,      // multi-line read-only text
};

// Bits of CommandObject::attributes.
inline constexpr int AttrMessageLine = 1;    // label: replaced by the message given at showing
inline constexpr int AttrDefaultButton = 2;  // button: pressed by Enter
inline constexpr int AttrCompact = 8;        // text entry of size 0: 10 characters wide, not 20
inline constexpr int AttrCompleted = 16;     // text entry: offers the handler's completions

// One control of a command pane or a dialog.
struct CommandObject {
    ControlKind kind = ControlKind::Label;
    int id = 0;
    int value = 0;             // initial value (a progress bar's position)
    std::string_view label{};  // button text, label text or initial entry text
    int templateLines = 0;     // text box: lines of its sizing template (its height)
    int attributes = 0;        // Attr* bits
    int sensitive = 1;         // 1 enabled
    int frameId = 0;           // unused: 0 everywhere
    int rightOfId = 0;         // control this one stands right of; 0 the first column
    int belowId = 0;           // control this one stands below; 0 the first row
    int size = 0;              // entries: characters; labels and text boxes: dialog units
    std::string_view tip{};    // unused: empty everywhere
};

// ---- Status bar ----

// One field of the status bar.
struct StatusItem {
    std::string_view text{};  // initial text
    int id = 0;
    int attributes = 0;
    int sensitive = 1;
    int width = 0;  // dialog units (a quarter of the average character width)
};

// ---- The main window ----

// Everything the window system builds around the canvas.
struct WindowLayout {
    std::span<const MenuItem> menuBar;           // top-level menus, left to right
    std::span<const CommandObject> skyViewPane;  // equatorial command pane
    std::span<const CommandObject> geoViewPane;  // horizon command pane
    std::span<const StatusItem> statusBar;       // fields of the status bar
    // Fields at the status bar's right end that follow the pointer over the map.
    std::span<const StatusItem> pointerReadout;
};

}  // namespace astrivo
