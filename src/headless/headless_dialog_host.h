#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/dialog_host.h"

namespace astrivo {

class HeadlessDialogHost;

// How a test answers the next modal dialog: the texts typed into its entries,
// then the button pressed.
struct ModalAnswer {
    int button = 0;                                  // a Cancel or OK button id
    std::vector<std::pair<int, std::string>> typed;  // (entry id, text) typed first, in order
};

// A dialog without a display: it keeps its controls' texts and values,
// records its caption and showings, and lets a test press its buttons.
class HeadlessDialog : public Dialog {
  public:
    HeadlessDialog(HeadlessDialogHost& host, std::string caption,
                   std::span<const CommandObject> controls, DialogHandler& handler);
    ~HeadlessDialog() override;
    HeadlessDialog(const HeadlessDialog&) = delete;
    HeadlessDialog& operator=(const HeadlessDialog&) = delete;

    // ---- Dialog ----
    int showModal(const std::string& message) override;
    void showModeless(const std::string& message) override;
    bool isShown() const override { return shown_; }
    void close() override { shown_ = false; }
    void setCaption(const std::string& caption) override { caption_ = caption; }
    void setText(int id, const std::string& text) override;
    std::string readText(int id) const override;
    void setFieldInvalid(int id, bool invalid) override;
    void setValue(int id, int value) override;

    // ---- What the user does ----
    // Presses a button of the shown dialog: the handler hears of it, then a
    // Cancel or OK button closes the dialog. Does nothing while it is hidden
    // or when it has no such control.
    void pressButton(int id);
    // Types `typed` into the entry with that id and returns the completions
    // the dialog then offers (none unless the entry is marked AttrCompleted).
    std::vector<std::string> typeForCompletions(int id, const std::string& typed);

    // ---- What the dialog shows ----
    // Returns the caption.
    const std::string& caption() const { return caption_; }
    // Returns the position of the progress bar with that id (0 if none).
    int value(int id) const;
    // Returns the control table the dialog was built from.
    std::span<const CommandObject> controls() const { return controls_; }
    // Returns true when the table has a control with that id.
    bool hasControl(int id) const;
    // Returns whether the entry with that id is marked invalid; none is at first.
    bool isFieldInvalid(int id) const { return invalidFields_.contains(id); }
    // Returns how often the dialog was shown (modal or modeless).
    int showCount() const { return showCount_; }

  private:
    void display(const std::string& message);

    HeadlessDialogHost& host_;
    std::string caption_;
    std::span<const CommandObject> controls_;
    DialogHandler& handler_;
    std::map<int, std::string> texts_;
    std::map<int, int> values_;
    std::set<int> invalidFields_;
    bool shown_ = false;
    int showCount_ = 0;
};

// Builds headless dialogs and answers modal ones from a script.
class HeadlessDialogHost : public DialogHost {
  public:
    std::unique_ptr<Dialog> createDialog(const std::string& caption,
                                         std::span<const CommandObject> controls,
                                         DialogHandler& handler) override;

    // Scripts the answer of the next modal showing (answered in order; with
    // none left a modal dialog is cancelled).
    void scriptModalAnswer(ModalAnswer answer) { answers_.push_back(std::move(answer)); }
    // Returns the first living dialog that has a control with that id, or nullptr.
    HeadlessDialog* dialogWithControl(int id) const;
    // Returns the living dialogs in order of creation.
    const std::vector<HeadlessDialog*>& dialogs() const { return dialogs_; }
    // Returns how many modal showings found no scripted answer.
    int unscriptedModalCount() const { return unscripted_; }

  private:
    friend class HeadlessDialog;
    // The next scripted answer; a Cancel when none is left.
    ModalAnswer nextAnswer();

    std::vector<HeadlessDialog*> dialogs_;
    std::deque<ModalAnswer> answers_;
    int unscripted_ = 0;
};

}  // namespace astrivo
