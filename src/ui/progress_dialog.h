#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/dialog_host.h"
#include "platform/event_pump.h"
#include "platform/progress_reporter.h"

namespace astrivo {

// The modeless dialog that shows a long load or build: a message line, a bar
// from 0 to 100 and a Cancel button. Cancel only clears the running flag;
// the operation sees it at its next report and closes the dialog when it ends.
class ProgressDialog : public ProgressReporter, private DialogHandler {
  public:
    static constexpr int kMessageId = 2000;
    static constexpr int kBarId = 2002;
    static constexpr int kCancelId = 2003;

    // Builds the dialog (hidden) with the window's name as caption.
    ProgressDialog(DialogHost& host, EventPump& events, const std::string& caption);

    // Shows the dialog with the message (caption "Loading...") unless it is
    // shown already, sets the bar to 0 and the running flag to 1, and
    // processes pending events.
    void start(const std::string& message);
    // Sets the caption.
    void setCaption(const std::string& caption);
    // Sets the bar (clamped to 0..100) and processes pending events.
    void setProgress(int percent) override;
    // Returns 1 while the operation may go on, 0 once Cancel was pressed.
    int isRunning() override { return running_; }
    // Closes the dialog.
    void close();
    // Returns true while the dialog is shown.
    bool isShown() const { return dialog_->isShown(); }

    // Returns the control table of the dialog.
    static std::span<const CommandObject> controls();

  private:
    void dialogShown() override;
    void buttonPressed(int id) override;

    EventPump& events_;
    int running_ = 0;
    std::unique_ptr<Dialog> dialog_;
};

}  // namespace astrivo
