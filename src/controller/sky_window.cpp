/*
 * Builds the sky window in a fixed start-up order and carries out its plotting. The constructor
 * first wires the command sinks and makes the dialogs. It then resets the sky state, keeping only
 * the time-lapse fields, and loads the Bright Star catalogue and the reference files. It ends with
 * the first plot unless that plot is skipped. plot rebuilds the scene from the state, the stars
 * and the body table, plots it (timed by the pacing only on the screen), and puts the result into
 * the status bar and the info box. The PlotHost reports go to the same two places.
 */
#include "controller/sky_window.h"

#include <utility>

#include "catalog/data_folders.h"
#include "controller/time_control.h"
#include "core/command_ids.h"
#include "ui/menu_bar_table.h"
#include "ui/toolbar.h"
#include "ui/working_folder_note.h"

namespace astrivo {

SkyWindow::SkyWindow(CommandWindow& window, DialogHost& dialogs, const CanvasSurfaces& surfaces,
                     const std::string& name, const std::vector<std::string>& dataFolders,
                     const DisplayPreferences& preferences, StartUpPlot startUpPlot,
                     PlotClock clock)
    : window_(window),
      canvas_(surfaces.screen, surfaces.buffer, &surfaces.printer->pageSurface()),
      printer_(*surfaces.printer),
      images_(surfaces.images),
      pacing_(std::move(clock)) {
    // The file names are settled before any load below reads them; the names returned here feed
    // the start-up note once the loads are done.
    const std::vector<FileName> replaced = preferDataFolders(catalog_.files, dataFolders);
    window_.setCommandSink(this);
    pointer_.setCommandSink(this);
    canvas_.setSize(surfaces.width, surfaces.height);

    // Each dialog is made after the command sinks are set, so a dialog's callbacks can already
    // reach this window.
    infoBox_ = std::make_unique<InfoBox>(dialogs, window_, name);
    // The dialogs a menu item opens are titled after it.
    locationDialog_ =
        std::make_unique<LocationDialog>(dialogs, menuItemTitle(cmd::SetLocation),
                                         [this](std::string_view form) { showStatus(form); });
    timeLapse_ = std::make_unique<TimeLapse>(
        state_, novas_, window_, dialogs, menuItemTitle(cmd::TimeLapse),
        TimeLapse::Redraw{[this] { writeToolbar(); }, [this] { replot(); }});
    progressDialog_ = std::make_unique<ProgressDialog>(dialogs, window_, name);
    // The progress dialog must exist before this line, since the flows keep a reference to it.
    flows_ = std::make_unique<CatalogFlows>(catalog_, window_, *progressDialog_);
    findDialog_ = std::make_unique<FindDialog>(dialogs, findIndex_);
    imageSizeDialog_ = std::make_unique<ImageSizeDialog>(dialogs, menuItemTitle(cmd::ExportImage));

    // One tick runs through the command path before the state is reset; as a TimeLapseTick it does
    // not count as a user command, and the reset below keeps the time-lapse fields it leaves.
    handleCommand(cmd::TimeLapseTick, 0, ProgramCommand);
    // The window starts with the GeoView command pane and the SkyView pane hidden.
    window_.showPane(Pane::SkyView, false);
    window_.showPane(Pane::GeoView, true);

    // Every field but the time lapse's back to its default, then the clock.
    SkyState defaults;
    defaults.timeLapseRunning = state_.timeLapseRunning;
    defaults.timeLapsePeriodMs = state_.timeLapsePeriodMs;
    defaults.timeLapseStepDays = state_.timeLapseStepDays;
    // This assignment overwrites everything else, so the preferences and the clock must come after
    // it, not before.
    state_ = defaults;
    applyDisplayPreferences(preferences);
    // The clock goes in last, then the toolbar shows the whole state.
    setTimeNow(state_);
    writeToolbar();

    flows_->load(Catalogue::BrightStar);
    flows_->loadReferenceFiles();
    startUpNote_ = workingFolderNote(replaced, catalog_.files);

    // The screen surface is cleared even when the start-up plot is skipped, so the pane never
    // shows stale pixels.
    canvas_.selectSurface(SkyCanvas::Surface::Screen);
    canvas_.clearCanvas();
    if (startUpPlot == StartUpPlot::Draw) autoReplot();
}

SkyWindow::~SkyWindow() {
    // Only the window's sink is detached; the pointer tracker is a member and goes down with this
    // object.
    window_.setCommandSink(nullptr);
}

void SkyWindow::applyDisplayPreferences(const DisplayPreferences& preferences) {
    applyPreferences(preferences, state_);
    // Any chart style but Modern marks the Classic item.
    checkRadio(
        state_.chartStyle == ChartStyle::Modern ? cmd::ChartStyleModern : cmd::ChartStyleClassic,
        {cmd::ChartStyleClassic, cmd::ChartStyleModern});
    window_.setCheckMark(cmd::Ground, state_.showGround);
    window_.setCheckMark(cmd::PrecisePositions, state_.precisePositions);
}

void SkyWindow::showSchemeOnWindow() {
    window_.setNightPalette(state_.colourScheme == ColourScheme::RedOnBlack);
}

void SkyWindow::plot(PlotTarget target) {
    // The scene is rebuilt on every plot, so identifying objects and centring on a body use the
    // positions of the latest plot.
    scene_ = prepareView(state_, catalog_.stars, bodies_);
    writeToolbar();
    const PlotContext context{state_, catalog_, scene_, canvas_, stars_, *this};
    if (target == PlotTarget::Screen) {
        // Only screen plots are timed, so printing or exporting never changes whether autoReplot
        // waits for Plot.
        pacing_.timeScreenPlot([&] { lastPlot_ = plotSky(context, target); });
    } else {
        lastPlot_ = plotSky(context, target);
    }
    // The start-up note rides after the plot's status, three spaces apart, until the first user
    // command clears it.
    showStatus(startUpNote_.empty() ? lastPlot_.statusText
                                    : lastPlot_.statusText + "   " + startUpNote_);
    infoBox_->setInfoText(lastPlot_.infoText);
    // The sky under a pointer resting on the map changed with the plot.
    if (target == PlotTarget::Screen && pointer_.hover().over) showPointerReadout();
}

void SkyWindow::replot() {
    plot(PlotTarget::Screen);
}

void SkyWindow::autoReplot() {
    // When the last screen plot was slow, the state keeps its change and only the status bar asks
    // for Plot; nothing is drawn.
    if (pacing_.waitsForPlot()) {
        showStatus(kPressPlotText);
        return;
    }
    replot();
}

void SkyWindow::writeToolbar() {
    astrivo::writeToolbar(state_, window_);
}

bool SkyWindow::readToolbar() {
    const ToolbarReading reading = astrivo::readToolbar(state_, window_);
    // A refused entry leaves the state untouched and the refusal text in the status bar.
    if (!reading.refusal.empty()) {
        showStatus(reading.refusal);
        return false;
    }
    if (reading.julianDate) {
        // A typed Julian date sets the instant; the time and date follow it.
        state_.julianDate = *reading.julianDate;
        // A step of zero days keeps the typed instant and only works out the time and date from
        // it.
        stepTime(state_, novas_, 0.0);
    }
    return true;
}

void SkyWindow::showStatus(std::string_view text) {
    window_.setText(cmd::StatusField, std::string(text));
}

// The plot pipeline's stage reports go to the status bar alone, while star progress also fills the
// info box.
void SkyWindow::reportStage(std::string_view text) {
    showStatus(text);
}

void SkyWindow::reportStarProgress(std::string_view text) {
    infoBox_->setInfoText(text);
    showStatus(text);
}

void SkyWindow::processPendingEvents() {
    window_.processPendingEvents();
}

}  // namespace astrivo
