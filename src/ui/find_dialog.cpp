/*
 * Asks for an object by name or catalogue number in a modal dialog. The dialog is laid out from a
 * table of a heading, a completed entry, a message line and two buttons, each placed by the id it
 * sits below or to the right of. ask shows the dialog again and again until OK names something the
 * index finds. The host calls completions back for the entry as the user types.
 */
#include "ui/find_dialog.h"

#include "core/command_ids.h"

namespace astrivo {

namespace {

using K = ControlKind;
constexpr int Heading = 1041;

// Fields left out keep their defaults: 0, enabled, no tip.
constexpr CommandObject findControls[] = {
    {.kind = K::Label, .id = Heading, .label = "Name or catalogue number:"},
    {.kind = K::TextEntry,
     .id = FindDialog::kNameId,
     .attributes = AttrCompleted,
     .belowId = Heading,
     .size = 30},
    {.kind = K::Label,
     .id = FindDialog::kMessageId,
     .attributes = AttrMessageLine,
     .belowId = FindDialog::kNameId},
    {.kind = K::Button,
     .id = cmd::CancelButton,
     .label = " Cancel ",
     .belowId = FindDialog::kMessageId},
    {.kind = K::Button,
     .id = cmd::OkButton,
     .label = " OK ",
     .attributes = AttrDefaultButton,
     .rightOfId = cmd::CancelButton,
     .belowId = FindDialog::kMessageId},
};

}  // namespace

std::string unknownObjectText(const std::string& typed) {
    return "Nothing is called \"" + typed + "\"";
}

FindDialog::FindDialog(DialogHost& host, FindIndex& index)
    : index_(index), dialog_(host.createDialog("Find", findControls, *this)) {}

std::span<const CommandObject> FindDialog::controls() {
    return findControls;
}

FoundObject FindDialog::ask() {
    std::string message;
    // Each miss puts its message on the line for the next showing. Any button other than OK ends
    // the loop.
    while (dialog_->showModal(message) == cmd::OkButton) {
        const std::string typed = dialog_->readText(kNameId);
        FoundObject found = index_.find(typed);
        if (found.kind != FoundKind::None) return found;
        message = unknownObjectText(typed);
    }
    return {};
}

std::vector<std::string> FindDialog::completions(int id, const std::string& typed) {
    // Only the name entry is completed; any other id gets an empty list.
    if (id != kNameId) return {};
    return index_.completions(typed);
}

}  // namespace astrivo
