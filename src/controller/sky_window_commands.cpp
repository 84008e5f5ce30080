/*
 * Carries out the window's commands. handleCommand takes the canvas, timer, settings, print,
 * export and exit ids itself, and hands every other id to the per-menu handlers in turn; the first
 * handler that claims an id ends the chain. The handlers change the sky state and keep the menu's
 * check marks in step with it. Most end with autoReplot, which redraws unless slow plots make it
 * wait for Plot. The toggle helpers differ in how they treat values a settings file may have set.
 */
#include <cstdio>

#include "controller/help_texts.h"
#include "controller/sky_window.h"
#include "controller/time_control.h"
#include "core/command_ids.h"
#include "pointer/view_navigation.h"
#include "solar/body_index.h"

namespace astrivo {
namespace {

// The colour scheme each item of the colour menu chooses.
struct SchemeCommand {
    int id;
    ColourScheme scheme;
};
// One table serves both directions: the command of a scheme and the scheme of a command.
constexpr SchemeCommand kSchemeCommands[] = {
    {cmd::ColourNormal, ColourScheme::Normal},
    {cmd::ColourBlackOnWhite, ColourScheme::BlackOnWhite},
    {cmd::ColourWhiteOnBlack, ColourScheme::WhiteOnBlack},
    {cmd::ColourRedOnBlack, ColourScheme::RedOnBlack},
};

// An id not in the table gives Normal.
ColourScheme colourSchemeOf(int id) {
    for (const SchemeCommand& command : kSchemeCommands) {
        if (command.id == id) return command.scheme;
    }
    return ColourScheme::Normal;
}

// A scheme not in the table gives the Normal item.
int schemeCommandOf(ColourScheme scheme) {
    for (const SchemeCommand& command : kSchemeCommands) {
        if (command.scheme == scheme) return command.id;
    }
    return cmd::ColourNormal;
}

// The magnitude limit of a magnitude-limit item: cmd::MagLimit3 + k sets 3 + k.
constexpr int kFirstMagLimit = 3;

// This relies on the item ids being consecutive: cmd::MagLimit3 + 4 gives 3 + 4 = 7.0.
float magLimitOf(int id) {
    return static_cast<float>(kFirstMagLimit + (id - cmd::MagLimit3));
}

}  // namespace

void SkyWindow::handleCommand(int id, int /*value*/, int /*type*/) {
    // The start-up's note goes at the user's first command; a pointer resting
    // on the map and the clock's ticks are none.
    if (id != cmd::CanvasHover && id != cmd::TimeLapseTick) startUpNote_.clear();
    switch (id) {
        case cmd::CanvasAction:
            // While a time lapse runs, a click on the canvas stops it and identifies nothing.
            if (state_.timeLapseRunning == 1) {
                timeLapse_->stop();
            } else {
                handlePointerAction();
            }
            return;
        case cmd::CanvasNavigate:
            handleCanvasNavigation();
            return;
        case cmd::CanvasHover:
            showPointerReadout();
            return;
        case cmd::PlotButton:
            // When a toolbar entry is refused, the previous plot stays as it is.
            if (readToolbar()) replot();
            return;
        case cmd::TimeLapseTick:
            timeLapse_->tick();
            return;
        case cmd::SaveSettings:
            saveSettings();
            return;
        case cmd::OpenSettings:
            // The redraw follows whatever the load did, refused or not.
            loadSettings();
            autoReplot();
            return;
        case cmd::Print:
            printSky();
            return;
        case cmd::ExportImage:
            exportImageFromMenu();
            return;
        case cmd::Exit:
            window_.exitApplication();
            return;
        default:
            break;
    }
    // Each menu's handler claims its own ids. Ids no handler knows (the
    // submenus, or anything else) are left to the window system.
    (void)(handleViewCommand(id) || handleObjectsCommand(id) || handleNavCommand(id) ||
           handleTimeCommand(id) || handleCatalogueCommand(id) || handleOptionsCommand(id) ||
           handleHelpCommand(id));
}

// A flag that settings files may have set to any value: only 0 and 1 flip.
void SkyWindow::strictToggle(int& flag, int id) {
    if (flag == 0) {
        flag = 1;
        window_.setCheckMark(id, true);
    } else if (flag == 1) {
        flag = 0;
        window_.setCheckMark(id, false);
    }
}

void SkyWindow::plainToggle(int& flag, int id) {
    // Here any non-zero value, 2 included, becomes 0, and the mark shows the flag as on only when
    // it is 1.
    flag = flag == 0 ? 1 : 0;
    window_.setCheckMark(id, flag == 1);
}

void SkyWindow::plainToggle(bool& flag, int id) {
    flag = !flag;
    window_.setCheckMark(id, flag);
}

void SkyWindow::checkRadio(int chosen, std::initializer_list<int> group) {
    // The chosen id is marked and every other id of the group is cleared; an id outside the group
    // clears them all.
    for (int id : group) window_.setCheckMark(id, id == chosen);
}

void SkyWindow::chooseColourScheme(ColourScheme scheme) {
    state_.colourScheme = scheme;
    checkRadio(schemeCommandOf(scheme), {cmd::ColourNormal, cmd::ColourBlackOnWhite,
                                         cmd::ColourWhiteOnBlack, cmd::ColourRedOnBlack});
    showSchemeOnWindow();
}

// Shows both panes, the one that stays last, then hides the other, so the
// layout always holds a command pane.
void SkyWindow::showOnlyPane(Pane shown, Pane hidden) {
    // The pane to keep is shown last.
    window_.showPane(hidden, true);
    window_.showPane(shown, true);
    window_.showPane(hidden, false);
}

bool SkyWindow::handleViewCommand(int id) {
    switch (id) {
        case cmd::GeoView:
            state_.viewMode = ViewMode::Geo;
            showOnlyPane(Pane::GeoView, Pane::SkyView);
            window_.setCheckMark(cmd::GeoView, true);
            window_.setCheckMark(cmd::SkyView, false);
            writeToolbar();
            break;
        case cmd::SkyView:
            state_.viewMode = ViewMode::Sky;
            // Entering SkyView always resets the rotation to 0 and turns the RA/Dec grid on, with
            // its mark, whatever they were before.
            state_.rotation = 0.0f;
            state_.showRaDecGrid = 1;
            window_.setCheckMark(cmd::RaDecGrid, true);
            showOnlyPane(Pane::SkyView, Pane::GeoView);
            window_.setCheckMark(cmd::GeoView, false);
            window_.setCheckMark(cmd::SkyView, true);
            writeToolbar();
            break;
        case cmd::RaDecGrid:
            strictToggle(state_.showRaDecGrid, id);
            break;
        case cmd::AltAzGrid:
            strictToggle(state_.showAltAzGrid, id);
            break;
        case cmd::Legend:
            strictToggle(state_.showLegend, id);
            break;
        case cmd::ConLines:
            strictToggle(state_.showConLines, id);
            break;
        case cmd::ConNames:
            strictToggle(state_.showConNames, id);
            break;
        case cmd::StarNames:
            strictToggle(state_.showStarNames, id);
            break;
        case cmd::ShowTarget:
            strictToggle(state_.showTarget, id);
            break;
        case cmd::PlanetLabels:
            plainToggle(state_.showPlanetLabels, id);
            break;
        case cmd::Target5Deg:
        case cmd::Target7Deg:
        case cmd::Target10Deg:
        case cmd::TargetRing:
            // The ring style is stored as -1; the other three items store their size in degrees.
            state_.targetStyle = id == cmd::Target5Deg    ? 5.0f
                                 : id == cmd::Target7Deg  ? 7.0f
                                 : id == cmd::Target10Deg ? 10.0f
                                                          : -1.0f;
            checkRadio(id, {cmd::TargetRing, cmd::Target5Deg, cmd::Target7Deg, cmd::Target10Deg});
            break;
        case cmd::ColourNormal:
        case cmd::ColourBlackOnWhite:
        case cmd::ColourWhiteOnBlack:
        case cmd::ColourRedOnBlack:
            chooseColourScheme(colourSchemeOf(id));
            break;
        case cmd::Ground:
            plainToggle(state_.showGround, id);
            break;
        case cmd::ChartStyleClassic:
        case cmd::ChartStyleModern:
            state_.chartStyle =
                id == cmd::ChartStyleModern ? ChartStyle::Modern : ChartStyle::Classic;
            checkRadio(id, {cmd::ChartStyleClassic, cmd::ChartStyleModern});
            break;
        default:
            // An id this menu does not claim returns before the redraw, so the next handler gets
            // it.
            return false;
    }
    autoReplot();
    return true;
}

bool SkyWindow::handleObjectsCommand(int id) {
    // The range check relies on the eleven ids from MagLimit3 to MagLimit13 being consecutive,
    // giving limits 3 to 13.
    if (id >= cmd::MagLimit3 && id <= cmd::MagLimit13) {
        state_.magLimit = magLimitOf(id);
        // Every item of the range is unmarked first, so exactly one ends marked.
        for (int other = cmd::MagLimit3; other <= cmd::MagLimit13; ++other) {
            window_.setCheckMark(other, false);
        }
        window_.setCheckMark(id, true);
        autoReplot();
        return true;
    }
    switch (id) {
        case cmd::StarDots:
        case cmd::StarTicks:
            state_.starStyle = id == cmd::StarDots ? StarStyle::Dots : StarStyle::Ticks;
            window_.setCheckMark(cmd::StarDots, id == cmd::StarDots);
            window_.setCheckMark(cmd::StarTicks, id == cmd::StarTicks);
            // Choosing dots or ticks also ends automatic star sizes and clears that mark.
            state_.autoStarSize = 0;
            window_.setCheckMark(cmd::StarBlobs, false);
            break;
        case cmd::StarBlobs:
            // Turning blobs on forces the DiscLevel2 style; turning them off leaves the star style
            // as it is. Any non-zero value counts as on.
            if (state_.autoStarSize == 0) {
                state_.autoStarSize = 1;
                window_.setCheckMark(cmd::StarBlobs, true);
                state_.starStyle = StarStyle::DiscLevel2;
                window_.setCheckMark(cmd::StarDots, false);
                window_.setCheckMark(cmd::StarTicks, false);
            } else {
                state_.autoStarSize = 0;
                window_.setCheckMark(cmd::StarBlobs, false);
            }
            break;
        case cmd::Planets:
            strictToggle(state_.showPlanets, id);
            break;
        case cmd::Find:
            // Find returns before the redraw below; the find path does its own plotting.
            findFromDialog();
            return true;
        default:
            return false;
    }
    autoReplot();
    return true;
}

bool SkyWindow::handleNavCommand(int id) {
    static constexpr struct {
        int id;
        int body;
    } kGoto[] = {{cmd::GotoMoon, kMoon},       {cmd::GotoSun, kSun},
                 {cmd::GotoMercury, kMercury}, {cmd::GotoVenus, kVenus},
                 {cmd::GotoMars, kMars},       {cmd::GotoJupiter, kJupiter},
                 {cmd::GotoSaturn, kSaturn},   {cmd::GotoUranus, kUranus},
                 {cmd::GotoNeptune, kNeptune}, {cmd::GotoPluto, kPluto}};
    for (const auto& entry : kGoto) {
        if (entry.id == id) {
            // The body is looked up in the scene of the last plot.
            centreOnBody(state_, scene_, entry.body);
            autoReplot();
            return true;
        }
    }
    switch (id) {
        case cmd::Plot:
            // The menu's Plot draws at once, bypassing the pacing, and does not read the toolbar,
            // unlike the Plot button.
            replot();
            return true;
        case cmd::ZoomIn:
        case cmd::ZoomOut:
        case cmd::Zoom90:
        case cmd::Zoom45:
            // A refused entry still claims the command, but the view angle and the plot stay as
            // they were.
            if (!readToolbar()) return true;
            // From 60 degrees, ZoomIn gives 40 and ZoomOut gives 90, each then bounded by
            // viewAngleWithinLimits.
            state_.viewAngle = viewAngleWithinLimits(id == cmd::ZoomIn    ? state_.viewAngle / 1.5f
                                                     : id == cmd::ZoomOut ? state_.viewAngle * 1.5f
                                                     : id == cmd::Zoom90  ? 90.0f
                                                                          : 45.0f);
            writeToolbar();
            autoReplot();
            return true;
        default:
            return false;
    }
}

bool SkyWindow::handleTimeCommand(int id) {
    static constexpr struct {
        int id;
        double days;
    } kSteps[] = {{cmd::PlusMinute, kStepMinute},
                  {cmd::MinusMinute, -kStepMinute},
                  {cmd::PlusTenMinutes, kStepTenMinutes},
                  {cmd::MinusTenMinutes, -kStepTenMinutes},
                  {cmd::PlusHour, kStepHour},
                  {cmd::MinusHour, -kStepHour},
                  {cmd::PlusDay, kStepDay},
                  {cmd::MinusDay, -kStepDay}};
    for (const auto& step : kSteps) {
        if (step.id == id) {
            // Each step is a signed number of days added to the instant.
            stepTime(state_, novas_, step.days);
            writeToolbar();
            autoReplot();
            return true;
        }
    }
    switch (id) {
        case cmd::Now:
            setTimeNow(state_);
            writeToolbar();
            autoReplot();
            return true;
        case cmd::TimeLapse:
            // Starting, stopping or unlocking redraws nothing here.
            timeLapse_->start();
            return true;
        case cmd::StopTimeLapse:
            timeLapse_->stop();
            return true;
        case cmd::LockMoon:
        case cmd::LockSun:
            // Locking sets both the flag and the body; Unlock clears only the flag, so the body
            // stays named.
            state_.lockOnBody = 1;
            state_.lockedBody = id == cmd::LockMoon ? kMoon : kSun;
            autoReplot();
            return true;
        case cmd::Unlock:
            state_.lockOnBody = 0;
            return true;
        case cmd::SetLocation:
            // The view is redrawn only when the dialog's OK changed the place.
            if (setLocation()) autoReplot();
            return true;
        default:
            return false;
    }
}

bool SkyWindow::setLocation() {
    // The dialog opens on the current place; false means it was not confirmed.
    if (!locationDialog_->edit(state_.latitude, state_.longitude)) return false;
    placeObserver({locationDialog_->latitude(), locationDialog_->longitude()});
    return true;
}

void SkyWindow::placeObserver(const ObserverPlace& place) {
    state_.latitude = place.latitude;
    // A latitude of 90 is stored as 89.99, and -95 as -89.99.
    if (state_.latitude > 89.99f) state_.latitude = 89.99f;
    if (state_.latitude < -89.99f) state_.latitude = -89.99f;
    state_.longitude = place.longitude;
}

// The new stars are drawn at once; the load's result stays in the status
// bar and the info box, in place of the plot's summary.
void SkyWindow::showLoadResult(const char* text) {
    // The redraw comes first, so the load's text overwrites both the plot's summary and any
    // request to press Plot.
    autoReplot();
    infoBox_->setInfoText(text);
    showStatus(text);
}

bool SkyWindow::handleCatalogueCommand(int id) {
    // The 64-byte buffer holds each message; snprintf cuts off anything longer.
    char text[64];
    switch (id) {
        case cmd::ShowRecord:
            // ShowRecord moves from Identification or RawRecord to FormattedRecord, and from
            // FormattedRecord back to Identification. Other modes are left alone, and nothing is
            // replotted.
            if (state_.recordMode == RecordMode::Identification ||
                state_.recordMode == RecordMode::RawRecord) {
                state_.recordMode = RecordMode::FormattedRecord;
                window_.setCheckMark(cmd::ShowRecord, true);
                window_.setCheckMark(cmd::ShowRawRecord, false);
            } else if (state_.recordMode == RecordMode::FormattedRecord) {
                state_.recordMode = RecordMode::Identification;
                window_.setCheckMark(cmd::ShowRecord, false);
                window_.setCheckMark(cmd::ShowRawRecord, false);
            }
            return true;
        case cmd::ShowRawRecord:
            // This is the same cycle for the raw record, with FormattedRecord taking the place of
            // RawRecord.
            if (state_.recordMode == RecordMode::Identification ||
                state_.recordMode == RecordMode::FormattedRecord) {
                state_.recordMode = RecordMode::RawRecord;
                window_.setCheckMark(cmd::ShowRecord, false);
                window_.setCheckMark(cmd::ShowRawRecord, true);
            } else if (state_.recordMode == RecordMode::RawRecord) {
                state_.recordMode = RecordMode::Identification;
                window_.setCheckMark(cmd::ShowRecord, false);
                window_.setCheckMark(cmd::ShowRawRecord, false);
            }
            return true;
        case cmd::PlanetInfo: {
            // With precise positions the map's table may be of another
            // frame than the listing's: the listing gets a table of its own.
            BodyTable precise;
            // Without precise positions the listing recomputes the map's own table, which bodies()
            // then shows.
            BodyTable& listed = state_.precisePositions ? precise : bodies_;
            computeListedBodies(state_, listed);
            window_.tableNotice(listed.planetListing());
            return true;
        }
        case cmd::LoadBrightStar: {
            // Only the Bright Star load also reloads the reference files and reports the
            // constellation lines.
            int stars = flows_->load(Catalogue::BrightStar);
            ReferenceLoadResults references = flows_->loadReferenceFiles();
            std::snprintf(text, sizeof text, "NumStar:%d CLines:%d", stars,
                          references.constellationLines);
            showLoadResult(text);
            return true;
        }
        case cmd::LoadHipparcos:
            std::snprintf(text, sizeof text, "Hip Loaded, NumStar:%d ",
                          flows_->load(Catalogue::Hipparcos));
            showLoadResult(text);
            return true;
        case cmd::LoadTycho:
            std::snprintf(text, sizeof text, "Tyc Loaded, NumStar:%d ",
                          flows_->load(Catalogue::Tycho));
            showLoadResult(text);
            return true;
        case cmd::BuildBrightStar:
            // Building a catalogue neither loads it nor replots.
            flows_->build(Catalogue::BrightStar);
            return true;
        case cmd::BuildHipparcos:
            flows_->build(Catalogue::Hipparcos);
            return true;
        case cmd::BuildTycho:
            flows_->build(Catalogue::Tycho);
            return true;
        default:
            return false;
    }
}

bool SkyWindow::handleOptionsCommand(int id) {
    switch (id) {
        case cmd::ShowInfoBox:
            infoBox_->show();
            return true;
        case cmd::HideStatusBar:
            // The item reads Hide, so its mark is on while the bar is hidden. Values other than 0
            // and 1 leave both the bar and the mark unchanged.
            if (state_.statusBarShown == 0) {
                state_.statusBarShown = 1;
                window_.setCheckMark(id, false);
                window_.showPane(Pane::StatusBar, true);
            } else if (state_.statusBarShown == 1) {
                state_.statusBarShown = 0;
                window_.setCheckMark(id, true);
                window_.showPane(Pane::StatusBar, false);
            }
            return true;
        case cmd::EquinoxOfDate:
        case cmd::EquinoxJ2000:
            // Of date is stored as 0 and J2000 as 1.
            state_.equinoxMode = id == cmd::EquinoxOfDate ? 0 : 1;
            checkRadio(id, {cmd::EquinoxOfDate, cmd::EquinoxJ2000});
            autoReplot();
            return true;
        case cmd::Geocentric:
        case cmd::Topocentric:
            // Geocentric is stored as 0 and topocentric as 1.
            state_.topocentric = id == cmd::Geocentric ? 0 : 1;
            checkRadio(id, {cmd::Geocentric, cmd::Topocentric});
            autoReplot();
            return true;
        case cmd::Extra:
            // The extra-information toggle only changes the flag and its mark; nothing is
            // replotted.
            plainToggle(state_.extraInfo, id);
            return true;
        case cmd::PrecisePositions:
            plainToggle(state_.precisePositions, id);
            autoReplot();
            return true;
        default:
            return false;
    }
}

bool SkyWindow::handleHelpCommand(int id) {
    switch (id) {
        case cmd::GettingStarted:
            // Each help item shows its text as a notice; no state changes.
            window_.notice(gettingStartedText());
            return true;
        case cmd::Catalogs:
            window_.notice(catalogMenuText());
            return true;
        case cmd::About:
            window_.notice(aboutText());
            return true;
        default:
            return false;
    }
}

}  // namespace astrivo
