#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/control_records.h"

namespace astrivo {

// What a dialog tells its owner.
class DialogHandler {
  public:
    virtual ~DialogHandler() = default;
    // Called right after the dialog is displayed, when its controls exist.
    virtual void dialogShown() {}
    // Called when a button is pressed, before a Cancel or OK button closes the dialog.
    virtual void buttonPressed(int /*id*/) {}
    // The completions an entry marked AttrCompleted offers for the text
    // typed so far; asked after every edit.
    virtual std::vector<std::string> completions(int /*id*/, const std::string& /*typed*/) {
        return {};
    }
};

// A dialog built once from a CommandObject table. It keeps its controls and
// their texts between showings. Buttons cmd::CancelButton and cmd::OkButton
// close it; other buttons are only reported to the handler.
class Dialog {
  public:
    virtual ~Dialog() = default;
    // Shows the dialog and blocks until a Cancel or OK button closes it;
    // returns that button's id (closing the dialog otherwise counts as
    // Cancel). A message-line label (AttrMessageLine) shows `message`.
    virtual int showModal(const std::string& message) = 0;
    // Shows the dialog and returns at once. A message-line label shows `message`.
    virtual void showModeless(const std::string& message) = 0;
    // Returns true while the dialog is displayed.
    virtual bool isShown() const = 0;
    // Hides the dialog; its controls keep their texts.
    virtual void close() = 0;
    // Sets the caption.
    virtual void setCaption(const std::string& caption) = 0;
    // Replaces the text of the control with that id (entry, label, text box, button).
    virtual void setText(int id, const std::string& text) = 0;
    // Returns the current text of the control with that id (empty if none).
    virtual std::string readText(int id) const = 0;
    // Marks the entry with that id as holding a text that was refused
    // (invalid), or takes the mark away.
    virtual void setFieldInvalid(int id, bool invalid) = 0;
    // Sets the position (0..100) of the progress bar with that id.
    virtual void setValue(int id, int value) = 0;
};

// Builds dialogs from control tables.
class DialogHost {
  public:
    virtual ~DialogHost() = default;
    // Returns a hidden dialog with that caption and those controls, reporting
    // to `handler`, which must outlive it. The table must outlive it too.
    virtual std::unique_ptr<Dialog> createDialog(const std::string& caption,
                                                 std::span<const CommandObject> controls,
                                                 DialogHandler& handler) = 0;
};

}  // namespace astrivo
