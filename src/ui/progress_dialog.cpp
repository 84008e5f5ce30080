/*
 * Drives a modeless progress dialog built from a fixed table of three controls: a message label, a
 * bar below it and a Cancel button below the bar. start shows the dialog and sets the running flag
 * to 1. setProgress and the Cancel handler both process pending events, so a Cancel click during a
 * long operation is delivered and clears the flag that isRunning reports.
 */
#include "ui/progress_dialog.h"

#include <algorithm>

namespace astrivo {

namespace {

using K = ControlKind;
using P = ProgressDialog;

// Attribute 32 of the bar and 8 of the button change nothing visible.
constexpr int BarAttributes = 32;
constexpr int CancelAttributes = 8;

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject progressControls[] = {
    {.kind = K::Label, .id = P::kMessageId, .label = "X", .attributes = AttrMessageLine},
    {.kind = K::ProgressBar,
     .id = P::kBarId,
     .label = "",
     .attributes = BarAttributes,
     .belowId = P::kMessageId},
    {.kind = K::Button,
     .id = P::kCancelId,
     .label = "Cancel",
     .attributes = CancelAttributes,
     .belowId = P::kBarId},
};

}  // namespace

ProgressDialog::ProgressDialog(DialogHost& host, EventPump& events, const std::string& caption)
    : events_(events), dialog_(host.createDialog(caption, progressControls, *this)) {}

std::span<const CommandObject> ProgressDialog::controls() {
    return progressControls;
}

void ProgressDialog::start(const std::string& message) {
    // A dialog already shown keeps its current message; only the bar and the flag are reset.
    if (!dialog_->isShown()) dialog_->showModeless(message);
    dialog_->setValue(kBarId, 0);
    running_ = 1;
    events_.processPendingEvents();
}

void ProgressDialog::setCaption(const std::string& caption) {
    dialog_->setCaption(caption);
}

void ProgressDialog::setProgress(int percent) {
    // Clamping keeps the bar in range: 130 shows as 100 and -5 as 0.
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
