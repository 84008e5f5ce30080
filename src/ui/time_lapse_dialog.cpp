/*
 * Runs the modal time-lapse dialog from a constant control table and checks its four entries
 * against kEntryForms. edit loops on showModal. Each Go reads every entry and marks the bad ones,
 * then either stores all four values at once or shows the first refused form in the heading and
 * opens the dialog again. dialogShown refills the entries from the held step unless keepTyped_
 * asks it to keep the refused texts. Cancel ends the loop and leaves the held step unchanged.
 */
#include "ui/time_lapse_dialog.h"

#include <iterator>
#include <utility>

#include "core/command_ids.h"
#include "ui/entry_values.h"
#include "ui/printf_text.h"

namespace astrivo {

namespace {

using K = ControlKind;
using D = TimeLapseDialog;
// These are the label ids; the Heading label is also where edit writes a refused entry's form.
constexpr int Heading = 1003, DaysLabel = 1001, HoursLabel = 1002, MinLabel = 1004;
constexpr int IntervalLabel = 1007, SecLabel = 1005;
constexpr const char* kHeadingText = "Time Step:";

// What each entry accepts (entry_values.h) and the form the status bar names.
struct EntryForm {
    int id;
    ValueRange range;
    const char* form;
};
// The order of this table must match TimeLapseStep's fields, because edit fills typed[i] by index
// into days, hours, minutes and interval.
constexpr EntryForm kEntryForms[] = {
    {D::kDaysId, kTimeLapseStepRange, "Days: a number, -100000 to 100000"},
    {D::kHoursId, kTimeLapseStepRange, "Hours: a number, -100000 to 100000"},
    {D::kMinutesId, kTimeLapseStepRange, "Min: a number, -100000 to 100000"},
    {D::kSecondsId, kTimeLapseIntervalRange, "Sec: seconds between steps, at most 3600"},
};

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject timeLapseControls[] = {
    {.kind = K::Label, .id = Heading, .label = kHeadingText},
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

TimeLapseDialog::TimeLapseDialog(DialogHost& host, const std::string& caption, RefusalReport report)
    : report_(std::move(report)), dialog_(host.createDialog(caption, timeLapseControls, *this)) {}

std::span<const CommandObject> TimeLapseDialog::controls() {
    return timeLapseControls;
}

bool TimeLapseDialog::edit() {
    // Each call starts from the held values; only a refusal within this call keeps the typed
    // texts.
    keepTyped_ = false;
    while (dialog_->showModal("") == cmd::OkButton) {
        float typed[std::size(kEntryForms)];
        const char* refusedForm = nullptr;
        // Every entry is read and marked even after a refusal, so all the bad entries show at
        // once; only the first refused form is kept.
        for (std::size_t i = 0; i < std::size(kEntryForms); ++i) {
            const EntryForm& entry = kEntryForms[i];
            const auto value = readNumberEntry(dialog_->readText(entry.id), entry.range);
            dialog_->setFieldInvalid(entry.id, !value);
            if (value) {
                typed[i] = static_cast<float>(*value);
            } else if (!refusedForm) {
                refusedForm = entry.form;
            }
        }
        if (!refusedForm) {
            // typed is fully set only when no entry was refused, so the step is assigned only on
            // this path.
            step_ = {typed[0], typed[1], typed[2], typed[3]};
            return true;
        }
        dialog_->setText(Heading, refusedForm);
        if (report_) report_(refusedForm);
        keepTyped_ = true;
    }
    return false;
}

void TimeLapseDialog::dialogShown() {
    // After a refusal the typed texts and their marks stay as they are, so the user can correct
    // them.
    if (keepTyped_) return;
    dialog_->setText(Heading, kHeadingText);
    for (const EntryForm& entry : kEntryForms) dialog_->setFieldInvalid(entry.id, false);
    dialog_->setText(kDaysId, printText("%3.0f", step_.days));
    dialog_->setText(kHoursId, printText("%3.0f", step_.hours));
    dialog_->setText(kMinutesId, printText("%3.0f", step_.minutes));
    dialog_->setText(kSecondsId, printText("%3.0f", step_.intervalSeconds));
}

}  // namespace astrivo
