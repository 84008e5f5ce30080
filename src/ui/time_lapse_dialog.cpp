#include "ui/time_lapse_dialog.h"

#include "core/command_ids.h"
#include "ui/entry_scanner.h"
#include "ui/printf_text.h"

namespace astrivo {

namespace {

using K = ControlKind;
using D = TimeLapseDialog;
constexpr int Heading = 1003, DaysLabel = 1001, HoursLabel = 1002, MinLabel = 1004;
constexpr int IntervalLabel = 1007, SecLabel = 1005;

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject timeLapseControls[] = {
    {.kind = K::Label, .id = Heading, .label = "Time Step::"},
    {.kind = K::Label, .id = DaysLabel, .label = "Days:", .belowId = Heading, .size = 15},
    {.kind = K::TextEntry,
     .id = D::kDaysId,
     .label = "00",
     .attributes = AttrCompact,
     .rightOfId = DaysLabel,
     .belowId = Heading,
     .size = 8},
    {.kind = K::Label, .id = HoursLabel, .label = "Hours", .belowId = DaysLabel, .size = 15},
    {.kind = K::TextEntry,
     .id = D::kHoursId,
     .label = "00",
     .attributes = AttrCompact,
     .rightOfId = HoursLabel,
     .belowId = DaysLabel,
     .size = 8},
    {.kind = K::Label, .id = MinLabel, .label = "Min", .belowId = HoursLabel, .size = 15},
    {.kind = K::TextEntry,
     .id = D::kMinutesId,
     .label = "00",
     .attributes = AttrCompact,
     .rightOfId = MinLabel,
     .belowId = HoursLabel,
     .size = 8},
    {.kind = K::Label, .id = IntervalLabel, .label = "Interval", .belowId = MinLabel},
    {.kind = K::Label, .id = SecLabel, .label = "Sec", .belowId = IntervalLabel, .size = 15},
    {.kind = K::TextEntry,
     .id = D::kSecondsId,
     .label = "00",
     .attributes = AttrCompact,
     .rightOfId = SecLabel,
     .belowId = IntervalLabel,
     .size = 8},
    {.kind = K::Button, .id = cmd::CancelButton, .label = " Cancel ", .belowId = SecLabel},
    {.kind = K::Button,
     .id = cmd::OkButton,
     .label = " Go ",
     .attributes = AttrDefaultButton,
     .rightOfId = cmd::CancelButton,
     .belowId = SecLabel},
};

}  // namespace

TimeLapseDialog::TimeLapseDialog(DialogHost& host, const std::string& caption)
    : dialog_(host.createDialog(caption, timeLapseControls, *this)) {}

std::span<const CommandObject> TimeLapseDialog::controls() {
    return timeLapseControls;
}

bool TimeLapseDialog::edit() {
    if (dialog_->showModal("") != cmd::OkButton) return false;
    EntryScanner(dialog_->readText(kDaysId)).number(stepDays_);
    EntryScanner(dialog_->readText(kHoursId)).number(stepHours_);
    EntryScanner(dialog_->readText(kMinutesId)).number(stepMinutes_);
    EntryScanner(dialog_->readText(kSecondsId)).number(intervalSeconds_);
    return true;
}

void TimeLapseDialog::dialogShown() {
    dialog_->setText(kDaysId, printText("%3.0f", stepDays_));
    dialog_->setText(kHoursId, printText("%3.0f", stepHours_));
    dialog_->setText(kMinutesId, printText("%3.0f", stepMinutes_));
    dialog_->setText(kSecondsId, printText("%3.0f", intervalSeconds_));
}

}  // namespace astrivo
