#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/dialog_host.h"
#include "platform/event_pump.h"

namespace astrivo {

// The modeless box that shows the latest info text: the plot summary, an
// identification, a catalogue record or a load result.
class InfoBox : private DialogHandler {
  public:
    // Size of the text buffer, terminator included: a text keeps at most
    // kInfoTextCapacity - 1 characters.
    static constexpr std::size_t kInfoTextCapacity = 512;
    // Id of the text control.
    static constexpr int kTextId = 1001;

    // Builds the box (hidden) with the window's name as caption.
    InfoBox(DialogHost& host, EventPump& events, const std::string& caption);

    // Shows the box with the caption "Astrivo Info" and the current text,
    // unless it is already shown.
    void show();
    // Takes the text (cut to the buffer's capacity), shows it in the box
    // whether the box is shown or not, and processes pending events.
    void setInfoText(std::string_view text);
    // Returns the current text ("SSS" until one is set).
    const std::string& infoText() const { return text_; }
    // Returns true while the box is shown.
    bool isShown() const { return dialog_->isShown(); }

    // Returns the control table of the box.
    static std::span<const CommandObject> controls();

  private:
    void dialogShown() override;

    EventPump& events_;
    std::string text_ = "SSS";
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
