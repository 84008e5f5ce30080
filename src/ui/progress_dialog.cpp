#include "ui/progress_dialog.h"

#include <algorithm>

namespace astrivo {

namespace {

using K = ControlKind;
using P = ProgressDialog;

// Attribute 32 of the bar and 8 of the button change nothing visible.
constexpr int BarAttributes = 32;
constexpr int CancelAttributes = 8;

// Fields: kind, id, value, label, template lines, attributes, sensitive,
// frame, right of, below, size, tip.
constexpr CommandObject progressControls[] = {
    {K::Label, P::kMessageId, 0, "X", 0, AttrMessageLine, 1, 0, 0, 0, 0, {}},
    {K::ProgressBar, P::kBarId, 0, "", 0, BarAttributes, 1, 0, 0, P::kMessageId, 0, {}},
    {K::Button, P::kCancelId, 0, "Cancel", 0, CancelAttributes, 1, 0, 0, P::kBarId, 0, {}},
};

}  // namespace

ProgressDialog::ProgressDialog(DialogHost& host, EventPump& events, const std::string& caption)
    : events_(events), dialog_(host.createDialog(caption, progressControls, *this)) {}

std::span<const CommandObject> ProgressDialog::controls() {
    return progressControls;
}

void ProgressDialog::start(const std::string& message) {
    if (!dialog_->isShown()) dialog_->showModeless(message);
    dialog_->setValue(kBarId, 0);
    running_ = 1;
    events_.processPendingEvents();
}

void ProgressDialog::setCaption(const std::string& caption) {
    dialog_->setCaption(caption);
}

void ProgressDialog::setProgress(int percent) {
    dialog_->setValue(kBarId, std::clamp(percent, 0, 100));
    events_.processPendingEvents();
}

void ProgressDialog::close() {
    dialog_->close();
}

void ProgressDialog::dialogShown() {
    dialog_->setCaption("Loading...");
}

void ProgressDialog::buttonPressed(int id) {
    if (id != kCancelId) return;
    running_ = 0;
    events_.processPendingEvents();
}

}  // namespace astrivo
