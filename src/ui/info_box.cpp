/*
 * Keeps the latest info text and shows it in a modeless box. setInfoText stores the text and
 * displays it at once, show opens the box only when it is hidden, and dialogShown refreshes the
 * caption and text on each showing.
 */
#include "ui/info_box.h"

#include "core/command_ids.h"

namespace astrivo {

namespace {

using K = ControlKind;

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject infoBoxControls[] = {
    {.kind = K::TextBox, .id = InfoBox::kTextId, .label = "", .templateLines = 14, .size = 100},
    {.kind = K::Button,
     .id = cmd::OkButton,
     .label = " OK ",
     .attributes = AttrCompact,
     .belowId = InfoBox::kTextId,
     .size = 100},
};

}  // namespace

InfoBox::InfoBox(DialogHost& host, EventPump& events, const std::string& caption)
    : events_(events), dialog_(host.createDialog(caption, infoBoxControls, *this)) {}

std::span<const CommandObject> InfoBox::controls() {
    return infoBoxControls;
}

void InfoBox::show() {
    if (dialog_->isShown()) return;
    dialog_->showModeless("");
}

void InfoBox::dialogShown() {
    dialog_->setCaption("Astrivo Info");
    dialog_->setText(kTextId, text_);
}

void InfoBox::setInfoText(std::string_view text) {
    // A 600-character text keeps its first 511 characters. Later showings display the stored text,
    // not the argument.
    text_.assign(text.substr(0, kInfoTextCapacity - 1));
    dialog_->setText(kTextId, text_);
    events_.processPendingEvents();
}

}  // namespace astrivo
