/*
 * Sets up the sky window and offers the small forwarding helpers the other SkyWindow files call.
 * The constructor routes the window's and canvas's commands to this object, creates a stopped
 * timer, the dialogs and the catalogue flows, and runs one time-lapse tick. It then resets the
 * state and sets the clock to now, loads the Bright Star catalogue and the reference files, and
 * draws the first plot. replot and autoReplot wrap the members in a fresh PlotContext and pass it
 * to the free functions of the same name.
 */
#include "state/sky_window.h"

#include "catalog/data_folders.h"
#include "core/command_ids.h"
#include "state/time_control.h"
#include "ui/toolbar.h"

namespace astrivo {

// surfaces.printer is dereferenced here, so it must not be null.
SkyWindow::SkyWindow(CommandWindow& window, DialogHost& dialogs, const CanvasSurfaces& surfaces,
                     const std::string& name, const std::vector<std::string>& dataFolders)
    : window_(window), canvas_(surfaces.screen, surfaces.buffer, &surfaces.printer->pageSurface()) {
    preferDataFolders(catalog_.files, dataFolders);
    window_.setCommandSink(this);
    canvas_.setCommandSink(this);
    canvas_.setSize(surfaces.width, surfaces.height);
    canvas_.setPrinter(surfaces.printer);

    // These three fields are set before the tick below and are carried over the reset further
    // down, so the lapse stays stopped with a 2000 ms period and a one-day step.
    state_.timeLapseRunning = 0;
    state_.timeLapsePeriodMs = 2000;
    state_.timeLapseStepDays = 1.0;
    // The timer is stopped at once; only startTimeLapse and a tick of a running lapse start it
    // again.
    timer_ = window_.createTimer();
    timer_->stop();

    infoBox_ = std::make_unique<InfoBox>(dialogs, window_, name);
    locationDialog_ = std::make_unique<LocationDialog>(dialogs, name);
    timeLapseDialog_ = std::make_unique<TimeLapseDialog>(dialogs, name);
    progressDialog_ = std::make_unique<ProgressDialog>(dialogs, window_, name);
    // flows_ keeps references to the catalogue, the window and the progress dialog, so
    // progressDialog_ must be made first.
    flows_ = std::make_unique<CatalogFlows>(catalog_, window_, *progressDialog_);

    // Sent through handleCommand as a program command while timeLapseRunning is 0.
    handleCommand(cmd::TimeLapseTick, 0, ProgramCommand);
    window_.showPane(Pane::SkyView, false);
    window_.showPane(Pane::GeoView, true);

    // Every field but the time lapse's back to its default, then the clock.
    SkyState defaults;
    defaults.timeLapseRunning = state_.timeLapseRunning;
    defaults.timeLapsePeriodMs = state_.timeLapsePeriodMs;
    defaults.timeLapseStepDays = state_.timeLapseStepDays;
    state_ = defaults;
    setTimeNow(state_);
    writeToolbar();

    // The catalogue and the reference files are loaded before the screen is cleared and first
    // plotted.
    flows_->load(Catalogue::BrightStar);
    flows_->loadReferenceFiles();

    canvas_.selectSurface(SkyCanvas::kScreenSurface);
    canvas_.clearCanvas();
    autoReplot();
}

// The window's sink is cleared and the timer stopped, so neither sends commands to this object
// once it is gone.
SkyWindow::~SkyWindow() {
    window_.setCommandSink(nullptr);
    timer_->stop();
}

// Built afresh on every call from the current members and this window.
PlotContext SkyWindow::plotContext() {
    return {state_, catalog_, plotted_, engine_, canvas_, *this};
}

void SkyWindow::replot() {
    PlotContext context = plotContext();
    astrivo::replot(context);
}

void SkyWindow::autoReplot() {
    PlotContext context = plotContext();
    astrivo::autoReplot(context);
}

void SkyWindow::writeToolbar() {
    astrivo::writeToolbar(state_, engine_, window_);
}

void SkyWindow::readToolbar() {
    astrivo::readToolbar(state_, window_);
}

void SkyWindow::showStatus(std::string_view text) {
    window_.setText(cmd::StatusField, std::string(text));
}

void SkyWindow::setInfoText(std::string_view text) {
    infoBox_->setInfoText(text);
}

void SkyWindow::processPendingEvents() {
    window_.processPendingEvents();
}

}  // namespace astrivo
