#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "headless/headless_timer.h"
#include "platform/command_window.h"
#include "platform/control_records.h"

namespace astrivo {

// The answer a test scripts for the next file selection.
struct ScriptedFileChoice {
    std::optional<std::string> name;  // the chosen path, or nullopt for Cancel
    int filterIndex = -1;             // the filter the user picked; -1 keeps the preset one
};

// A file selection the program asked for, as it was asked.
struct FileRequest {
    bool save = false;        // true for a save selection, false for an open selection
    FileSelection selection;  // caption, filters, filter index and name as preset
};

// The main window without a display, for tests: every operation is recorded,
// notices and file selections are answered from a script, events and
// commands can be posted, and timers tick only when told.
class HeadlessCommandWindow : public CommandWindow {
  public:
    // Builds the window's menus, panes and status bar from the layout (the
    // tables must outlive the window); the title is the window's name.
    HeadlessCommandWindow(const WindowLayout& layout, std::string name);
    ~HeadlessCommandWindow() override;
    HeadlessCommandWindow(const HeadlessCommandWindow&) = delete;
    HeadlessCommandWindow& operator=(const HeadlessCommandWindow&) = delete;

    // ---- CommandWindow ----
    void setCommandSink(CommandSink* sink) override { sink_ = sink; }
    void setCheckMark(int id, bool on) override;
    void setText(int id, const std::string& text) override;
    std::string readText(int id) const override;
    void setFieldInvalid(int id, bool invalid) override;
    void showPane(Pane pane, bool on) override;
    void setTitle(const std::string& title) override { title_ = title; }
    void setNightPalette(bool on) override { nightPalette_ = on; }
    void processPendingEvents() override;
    void notice(const std::string& text) override;
    void tableNotice(const std::string& text) override;
    bool chooseFileToOpen(FileSelection& selection) override;
    bool chooseFileToSave(FileSelection& selection) override;
    std::unique_ptr<Timer> createTimer() override;
    void exitApplication() override { ++exitRequests_; }

    // ---- What the user does ----
    // Delivers a command to the sink at once, as if its menu item were chosen.
    void issueCommand(int id, int value = 0, int type = MenuCommand);
    // Types text into an entry (replaces its text), as the user would.
    void type(int id, const std::string& text) { storeText(id, text); }
    // Queues an event that the next processPendingEvents() runs.
    void post(std::function<void()> event);
    // Queues a command that the next processPendingEvents() delivers.
    void postCommand(int id);
    // Scripts the answer of the next file selection (answered in order;
    // with none left a selection is cancelled). An open selection refuses a
    // name that is not an existing file and counts as cancelled.
    void scriptFileChoice(ScriptedFileChoice choice);
    // Sets the answer to "overwrite the existing file?" in save selections.
    void setOverwriteConfirmed(bool confirmed) { overwriteConfirmed_ = confirmed; }
    // One expiry of every running timer created by the window; returns how
    // many ticks were delivered.
    int tickTimers();

    // ---- What the window shows ----
    // How many times the program has set the text of the control with that id.
    int textWrites(int id) const;
    // Returns whether the entry with that id is marked invalid; none is at first.
    bool isFieldInvalid(int id) const;
    // Returns whether the menu item with that id is checked (false for an unknown id).
    bool isChecked(int id) const;
    // Returns whether the pane is shown; every pane is shown at first.
    bool isPaneShown(Pane pane) const;
    // Returns the window title.
    const std::string& title() const { return title_; }
    // Returns whether the window has the night palette; off at first.
    bool hasNightPalette() const { return nightPalette_; }
    // Returns the text of the status field.
    std::string statusText() const;
    // Returns every notice text shown so far, in order.
    const std::vector<std::string>& notices() const { return notices_; }
    // Returns how many of them were tables (tableNotice).
    int tableNoticeCount() const { return tableNotices_; }
    // Returns every file selection asked for so far, in order.
    const std::vector<FileRequest>& fileRequests() const { return fileRequests_; }
    // Returns the timers created by the window that still exist.
    const std::vector<HeadlessTimer*>& timers() const { return timers_; }
    // Returns how often exitApplication() was called.
    int exitRequests() const { return exitRequests_; }
    // Returns how often processPendingEvents() was called.
    int eventProcessingCount() const { return eventProcessingCount_; }

  private:
    class WindowTimer;
    class Forwarder : public CommandSink {
      public:
        explicit Forwarder(HeadlessCommandWindow& window) : window_(window) {}
        void handleCommand(int id, int value, int type) override {
            window_.issueCommand(id, value, type);
        }

      private:
        HeadlessCommandWindow& window_;
    };

    void addMenuItems(std::span<const MenuItem> items);
    bool choose(FileSelection& selection, bool save);

    struct Control {
        int id;
        std::string text;
    };

    CommandSink* sink_ = nullptr;
    Forwarder forwarder_{*this};
    std::string title_;
    bool nightPalette_ = false;
    std::map<int, bool> checkMarks_;
    std::set<int> invalidFields_;
    // Replaces the text of every control with that id.
    void storeText(int id, const std::string& text);

    std::vector<Control> controls_;
    std::map<int, int> textWrites_;
    std::map<Pane, bool> paneShown_;
    std::deque<std::function<void()>> pending_;
    std::deque<ScriptedFileChoice> fileChoices_;
    bool overwriteConfirmed_ = true;
    std::vector<std::string> notices_;
    int tableNotices_ = 0;
    std::vector<FileRequest> fileRequests_;
    std::vector<HeadlessTimer*> timers_;
    int exitRequests_ = 0;
    int eventProcessingCount_ = 0;
};

}  // namespace astrivo
