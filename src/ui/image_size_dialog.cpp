/*
 * Asks for an export image's width and height in a modal dialog. edit stores the starting size
 * before showing the dialog, because the host's dialogShown callback copies width_ and height_
 * into the entries, replacing the table's initial texts. On OK each entry is parsed by readSide,
 * and the pair is checked by isImageSize before it becomes the held size.
 */
#include "ui/image_size_dialog.h"

#include <cstdint>

#include "catalog/number_reader.h"
#include "core/command_ids.h"

namespace astrivo {
namespace {

using K = ControlKind;
constexpr int Heading = 1100, WidthLabel = 1102, HeightLabel = 1104;

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject sizeControls[] = {
    {.kind = K::Label, .id = Heading, .label = "Image size in pixels (100 to 8000):"},
    {.kind = K::Label, .id = WidthLabel, .label = "Width:", .belowId = Heading, .size = 15},
    {.kind = K::TextEntry,
     .id = ImageSizeDialog::kWidthId,
     .label = "600",
     .attributes = AttrCompact,
     .rightOfId = WidthLabel,
     .belowId = Heading,
     .size = 8},
    {.kind = K::Label, .id = HeightLabel, .label = "Height:", .belowId = WidthLabel, .size = 15},
    {.kind = K::TextEntry,
     .id = ImageSizeDialog::kHeightId,
     .label = "500",
     .attributes = AttrCompact,
     .rightOfId = HeightLabel,
     .belowId = WidthLabel,
     .size = 8},
    {.kind = K::Button, .id = cmd::CancelButton, .label = " Cancel ", .belowId = HeightLabel},
    {.kind = K::Button,
     .id = cmd::OkButton,
     .label = " OK ",
     .attributes = AttrDefaultButton,
     .rightOfId = cmd::CancelButton,
     .belowId = HeightLabel},
};

// The whole number an entry holds, with white space around it; false for
// anything else.
bool readSide(const std::string& text, int& side) {
    const char* p = text.data();
    const char* end = p + text.size();
    int32_t value = 0;
    // readInt leaves p after the number it read, so the loop below skips only trailing spaces and
    // tabs. Any other character left, as in "600px", refuses the text.
    if (!readInt(p, end, value)) return false;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    if (p != end) return false;
    side = value;
    return true;
}

}  // namespace

ImageSizeDialog::ImageSizeDialog(DialogHost& host, const std::string& caption)
    : dialog_(host.createDialog(caption, sizeControls, *this)) {}

ImageSizeDialog::Answer ImageSizeDialog::edit(int width, int height) {
    // Stored first, so after Cancel or BadSize, width() and height() give the values passed in
    // rather than earlier ones.
    width_ = width;
    height_ = height;
    if (dialog_->showModal("") != cmd::OkButton) return Answer::Cancelled;
    int w = 0, h = 0;
    // The checks short-circuit: the height is not read once the width fails. "50" reads as a
    // number but fails isImageSize(50, 500).
    if (!readSide(dialog_->readText(kWidthId), w) || !readSide(dialog_->readText(kHeightId), h) ||
        !isImageSize(w, h)) {
        return Answer::BadSize;
    }
    width_ = w;
    height_ = h;
    return Answer::Size;
}

void ImageSizeDialog::dialogShown() {
    dialog_->setText(kWidthId, std::to_string(width_));
    dialog_->setText(kHeightId, std::to_string(height_));
}

}  // namespace astrivo
