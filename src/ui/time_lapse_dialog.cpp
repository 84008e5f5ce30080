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

// Fields: kind, id, value, label, template lines, attributes, sensitive,
// frame, right of, below, size, tip.
constexpr CommandObject timeLapseControls[] = {
    {K::Label, Heading, 0, "Time Step::", 0, 0, 1, 0, 0, 0, 0, {}},
    {K::Label, DaysLabel, 0, "Days:", 0, 0, 1, 0, 0, Heading, 15, {}},
    {K::TextEntry, D::kDaysId, 0, "00", 0, AttrCompact, 1, 0, DaysLabel, Heading, 8, {}},
    {K::Label, HoursLabel, 0, "Hours", 0, 0, 1, 0, 0, DaysLabel, 15, {}},
    {K::TextEntry, D::kHoursId, 0, "00", 0, AttrCompact, 1, 0, HoursLabel, DaysLabel, 8, {}},
    {K::Label, MinLabel, 0, "Min", 0, 0, 1, 0, 0, HoursLabel, 15, {}},
    {K::TextEntry, D::kMinutesId, 0, "00", 0, AttrCompact, 1, 0, MinLabel, HoursLabel, 8, {}},
    {K::Label, IntervalLabel, 0, "Interval", 0, 0, 1, 0, 0, MinLabel, 0, {}},
    {K::Label, SecLabel, 0, "Sec", 0, 0, 1, 0, 0, IntervalLabel, 15, {}},
    {K::TextEntry, D::kSecondsId, 0, "00", 0, AttrCompact, 1, 0, SecLabel, IntervalLabel, 8, {}},
    {K::Button, cmd::CancelButton, 0, " Cancel ", 0, 0, 1, 0, 0, SecLabel, 0, {}},
    {K::Button,
     cmd::OkButton,
     0,
     " Go ",
     0,
     AttrDefaultButton,
     1,
     0,
     cmd::CancelButton,
     SecLabel,
     0,
     {}},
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
