/*
 * Drives a started WindowRig through its menu commands, toolbar entries, dialogs and pointer
 * wheel, and checks the sky state, the check marks, the status text and the number of screen plots
 * each step leaves behind. Every test calls rig.start and then plots at a fixed instant before
 * issuing commands, so each command acts on a known, already plotted state. The CommandTable suite
 * reads one CommandRow per command and compares every field named in SKY_STATE_FIELDS against a
 * copy of the state changed by hand. The other tests cover the edge cases of single commands:
 * refused typing, slow plots, strict toggles, location clamping, going to and locking on bodies,
 * palettes, printing, precise positions and the help texts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"
#include "sky_fixtures.h"
#include "solar/body_index.h"
#include "ui/location_dialog.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::plotAt;
using testing::WindowRig;

// Every field of the sky state, for whole-state comparisons.
#define SKY_STATE_FIELDS(X)                                                                       \
    X(zenith.ra)                                                                                  \
    X(zenith.dec)                                                                                 \
    X(centreRaHours)                                                                              \
    X(centreRaMinutes)                                                                            \
    X(centreDec)                                                                                  \
    X(rotation) X(viewAngle) X(magLimit) X(day) X(month) X(year) X(hour) X(centreAlt) X(centreAz) \
        X(julianDate) X(minute) X(latitude) X(longitude) X(showConLines) X(showRaDecGrid)         \
            X(showAltAzGrid) X(reservedFlag) X(showLegend) X(viewMode) X(showTarget)              \
                X(showConNames) X(showStarNames) X(recordMode) X(starStyle) X(autoStarSize)       \
                    X(targetStyle) X(showPlanets) X(showPlanetLabels) X(equinoxMode)              \
                        X(colourScheme) X(topocentric) X(lockOnBody) X(lockedBody)                \
                            X(timeLapseRunning) X(timeLapsePeriodMs) X(timeLapseStepDays)         \
                                X(extraInfo) X(statusBarShown)

// Expands SKY_STATE_FIELDS with EXPECT_FIELD, so each listed field gets its own EXPECT_EQ. Only
// the fields in the list are compared, so a field added to SkyState is checked here only once it
// is added to SKY_STATE_FIELDS.
void expectSameState(const SkyState& actual, const SkyState& expected) {
// #field turns the member expression into a string, so a failure is labelled with text such as
// "zenith.ra" instead of only two values.
#define EXPECT_FIELD(field) EXPECT_EQ(actual.field, expected.field) << #field;
    SKY_STATE_FIELDS(EXPECT_FIELD)
#undef EXPECT_FIELD
}

// Builds the cleared list for a magnitude-limit row: every id from MagLimit3 through MagLimit13
// except the chosen one, so choosing a limit must clear the marks of all the others. If chosen
// lies outside that range, every id in the range is returned.
std::vector<int> magLimitsBut(int chosen) {
    std::vector<int> others;
    // Walks the limit commands as a contiguous run of ids, both ends included.
    for (int id = cmd::MagLimit3; id <= cmd::MagLimit13; ++id) {
        if (id != chosen) others.push_back(id);
    }
    return others;
}

// One menu command: the state it starts from (changes to the start-up state
// plotted at a fixed instant), the change it makes, the check marks it sets
// and clears, and whether it plots.
struct CommandRow {
    // Passed through the naming lambda of INSTANTIATE_TEST_SUITE_P, so it must be unique among the
    // rows and usable as a gtest name, with letters and digits only.
    const char* name;
    int id;
    // Applied to the live state after the start-up plot, so the command sees this as its starting
    // value; noChange means the plotted start-up state itself.
    void (*arrange)(SkyState&);
    // Applied only to the copy that becomes the expected state; noChange here means the command
    // must leave every compared field exactly as it was.
    void (*change)(SkyState&);
    // Ids that must show a check mark once the command has run; cleared below lists ids that must
    // not, and ids in neither list are not looked at.
    std::vector<int> checked;
    std::vector<int> cleared;
    // True when the command must add exactly one screen plot, false when it must add none.
    bool plots;
};

// Serves both as an arrange step (start from the start-up state) and as a change step (expect no
// compared field to move).
void noChange(SkyState&) {}

// Parameterised over kCommandRows, one test instance per row.
class CommandTable : public ::testing::TestWithParam<CommandRow> {};

// Order matters: arrange the live state, copy it, apply change to the copy, count the plots, then
// issue the command and compare state, marks and plot count.
TEST_P(CommandTable, ChangesItsFieldsAndCheckMarksAndPlotsAsItsRowSays) {
    const CommandRow& row = GetParam();
    WindowRig rig;
    rig.start();
    // A fixed instant gives every row the same zenith, time and centre, so the whole-state
    // comparison does not hinge on when the test runs.
    plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    row.arrange(rig.sky->state());
    // Copied after arrange, so the expected state already holds the row's starting values and
    // change only needs to state the difference.
    SkyState expected = rig.sky->state();
    row.change(expected);
    // Taken before the command, so the check below counts only the plot the command itself
    // triggers.
    const int plots = rig.screenPlots();

    rig.window.issueCommand(row.id);

    // The whole-state comparison also catches a command touching a field its row never mentions.
    expectSameState(rig.sky->state(), expected);
    for (int id : row.checked) EXPECT_TRUE(rig.window.isChecked(id)) << "item " << id;
    for (int id : row.cleared) EXPECT_FALSE(rig.window.isChecked(id)) << "item " << id;
    // Exactly one extra plot when the row says it plots, none otherwise; two plots from one
    // command would fail here too.
    EXPECT_EQ(rig.screenPlots(), plots + (row.plots ? 1 : 0));
}

// clang-format off
const CommandRow kCommandRows[] = {
    // View
    {"GeoView", cmd::GeoView, [](SkyState& s) { s.viewMode = ViewMode::Sky; },
     [](SkyState& s) { s.viewMode = ViewMode::Geo; }, {cmd::GeoView}, {cmd::SkyView}, true},
    {"SkyView", cmd::SkyView, noChange,
     [](SkyState& s) { s.viewMode = ViewMode::Sky; s.rotation = 0.0f; s.showRaDecGrid = 1; },
     {cmd::SkyView, cmd::RaDecGrid}, {cmd::GeoView}, true},
    {"RaDecGridOn", cmd::RaDecGrid, noChange, [](SkyState& s) { s.showRaDecGrid = 1; },
     {cmd::RaDecGrid}, {}, true},
    {"AltAzGridOff", cmd::AltAzGrid, noChange, [](SkyState& s) { s.showAltAzGrid = 0; },
     {}, {cmd::AltAzGrid}, true},
    {"LegendOn", cmd::Legend, noChange, [](SkyState& s) { s.showLegend = 1; },
     {cmd::Legend}, {}, true},
    {"ConLinesOff", cmd::ConLines, noChange, [](SkyState& s) { s.showConLines = 0; },
     {}, {cmd::ConLines}, true},
    {"ConNamesOn", cmd::ConNames, noChange, [](SkyState& s) { s.showConNames = 1; },
     {cmd::ConNames}, {}, true},
    {"StarNamesOn", cmd::StarNames, noChange, [](SkyState& s) { s.showStarNames = 1; },
     {cmd::StarNames}, {}, true},
    {"PlanetLabelsOff", cmd::PlanetLabels, noChange,
     [](SkyState& s) { s.showPlanetLabels = 0; }, {}, {cmd::PlanetLabels}, true},
    {"PlanetLabelsFromZero", cmd::PlanetLabels, [](SkyState& s) { s.showPlanetLabels = 0; },
     [](SkyState& s) { s.showPlanetLabels = 1; }, {cmd::PlanetLabels}, {}, true},
    {"PlanetLabelsPlainToggleTurnsTwoOff", cmd::PlanetLabels,
     [](SkyState& s) { s.showPlanetLabels = 2; }, [](SkyState& s) { s.showPlanetLabels = 0; },
     {}, {cmd::PlanetLabels}, true},
    {"ShowTargetOn", cmd::ShowTarget, noChange, [](SkyState& s) { s.showTarget = 1; },
     {cmd::ShowTarget}, {}, true},
    {"Target5Deg", cmd::Target5Deg, noChange, [](SkyState& s) { s.targetStyle = 5.0f; },
     {cmd::Target5Deg}, {cmd::TargetRing, cmd::Target7Deg, cmd::Target10Deg}, true},
    {"Target7Deg", cmd::Target7Deg, noChange, [](SkyState& s) { s.targetStyle = 7.0f; },
     {cmd::Target7Deg}, {cmd::TargetRing, cmd::Target5Deg, cmd::Target10Deg}, true},
    {"Target10DegAgain", cmd::Target10Deg, noChange, noChange,
     {cmd::Target10Deg}, {cmd::TargetRing, cmd::Target5Deg, cmd::Target7Deg}, true},
    {"TargetRing", cmd::TargetRing, noChange, [](SkyState& s) { s.targetStyle = -1.0f; },
     {cmd::TargetRing}, {cmd::Target5Deg, cmd::Target7Deg, cmd::Target10Deg}, true},
    {"ColourNormal", cmd::ColourNormal, [](SkyState& s) { s.colourScheme = ColourScheme::RedOnBlack; },
     [](SkyState& s) { s.colourScheme = ColourScheme::Normal; }, {cmd::ColourNormal},
     {cmd::ColourBlackOnWhite, cmd::ColourWhiteOnBlack, cmd::ColourRedOnBlack}, true},
    {"ColourBlackOnWhite", cmd::ColourBlackOnWhite, noChange,
     [](SkyState& s) { s.colourScheme = ColourScheme::BlackOnWhite; }, {cmd::ColourBlackOnWhite},
     {cmd::ColourNormal, cmd::ColourWhiteOnBlack, cmd::ColourRedOnBlack}, true},
    {"ColourWhiteOnBlack", cmd::ColourWhiteOnBlack, noChange,
     [](SkyState& s) { s.colourScheme = ColourScheme::WhiteOnBlack; }, {cmd::ColourWhiteOnBlack},
     {cmd::ColourNormal, cmd::ColourBlackOnWhite, cmd::ColourRedOnBlack}, true},
    {"ColourRedOnBlack", cmd::ColourRedOnBlack, noChange,
     [](SkyState& s) { s.colourScheme = ColourScheme::RedOnBlack; }, {cmd::ColourRedOnBlack},
     {cmd::ColourNormal, cmd::ColourBlackOnWhite, cmd::ColourWhiteOnBlack}, true},
    // Objects
    {"Dots", cmd::StarDots, noChange,
     [](SkyState& s) { s.starStyle = StarStyle::Dots; s.autoStarSize = 0; },
     {cmd::StarDots}, {cmd::StarTicks, cmd::StarBlobs}, true},
    {"Ticks", cmd::StarTicks, noChange,
     [](SkyState& s) { s.starStyle = StarStyle::Ticks; s.autoStarSize = 0; },
     {cmd::StarTicks}, {cmd::StarDots, cmd::StarBlobs}, true},
    {"BlobsWhileCheckedKeepsTheDiscLevel", cmd::StarBlobs,
     [](SkyState& s) { s.starStyle = StarStyle::DiscLevel4; }, [](SkyState& s) { s.autoStarSize = 0; },
     {}, {cmd::StarBlobs}, true},
    {"BlobsFromTicks", cmd::StarBlobs,
     [](SkyState& s) { s.autoStarSize = 0; s.starStyle = StarStyle::Ticks; },
     [](SkyState& s) { s.autoStarSize = 1; s.starStyle = StarStyle::DiscLevel2; },
     {cmd::StarBlobs}, {cmd::StarDots, cmd::StarTicks}, true},
    {"Mag3", cmd::MagLimit3, noChange, [](SkyState& s) { s.magLimit = 3.0f; },
     {cmd::MagLimit3}, magLimitsBut(cmd::MagLimit3), true},
    {"Mag9", 161, noChange, [](SkyState& s) { s.magLimit = 9.0f; },
     {161}, magLimitsBut(161), true},
    {"Mag13", cmd::MagLimit13, noChange, [](SkyState& s) { s.magLimit = 13.0f; },
     {cmd::MagLimit13}, magLimitsBut(cmd::MagLimit13), true},
    {"GroundOff", cmd::Ground, noChange, [](SkyState& s) { s.showGround = false; },
     {}, {cmd::Ground}, true},
    {"GroundOn", cmd::Ground, [](SkyState& s) { s.showGround = false; },
     [](SkyState& s) { s.showGround = true; }, {cmd::Ground}, {}, true},
    {"PlanetsOff", cmd::Planets, noChange, [](SkyState& s) { s.showPlanets = 0; },
     {}, {cmd::Planets}, true},
    // Nav
    {"Plot", cmd::Plot, noChange, noChange, {}, {}, true},
    {"ZoomIn", cmd::ZoomIn, noChange, [](SkyState& s) { s.viewAngle = 60.0f; }, {}, {}, true},
    {"ZoomOut", cmd::ZoomOut, noChange, [](SkyState& s) { s.viewAngle = 135.0f; }, {}, {}, true},
    {"Zoom90", cmd::Zoom90, [](SkyState& s) { s.viewAngle = 30.0f; },
     [](SkyState& s) { s.viewAngle = 90.0f; }, {}, {}, true},
    {"Zoom45", cmd::Zoom45, noChange, [](SkyState& s) { s.viewAngle = 45.0f; }, {}, {}, true},
    // Time (the steps, "&Now" and the time lapse have tests of their own)
    {"TimeLapseCancelled", cmd::TimeLapse, noChange, noChange, {}, {}, false},
    {"StopTimeLapse", cmd::StopTimeLapse, [](SkyState& s) { s.timeLapseRunning = 1; },
     [](SkyState& s) { s.timeLapseRunning = 0; }, {}, {}, false},
    {"Unlock", cmd::Unlock, [](SkyState& s) { s.lockOnBody = 1; },
     [](SkyState& s) { s.lockOnBody = 0; }, {}, {}, false},
    // Loc
    {"SetLocationCancelled", cmd::SetLocation, noChange, noChange, {}, {}, false},
    // Cat
    {"ShowRecordFromZero", cmd::ShowRecord, noChange, [](SkyState& s) { s.recordMode = RecordMode::FormattedRecord; },
     {cmd::ShowRecord}, {cmd::ShowRawRecord}, false},
    {"ShowRecordFromRaw", cmd::ShowRecord, [](SkyState& s) { s.recordMode = RecordMode::RawRecord; },
     [](SkyState& s) { s.recordMode = RecordMode::FormattedRecord; }, {cmd::ShowRecord}, {cmd::ShowRawRecord}, false},
    {"ShowRecordAgainReturnsToZero", cmd::ShowRecord, [](SkyState& s) { s.recordMode = RecordMode::FormattedRecord; },
     [](SkyState& s) { s.recordMode = RecordMode::Identification; }, {}, {cmd::ShowRecord, cmd::ShowRawRecord}, false},
    {"ShowRecordLeavesThree", cmd::ShowRecord, [](SkyState& s) { s.recordMode = static_cast<RecordMode>(3); },
     noChange, {}, {}, false},
    {"ShowRawRecordFromZero", cmd::ShowRawRecord, noChange,
     [](SkyState& s) { s.recordMode = RecordMode::RawRecord; }, {cmd::ShowRawRecord}, {cmd::ShowRecord}, false},
    {"ShowRawRecordFromRecord", cmd::ShowRawRecord, [](SkyState& s) { s.recordMode = RecordMode::FormattedRecord; },
     [](SkyState& s) { s.recordMode = RecordMode::RawRecord; }, {cmd::ShowRawRecord}, {cmd::ShowRecord}, false},
    {"ShowRawRecordAgainReturnsToZero", cmd::ShowRawRecord,
     [](SkyState& s) { s.recordMode = RecordMode::RawRecord; }, [](SkyState& s) { s.recordMode = RecordMode::Identification; },
     {}, {cmd::ShowRecord, cmd::ShowRawRecord}, false},
    {"PlanetInfo", cmd::PlanetInfo, noChange, noChange, {}, {}, false},
    // Options
    {"ShowInfoBox", cmd::ShowInfoBox, noChange, noChange, {}, {}, false},
    {"HideStatusBar", cmd::HideStatusBar, noChange, [](SkyState& s) { s.statusBarShown = 0; },
     {cmd::HideStatusBar}, {}, false},
    {"ShowStatusBarAgain", cmd::HideStatusBar, [](SkyState& s) { s.statusBarShown = 0; },
     [](SkyState& s) { s.statusBarShown = 1; }, {}, {cmd::HideStatusBar}, false},
    {"HideStatusBarLeavesTwo", cmd::HideStatusBar, [](SkyState& s) { s.statusBarShown = 2; },
     noChange, {}, {}, false},
    {"EquinoxOfDate", cmd::EquinoxOfDate, noChange, [](SkyState& s) { s.equinoxMode = 0; },
     {cmd::EquinoxOfDate}, {cmd::EquinoxJ2000}, true},
    {"EquinoxJ2000", cmd::EquinoxJ2000, [](SkyState& s) { s.equinoxMode = 0; },
     [](SkyState& s) { s.equinoxMode = 1; }, {cmd::EquinoxJ2000}, {cmd::EquinoxOfDate}, true},
    {"Geocentric", cmd::Geocentric, noChange, [](SkyState& s) { s.topocentric = 0; },
     {cmd::Geocentric}, {cmd::Topocentric}, true},
    {"TopocentricAgain", cmd::Topocentric, noChange, noChange,
     {cmd::Topocentric}, {cmd::Geocentric}, true},
    {"ExtraOn", cmd::Extra, noChange, [](SkyState& s) { s.extraInfo = 1; },
     {cmd::Extra}, {}, false},
    {"ExtraPlainToggleTurnsTwoOff", cmd::Extra, [](SkyState& s) { s.extraInfo = 2; },
     [](SkyState& s) { s.extraInfo = 0; }, {}, {cmd::Extra}, false},
    {"ChartStyleModern", cmd::ChartStyleModern, noChange,
     [](SkyState& s) { s.chartStyle = ChartStyle::Modern; },
     {cmd::ChartStyleModern}, {cmd::ChartStyleClassic}, true},
    {"ChartStyleClassic", cmd::ChartStyleClassic, [](SkyState& s) { s.chartStyle = ChartStyle::Modern; },
     [](SkyState& s) { s.chartStyle = ChartStyle::Classic; },
     {cmd::ChartStyleClassic}, {cmd::ChartStyleModern}, true},
    // Help
    {"GettingStarted", cmd::GettingStarted, noChange, noChange, {}, {}, false},
    {"Catalogs", cmd::Catalogs, noChange, noChange, {}, {}, false},
    {"About", cmd::About, noChange, noChange, {}, {}, false},
    // Submenus and unknown ids reach the window system, not the sky
    {"GotoSubmenu", cmd::GotoMenu, noChange, noChange, {}, {}, false},
    {"UnknownId", 4242, noChange, noChange, {}, {}, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Menu, CommandTable, ::testing::ValuesIn(kCommandRows),
                         [](const ::testing::TestParamInfo<CommandRow>& info) {
                             // The row's name becomes the suffix of the test name, e.g.
                             // Menu/CommandTable.ChangesItsFields...PlotsAsItsRowSays/ZoomIn.
                             return std::string(info.param.name);
                         });

// ---- The edge cases of the view commands ----

class CommandTest : public ::testing::Test {
  protected:
    // Each CommandTest starts from a plotted state at a fixed instant; later expectations such as
    // ZoomIn giving 60 rely on the view angle this leaves.
    void SetUp() override {
        rig.start();
        plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    }
    // A live reference, so reads after a command see what the command wrote.
    SkyState& state() { return rig.sky->state(); }

    WindowRig rig;
};

// SkyView resets the rotation to zero and turns the RA/Dec grid on even when SkyView is already
// the current view.
TEST_F(CommandTest, SkyViewResetsRotationAndGridEvenWhenAlreadyInSkyView) {
    rig.window.issueCommand(cmd::SkyView);
    EXPECT_TRUE(rig.window.isPaneShown(Pane::SkyView));
    EXPECT_FALSE(rig.window.isPaneShown(Pane::GeoView));
    // The rotation is taken from the toolbar entry only when the Plot button is pressed; the
    // ASSERT stops the test if that set-up failed.
    rig.window.type(cmd::RotationEntry, "30");
    rig.window.issueCommand(cmd::PlotButton);
    ASSERT_EQ(state().rotation, 30.0f);
    // In SkyView the grid starts on, so this toggle turns it off, giving the second SkyView
    // something to restore.
    rig.window.issueCommand(cmd::RaDecGrid);
    ASSERT_EQ(state().showRaDecGrid, 0);

    rig.window.issueCommand(cmd::SkyView);
    EXPECT_EQ(state().rotation, 0.0f);
    EXPECT_EQ(state().showRaDecGrid, 1);
    EXPECT_TRUE(rig.window.isChecked(cmd::RaDecGrid));
    // The entry is rewritten from the state in a right-aligned field four characters wide.
    EXPECT_EQ(rig.window.readText(cmd::RotationEntry), "   0");
}

// Switching to SkyView keeps the centre the last GeoView plot computed, compared exactly, and
// GeoView swaps the shown panes back.
TEST_F(CommandTest, SkyViewKeepsTheCentreOfTheLastGeoViewPlot) {
    const float ra = state().centreRaDegrees(), dec = state().centreDec;
    rig.window.issueCommand(cmd::SkyView);
    EXPECT_EQ(state().centreRaDegrees(), ra);
    EXPECT_EQ(state().centreDec, dec);
    rig.window.issueCommand(cmd::GeoView);
    EXPECT_TRUE(rig.window.isPaneShown(Pane::GeoView));
    EXPECT_FALSE(rig.window.isPaneShown(Pane::SkyView));
}

// The expected angles fit a factor of two thirds inward and three halves outward: 90 gives 60, 60
// gives 40, and 90 gives 135.
TEST_F(CommandTest, ZoomInFrom90Gives60Then40AndZoomOutGives135) {
    rig.window.issueCommand(cmd::ZoomIn);
    EXPECT_FLOAT_EQ(state().viewAngle, 60.0f);
    rig.window.issueCommand(cmd::ZoomIn);
    EXPECT_FLOAT_EQ(state().viewAngle, 40.0f);
    // Zoom90 puts the angle back at 90 first, so ZoomOut is measured from a known start.
    rig.window.issueCommand(cmd::Zoom90);
    rig.window.issueCommand(cmd::ZoomOut);
    EXPECT_FLOAT_EQ(state().viewAngle, 135.0f);
}

// A zoom command reads the typed altitude and azimuth before it zooms.
TEST_F(CommandTest, ZoomTakesWhatIsTypedInTheToolbarFirst) {
    rig.window.type(cmd::AltitudeEntry, "30");
    rig.window.type(cmd::AzimuthEntry, "0");
    rig.window.issueCommand(cmd::Zoom45);
    EXPECT_EQ(state().centreAlt, 30.0);
    // A typed azimuth of 0 is stored as 0.01, and compared exactly as a double.
    EXPECT_EQ(state().centreAz, 0.01);
    // The altitude entry is rewritten with two decimals in a field six characters wide.
    EXPECT_EQ(rig.window.readText(cmd::AltitudeEntry), " 30.00");
}

// The Plot button in GeoView takes the typed time and date and plots once.
TEST_F(CommandTest, PlotButtonInGeoViewTakesTheTimeAndDateTyped) {
    rig.window.type(cmd::GmtEntry, "12:30");
    rig.window.type(cmd::DateEntry, "12/31/1999");
    // The minute is set to 17 by hand, so the check of 30 below proves the minute comes from the
    // typed time and not from the old state.
    state().minute = 17.0;
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::PlotButton);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_EQ(state().hour, 12.0);
    EXPECT_EQ(state().minute, 30.0);
    EXPECT_EQ(state().month, 12);
    EXPECT_EQ(state().day, 31);
    EXPECT_EQ(state().year, 1999);
    // The typed time is shown again in the same hh:mm form.
    EXPECT_EQ(rig.window.readText(cmd::GmtEntry), "12:30");
}

// A typed entry that is no valid value: named in the status bar with its
// form, marked, kept for correction, and nothing plotted or changed.
struct RefusedTyping {
    // Becomes the gtest instance name, so it must be unique and usable as a name.
    const char* name;
    int command;  // what the user does after typing
    // The toolbar field the refused text is typed into; the correction step below chooses its
    // valid text by this id.
    int entry;
    const char* text;
    // The exact status-bar text expected, naming the field and the form and range it accepts.
    const char* status;
};

// Same start-up plot as CommandTest, kept separate so it can be parameterised.
class RefusedEntry : public ::testing::TestWithParam<RefusedTyping> {
  protected:
    void SetUp() override {
        rig.start();
        plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    }
    WindowRig rig;
};

// A refused entry must leave the plot count, date, year and view angle untouched and keep the text
// marked for correction; retyped correctly, one plot must follow and the mark must go.
TEST_P(RefusedEntry, IsNamedMarkedAndKeptAndNothingIsPlotted) {
    const RefusedTyping& c = GetParam();
    // Read before any typing, so the correction can put back exactly the Julian text the start-up
    // plot displayed.
    const std::string julian = rig.window.readText(cmd::JulianEntry);
    const SkyState before = rig.sky->state();
    const int plots = rig.screenPlots();
    rig.window.type(c.entry, c.text);
    rig.window.issueCommand(c.command);
    // Compared exactly, so any change to the wording of a refusal message must be made in the
    // instance table too.
    EXPECT_EQ(rig.window.statusText(), c.status);
    EXPECT_TRUE(rig.window.isFieldInvalid(c.entry));
    EXPECT_EQ(rig.window.readText(c.entry), c.text);
    EXPECT_EQ(rig.screenPlots(), plots);
    EXPECT_EQ(rig.sky->state().julianDate, before.julianDate);
    EXPECT_EQ(rig.sky->state().year, before.year);
    EXPECT_EQ(rig.sky->state().viewAngle, before.viewAngle);

    // Corrected, it is taken, plotted and loses its mark.
    rig.window.type(c.entry, c.entry == cmd::JulianEntry ? julian
                             : c.entry == cmd::GmtEntry  ? std::string(" 3:00")
                             : c.entry == cmd::DateEntry ? std::string("01/01/2000")
                                                         : std::string("45"));
    // The corrections fit the start state plotted at 3:00 on the first day of 2000: the Julian
    // text as read, " 3:00", "01/01/2000", or "45" for the altitude entry.
    rig.window.issueCommand(cmd::PlotButton);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_FALSE(rig.window.isFieldInvalid(c.entry));
    // rfind with position 0 is a prefix test: the status must start with "Stars Plotted:", which a
    // successful plot writes.
    EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:", 0), 0u);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Typing, RefusedEntry, ::testing::Values(
    RefusedTyping{"GmtOnPlot", cmd::PlotButton, cmd::GmtEntry, "25:99", "GMT: hh:mm, 00:00 to 23:59"},
    RefusedTyping{"DateOnPlot", cmd::PlotButton, cmd::DateEntry, "13/45/2026", "Date: mm/dd/yyyy, years -4712 to 9999"},
    RefusedTyping{"YearBeyondSixteenBits", cmd::PlotButton, cmd::DateEntry, "01/01/1e9", "Date: mm/dd/yyyy, years -4712 to 9999"},
    RefusedTyping{"AltitudeOnZoom", cmd::ZoomIn, cmd::AltitudeEntry, "high", "Alt: degrees, -90 to 90"},
    RefusedTyping{"JulianOnPlot", cmd::PlotButton, cmd::JulianEntry, "2451545.x", "Julian: a Julian date, years -4712 to 9999"}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

TEST_F(CommandTest, AWheelTurnWithARefusedEntryLeavesTheViewAsItIs) {
    // 400 is outside the azimuth range of 0 to 360, so the entry is refused when it is read.
    rig.window.type(cmd::AzimuthEntry, "400");
    const int plots = rig.screenPlots();
    const float angle = state().viewAngle;
    // One wheel notch at pixel (300, 250); the expectations show the wheel reads the toolbar
    // entries first and, on a refused one, neither zooms nor plots.
    rig.sky->pointerTracker().onWheel(300, 250, 1);
    EXPECT_EQ(rig.window.statusText(), "Az: degrees, 0 to 360");
    EXPECT_EQ(state().viewAngle, angle);
    EXPECT_EQ(rig.screenPlots(), plots);
}

// The typed Julian date alone sets date, time and all three entries when plotted.
TEST_F(CommandTest, ATypedJulianDateIsPlottedWithItsTimeAndDate) {
    rig.window.type(cmd::JulianEntry, "2461391.75");  // 2026-12-17 06:00 UT
    rig.window.issueCommand(cmd::PlotButton);
    // The tolerance is one second written in days, 1/86400.
    EXPECT_NEAR(state().julianDate, 2461391.75, 1.0 / 86400.0);
    EXPECT_EQ(state().year, 2026);
    EXPECT_EQ(state().month, 12);
    EXPECT_EQ(state().day, 17);
    // The hour is padded to two characters, so 6 o'clock reads " 6:00".
    EXPECT_EQ(rig.window.readText(cmd::GmtEntry), " 6:00");
    EXPECT_EQ(rig.window.readText(cmd::DateEntry), "12/17/2026");
    EXPECT_EQ(rig.window.readText(cmd::JulianEntry), "2461391.75");
}

// The RA is typed as h:m:s and the Dec as d:m:s; both are converted to degrees when the Plot
// button is pressed.
TEST_F(CommandTest, SkyViewPlotsATypedRightAscensionAndDeclination) {
    rig.window.issueCommand(cmd::SkyView);
    rig.window.type(cmd::RaEntry, "5:55:10.3");
    rig.window.type(cmd::DecEntry, "7:24:25");
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::PlotButton);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    // Hours times 15 give degrees: (5 + 55/60 + 10.3/3600) × 15 = 5.91953 × 15 ≈ 88.793 degrees.
    EXPECT_NEAR(state().centreRaDegrees(), (5.0 + 55.0 / 60.0 + 10.3 / 3600.0) * 15.0, 1e-4);
    // 7 + 24/60 + 25/3600 ≈ 7.40694 degrees.
    EXPECT_NEAR(state().centreDec, 7.0 + 24.0 / 60.0 + 25.0 / 3600.0, 1e-5);
    // Only the first seven characters are compared, so the check does not depend on how the
    // seconds and their fraction are printed.
    EXPECT_EQ(rig.window.readText(cmd::RaEntry).substr(0, 7), " 5:55:1");

    // Plot again without typing: the centre shown is not read back.
    const SkyState before = state();
    // With nothing typed, a second plot leaves the stored minutes and declination exactly as they
    // were, so the rounded text shown is not parsed back in.
    rig.window.issueCommand(cmd::PlotButton);
    EXPECT_EQ(state().centreRaMinutes, before.centreRaMinutes);
    EXPECT_EQ(state().centreDec, before.centreDec);
}

// Every command that changes the view, the time, the place, the catalogue's
// limit or the display.
const std::vector<int> kViewChanges = {
    cmd::GeoView,      cmd::SkyView,          cmd::RaDecGrid, cmd::AltAzGrid,     cmd::Legend,
    cmd::ConLines,     cmd::ConNames,         cmd::StarNames, cmd::ShowTarget,    cmd::Target5Deg,
    cmd::PlanetLabels, cmd::ColourRedOnBlack, cmd::StarDots,  cmd::StarTicks,     cmd::StarBlobs,
    cmd::Planets,      cmd::MagLimit3 + 5,    cmd::ZoomIn,    cmd::ZoomOut,       cmd::Zoom90,
    cmd::Zoom45,       cmd::GotoMoon,         cmd::GotoSun,   cmd::Now,           cmd::PlusHour,
    cmd::MinusDay,     cmd::LockSun,          cmd::LockMoon,  cmd::EquinoxOfDate, cmd::Geocentric};

// Loads a small Hipparcos catalogue; the two ASSERTs are preconditions, a Hipparcos catalogue with
// a limit of 7, under which every view change must still plot at once.
TEST_F(CommandTest, WithALargeCatalogueAndLimit7EveryChangePlotsAtOnce) {
    testing::loadSmallHipparcos(rig);
    ASSERT_EQ(rig.sky->catalog().stars.catalogueMode(), Catalogue::Hipparcos);
    ASSERT_EQ(state().magLimit, 7.0f);
    // Each command must plot exactly once and write the "Stars Plotted:" status.
    for (int id : kViewChanges) {
        const int plots = rig.screenPlots();
        rig.window.issueCommand(id);
        EXPECT_EQ(rig.screenPlots(), plots + 1) << "command " << id;
        EXPECT_EQ(rig.window.statusText().rfind("Stars Plotted:", 0), 0u) << "command " << id;
    }
}

// Once a plot is reported as slow, view changes only ask for a replot, while the Plot command and
// the Plot button still plot.
TEST_F(CommandTest, AfterASlowPlotOnlyPlotAndThePlotButtonPlot) {
    // Makes the rig report every following plot as taking 501 ms, which the window treats as slow.
    rig.reportPlotsTaking(std::chrono::milliseconds(501));
    testing::loadSmallHipparcos(rig);  // plots, slowly
    const int plots = rig.screenPlots();
    for (int id : kViewChanges) {
        // Clears the status before each command, so the message checked next must have been
        // written by that command and not left by an earlier one.
        rig.window.setText(cmd::StatusField, "");
        rig.window.issueCommand(id);
        EXPECT_EQ(rig.window.statusText(), "Press Plot to RePlot") << "command " << id;
    }
    // No command in the list plotted while plots were slow.
    EXPECT_EQ(rig.screenPlots(), plots);

    rig.window.issueCommand(cmd::Plot);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    rig.window.issueCommand(cmd::PlotButton);
    EXPECT_EQ(rig.screenPlots(), plots + 2);

    // Once a plot is quick again (half a second is not slow), changes plot at once.
    rig.reportPlotsTaking(std::chrono::milliseconds(500));
    // With plots now reported at 500 ms, this plot counts as quick; the threshold lies strictly
    // above half a second.
    rig.window.issueCommand(cmd::Plot);
    // An id three past MagLimit3, within the range magLimitsBut walks; after the quick plot it
    // plots at once, so the count is the two forced plots, this Plot and this change.
    rig.window.issueCommand(cmd::MagLimit3 + 3);
    // Four plots after the slow load: Plot, the Plot button, Plot again and the limit change.
    EXPECT_EQ(rig.screenPlots(), plots + 4);
}

// Pairs a toggle command with the int flag of SkyState it flips.
struct StrictToggle {
    int id;
    // A pointer to member, so one loop can set and read a different field through state().*flag.
    int SkyState::*flag;
};

// A strict toggle flips only 0 and 1: a stored 2 stays 2 and its check mark stays as it was, yet
// the command still replots.
TEST_F(CommandTest, StrictTogglesLeaveAValueOfTwoAndItsCheckMarkAloneButReplot) {
    for (const StrictToggle& toggle : {StrictToggle{cmd::RaDecGrid, &SkyState::showRaDecGrid},
                                       StrictToggle{cmd::AltAzGrid, &SkyState::showAltAzGrid},
                                       StrictToggle{cmd::Legend, &SkyState::showLegend},
                                       StrictToggle{cmd::ConLines, &SkyState::showConLines},
                                       StrictToggle{cmd::ConNames, &SkyState::showConNames},
                                       StrictToggle{cmd::StarNames, &SkyState::showStarNames},
                                       StrictToggle{cmd::ShowTarget, &SkyState::showTarget},
                                       StrictToggle{cmd::Planets, &SkyState::showPlanets}}) {
        // Written straight into the state, bypassing the menu, so the check mark is not updated by
        // this write.
        state().*toggle.flag = 2;
        // The mark is captured after the write, so the test checks that the command leaves it
        // unchanged.
        const bool checked = rig.window.isChecked(toggle.id);
        const int plots = rig.screenPlots();
        rig.window.issueCommand(toggle.id);
        EXPECT_EQ(state().*toggle.flag, 2) << "command " << toggle.id;
        EXPECT_EQ(rig.window.isChecked(toggle.id), checked) << "command " << toggle.id;
        EXPECT_EQ(rig.screenPlots(), plots + 1) << "command " << toggle.id;
    }
}

TEST_F(CommandTest, SetLocationRefusesWhatIsNoPlaceClampsThePoleAndPlots) {
    using Dialog = LocationDialog;
    // The scripted answer presses OK with a latitude of 95 and a longitude of 400, both out of
    // range; the latitude is the one named in the status.
    rig.dialogs.scriptModalAnswer(
        {cmd::OkButton, {{Dialog::kLatitudeId, "95"}, {Dialog::kLongitudeId, "400"}}});
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::SetLocation);  // refused, then cancelled
    EXPECT_EQ(rig.window.statusText(), "Lat: degrees, -90 to 90 (+N -S)");
    // The start-up location stays exactly as it was, and no plot happens.
    EXPECT_EQ(state().latitude, 42.33f);
    EXPECT_EQ(state().longitude, -83.0492f);
    EXPECT_EQ(rig.screenPlots(), plots);

    // Two answers are queued for one command: the first has a valid latitude of 90 but a longitude
    // of 400 and is refused; the second fixes only the longitude.
    rig.dialogs.scriptModalAnswer(
        {cmd::OkButton, {{Dialog::kLatitudeId, "90"}, {Dialog::kLongitudeId, "400"}}});
    // The comma is read as a decimal point, giving -7.25; the latitude stays as typed in the first
    // answer.
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {{Dialog::kLongitudeId, "-7,25"}}});
    rig.window.issueCommand(cmd::SetLocation);
    // A latitude of 90 is taken but clamped to 89.99.
    EXPECT_EQ(state().latitude, 89.99f);
    EXPECT_EQ(state().longitude, -7.25f);
    EXPECT_EQ(rig.screenPlots(), plots + 1);

    rig.dialogs.scriptModalAnswer(
        {cmd::OkButton, {{Dialog::kLatitudeId, "-90"}, {Dialog::kLongitudeId, "-7.25"}}});
    rig.window.issueCommand(cmd::SetLocation);
    // The south pole is clamped the same way, to -89.99.
    EXPECT_EQ(state().latitude, -89.99f);
    EXPECT_EQ(state().longitude, -7.25f);

    // Cancel discards the typed 10, so the latitude stays -89.99.
    rig.dialogs.scriptModalAnswer({cmd::CancelButton, {{Dialog::kLatitudeId, "10"}}});
    rig.window.issueCommand(cmd::SetLocation);
    EXPECT_EQ(state().latitude, -89.99f);
}

// Pairs a Goto menu command with the body index it must centre on.
struct GotoCase {
    int id;
    int body;
};

class GotoTest : public ::testing::TestWithParam<GotoCase> {};

// In GeoView the centre is derived by the plot and matches only to 0.01 degree; in SkyView it is
// set directly and matches exactly.
TEST_P(GotoTest, CentresOnTheBodyInBothViewModes) {
    const GotoCase& c = GetParam();
    WindowRig rig;
    rig.start();
    plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    // The body's place from the map's own table, taken after the fixed plot and before the
    // command.
    const BodyRecord body = rig.sky->bodies().bodyRecord(c.body);
    const int plots = rig.screenPlots();
    rig.window.issueCommand(c.id);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    // GeoView stores altitude and azimuth; the plot turns them back into the centre.
    EXPECT_NEAR(rig.sky->state().centreRaDegrees(), body.ra, 0.01);
    EXPECT_NEAR(rig.sky->state().centreDec, body.dec, 0.01);

    // Switching to SkyView and a 90 degree view changes the path the goto takes, from altitude and
    // azimuth to a direct centre.
    rig.window.issueCommand(cmd::SkyView);
    rig.window.issueCommand(cmd::Zoom90);
    rig.window.issueCommand(c.id);
    // A fresh SkyState is used only to split the RA into hours and minutes the same way
    // setCentreRa does, so those fields can be compared exactly.
    SkyState expected;
    expected.setCentreRa(static_cast<float>(body.ra));
    EXPECT_EQ(rig.sky->state().centreDec, static_cast<float>(body.dec));
    EXPECT_EQ(rig.sky->state().centreRaHours, expected.centreRaHours);
    EXPECT_EQ(rig.sky->state().centreRaMinutes, expected.centreRaMinutes);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, GotoTest,
    ::testing::Values(GotoCase{cmd::GotoMoon, kMoon}, GotoCase{cmd::GotoSun, kSun},
                      GotoCase{cmd::GotoMercury, kMercury}, GotoCase{cmd::GotoVenus, kVenus},
                      GotoCase{cmd::GotoMars, kMars}, GotoCase{cmd::GotoJupiter, kJupiter},
                      GotoCase{cmd::GotoSaturn, kSaturn}, GotoCase{cmd::GotoUranus, kUranus},
                      GotoCase{cmd::GotoNeptune, kNeptune}, GotoCase{cmd::GotoPluto, kPluto}));

// Each lock sets the locked body, plots once and centres on the body to 0.01 degree; Unlock clears
// the lock without plotting.
TEST_F(CommandTest, LockingOnABodyPlotsCentredOnItAndUnlockWaitsForTheNextPlot) {
    // The Sun's lock follows the Moon's, so the second pass also checks that a new lock replaces
    // the old body.
    for (auto [id, body] : {std::pair{cmd::LockMoon, kMoon}, std::pair{cmd::LockSun, kSun}}) {
        const int plots = rig.screenPlots();
        rig.window.issueCommand(id);
        EXPECT_EQ(state().lockOnBody, 1);
        EXPECT_EQ(state().lockedBody, body);
        EXPECT_EQ(rig.screenPlots(), plots + 1);
        const BodyRecord record = rig.sky->bodies().bodyRecord(body);
        EXPECT_NEAR(state().centreRaDegrees(), record.ra, 0.01);
        EXPECT_NEAR(state().centreDec, record.dec, 0.01);
    }
    // Counted after both locks, so Unlock must add no plot at all.
    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::Unlock);
    EXPECT_EQ(state().lockOnBody, 0);
    EXPECT_EQ(rig.screenPlots(), plots);
}

// ShowInfoBox shows the info box; HideStatusBar hides the status bar and, issued again, shows it
// again.
TEST_F(CommandTest, OptionsShowTheInfoBoxAndHideTheStatusBar) {
    ASSERT_FALSE(rig.sky->infoBox().isShown());
    rig.window.issueCommand(cmd::ShowInfoBox);
    EXPECT_TRUE(rig.sky->infoBox().isShown());
    rig.window.issueCommand(cmd::HideStatusBar);
    EXPECT_FALSE(rig.window.isPaneShown(Pane::StatusBar));
    rig.window.issueCommand(cmd::HideStatusBar);
    EXPECT_TRUE(rig.window.isPaneShown(Pane::StatusBar));
}

// Each step sets a scheme and checks the palette: repeating RedOnBlack keeps the night palette,
// and every other scheme turns it off.
TEST_F(CommandTest, OnlyRedOnBlackGivesTheWindowTheNightPalette) {
    EXPECT_FALSE(rig.window.hasNightPalette());
    struct Step {
        int command;
        bool night;
    };
    for (const Step step : {Step{cmd::ColourRedOnBlack, true}, Step{cmd::ColourRedOnBlack, true},
                            Step{cmd::ColourNormal, false}, Step{cmd::ColourRedOnBlack, true},
                            Step{cmd::ColourBlackOnWhite, false}, Step{cmd::ColourRedOnBlack, true},
                            Step{cmd::ColourWhiteOnBlack, false}}) {
        rig.window.issueCommand(step.command);
        EXPECT_EQ(rig.window.hasNightPalette(), step.night) << step.command;
    }
}

// Printing draws the page in its own scheme, yet the screen's scheme and night palette are the
// same after the print.
TEST_F(CommandTest, PrintingInItsOwnSchemeLeavesTheNightPaletteOn) {
    rig.window.issueCommand(cmd::ColourRedOnBlack);
    rig.window.issueCommand(cmd::Print);
    // endCount counts finished pages on the rig's printer; one means the print command ran to its
    // end.
    ASSERT_EQ(rig.printer.endCount(), 1);  // the page was drawn in the page's scheme
    EXPECT_EQ(state().colourScheme, ColourScheme::RedOnBlack);
    EXPECT_TRUE(rig.window.hasNightPalette());
}

// Planet Info shows one notice, equal to the body table's listing, and shows it as a table.
TEST_F(CommandTest, PlanetInfoShowsTheBodyListingInANotice) {
    rig.window.issueCommand(cmd::PlanetInfo);
    ASSERT_EQ(rig.window.notices().size(), 1u);
    EXPECT_EQ(rig.window.notices()[0], rig.sky->bodies().planetListing());
    EXPECT_NE(rig.window.notices()[0].find("Mercury"), std::string::npos);
    // A table: shown in a fixed-width font, so its columns line up.
    EXPECT_EQ(rig.window.tableNoticeCount(), 1);
}

// With precise positions (the desktop's first start) Planet Info lists the
// precise places in the equinox of the Options menu, J2000 at first, the
// Moon as every other body; the map's own table stays of date, as the map
// is, for what a right click identifies.
TEST(PlanetInfoCommand, WithPrecisePositionsListsThePlacesOfTheHeadingsFrame) {
    WindowRig rig;
    // The designated initializer sets only precisePositions; every other preference keeps its
    // default.
    rig.start(nullptr, {}, DisplayPreferences{.precisePositions = true});
    plotAt(rig, 2026, 12, 17, 4.0, 0.0);
    // The Moon's place in the map's table, read before Planet Info so the test can show the
    // command leaves it unchanged.
    const BodyRecord mapMoon = rig.sky->bodies().bodyRecord(kMoon);
    rig.window.issueCommand(cmd::PlanetInfo);
    ASSERT_EQ(rig.window.notices().size(), 1u);
    const std::string& listing = rig.window.notices()[0];
    // The listing's first two lines name the topocentric mode and the equinox; J2000 is the
    // start-up equinox here.
    EXPECT_EQ(listing.rfind("Topocentric Planet Positions:\nEquinox J2000\n", 0), 0u) << listing;
    BodyTable j2000;
    // A fresh table in the same apparent frame; its second argument matches equinoxMode's values
    // in the command table, 1 for J2000 and 0 for of date.
    j2000.computePreciseBodyPositions(apparentFrameOf(rig.sky->state()), 1, 1);
    EXPECT_EQ(listing, j2000.planetListing());

    // Planet Info leaves the map's Moon place exactly as the map drew it.
    const BodyRecord kept = rig.sky->bodies().bodyRecord(kMoon);
    EXPECT_EQ(kept.ra, mapMoon.ra);
    EXPECT_EQ(kept.dec, mapMoon.dec);
    const BodyRecord listedMoon = j2000.bodyRecord(kMoon);
    const SkyPoint listed{static_cast<float>(listedMoon.ra), static_cast<float>(listedMoon.dec),
                          0.0f};
    const SkyPoint drawn{static_cast<float>(mapMoon.ra), static_cast<float>(mapMoon.dec), 0.0f};
    // The listed J2000 place and the drawn place of date differ by about 0.36 degree, within 0.03.
    EXPECT_NEAR(separationAndAngle(listed, drawn).distance, 0.36, 0.03);

    // Switching the equinox makes the next listing say "Equinox of Date" and match a table
    // computed with 0.
    rig.window.issueCommand(cmd::EquinoxOfDate);
    rig.window.issueCommand(cmd::PlanetInfo);
    ASSERT_EQ(rig.window.notices().size(), 2u);
    EXPECT_EQ(rig.window.notices()[1].rfind("Topocentric Planet Positions:\nEquinox of Date\n", 0),
              0u);
    BodyTable ofDate;
    ofDate.computePreciseBodyPositions(apparentFrameOf(rig.sky->state()), 0, 1);
    EXPECT_EQ(rig.window.notices()[1], ofDate.planetListing());
}

// ---- Help ----

std::string joined(std::initializer_list<const char*> lines, bool lastEnds) {
    // Appends a newline after every line; with lastEnds false the final one is removed, so {"a",
    // "b"} gives "a\nb".
    std::string text;
    for (const char* line : lines) text += std::string(line) + "\n";
    if (!lastEnds) text.pop_back();
    return text;
}

// The guide text must match line by line, and it has no newline after its last line.
TEST_F(CommandTest, GettingStartedShowsTheGuideWithoutAFinalLineEnd) {
    rig.window.issueCommand(cmd::GettingStarted);
    ASSERT_EQ(rig.window.notices().size(), 1u);
    EXPECT_EQ(
        rig.window.notices()[0],
        joined(
            {"Getting Started:", "- Point and Left Click to Center View",
             "  and navagate around sky.", "- Drag Circle Area to Zoom In or Out. Drag",
             "  from center to corner to zoom out somewhat.",
             "- Point and Right Click at a Star or Oject", "  to identify and get info",
             "- [Nav][Zoom90] for wide view", "- [View][ConNames] to show constellation names",
             "- [View][RADecGrid] to show equatorial grid", "- [Object][Goto>][Moon] to find moon.",
             "- [Time][+Hour] to advance time 1 Hour.", "- To set Time and Date, Enter in Toolbar",
             "  and press Plot Button", "- [Loc][Set Location] to set Geographic Location"},
            false));
}

// Checks the Catalogs notice: the head and the tail exactly, and each archive line only by its
// scheme prefix and directory.
TEST_F(CommandTest, CatalogsShowsTheCatalogMenuText) {
    rig.window.issueCommand(cmd::Catalogs);
    ASSERT_EQ(rig.window.notices().size(), 1u);
    const std::string& text = rig.window.notices()[0];
    const std::string head = joined(
        {"Catalog Menu:", "", "- [Show Record] Shows catalog record data",
         "  when a star is selected by right clicking.",
         "- [Show Raw Record] Show catalog raw record", "  string for selected star.",
         "- [Load xxxx cat] loads selected catalog", "  Condensed data file.",
         "- [Util][Build xx_cond_cat] builds condensed data", "  file from the catalog file", "",
         "  Note: The condensed catalog files must be present to load.",
         "  These files can be built after downloading the catalogs.",
         "  Also, the catalog files must be present to show data records.",
         "  See readme file for details.", "", "  To get the Hipparcos and Tycho Catalogs, goto:"},
        true);
    // The whole head must match exactly before the rest of the text is examined.
    ASSERT_EQ(text.substr(0, head.size()), head);
    // The archive's host is ours to choose; its directories are not.
    const std::string rest = text.substr(head.size());
    // The first newline in the rest ends the first archive line; the host between the scheme
    // prefix and the directory is not compared.
    const std::size_t hipLine = rest.find('\n');
    ASSERT_NE(hipLine, std::string::npos);
    EXPECT_EQ(rest.rfind("  ftp://", 0), 0u);
    EXPECT_TRUE(rest.substr(0, hipLine).ends_with("/pub/adc/archives/catalogs/1/1239/"));
    const std::string middle =
        joined({"    And Get: hip_main.dat.gz", "             tyc_main.dat.gz", "",
                "  To get the Bright Star Catalog, goto:"},
               true);
    // The text between the two archive lines must match exactly.
    ASSERT_EQ(rest.substr(hipLine + 1, middle.size()), middle);
    const std::string last = rest.substr(hipLine + 1 + middle.size());
    // Same check for the second archive line: its prefix and its directory only.
    const std::size_t bscLine = last.find('\n');
    ASSERT_NE(bscLine, std::string::npos);
    EXPECT_EQ(last.rfind("  ftp://", 0), 0u);
    EXPECT_TRUE(last.substr(0, bscLine).ends_with("/pub/adc/archives/catalogs/5/5050/"));
    // Everything after the second archive line must match exactly, ending with a newline.
    EXPECT_EQ(last.substr(bscLine + 1),
              joined({"    And Get: catalog.dat.gz", "",
                      "  Ucompress the catalog files and put into the directory",
                      "  containing Astrivo, then build the condensed data files."},
                     true));
}

// The first line names the program and its version; exactly three newlines in all give four lines,
// with no newline at the end.
TEST_F(CommandTest, AboutNamesTheProgramAndVersionFirstThenThreeLines) {
    rig.window.issueCommand(cmd::About);
    ASSERT_EQ(rig.window.notices().size(), 1u);
    const std::string& text = rig.window.notices()[0];
    EXPECT_EQ(text.rfind("astrivo 0.93\n", 0), 0u);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_NE(text.back(), '\n');
}

// Mean pixel distance of the stars drawn by two plots, star by star.
double meanStarShift(const PlottedObjectList& a, const PlottedObjectList& b) {
    // Pairs stars by starIndex across the two lists, every entry against every entry, and averages
    // the pixel distance between the pairs.
    double sum = 0.0;
    int count = 0;
    // Both lists are indexed from 1 to starCount inclusive.
    for (int32_t i = 1; i <= a.starCount(); ++i) {
        for (int32_t j = 1; j <= b.starCount(); ++j) {
            if (b.star(j).starIndex != a.star(i).starIndex) continue;
            sum += std::hypot(a.star(i).x - b.star(j).x, a.star(i).y - b.star(j).y);
            ++count;
        }
    }
    // Returns -1 when no star appears in both plots, so a range check above 1.5 fails and an exact
    // check for 0 fails as well.
    return count > 0 ? sum / count : -1.0;
}

// Precise positions: the check mark, a replot, the mode named at the end of
// the plot's status text, the same zenith of date, and the stars carried from
// their J2000 places to those of date (in 2026 about 0.36 degree, 2 to 3
// pixels at 90 degrees); turned off, everything is as before.
TEST(PrecisePositionsCommand, TogglesItsMarkReplotsAndNamesTheModeInTheStatusBar) {
    // Toggles precise positions on and then off, checking the mark, a replot, the status suffix,
    // the zenith and how far the stars move.
    WindowRig rig;
    rig.start();
    plotAt(rig, 2026, 12, 16, 21.0, 30.0);
    const SkyState before = rig.sky->state();
    const std::string statusBefore = rig.window.statusText();
    // A copy of the list, so later plots cannot change what the star shift is measured against.
    const PlottedObjectList plottedBefore = rig.sky->plotted();
    EXPECT_EQ(statusBefore.find("Precise"), std::string::npos);
    EXPECT_FALSE(rig.window.isChecked(cmd::PrecisePositions));

    const int plots = rig.screenPlots();
    rig.window.issueCommand(cmd::PrecisePositions);
    // A live reference; it already holds the state after the plot the toggle triggered.
    const SkyState& precise = rig.sky->state();
    EXPECT_TRUE(precise.precisePositions);
    EXPECT_TRUE(rig.window.isChecked(cmd::PrecisePositions));
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    const std::string suffix = "   Precise Positions";
    const std::string status = rig.window.statusText();
    ASSERT_GE(status.size(), suffix.size());
    // The mode is appended at the end of the plot's status text, and the status still starts with
    // "Stars Plotted:".
    EXPECT_EQ(status.substr(status.size() - suffix.size()), suffix);
    EXPECT_EQ(status.rfind("Stars Plotted:", 0), 0u);
    // The zenith of date stays within 0.001 degree; only the stars' places change.
    EXPECT_NEAR(precise.zenith.ra, before.zenith.ra, 0.001);
    EXPECT_NEAR(precise.zenith.dec, before.zenith.dec, 0.001);
    // Between 1.5 and 5 pixels on average: a shift of about 0.36 degree on the 90 degree view.
    const double shift = meanStarShift(plottedBefore, rig.sky->plotted());
    EXPECT_GT(shift, 1.5);
    EXPECT_LT(shift, 5.0);

    // Turned off again, it must replot and restore the earlier status and zenith exactly.
    rig.window.issueCommand(cmd::PrecisePositions);
    EXPECT_FALSE(rig.sky->state().precisePositions);
    EXPECT_FALSE(rig.window.isChecked(cmd::PrecisePositions));
    EXPECT_EQ(rig.screenPlots(), plots + 2);
    EXPECT_EQ(rig.window.statusText(), statusBefore);
    EXPECT_EQ(rig.sky->state().zenith.ra, before.zenith.ra);
    EXPECT_EQ(rig.sky->state().zenith.dec, before.zenith.dec);
    // Exactly zero: every star plotted in both lists sits on the same pixel as before.
    EXPECT_EQ(meanStarShift(plottedBefore, rig.sky->plotted()), 0.0);
}

}  // namespace
}  // namespace astrivo
