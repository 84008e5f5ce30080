#pragma once

#include <QLabel>
#include <QMainWindow>
#include <QToolBar>
#include <map>
#include <string>
#include <vector>

#include "platform/command_window.h"
#include "platform/control_records.h"
#include "qt/night_palette.h"

namespace astrivo {

// The main window on Qt Widgets: the menu bar, the SkyView and GeoView
// command panes as tool bars (one shown at a time by the program), a central
// slot for the canvas and a status bar of a message field and a pointer
// readout, built from the layout's tables. Every command goes to the
// registered CommandSink.
class QtCommandWindow : public QMainWindow, public CommandWindow {
  public:
    // Builds the window from the layout (whose tables must outlive it) with
    // `name` as its title and width x height pixels as its normal size.
    QtCommandWindow(const WindowLayout& layout, const std::string& name, int width, int height);
    ~QtCommandWindow() override;

    // Puts the canvas in the central area; the window takes ownership.
    void setCanvasWidget(QWidget* canvas);
    // Delivers a command to the sink, if there is one.
    void deliverCommand(int id, int value, int type);
    // Returns the menu action of a command id, or nullptr.
    QAction* menuAction(int id) const;
    // Returns the tool bar of a command pane (nullptr for the status bar).
    QToolBar* paneToolBar(Pane pane) const;

    // ---- CommandWindow ----
    void setCommandSink(CommandSink* sink) override { sink_ = sink; }
    void setCheckMark(int id, bool on) override;
    void setText(int id, const std::string& text) override;
    std::string readText(int id) const override;
    void setFieldInvalid(int id, bool invalid) override;
    void showPane(Pane pane, bool on) override;
    void setTitle(const std::string& title) override;
    void setNightPalette(bool on) override { palette_.setNight(on); }
    void processPendingEvents() override;
    void notice(const std::string& text) override;
    void tableNotice(const std::string& text) override;
    bool chooseFileToOpen(FileSelection& selection) override;
    bool chooseFileToSave(FileSelection& selection) override;
    std::unique_ptr<Timer> createTimer() override;
    void exitApplication() override;

  protected:
    // Lets the menu accelerators win over an entry's own key bindings
    // (Ctrl+Y, say, which an entry would take as Redo).
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QToolBar* buildPane(const char* objectName, std::span<const CommandObject> controls);
    // The message fields, then the pointer readout at the right end.
    void buildStatusBar(std::span<const StatusItem> fields, std::span<const StatusItem> readout);
    QLabel* statusLabel(const StatusItem& field);

    CommandSink* sink_ = nullptr;
    std::map<int, QAction*> actions_;
    std::vector<QKeyCombination> accelerators_;
    std::multimap<int, QWidget*> controls_;
    QToolBar* skyViewPane_ = nullptr;
    QToolBar* geoViewPane_ = nullptr;
    ApplicationPalette palette_;
};

}  // namespace astrivo
