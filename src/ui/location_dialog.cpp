/*
 * Edits the observer's place in a modal dialog with labelled latitude and longitude entries. edit
 * stores the values and loops on showModal. dialogShown fills the entries unless keepTyped_ marks
 * a reshow after a refusal. Each OK parses both entries against their ranges, and the held values
 * are replaced only when both read.
 */
#include "ui/location_dialog.h"

#include <utility>

#include "core/command_ids.h"
#include "ui/entry_values.h"
#include "ui/printf_text.h"

namespace astrivo {

namespace {

using K = ControlKind;
constexpr int Heading = 1003, LatLabel = 1001, LatHint = 1005, LongLabel = 1002, LongHint = 1007;

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject locationControls[] = {
    {.kind = K::Label, .id = Heading, .label = "Location:"},
    {.kind = K::Label, .id = LatLabel, .label = "Lat:", .belowId = Heading, .size = 15},
    {.kind = K::TextEntry,
     .id = LocationDialog::kLatitudeId,
     .label = "00",
     .attributes = AttrCompact,
     .rightOfId = LatLabel,
     .belowId = Heading,
     .size = 8},
    {.kind = K::Label,
     .id = LatHint,
     .label = "+N -S",
     .rightOfId = LocationDialog::kLatitudeId,
     .belowId = Heading,
     .size = 20},
    {.kind = K::Label, .id = LongLabel, .label = "Long:", .belowId = LatLabel, .size = 15},
    {.kind = K::TextEntry,
     .id = LocationDialog::kLongitudeId,
     .label = "00",
     .attributes = AttrCompact,
     .rightOfId = LongLabel,
     .belowId = LatLabel,
     .size = 8},
    {.kind = K::Label,
     .id = LongHint,
     .label = "+E -W",
     .rightOfId = LocationDialog::kLongitudeId,
     .belowId = LatLabel,
     .size = 20},
    {.kind = K::Button, .id = cmd::CancelButton, .label = " Cancel ", .belowId = LongLabel},
    {.kind = K::Button,
     .id = cmd::OkButton,
     .label = " OK ",
     .attributes = AttrDefaultButton,
     .rightOfId = cmd::CancelButton,
     .belowId = LongLabel},
};

}  // namespace

LocationDialog::LocationDialog(DialogHost& host, const std::string& caption, RefusalReport report)
    : report_(std::move(report)), dialog_(host.createDialog(caption, locationControls, *this)) {}

std::span<const CommandObject> LocationDialog::controls() {
    return locationControls;
}

bool LocationDialog::edit(float latitude, float longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    // Reset so that a new edit shows the stored values, even when the last edit was cancelled
    // after a refusal.
    keepTyped_ = false;
    while (dialog_->showModal("") == cmd::OkButton) {
        const auto typedLatitude =
            readNumberEntry(dialog_->readText(kLatitudeId), kLatitudeEntryRange);
        const auto typedLongitude =
            readNumberEntry(dialog_->readText(kLongitudeId), kLongitudeEntryRange);
        // Both marks are set on every pass, so an entry corrected since the last refusal loses its
        // mark.
        dialog_->setFieldInvalid(kLatitudeId, !typedLatitude);
        dialog_->setFieldInvalid(kLongitudeId, !typedLongitude);
        if (typedLatitude && typedLongitude) {
            // Only reached with both entries good, so the pair is never half updated.
            latitude_ = static_cast<float>(*typedLatitude);
            longitude_ = static_cast<float>(*typedLongitude);
            return true;
        }
        // When both entries fail, the latitude's form is given; the longitude's form is given only
        // when the latitude read.
        const char* form = typedLatitude ? kLongitudeForm : kLatitudeForm;
        // The heading keeps this form until a fresh edit's dialogShown restores "Location:".
        dialog_->setText(Heading, form);
        if (report_) report_(form);
        keepTyped_ = true;
    }
    // Cancel leaves the held values as they were passed to this edit.
    return false;
}

void LocationDialog::dialogShown() {
    if (keepTyped_) return;
    dialog_->setText(Heading, "Location:");
    // For example, 51.5 shows as "51.5000" and -0.1275 as "-0.1275".
    dialog_->setText(kLatitudeId, printText("%7.4f", latitude_));
    dialog_->setText(kLongitudeId, printText("%7.4f", longitude_));
    dialog_->setFieldInvalid(kLatitudeId, false);
    dialog_->setFieldInvalid(kLongitudeId, false);
}

}  // namespace astrivo
