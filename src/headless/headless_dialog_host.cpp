/*
 * Builds dialogs without a display that keep each control's text and progress value in maps seeded
 * from the control table, and that stay registered with their host for as long as they live. A
 * showing fills every message-line label with the message, marks the dialog shown and tells the
 * handler. A modal showing then takes the host's next scripted answer, types its texts, reports
 * its button to the handler and hides the dialog before returning that button. With no answer
 * scripted the host counts the showing and answers Cancel.
 */
#include "headless/headless_dialog_host.h"

#include <algorithm>

#include "core/command_ids.h"

namespace astrivo {

namespace {

// Only these two buttons hide the dialog when pressed; any other button reaches the handler and
// leaves it shown.
bool closesDialog(int button) {
    return button == cmd::CancelButton || button == cmd::OkButton;
}

}  // namespace

HeadlessDialog::HeadlessDialog(HeadlessDialogHost& host, std::string caption,
                               std::span<const CommandObject> controls, DialogHandler& handler)
    : host_(host), caption_(std::move(caption)), controls_(controls), handler_(handler) {
    // Every control gets a text seeded from its label, so setText later changes only ids in the
    // table; only progress bars get a value, so setValue on any other id is ignored.
    for (const CommandObject& control : controls_) {
        texts_[control.id] = std::string(control.label);
        if (control.kind == ControlKind::ProgressBar) values_[control.id] = control.value;
    }
    // Registering here and unregistering in the destructor keeps the host's list to living
    // dialogs, in order of creation.
    host_.dialogs_.push_back(this);
}

HeadlessDialog::~HeadlessDialog() {
    std::erase(host_.dialogs_, this);
}

void HeadlessDialog::display(const std::string& message) {
    for (const CommandObject& control : controls_) {
        // Every label carrying the message-line attribute receives the message; a table with none
        // shows no message at all.
        if (control.kind == ControlKind::Label && (control.attributes & AttrMessageLine) != 0) {
            texts_[control.id] = message;
        }
    }
    shown_ = true;
    ++showCount_;
    handler_.dialogShown();
}

int HeadlessDialog::showModal(const std::string& message) {
    display(message);
    const ModalAnswer answer = host_.nextAnswer();
    // The texts are typed before the button is reported, so the handler can read them when it
    // hears the press.
    for (const auto& [id, text] : answer.typed) setText(id, text);
    handler_.buttonPressed(answer.button);
    // The dialog hides after a modal showing whichever button was answered, not only Cancel or OK.
    shown_ = false;
    return answer.button;
}

void HeadlessDialog::showModeless(const std::string& message) {
    display(message);
}

void HeadlessDialog::setText(int id, const std::string& text) {
    auto found = texts_.find(id);
    // An id absent from the table is ignored rather than added.
    if (found != texts_.end()) found->second = text;
}

std::string HeadlessDialog::readText(int id) const {
    auto found = texts_.find(id);
    return found != texts_.end() ? found->second : std::string();
}

void HeadlessDialog::setFieldInvalid(int id, bool invalid) {
    if (invalid) {
        invalidFields_.insert(id);
    } else {
        invalidFields_.erase(id);
    }
}

void HeadlessDialog::setValue(int id, int value) {
    auto found = values_.find(id);
    // Positions are kept within 0..100, so 150 is stored as 100 and -5 as 0.
    if (found != values_.end()) found->second = std::clamp(value, 0, 100);
}

int HeadlessDialog::value(int id) const {
    auto found = values_.find(id);
    return found != values_.end() ? found->second : 0;
}

bool HeadlessDialog::hasControl(int id) const {
    return std::any_of(controls_.begin(), controls_.end(),
                       [id](const CommandObject& control) { return control.id == id; });
}

void HeadlessDialog::pressButton(int id) {
    // Presses on a hidden dialog or on an id outside the table are dropped without reaching the
    // handler.
    if (!shown_ || !hasControl(id)) return;
    handler_.buttonPressed(id);
    if (closesDialog(id)) shown_ = false;
}

std::vector<std::string> HeadlessDialog::typeForCompletions(int id, const std::string& typed) {
    // Unlike setText, this stores the text even for an id outside the table.
    texts_[id] = typed;
    for (const CommandObject& control : controls_) {
        if (control.id == id && control.kind == ControlKind::TextEntry &&
            (control.attributes & AttrCompleted) != 0) {
            return handler_.completions(id, typed);
        }
    }
    return {};
}

std::unique_ptr<Dialog> HeadlessDialogHost::createDialog(const std::string& caption,
                                                         std::span<const CommandObject> controls,
                                                         DialogHandler& handler) {
    return std::make_unique<HeadlessDialog>(*this, caption, controls, handler);
}

HeadlessDialog* HeadlessDialogHost::dialogWithControl(int id) const {
    // With several dialogs sharing an id, the one created first wins.
    for (HeadlessDialog* dialog : dialogs_) {
        if (dialog->hasControl(id)) return dialog;
    }
    return nullptr;
}

ModalAnswer HeadlessDialogHost::nextAnswer() {
    // An unscripted showing is answered as Cancel with nothing typed.
    if (answers_.empty()) {
        ++unscripted_;
        return {cmd::CancelButton, {}};
    }
    ModalAnswer answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

}  // namespace astrivo
