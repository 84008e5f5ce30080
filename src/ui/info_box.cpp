#include "ui/info_box.h"

#include "core/command_ids.h"

namespace astrivo {

namespace {

using K = ControlKind;

// Fields: kind, id, value, label, template lines, attributes, sensitive,
// frame, right of, below, size, tip.
constexpr CommandObject infoBoxControls[] = {
    {K::TextBox, InfoBox::kTextId, 0, "", 14, 0, 1, 0, 0, 0, 100, {}},
    {K::Button, cmd::OkButton, 0, " OK ", 0, AttrCompact, 1, 0, 0, InfoBox::kTextId, 100, {}},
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
    text_.assign(text.substr(0, kInfoTextCapacity - 1));
    dialog_->setText(kTextId, text_);
    events_.processPendingEvents();
}

}  // namespace astrivo
