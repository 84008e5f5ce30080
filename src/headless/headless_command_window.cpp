/*
 * Stands in for a window with no display. It keeps each control's text, each menu item's check
 * mark, pane visibility and notices in memory, records every file request, and answers file
 * dialogs from a queue of scripted choices. Posted events wait in a queue until
 * processPendingEvents runs them. Timers made here register themselves so that tickTimers can fire
 * them on demand.
 */
#include "headless/headless_command_window.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "core/command_ids.h"

namespace astrivo {

// A timer that the window can tick and forgets when it goes.
class HeadlessCommandWindow::WindowTimer : public HeadlessTimer {
  public:
    explicit WindowTimer(HeadlessCommandWindow& window)
        : HeadlessTimer(window.forwarder_), window_(window) {
        // Registering in the window's list lets tickTimers reach this timer, and the destructor
        // removes it, so a destroyed timer drops out of the list tickTimers walks.
        window_.timers_.push_back(this);
    }
    ~WindowTimer() override { std::erase(window_.timers_, this); }
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;

  private:
    HeadlessCommandWindow& window_;
};

HeadlessCommandWindow::HeadlessCommandWindow(const WindowLayout& layout, std::string name)
    : title_(std::move(name)) {
    // Only leaf menu items get a check-mark entry, holding their initial state, and setCheckMark
    // ignores any id not registered here.
    addMenuItems(layout.menuBar);
    // Controls of both panes and the status fields share one list. An id that appears twice keeps
    // several entries: storeText updates all of them, while readText returns the first.
    for (const auto& pane : {layout.skyViewPane, layout.geoViewPane}) {
        for (const CommandObject& control : pane) {
            controls_.push_back({control.id, std::string(control.label)});
        }
    }
    for (const auto& fields : {layout.statusBar, layout.pointerReadout}) {
        for (const StatusItem& field : fields) {
            controls_.push_back({field.id, std::string(field.text)});
        }
    }
    paneShown_ = {{Pane::SkyView, true}, {Pane::GeoView, true}, {Pane::StatusBar, true}};
}

HeadlessCommandWindow::~HeadlessCommandWindow() = default;

void HeadlessCommandWindow::addMenuItems(std::span<const MenuItem> items) {
    for (const MenuItem& item : items) {
        if (item.opensSubmenu()) {
            addMenuItems(item.submenuItems());
        } else if (!item.isSeparator()) {
            checkMarks_[item.id] = item.isChecked();
        }
    }
}

void HeadlessCommandWindow::setCheckMark(int id, bool on) {
    auto found = checkMarks_.find(id);
    if (found != checkMarks_.end()) found->second = on;
}

void HeadlessCommandWindow::setText(int id, const std::string& text) {
    // The count grows even when no control has the id, so it counts calls rather than stored
    // changes.
    ++textWrites_[id];
    storeText(id, text);
}

void HeadlessCommandWindow::storeText(int id, const std::string& text) {
    for (Control& control : controls_) {
        if (control.id == id) control.text = text;
    }
}

int HeadlessCommandWindow::textWrites(int id) const {
    const auto found = textWrites_.find(id);
    return found == textWrites_.end() ? 0 : found->second;
}

std::string HeadlessCommandWindow::readText(int id) const {
    for (const Control& control : controls_) {
        if (control.id == id) return control.text;
    }
    return {};
}

void HeadlessCommandWindow::setFieldInvalid(int id, bool invalid) {
    if (invalid) {
        invalidFields_.insert(id);
    } else {
        invalidFields_.erase(id);
    }
}

bool HeadlessCommandWindow::isFieldInvalid(int id) const {
    return invalidFields_.contains(id);
}

void HeadlessCommandWindow::showPane(Pane pane, bool on) {
    paneShown_[pane] = on;
}

void HeadlessCommandWindow::processPendingEvents() {
    ++eventProcessingCount_;
    // Only the events waiting now: one that posts another cannot loop forever.
    std::deque<std::function<void()>> waiting;
    waiting.swap(pending_);
    // Events posted while these run go into pending_ and wait for the next call.
    for (auto& event : waiting) event();
}

void HeadlessCommandWindow::tableNotice(const std::string& text) {
    ++tableNotices_;
    notice(text);
}

void HeadlessCommandWindow::notice(const std::string& text) {
    notices_.push_back(text);
}

bool HeadlessCommandWindow::chooseFileToOpen(FileSelection& selection) {
    return choose(selection, false);
}

bool HeadlessCommandWindow::chooseFileToSave(FileSelection& selection) {
    return choose(selection, true);
}

bool HeadlessCommandWindow::choose(FileSelection& selection, bool save) {
    // The request is recorded with the selection as it arrived, before any scripted choice changes
    // it.
    fileRequests_.push_back({save, selection});
    // With no scripted choice left, the dialog counts as cancelled.
    if (fileChoices_.empty()) return false;
    ScriptedFileChoice choice = std::move(fileChoices_.front());
    fileChoices_.pop_front();
    const int filterCount = static_cast<int>(selection.filters.size());
    // An out-of-range scripted index leaves the selection's own index unchanged; for example,
    // index 2 with the filters {"*.sky", "*"} is ignored.
    if (choice.filterIndex >= 0 && choice.filterIndex < filterCount) {
        selection.filterIndex = choice.filterIndex;
    }
    // A choice without a name acts as a cancel, but only after its filter index has been taken.
    if (!choice.name) return false;
    std::error_code error;
    const bool exists = std::filesystem::exists(*choice.name, error);
    // Opening needs an existing regular file; a filesystem error leaves exists false, so it fails
    // as a missing file.
    if (!save && !(exists && std::filesystem::is_regular_file(*choice.name, error))) return false;
    // Saving over an existing file goes through only when overwrite is confirmed, while a new name
    // always goes through.
    if (save && exists && !overwriteConfirmed_) return false;
    selection.name = *choice.name;
    return true;
}

std::unique_ptr<Timer> HeadlessCommandWindow::createTimer() {
    return std::make_unique<WindowTimer>(*this);
}

void HeadlessCommandWindow::issueCommand(int id, int value, int type) {
    // Without a sink, the command is dropped.
    if (sink_ != nullptr) sink_->handleCommand(id, value, type);
}

void HeadlessCommandWindow::post(std::function<void()> event) {
    pending_.push_back(std::move(event));
}

void HeadlessCommandWindow::postCommand(int id) {
    post([this, id] { issueCommand(id); });
}

void HeadlessCommandWindow::scriptFileChoice(ScriptedFileChoice choice) {
    fileChoices_.push_back(std::move(choice));
}

int HeadlessCommandWindow::tickTimers() {
    // A tick may create or destroy timers: tick a copy of the list, and only
    // those still alive.
    const std::vector<HeadlessTimer*> snapshot = timers_;
    int delivered = 0;
    for (HeadlessTimer* timer : snapshot) {
        if (std::find(timers_.begin(), timers_.end(), timer) == timers_.end()) continue;
        // delivered counts only the ticks that report true.
        if (timer->tick()) ++delivered;
    }
    return delivered;
}

bool HeadlessCommandWindow::isChecked(int id) const {
    auto found = checkMarks_.find(id);
    return found != checkMarks_.end() && found->second;
}

bool HeadlessCommandWindow::isPaneShown(Pane pane) const {
    auto found = paneShown_.find(pane);
    return found != paneShown_.end() && found->second;
}

std::string HeadlessCommandWindow::statusText() const {
    return readText(cmd::StatusField);
}

}  // namespace astrivo
