/*
 * Exercises the sky window's pointer gestures through its pointer tracker: clicks and drags that
 * re-centre or zoom, right clicks that identify a star, a body or the pointer's place, and the
 * record display modes. Each fixture starts a WindowRig and plots a fixed instant; helpers then
 * press, move and release, and the tests compare the sky state, the number of screen plots, the
 * info box text and the surface calls recorded on the screen and buffer. Many tests call forget()
 * on a surface first, so what they count afterwards comes only from the gesture under test. The
 * precise-position suite repeats the re-centre and identify checks on a map of date for three
 * years.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "chart/canvas_rig.h"
#include "core/command_ids.h"
#include "core/point_print.h"
#include "sky/angle_text.h"
#include "sky/sky_geometry.h"
#include "sky_fixtures.h"
#include "solar/body_index.h"
#include "support/raw_catalog_writer.h"
#include "ui/info_box.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::plotAt;
using testing::WindowRig;

// Pen of the identify highlight; the tests find the cross by this colour and leave it out when
// counting plotted symbols.
constexpr Colour kYellow{255, 255, 0};

// A sky window plotted for 2000-01-01 03:00 UT at the default place and view.
class PointerTest : public ::testing::Test {
  protected:
    // Every PointerTest begins in GeoView, the default, plotted for 2000-01-01 03:00 UT at the
    // default place.
    void SetUp() override {
        rig.start();
        plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    }

    SkyWindow& sky() { return *rig.sky; }
    SkyState& state() { return rig.sky->state(); }
    SkyCanvas& canvas() { return rig.sky->canvas(); }
    PointerTracker& pointer() { return rig.sky->pointerTracker(); }

    // Press and release on the same pixel, which the tracker takes as a click; even a one-pixel
    // move between them makes it do nothing.
    void click(int x, int y, int button) {
        pointer().onButtonPress(x, y, button);
        pointer().onButtonRelease(x, y, button);
    }

    // The midpoint motion with button 1 held lets the tracker see a drag before the release at the
    // end pixel.
    void drag(int x1, int y1, int x2, int y2) {
        pointer().onButtonPress(x1, y1, 1);
        pointer().onMotion((x1 + x2) / 2, (y1 + y2) / 2, 1);
        pointer().onMotion(x2, y2, 1);
        pointer().onButtonRelease(x2, y2, 1);
    }

    // A star of the last plot well inside the canvas, made the only entry of
    // the plotted-object list.
    PlottedStar onlyPlottedStar() {
        // Plotted-list entries are numbered from 1 to starCount inclusive.
        for (int entry = 1; entry <= sky().plotted().starCount(); ++entry) {
            PlottedStar star = sky().plotted().star(entry);
            // A 40-pixel margin keeps the star and the offset clicks of the tests, up to 8 pixels
            // away, on the canvas.
            if (star.x > 40 && star.x < 560 && star.y > 40 && star.y < 460) {
                // With the list cleared, a nearby right click can name only this star or nothing.
                sky().plotted().clear();
                sky().plotted().addStar(star.x, star.y, star.starIndex);
                return star;
            }
        }
        // Records the failure and returns a default star, so the calling test goes on with
        // meaningless coordinates.
        ADD_FAILURE() << "no star plotted inside the canvas";
        return {};
    }

    std::string infoText() { return sky().infoBox().infoText(); }

    // Expected Alt/Az lines, from the series conversion at the state's place and Julian date,
    // left-justified to six characters as in the info box.
    std::string altAzLines(double ra, double dec) {
        double altitude = 0.0, azimuth = 0.0;
        equatorialToAltAz(state().latitude, state().longitude, state().julianDate, ra, dec,
                          altitude, azimuth);
        char text[96];
        pointSnprintf(text, sizeof text, "Alt=%-6.2f\nAz=%-6.2f\n", altitude, azimuth);
        return text;
    }

    std::string placeLines(double ra, double dec) {
        return "RA=" + formatHours(ra) + "\nDec=" + formatDegrees(dec) + "\n";
    }

    // Builds the info text expected for a star: id, RA and Dec, magnitude, then Alt/Az only in
    // GeoView.
    std::string starText(const PlottedStar& plotted) {
        const SkyPoint s = sky().catalog().stars.starRecord(plotted.starIndex);
        char text[64];
        std::snprintf(text, sizeof text, "Star id=%d\n",
                      sky().catalog().stars.starId(plotted.starIndex));
        std::string expected = text + placeLines(s.ra, s.dec);
        pointSnprintf(text, sizeof text, "Mag=%-6.2f\n", s.mag);
        expected += text;
        if (state().viewMode == ViewMode::Geo) expected += altAzLines(s.ra, s.dec);
        return expected;
    }

    WindowRig rig;
};

// ---- Gestures that do nothing ----

TEST_F(PointerTest, AOnePixelMoveBetweenPressAndReleaseDoesNothing) {
    // Both buttons are tried; neither may change the centre or view angle, plot, or open the info
    // box.
    const SkyState before = state();
    const int plots = rig.screenPlots();
    const std::string info = infoText();
    for (int button : {1, 3}) {
        pointer().onButtonPress(300, 250, button);
        pointer().onButtonRelease(301, 250, button);
    }
    EXPECT_EQ(state().centreAlt, before.centreAlt);
    EXPECT_EQ(state().centreAz, before.centreAz);
    EXPECT_EQ(state().viewAngle, before.viewAngle);
    EXPECT_EQ(rig.screenPlots(), plots);
    EXPECT_EQ(infoText(), info);
    EXPECT_FALSE(sky().infoBox().isShown());
}

TEST_F(PointerTest, AFifteenPixelDragShowsTheCircleButDoesNothingOnRelease) {
    const SkyState before = state();
    // Clears the recorded screen calls, so the counts below cover only this drag.
    rig.screen.forget();
    pointer().onButtonPress(300, 250, 1);
    // A move of 9 and 12 pixels is 15 pixels, by the 3-4-5 triangle.
    pointer().onMotion(309, 262, 1);  // 15 px
    int rubber = 0;
    for (const SurfaceCall& call : rig.screen.calls())
        rubber += call.op == SurfaceOp::RubberEllipse;
    EXPECT_EQ(rubber, 1);
    pointer().onButtonRelease(309, 262, 1);
    rubber = 0;
    for (const SurfaceCall& call : rig.screen.calls())
        rubber += call.op == SurfaceOp::RubberEllipse;
    EXPECT_EQ(rubber, 2);  // drawn again: removed
    EXPECT_EQ(state().viewAngle, before.viewAngle);
    EXPECT_EQ(state().centreAlt, before.centreAlt);
    EXPECT_EQ(state().centreAz, before.centreAz);
    EXPECT_EQ(rig.screenPlots(), 0);  // no copy since the calls were forgotten
}

// ---- Re-centre ----

TEST_F(PointerTest, ALeftClickInGeoViewBringsThePointUnderThePointerToTheCentre) {
    // Read before the click, because the click moves the view.
    const SkyPoint p = canvas().pixelToSky(200, 150);
    const int plots = rig.screenPlots();
    click(200, 150, 1);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_NEAR(state().centreRaDegrees(), p.ra, 0.01);
    EXPECT_NEAR(state().centreDec, p.dec, 0.01);
    // The entries show the new centre's altitude and azimuth, formatted as %6.2f.
    EXPECT_EQ(rig.window.readText(cmd::AltitudeEntry),
              testing::printed("%6.2f", state().centreAlt));
    EXPECT_EQ(rig.window.readText(cmd::AzimuthEntry), testing::printed("%6.2f", state().centreAz));
}

TEST_F(PointerTest, InSkyViewClickingRightAscension359Point9StoresHour23Minute59Point6) {
    rig.window.issueCommand(cmd::SkyView);
    state().centreRaHours = 0.0f;
    state().centreRaMinutes = 0.0f;
    state().centreDec = 0.0f;
    state().viewAngle = 1.0f;  // 500 pixels a degree on the 500-pixel-high canvas
    rig.window.issueCommand(cmd::Plot);
    // 50 pixels right of the centre is 0.1 degree west: right ascension 359.9.
    ASSERT_NEAR(canvas().pixelToSky(350, 250).ra, 359.9f, 1e-3);
    click(350, 250, 1);
    // 359.9 degrees is 359.9 / 15 = 23.99333 hours: hour 23, and 0.99333 * 60 = 59.6 minutes.
    EXPECT_EQ(state().centreRaHours, 23.0f);
    EXPECT_NEAR(state().centreRaMinutes, 59.6f, 1e-3);
    EXPECT_NEAR(state().centreDec, 0.0f, 1e-4);
    EXPECT_EQ(rig.window.readText(cmd::RaEntry), formatHours(359.9));
}

TEST_F(PointerTest, AClickReplotsEvenWhenALargeCatalogueOnlyAsksForThePlotButton) {
    rig.reportPlotsTaking(std::chrono::seconds(1));  // the next change waits for Plot
    testing::loadSmallHipparcos(rig);
    ASSERT_EQ(sky().catalog().stars.catalogueMode(), Catalogue::Hipparcos);
    const int plots = rig.screenPlots();
    // With the slow-plot rule armed, the zoom only asks for Plot, yet the click below plots at
    // once.
    rig.window.issueCommand(cmd::ZoomIn);
    EXPECT_EQ(rig.window.statusText(), "Press Plot to RePlot");
    EXPECT_EQ(rig.screenPlots(), plots);
    click(250, 200, 1);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
}

// With precise positions in GeoView (the default place, December 17 of a
// year, 04:00 UT) the map is of date: a left click on a drawn star brings it
// to the canvas centre within a pixel after the replot, in a view of the
// Pleiades two degrees wide (14" a pixel). In 5000 and -2000 the series'
// horizon conversion lies up to a minute of arc off the map's.
class PrecisePointerTest : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        // Precise positions, Dec 17 of the parameter's year at 04:00 UT.
        rig.start(nullptr, {}, DisplayPreferences{.precisePositions = true});
        plotAt(rig, GetParam(), 12, 17, 4.0, 0.0);
    }

    SkyWindow& sky() { return *rig.sky; }

    // The view of the Pleiades about Alcyone, two degrees wide.
    void viewThePleiades() {
        sky().state().viewAngle = 2.0f;
        // An ASSERT in this void helper returns from the helper only, not from the test.
        ASSERT_TRUE(sky().findObject("HR 1165"));
    }

    WindowRig rig;
};

TEST_P(PrecisePointerTest, ALeftClickOnADrawnStarBringsItToTheCentre) {
    viewThePleiades();
    const ViewGeometry view = sky().canvas().view();
    std::vector<PlottedStar> aside;
    // Keeps stars more than 20 pixels from the centre, so re-centring moves them visibly, and 20
    // pixels inside each edge.
    for (int entry = 1; entry <= sky().plotted().starCount(); ++entry) {
        const PlottedStar star = sky().plotted().star(entry);
        if (std::hypot(star.x - view.cx, star.y - view.cy) > 20.0 && star.x > 20 &&
            star.x < view.width - 20 && star.y > 20 && star.y < view.height - 20) {
            aside.push_back(star);
        }
    }
    ASSERT_GE(aside.size(), 3u);
    for (const PlottedStar& star : aside) {
        SCOPED_TRACE(::testing::Message()
                     << "star " << star.starIndex << " at " << star.x << "," << star.y);
        // The view is restored before each click, since the previous click moved the centre; the
        // check below confirms the star is drawn where it was collected.
        viewThePleiades();
        ASSERT_EQ(testing::plottedStarPixel(sky(), star.starIndex).x, star.x);
        sky().pointerTracker().onButtonPress(star.x, star.y, 1);
        sky().pointerTracker().onButtonRelease(star.x, star.y, 1);
        // Where the star is drawn after the click's replot.
        const PixelPoint drawn = testing::plottedStarPixel(sky(), star.starIndex);
        ASSERT_TRUE(drawn.inside);
        EXPECT_LE(std::abs(drawn.x - view.cx), 1);
        EXPECT_LE(std::abs(drawn.y - view.cy), 1);
    }
}

// A right click names the found star at the centre with the altitude and
// azimuth of the view centre: both are where the map draws it.
TEST_P(PrecisePointerTest, ARightClickGivesTheAltitudeAndAzimuthTheMapDraws) {
    viewThePleiades();
    const ViewGeometry view = sky().canvas().view();
    // At the centre the found star, HR 1165, is nearest, so the text must name it and carry the
    // centre's altitude and azimuth.
    sky().pointerTracker().onButtonPress(view.cx, view.cy, 3);
    sky().pointerTracker().onButtonRelease(view.cx, view.cy, 3);
    const std::string text = sky().infoBox().infoText();
    ASSERT_EQ(text.rfind("Star id=1165\n", 0), 0u) << text;
    char altAz[96];
    pointSnprintf(altAz, sizeof altAz, "Alt=%-6.2f\nAz=%-6.2f\n", sky().state().centreAlt,
                  sky().state().centreAz);
    EXPECT_NE(text.find(altAz), std::string::npos) << text << "\nwithout\n" << altAz;
}

// Years where the series' horizon conversion and the map of date agree closely (2026) and where
// they drift apart (5000, -2000).
INSTANTIATE_TEST_SUITE_P(Years, PrecisePointerTest, ::testing::Values(2026, 5000, -2000));

// ---- Zoom to a dragged circle ----

TEST_F(PointerTest, InSkyViewADragFromTheCentreViewsTwiceTheDraggedRadius) {
    rig.window.issueCommand(cmd::SkyView);
    const float ra = state().centreRaDegrees();
    const float dec = state().centreDec;
    // 50 pixels at 250/45 pixels a degree: a circle of 9 degrees radius.
    drag(300, 250, 330, 290);
    // The drag is hypot(30, 40) = 50 pixels, 50 / (250 / 45) = 9 degrees of radius, so the view
    // angle becomes 18.
    EXPECT_NEAR(state().viewAngle, 18.0f, 1e-3);
    EXPECT_NEAR(state().centreRaDegrees(), ra, 1e-3);
    EXPECT_NEAR(state().centreDec, dec, 1e-3);
    // The canvas's half view angle matches the state only after the zoom has replotted.
    EXPECT_EQ(canvas().view().halfViewAngle, state().viewAngle / 2.0f);  // replotted
}

TEST_F(PointerTest, InGeoViewADragCentresOnThePressPoint) {
    const SkyPoint q = canvas().pixelToSky(200, 150);
    const SkyPoint p = canvas().pixelToSky(260, 230);
    // The dragged radius is the angular separation of the press and release points in the old
    // view.
    const double radius = separationAndAngle(q, p).distance;
    const int plots = rig.screenPlots();
    drag(200, 150, 260, 230);
    EXPECT_EQ(rig.screenPlots(), plots + 1);
    EXPECT_NEAR(state().viewAngle, 2.0 * radius, 1e-4);
    // 100 pixels at 250/45 pixels a degree, measured from a point 1/4 of the way out.
    EXPECT_NEAR(state().viewAngle, 2.0 * 100.0 / (250.0 / 45.0), 0.5);
    EXPECT_NEAR(state().centreRaDegrees(), q.ra, 0.01);
    EXPECT_NEAR(state().centreDec, q.dec, 0.01);
}

// ---- Identify ----

TEST_F(PointerTest, ARightClickTenPixelsFromTheOnlyStarReportsThePointer) {
    const PlottedStar star = onlyPlottedStar();
    // An offset of 6 and 8 is 10 pixels, just beyond a star's reach; 7 and 7, in the next test, is
    // 9.9 pixels and within it.
    click(star.x + 6, star.y + 8, 3);
    EXPECT_EQ(infoText().rfind("Pointer Position:\n", 0), 0u) << infoText();
    EXPECT_TRUE(sky().infoBox().isShown());
}

TEST_F(PointerTest, ARightClickNinePointNinePixelsFromAStarIdentifiesIt) {
    const PlottedStar star = onlyPlottedStar();
    rig.screen.forget();
    rig.buffer.forget();
    click(star.x + 7, star.y + 7, 3);
    EXPECT_EQ(infoText(), starText(star));
    EXPECT_TRUE(sky().infoBox().isShown());

    // The yellow cross is drawn on the screen only, around the star's pixel.
    EXPECT_TRUE(rig.buffer.calls().empty());
    std::vector<testing::Quad> yellowLines;
    for (const SurfaceCall& call : rig.screen.calls()) {
        if (call.op == SurfaceOp::Line && call.pen == kYellow) {
            yellowLines.push_back({call.a, call.b, call.c, call.d});
        }
    }
    // Each arm of the cross reaches 7 pixels on both sides of the star's pixel.
    EXPECT_EQ(yellowLines, (std::vector<testing::Quad>{{star.x - 7, star.y, star.x + 7, star.y},
                                                       {star.x, star.y - 7, star.x, star.y + 7}}));
    EXPECT_EQ(rig.screenPlots(), 0);  // no plot since the calls were forgotten
}

TEST_F(PointerTest, ExtraAddsThePointerPlaceInDegreesToAStar) {
    rig.window.issueCommand(cmd::Extra);
    const PlottedStar star = onlyPlottedStar();
    click(star.x + 1, star.y, 3);
    // The extra line gives the place under the pointer, one pixel off the star, not the star's own
    // place.
    const SkyPoint p = canvas().pixelToSky(star.x + 1, star.y);
    char extra[64];
    pointSnprintf(extra, sizeof extra, "\nPos(RAdeg,Dec)=\n%-6.2f %-6.2f\n", p.ra, p.dec);
    EXPECT_EQ(infoText(), starText(star) + extra);
}

TEST_F(PointerTest, InSkyViewAStarHasNoAltitudeOrAzimuth) {
    rig.window.issueCommand(cmd::SkyView);
    const PlottedStar star = onlyPlottedStar();
    click(star.x, star.y, 3);
    EXPECT_EQ(infoText(), starText(star));
    EXPECT_EQ(infoText().find("Alt="), std::string::npos);
}

TEST_F(PointerTest, AStarWinsATieWithABody) {
    const PlottedStar star = onlyPlottedStar();
    // The body is 4 pixels right of the star and the click 2 pixels right, equally far from both,
    // so the star must win the tie.
    sky().plotted().addBody(kMars, star.x + 4, star.y, 0.0f, 0.0f);
    click(star.x + 2, star.y, 3);
    EXPECT_EQ(infoText(), starText(star));
}

TEST_F(PointerTest, ABodyIsNamedWithItsPlaceDistanceAndDiameterInBothViewModes) {
    for (ViewMode mode : {ViewMode::Geo, ViewMode::Sky}) {
        rig.window.issueCommand(mode == ViewMode::Geo ? cmd::GeoView : cmd::SkyView);
        sky().plotted().clear();
        sky().plotted().addBody(kMars, 300, 200, 0.0f, 0.0f);
        rig.screen.forget();
        // A click 5 pixels from the body; the expected text has Alt/Az lines in SkyView as well,
        // unlike a star's.
        click(303, 204, 3);
        const BodyRecord mars = sky().bodies().bodyRecord(kMars);
        char tail[96];
        pointSnprintf(tail, sizeof tail, "\nDist=%6.3f AU\nDia=%6.3f Deg\n", mars.distance,
                      mars.diameter);
        EXPECT_EQ(infoText(),
                  "Mars\n" + placeLines(mars.ra, mars.dec) + altAzLines(mars.ra, mars.dec) + tail);
        EXPECT_TRUE(rig.screen.calls().empty());  // no highlight for a body
    }
}

TEST_F(PointerTest, ExtraAddsTheHeliocentricPlaceOfABody) {
    rig.window.issueCommand(cmd::Extra);
    sky().plotted().clear();
    // The Moon is clicked on its own pixel; only the start and the heliocentric tail are checked.
    sky().plotted().addBody(kMoon, 300, 200, 0.0f, 0.0f);
    click(300, 200, 3);
    const BodyRecord moon = sky().bodies().bodyRecord(kMoon);
    char tail[128];
    pointSnprintf(tail, sizeof tail, "\nHeliocentric:\nL=%8.5f\nB=%8.5f\nR=%8.5f\n",
                  moon.helioLongitude, moon.helioLatitude, moon.helioRadius);
    EXPECT_EQ(infoText().rfind("Moon\n", 0), 0u);
    EXPECT_TRUE(infoText().ends_with(tail)) << infoText();
}

TEST_F(PointerTest, NothingNearReportsThePointerPlace) {
    // An empty list leaves nothing near; in GeoView the pointer place carries Alt/Az lines.
    sky().plotted().clear();
    const SkyPoint p = canvas().pixelToSky(123, 321);
    click(123, 321, 3);
    EXPECT_EQ(infoText(),
              "Pointer Position:\n" + placeLines(p.ra, p.dec) + altAzLines(p.ra, p.dec));

    rig.window.issueCommand(cmd::SkyView);
    rig.window.issueCommand(cmd::Extra);
    // Cleared again, because switching to SkyView plots and fills the list; in SkyView the text
    // has no Alt/Az but adds the place in degrees.
    sky().plotted().clear();
    const SkyPoint q = canvas().pixelToSky(123, 321);
    click(123, 321, 3);
    char extra[64];
    pointSnprintf(extra, sizeof extra, "\nPos(RAdeg,Dec)=\n%-6.2f %-6.2f\n", q.ra, q.dec);
    EXPECT_EQ(infoText(), "Pointer Position:\n" + placeLines(q.ra, q.dec) + extra);
}

TEST_F(PointerTest, ARightClickDuringATimeLapseOnlyStopsIt) {
    // Answers OK to the time-lapse dialog so the lapse starts.
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {}});
    rig.window.issueCommand(cmd::TimeLapse);
    ASSERT_EQ(state().timeLapseRunning, 1);
    const PlottedStar star = onlyPlottedStar();
    const std::string info = infoText();
    const int plots = rig.screenPlots();

    // The first right click only stops the lapse: its timer stops, the info box keeps its text and
    // nothing plots.
    click(star.x, star.y, 3);
    EXPECT_EQ(state().timeLapseRunning, 0);
    EXPECT_FALSE(rig.window.timers()[0]->isRunning());
    EXPECT_EQ(infoText(), info);
    EXPECT_EQ(rig.screenPlots(), plots);

    // Once the lapse has stopped, the same click identifies the star.
    click(star.x, star.y, 3);
    EXPECT_EQ(infoText(), starText(star));
}

TEST_F(PointerTest, ALeftClickDuringATimeLapseDoesNotRecentre) {
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {}});
    rig.window.issueCommand(cmd::TimeLapse);
    const double alt = state().centreAlt, az = state().centreAz;
    // A left click also stops the lapse, and the centre stays where it was.
    click(100, 100, 1);
    EXPECT_EQ(state().timeLapseRunning, 0);
    EXPECT_EQ(state().centreAlt, alt);
    EXPECT_EQ(state().centreAz, az);
}

TEST_F(PointerTest, ARightClickHandledWhileAPlotRunsLeavesTheRestOfThePlotInTheBuffer) {
    const PlottedStar star = onlyPlottedStar();
    // The queued click is handled during the plot; the info text then begins with the plot's
    // summary, written after the star's text.
    rig.window.post([this, star] { click(star.x, star.y, 3); });
    rig.screen.forget();
    rig.window.issueCommand(cmd::Plot);                    // its first layer processes the click
    ASSERT_EQ(infoText().rfind("Stars Plotted=", 0), 0u);  // the plot's summary came after
    int screenSymbols = 0;
    for (const SurfaceCall& call : rig.screen.calls()) {
        const bool drawing = call.op == SurfaceOp::Point || call.op == SurfaceOp::Line ||
                             call.op == SurfaceOp::Ellipse || call.op == SurfaceOp::Text;
        if (drawing && !(call.pen == kYellow)) ++screenSymbols;
    }
    // The plot draws into the buffer and reaches the screen as one copy, counted once by
    // screenPlots.
    EXPECT_EQ(screenSymbols, 0);  // nothing but the highlight went to the screen
    EXPECT_EQ(rig.screenPlots(), 1);
    EXPECT_GT(sky().plotted().starCount(), 100);
}

// ---- Record display ----

TEST_F(PointerTest, RecordModesSayWhenTheRawCatalogueIsMissing) {
    // The rig folder has no BS_catalog.dat, so both modes report it missing yet still highlight
    // the star.
    for (int id : {cmd::ShowRecord, cmd::ShowRawRecord}) {
        rig.window.issueCommand(id);
        const PlottedStar star = onlyPlottedStar();
        rig.screen.forget();
        click(star.x, star.y, 3);
        EXPECT_EQ(infoText(), "Catalog File Not Found");
        EXPECT_TRUE(sky().infoBox().isShown());
        EXPECT_FALSE(rig.screen.calls().empty());  // the star is highlighted all the same
    }
}

TEST_F(PointerTest, RecordModesShowTheFormattedOrTheRawRecordOfTheStar) {
    const PlottedStar star = onlyPlottedStar();
    std::ofstream raw(rig.folder() / "BS_catalog.dat", std::ios::binary);
    std::string wanted;
    // Writes records 1 to starIndex, so line starIndex of the file holds the clicked star's
    // record.
    for (int hr = 1; hr <= star.starIndex; ++hr) {
        rawgen::StarSpec spec;
        spec.number = hr;
        spec.ra = hr * 0.03;
        spec.dec = 10.0;
        spec.vmag = 5.0;
        const std::string line = rawgen::brightStarRecord(spec);
        raw << line << '\n';
        if (hr == star.starIndex) wanted = line + "\n";
    }
    raw.close();

    rig.window.issueCommand(cmd::ShowRawRecord);
    click(star.x, star.y, 3);
    EXPECT_EQ(infoText(), wanted);

    rig.window.issueCommand(cmd::ShowRecord);
    click(star.x, star.y, 3);
    EXPECT_EQ(infoText(), sky().catalog().records.formattedRecord());
    EXPECT_NE(infoText(), "File Not Found");
    // The formatted record shows the visual magnitude of 5.0 written above.
    EXPECT_NE(infoText().find("5.00"), std::string::npos) << infoText();
}

// Started from an empty working folder, the window finds the published
// catalogue shipped beside the condensed file and shows a star's record.
TEST(ShippedRecordTest, RecordModesShowTheShippedBrightStarRecord) {
    // The working folder starts empty; the data folder holds the shipped files.
    WindowRig rig(std::vector<std::string>{});
    rig.start(nullptr, {ASTRIVO_DATADIR});
    plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    SkyWindow& sky = *rig.sky;
    ASSERT_GT(sky.plotted().starCount(), 100);
    // A star from the middle of the list, kept as its only entry.
    const PlottedStar star = sky.plotted().star(sky.plotted().starCount() / 2);
    sky.plotted().clear();
    sky.plotted().addStar(star.x, star.y, star.starIndex);

    std::ifstream published(std::string(ASTRIVO_DATADIR) + "/BS_catalog.dat");
    std::string record;
    for (int line = 1; line <= star.starIndex; ++line) std::getline(published, record);
    // The first four columns of line starIndex are the star's number and must match its id.
    ASSERT_EQ(std::stoi(record.substr(0, 4)), sky.catalog().stars.starId(star.starIndex));

    rig.window.issueCommand(cmd::ShowRawRecord);
    rig.sky->pointerTracker().onButtonPress(star.x, star.y, 3);
    rig.sky->pointerTracker().onButtonRelease(star.x, star.y, 3);
    EXPECT_EQ(sky.infoBox().infoText(), record + "\n");

    rig.window.issueCommand(cmd::ShowRecord);
    rig.sky->pointerTracker().onButtonPress(star.x, star.y, 3);
    rig.sky->pointerTracker().onButtonRelease(star.x, star.y, 3);
    const std::string formatted = sky.infoBox().infoText();
    EXPECT_EQ(formatted.rfind("Name=", 0), 0u) << formatted;
    // The five characters from offset 102 of the raw line are expected after "VMag=" in the
    // formatted record.
    EXPECT_NE(formatted.find("VMag=" + record.substr(102, 5)), std::string::npos) << formatted;
}

}  // namespace
}  // namespace astrivo
