/*
 * Drives the whole plot of a sky window against recording surfaces and checks what comes out. A
 * fixture builds a SkyState, can write a small Bright Star file, and plots by calling prepareView
 * and then plotSky. RecordingHost keeps, in order, the stage texts, the star progress texts and
 * the event rounds that plotSky sends back. The tests then read those texts, the PlotResult's
 * lists of plotted stars and bodies, and the calls recorded on the screen, buffer and printer
 * surfaces. A last table-driven test checks chooseStarLevel by itself.
 */
#include "chart/plot_pipeline.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "astrometry/novas.h"
#include "chart/canvas_rig.h"
#include "core/c_locale_scope.h"
#include "sky/angle_text.h"
#include "sky/body_table.h"
#include "sky/map_frame.h"
#include "solar/body_index.h"
#include "support/silent_progress.h"

namespace astrivo {
namespace {

namespace fs = std::filesystem;
using testing::CanvasRig;

// Records the texts in the order a window shows them: the status bar's and
// the info box's, and the toolbar writes.
class RecordingHost : public PlotHost {
  public:
    // Stage texts go only to the status list. The summary texts are added later by the fixture's
    // plot().
    void reportStage(std::string_view text) override { statuses.emplace_back(text); }
    // Star progress is stored twice, once in the info box's list and once in the status list, so
    // both can be read back in order.
    void reportStarProgress(std::string_view text) override {
        infos.emplace_back(text);
        statuses.emplace_back(text);
    }
    // Counts each round so a test can check how often plotSky yields to the window. It then runs
    // onEvents if one is set.
    void processPendingEvents() override {
        ++eventRounds;
        if (onEvents) onEvents();
    }

    std::vector<std::string> statuses;
    std::vector<std::string> infos;
    int eventRounds = 0;
    // Optional hook that runs inside each event round. It is empty unless a test assigns it.
    std::function<void()> onEvents;
};

// One catalogue line to write: position and magnitude, in the units the condensed file uses.
struct Star {
    float ra, dec, mag;
};

// A plot of a SkyView centred on (0°, 0°), 90° wide, on a 600 × 500 canvas
// of recording surfaces, with a Bright Star store made of the given stars.
class PlotPipeline : public ::testing::Test {
  protected:
    // Only view mode, centre, the two layer switches and the Julian date are set here. Each test
    // changes what else it needs before calling plot().
    void SetUp() override {
        state.viewMode = ViewMode::Sky;
        state.centreRaHours = 0.0f;
        state.centreRaMinutes = 0.0f;
        state.centreDec = 0.0f;
        state.showConLines = 0;
        state.showPlanets = 0;
        state.julianDate = 2451545.0;
    }

    // Writes the stars as a condensed Bright Star file, points the store at it, loads it and
    // deletes it. The load must return exactly stars.size(), or the test stops.
    void loadStars(const std::vector<Star>& stars) {
        // The process id plus the fixture's address gives each fixture its own file, so tests
        // running in parallel do not share one.
        fs::path file =
            fs::temp_directory_path() / ("astrivo_plot_" + std::to_string(::getpid()) + "_" +
                                         std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::FILE* out = std::fopen(file.c_str(), "w");
        ASSERT_NE(out, nullptr);
        int hr = 0;
        const CLocaleScope cLocale;  // the condensed files have '.' as decimal point
        for (const Star& s : stars) {
            // Each star gets a line number counting up from 1, then its magnitude, RA and Dec in
            // fixed-width fields.
            std::fprintf(out, "%4d %5.2f %8.5f %7.4f     \n", ++hr, s.mag, s.ra, s.dec);
        }
        std::fclose(out);
        store.files.setFileName(FileName::BrightStarCondensed, file.string());
        testing::SilentProgress progress;
        // SilentProgress takes the load's progress reports and shows nothing.
        ASSERT_EQ(store.stars.load(Catalogue::BrightStar, store.files, progress),
                  static_cast<int>(stars.size()));
        // The file is needed only while load() runs, so it is removed right after.
        fs::remove(file);
    }

    // Lays the stars out on a grid 60 columns wide with a 0.5 step, starting at -15 on both axes.
    // For example, i = 0 gives (-15, -15), i = 59 gives (14.5, -15) and i = 60 gives (-15, -14.5).
    std::vector<Star> starsNearCentre(int count, float mag = 5.0f) {
        std::vector<Star> stars;
        for (int i = 0; i < count; ++i) {
            stars.push_back({static_cast<float>(i % 60) * 0.5f - 15.0f,
                             static_cast<float>(i / 60) * 0.5f - 15.0f, mag});
        }
        return stars;
    }

    // Plots as the sky window does: prepares the view, writes the toolbar,
    // plots, and shows the result's texts in the status bar and the info box.
    void plot(PlotTarget target = PlotTarget::Screen) {
        // The scene is rebuilt on every call, so changes to state made between plots take effect.
        const SkyScene scene = prepareView(state, store.stars, bodies);
        result = plotSky({state, store, scene, rig.canvas, rig.stars, host}, target);
        // The summary texts are appended after everything plotSky reported, just as the window
        // shows them last.
        host.statuses.push_back(result.statusText);
        host.infos.push_back(result.infoText);
    }

    SkyState state;
    CatalogSet store;
    BodyTable bodies;
    CanvasRig rig{600, 500};
    RecordingHost host;
    PlotResult result;
};

// With the RA/Dec grid, GeoView's Alt/Az grid and the constellation lines on, the stages arrive in
// a fixed order before the summary.
TEST_F(PlotPipeline, ReportsEachLayerThenTheSummary) {
    state.showRaDecGrid = 1;
    state.viewMode = ViewMode::Geo;
    state.showConLines = 1;
    plot();
    ASSERT_GE(host.statuses.size(), 5u);
    EXPECT_EQ(host.statuses[0], "Plotting");
    EXPECT_EQ(host.statuses[1], "Plotting RA Grid");
    EXPECT_EQ(host.statuses[2], "Plotting Alt Az Grid");
    EXPECT_EQ(host.statuses[3], "Plotting Con Lines");
    EXPECT_EQ(host.statuses.back(),
              "Stars Plotted:0   View Center:RA=" + formatHours(state.centreRaDegrees()) +
                  " Dec=" + formatDegrees(state.centreDec));
    // This plot of three layers yields to the window exactly three times.
    EXPECT_EQ(host.eventRounds, 3);
}

// With no stars loaded, MaxMag and MinMag keep their starting values of -2.00 and 15.00, and the
// 5-degree rotation shows as RotAngle=5.0.
TEST_F(PlotPipeline, EmptyStoreReportsTheStartingMagnitudes) {
    state.rotation = 5.0f;
    plot();
    ASSERT_FALSE(host.infos.empty());
    EXPECT_EQ(
        host.infos.back(),
        "Stars Plotted=0\nMaxMag=-2.00\nMinMag=15.00\n\nView Center=\nRA=" + formatHours(0.0) +
            "\nDec=" + formatDegrees(0.0) + "\n\nView Param=\nViewAngle=90.00\nRotAngle=5.0\n");
}

TEST_F(PlotPipeline, GeoViewInfoAddsAltitudeAndAzimuth) {
    state.viewMode = ViewMode::Geo;
    plot();
    // The state is left at its default GeoView centre, which appears as altitude 45 and azimuth
    // 180.
    EXPECT_NE(host.infos.back().find("\nAlt= 45.00\nAz=180.00\n"), std::string::npos);
}

// The limit is exclusive. The star at 7.0 is left out and the one at 6.99 is drawn, so MaxMag is
// the faintest star drawn (6.99) and MinMag the brightest (2.50).
TEST_F(PlotPipeline, AStarAtTheMagnitudeLimitIsNotDrawn) {
    loadStars({{1.0f, 1.0f, 6.99f}, {2.0f, 2.0f, 7.0f}, {3.0f, 3.0f, 2.5f}});
    plot();
    EXPECT_EQ(result.plotted.starCount(), 2);
    EXPECT_NE(host.infos.back().find("Stars Plotted=2\nMaxMag= 6.99\nMinMag= 2.50\n"),
              std::string::npos);
}

// All 3500 stars are drawn and counted in the status bar, but the plotted-object list stops at
// 3000.
TEST_F(PlotPipeline, RecordsOnlyTheFirst3000DrawnStars) {
    loadStars(starsNearCentre(3500));
    plot();
    EXPECT_EQ(result.plotted.starCount(), 3000);
    // rfind with position 0 only matches at the start, so this checks that the status text begins
    // with the count.
    EXPECT_EQ(host.statuses.back().rfind("Stars Plotted:3500   ", 0), 0u);
}

// With 2500 stars, progress is shown twice, at 1000 and 2000. The total in the text is 2501, one
// more than the number of stars loaded.
TEST_F(PlotPipeline, ShowsStarProgressAtEveryThousandthStar) {
    loadStars(starsNearCentre(2500));
    plot();
    std::vector<std::string> progress;
    for (const std::string& info : host.infos) {
        // Keeps only the progress texts and drops the summary, which also goes to the info list.
        if (info.rfind("Plotting Stars:", 0) == 0) progress.push_back(info);
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"Plotting Stars:999/1000/2501",
                                                  "Plotting Stars:1999/2000/2501"}));
}

// A 360-degree view puts every body on the canvas, so only the Earth's exclusion can keep a body
// out of the list.
TEST_F(PlotPipeline, DrawsAndRecordsBodiesButNeverTheEarth) {
    state.showPlanets = 1;
    state.viewAngle = 360.0f;  // the whole sky fits the canvas
    plot();
    ASSERT_GT(result.plotted.bodyCount(), 0);
    for (int i = 1; i <= result.plotted.bodyCount(); ++i) {
        EXPECT_NE(result.plotted.body(i).body, kEarth);
    }
    // Besides the Earth, at most ten bodies are drawn.
    EXPECT_LE(result.plotted.bodyCount(), 10);
}

// With the lock on, each replot an hour later must keep the Moon within 2 pixels of the canvas
// centre (300, 250).
TEST_F(PlotPipeline, LockOnTheMoonKeepsItAtTheCentreAsTimeGoesOn) {
    state.viewMode = ViewMode::Geo;
    state.showPlanets = 1;
    state.lockOnBody = 1;
    state.lockedBody = kMoon;
    state.viewAngle = 180.0f;
    state.latitude = -30.0f;  // keeps the Moon above the horizon
    state.year = 2000;
    state.month = 1;
    state.day = 1;
    state.hour = 12.0;
    plot();  // the first plot settles the Julian date and the zenith
    for (int step = 1; step <= 3; ++step) {
        SCOPED_TRACE(step);
        // A time step as the Time menu makes it: the Julian date moves and
        // the calendar fields follow.
        state.julianDate += 1.0 / 24.0;
        // The calendar fields are set from the new Julian date so the two describe the same
        // moment.
        std::int16_t y = 0, m = 0, d = 0;
        double h = 0.0;
        Novas().calendarFromJulian(state.julianDate, y, m, d, h);
        state.year = y;
        state.month = m;
        state.day = d;
        // The fractional hour becomes minutes. For example, h = 13.5 gives hour 13 and minute 30.
        state.hour = static_cast<int>(h);
        state.minute = (h - state.hour) * 60.0;
        plot();
        bool found = false;
        for (int i = 1; i <= result.plotted.bodyCount(); ++i) {
            PlottedBody body = result.plotted.body(i);
            if (body.body != kMoon) continue;
            found = true;
            EXPECT_NEAR(body.x, 300, 2);
            EXPECT_NEAR(body.y, 250, 2);
        }
        EXPECT_TRUE(found);
    }
}

// SkyView keeps the catalogue's frame with precise positions: its stars
// stand where they stand without them, beside the bodies' J2000 places.
// (GeoView's frame of date would carry them 0.36 degree in 2026: 18 pixels
// on this 10-degree map.)
TEST_F(PlotPipeline, PrecisePositionsLeaveTheSkyViewMapInTheCatalogueFrame) {
    // A 17 × 17 grid of 289 stars from -4 to 4 in 0.5 steps, which covers the 10-degree map.
    std::vector<Star> grid;
    for (int i = 0; i < 289; ++i) {
        grid.push_back({static_cast<float>(i % 17) * 0.5f - 4.0f,
                        static_cast<float>(i / 17) * 0.5f - 4.0f, 5.0f});
    }
    loadStars(grid);
    state.viewAngle = 10.0f;
    state.year = 2026;
    state.month = 12;
    state.day = 16;
    state.julianDate = 2461390.5;
    // Plots with precise positions on or off and returns the pixel of each plotted star, in
    // plotted order.
    const auto plottedStars = [&](bool precise) {
        state.precisePositions = precise;
        plot();
        std::vector<std::pair<int, int>> pixels;
        for (int i = 1; i <= result.plotted.starCount(); ++i) {
            pixels.emplace_back(result.plotted.star(i).x, result.plotted.star(i).y);
        }
        return pixels;
    };
    const std::vector<std::pair<int, int>> catalogueFrame = plottedStars(false);
    ASSERT_GT(catalogueFrame.size(), 50u);
    // Both runs give the same pixels, in the same order, so precise positions do not move the
    // SkyView stars at all.
    EXPECT_EQ(plottedStars(true), catalogueFrame);
    EXPECT_FALSE(mapFrameOf(state).ofDate());

    // The same state in GeoView is drawn in the frame of date.
    SkyState geo = state;
    geo.viewMode = ViewMode::Geo;
    const MapFrame ofDate = mapFrameOf(geo);
    ASSERT_TRUE(ofDate.ofDate());
    const SkyPoint star{0.0f, 0.0f, 5.0f};
    const SkyPoint moved = ofDate.toMap(star);
    // The map RA is folded into (-180, 180] so that a star at the origin which shifts slightly
    // below zero is not measured as nearly 360 degrees away.
    EXPECT_GT(std::hypot(moved.ra > 180.0f ? moved.ra - 360.0f : moved.ra, moved.dec), 0.3f);
}

// With precise positions every body is drawn where the observer sees it: a
// half-degree GeoView (3.6" a pixel) centred on PyEphem's altitude and
// azimuth of the body (tests/data/topocentric_golden.csv, without
// refraction) has the body at its centre. The Moon's parallax and the
// precession since J2000 would each move it off the map.
TEST_F(PlotPipeline, WithPrecisePositionsBodiesAreDrawnAtTheirTopocentricHorizonPlaces) {
    // One observation: the body, the observer's time and place, and the altitude and azimuth the
    // body should have there.
    struct Sighting {
        const char* name;
        int body;
        int year, month, day, hour, minute;
        float latitude, longitude;
        float alt, az;  // PyEphem's, degrees
    };
    const Sighting sightings[] = {
        {"Moon 2026", kMoon, 2026, 12, 17, 4, 0, 42.33f, -83.0492f, 14.6576167f, 255.7068463f},
        {"Jupiter 2026", kJupiter, 2026, 12, 17, 4, 0, 42.33f, -83.0492f, 11.2976306f, 82.1815942f},
        {"Moon 2023", kMoon, 2023, 11, 3, 5, 0, 42.33f, -83.0492f, 28.3229264f, 77.9119269f},
        {"Moon 2019 London", kMoon, 2019, 1, 21, 5, 12, 51.48f, 0.0f, 23.9922706f, 271.8136891f},
        {"Moon 2010 Easter Island", kMoon, 2010, 7, 11, 19, 0, -27.11f, -109.35f, 40.4100834f,
         6.4663330f},
    };
    for (const Sighting& c : sightings) {
        SCOPED_TRACE(c.name);
        // Every sighting starts from a fresh SkyState, so no field set by an earlier sighting
        // carries over.
        state = SkyState{};
        state.viewMode = ViewMode::Geo;
        state.precisePositions = true;
        state.showPlanets = 1;
        state.year = c.year;
        state.month = c.month;
        state.day = c.day;
        state.hour = c.hour;
        state.minute = c.minute;
        state.latitude = c.latitude;
        state.longitude = c.longitude;
        state.centreAlt = c.alt;
        state.centreAz = c.az;
        // A view half a degree wide makes the 2-pixel tolerance below very tight.
        state.viewAngle = 0.5f;
        plot();
        bool found = false;
        for (int i = 1; i <= result.plotted.bodyCount(); ++i) {
            const PlottedBody body = result.plotted.body(i);
            if (body.body != c.body) continue;
            found = true;
            EXPECT_NEAR(body.x, 300, 2);
            EXPECT_NEAR(body.y, 250, 2);
        }
        EXPECT_TRUE(found);
    }
}

// The screen's recorded calls are dropped first, so the check for copies only sees what this
// printer plot does.
TEST_F(PlotPipeline, PrinterPlotsDrawOnThePageAndLeaveTheScreenAlone) {
    loadStars({{1.0f, 1.0f, 3.0f}});
    rig.screen.forget();
    plot(PlotTarget::Printer);
    EXPECT_TRUE(testing::drewAnything(rig.printer));
    EXPECT_FALSE(testing::drewAnything(rig.buffer));
    EXPECT_TRUE(testing::callsOf(rig.screen, SurfaceOp::CopyFrom).empty());
}

// A screen plot draws into the buffer and then copies it to the window exactly once.
TEST_F(PlotPipeline, ScreenPlotsEndByCopyingTheBufferToTheWindow) {
    plot();
    auto copies = testing::callsOf(rig.screen, SurfaceOp::CopyFrom);
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0].source, &rig.buffer);
}

// Each row gives catalogue size, view angle and magnitude limit, and the level expected. For
// 118218 stars in a 5-degree view, the level steps from 2 to 5 as the limit goes 6.0, 7.5, 9.0,
// 9.5. Catalogues of 9110 and 19999 stars stay at 2 even in narrow, deep views.
TEST(ChooseStarLevel, GrowsDiscsForDeepNarrowViewsOfLargeCatalogues) {
    struct Case {
        int stars;
        float view, mag;
        int level;
    };
    const Case cases[] = {
        {9110, 1.0f, 13.0f, 2},   {118218, 90.0f, 13.0f, 2}, {118218, 45.0f, 7.5f, 3},
        {118218, 45.0f, 7.0f, 2}, {118218, 20.0f, 8.5f, 4},  {118218, 20.0f, 8.0f, 3},
        {118218, 10.0f, 7.0f, 2}, {118218, 5.0f, 9.5f, 5},   {118218, 5.0f, 9.0f, 4},
        {118218, 5.0f, 7.5f, 3},  {118218, 5.0f, 6.0f, 2},   {19999, 5.0f, 13.0f, 2},
    };
    for (const Case& c : cases) {
        // The cast lets the returned level be compared as a plain number. The message names the
        // case that failed.
        EXPECT_EQ(static_cast<int>(chooseStarLevel(c.stars, c.view, c.mag)), c.level)
            << c.stars << " stars, view " << c.view << ", limit " << c.mag;
    }
}

}  // namespace
}  // namespace astrivo
