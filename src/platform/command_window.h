#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/command_sink.h"
#include "platform/event_pump.h"
#include "platform/timer.h"

namespace astrivo {

// The panes of the main window that can be shown and hidden.
enum class Pane {
    SkyView,    // the equatorial command pane
    GeoView,    // the horizon command pane
    StatusBar,  // the one-field status bar
};

// One file selection: what the caller presets and what the user chose.
// A call site keeps its FileSelection (or at least its filterIndex) between
// calls so the filter last chosen there comes up again.
struct FileSelection {
    std::string caption;
    std::vector<std::string> filters;  // patterns, each its own description ("*.dat", "*")
    int filterIndex = 0;               // in: the filter shown first; out: the one last chosen
    std::string name;                  // in: preset name; out: chosen path
    std::string defaultEnding;         // added (after a ".") to a chosen name that has none
};

// What the program does to its main window: the menu bar's check marks, the
// controls of the command panes and the status bar, the title, modal notices
// and file selections, the timer and leaving the program. Every command the
// window issues goes to the registered CommandSink.
class CommandWindow : public EventPump {
  public:
    // Sets the receiver of every command the window issues; nullptr drops them.
    virtual void setCommandSink(CommandSink* sink) = 0;

    // Sets (on) or clears the check mark of the menu item with that id.
    virtual void setCheckMark(int id, bool on) = 0;
    // Replaces the text of every control with that id: pane entries, labels
    // and the status field (cmd::StatusField), whether its pane is shown or not.
    virtual void setText(int id, const std::string& text) = 0;
    // Returns the current text of the control with that id (empty if none).
    virtual std::string readText(int id) const = 0;
    // Marks the entry with that id as holding a text that was refused
    // (invalid), or takes the mark away.
    virtual void setFieldInvalid(int id, bool invalid) = 0;
    // Shows or hides a pane; the others are laid out again.
    virtual void showPane(Pane pane, bool on) = 0;
    // Sets the window title.
    virtual void setTitle(const std::string& title) = 0;
    // Turns the whole window dark red, menus, tool bars, status bar and
    // dialogs, for the Red on Black scheme (on), or gives it back the
    // desktop's colours (off).
    virtual void setNightPalette(bool on) = 0;

    // Shows a modal message box with the caption "Notice", the text (lines
    // separated by "\n") and one default " OK " button; returns when it is pressed.
    virtual void notice(const std::string& text) = 0;
    // The same for a text whose lines are a table, its columns lined up by
    // blanks: shown in a fixed-width font where the window has fonts.
    virtual void tableNotice(const std::string& text) { notice(text); }
    // Modal selection of an existing file in an existing folder. Returns true
    // and sets selection.name when a file was chosen; filterIndex is updated
    // either way.
    virtual bool chooseFileToOpen(FileSelection& selection) = 0;
    // Modal selection of a file name to write; choosing an existing file asks
    // for confirmation to overwrite it. Returns true and sets selection.name
    // when a name was given; filterIndex is updated either way.
    virtual bool chooseFileToSave(FileSelection& selection) = 0;

    // Returns a new stopped timer whose expiries deliver cmd::TimeLapseTick
    // to the command sink.
    virtual std::unique_ptr<Timer> createTimer() = 0;

    // Closes the window and ends the application once control returns to it.
    virtual void exitApplication() = 0;
};

}  // namespace astrivo
