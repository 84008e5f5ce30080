#include "ui/location_dialog.h"

#include "core/command_ids.h"
#include "ui/entry_scanner.h"
#include "ui/printf_text.h"

namespace astrivo {

namespace {

using K = ControlKind;
constexpr int Heading = 1003, LatLabel = 1001, LatHint = 1005, LongLabel = 1002, LongHint = 1007;

// Fields: kind, id, value, label, template lines, attributes, sensitive,
// frame, right of, below, size, tip.
constexpr CommandObject locationControls[] = {
    {K::Label, Heading, 0, "Location:", 0, 0, 1, 0, 0, 0, 0, {}},
    {K::Label, LatLabel, 0, "Lat:", 0, 0, 1, 0, 0, Heading, 15, {}},
    {K::TextEntry,
     LocationDialog::kLatitudeId,
     0,
     "00",
     0,
     AttrCompact,
     1,
     0,
     LatLabel,
     Heading,
     8,
     {}},
    {K::Label, LatHint, 0, "+N -S", 0, 0, 1, 0, LocationDialog::kLatitudeId, Heading, 20, {}},
    {K::Label, LongLabel, 0, "Long:", 0, 0, 1, 0, 0, LatLabel, 15, {}},
    {K::TextEntry,
     LocationDialog::kLongitudeId,
     0,
     "00",
     0,
     AttrCompact,
     1,
     0,
     LongLabel,
     LatLabel,
     8,
     {}},
    {K::Label, LongHint, 0, "+E -W", 0, 0, 1, 0, LocationDialog::kLongitudeId, LatLabel, 20, {}},
    {K::Button, cmd::CancelButton, 0, " Cancel ", 0, 0, 1, 0, 0, LongLabel, 0, {}},
    {K::Button,
     cmd::OkButton,
     0,
     " OK ",
     0,
     AttrDefaultButton,
     1,
     0,
     cmd::CancelButton,
     LongLabel,
     0,
     {}},
};

}  // namespace

LocationDialog::LocationDialog(DialogHost& host, const std::string& caption)
    : dialog_(host.createDialog(caption, locationControls, *this)) {}

std::span<const CommandObject> LocationDialog::controls() {
    return locationControls;
}

bool LocationDialog::edit(float latitude, float longitude) {
    latitude_ = latitude;
    longitude_ = longitude;
    if (dialog_->showModal("") != cmd::OkButton) return false;
    EntryScanner(dialog_->readText(kLatitudeId)).number(latitude_);
    EntryScanner(dialog_->readText(kLongitudeId)).number(longitude_);
    return true;
}

void LocationDialog::dialogShown() {
    dialog_->setText(kLatitudeId, printText("%7.4f", latitude_));
    dialog_->setText(kLongitudeId, printText("%7.4f", longitude_));
}

}  // namespace astrivo
