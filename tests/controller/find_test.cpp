#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "catalog/condensed_lines.h"
#include "core/command_ids.h"
#include "core/point_print.h"
#include "pointer/find_index.h"
#include "pointer/found_view_angle.h"
#include "pointer/view_navigation.h"
#include "sky/horizon_frame.h"
#include "sky/identification_text.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"
#include "sky_fixtures.h"
#include "solar/body_index.h"
#include "ui/find_dialog.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::plotAt;
using testing::WindowRig;

constexpr Colour kYellow{255, 255, 0};

std::string lowerCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A sky window with the shipped Bright Star catalogue and names, plotted
// for 2000-01-01 03:00 UT at the default place.
class FindTest : public ::testing::Test {
  protected:
    void SetUp() override {
        rig.start();
        plotAt(rig, 2000, 1, 1, 3.0, 0.0);
    }

    SkyWindow& sky() { return *rig.sky; }
    SkyState& state() { return rig.sky->state(); }
    std::string infoText() { return sky().infoBox().infoText(); }

    // The store index of the star with that catalogue number (0 if none).
    int32_t starWithId(int32_t id) {
        const StarStore& stars = sky().catalog().stars;
        for (int32_t i = 1; i <= stars.starCount(); ++i) {
            if (stars.starId(i) == id) return i;
        }
        return 0;
    }

    // The view centre is `place`: altitude and azimuth now in GeoView,
    // right ascension and declination in SkyView.
    void expectCentredOn(SkyPoint place) {
        if (state().viewMode == ViewMode::Geo) {
            double altitude = 0.0, azimuth = 0.0;
            equatorialToAltAz(state().latitude, state().longitude, state().julianDate, place.ra,
                              place.dec, altitude, azimuth);
            EXPECT_NEAR(state().centreAlt, altitude, 1e-3);
            EXPECT_NEAR(state().centreAz, azimuth, 1e-3);
        } else {
            EXPECT_NEAR(state().centreRaDegrees(), place.ra, 1e-3);
            EXPECT_NEAR(state().centreDec, place.dec, 1e-3);
        }
    }

    // True when the yellow highlight cross went to the screen.
    bool highlighted() {
        for (const SurfaceCall& call : rig.screen.calls()) {
            if (call.op == SurfaceOp::Line && call.pen == kYellow) return true;
        }
        return false;
    }

    // The yellow highlight lines that went to the screen: the mean of their
    // ends and how many ends.
    struct Highlight {
        double x = 0.0;
        double y = 0.0;
        int ends = 0;
    };
    Highlight highlightLines() {
        Highlight lines;
        for (const SurfaceCall& call : rig.screen.calls()) {
            if (call.op != SurfaceOp::Line || call.pen != kYellow) continue;
            lines.x += call.a + call.c;
            lines.y += call.b + call.d;
            lines.ends += 2;
        }
        if (lines.ends > 0) {
            lines.x /= lines.ends;
            lines.y /= lines.ends;
        }
        return lines;
    }

    WindowRig rig;
};

// ---- Completions ----

TEST_F(FindTest, CompletionsHoldTheTypedTextInAnyCaseNamesFirst) {
    FindIndex index(sky().catalog());
    struct Case {
        std::string typed;
        std::string offered;  // one of the completions
    };
    const Case cases[] = {
        {"siri", "Sirius"}, {"RIUS", "Sirius"},  {"ori", "Orion"},      {"mAr", "Mars"},
        {"moo", "Moon"},    {"2491", "HR 2491"}, {"hr 249", "HR 2491"}, {"  sun ", "Sun"},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> offered = index.completions(c.typed);
        EXPECT_NE(std::find(offered.begin(), offered.end(), c.offered), offered.end()) << c.typed;
        std::string typed = lowerCase(c.typed);
        typed.erase(0, typed.find_first_not_of(' '));
        typed.erase(typed.find_last_not_of(' ') + 1);
        bool numbers = false;
        for (const std::string& entry : offered) {
            EXPECT_NE(lowerCase(entry).find(typed), std::string::npos) << c.typed << ": " << entry;
            // Catalogue numbers come after every name.
            const bool number = entry.rfind("HR ", 0) == 0;
            EXPECT_TRUE(number || !numbers) << c.typed << ": " << entry;
            numbers = numbers || number;
        }
    }
    EXPECT_TRUE(index.completions("").empty());
    EXPECT_TRUE(index.completions("xyzzy").empty());
    EXPECT_EQ(index.completions("1").size(), kMaxCompletions);
    EXPECT_EQ(index.completions("1", 7).size(), 7u);
}

// The entry offers at most a hundred completions, the first hundred of all,
// whether names ("a": constellations and stars) or catalogue numbers fill
// them; a limit is kept exactly.
TEST_F(FindTest, TheEntryOffersAtMostAHundredCompletions) {
    HeadlessDialog* dialog = rig.dialogs.dialogWithControl(FindDialog::kNameId);
    ASSERT_NE(dialog, nullptr);
    FindIndex index(sky().catalog());
    for (const char* typed : {"a", "1", "HR 1"}) {
        SCOPED_TRACE(typed);
        const std::vector<std::string> all = index.completions(typed, 100000);
        ASSERT_GT(all.size(), 101u);
        const std::vector<std::string> offered =
            dialog->typeForCompletions(FindDialog::kNameId, typed);
        ASSERT_EQ(offered.size(), 100u);
        EXPECT_TRUE(std::equal(offered.begin(), offered.end(), all.begin()));
        for (const std::size_t limit : {1u, 2u, 99u, 100u, 101u}) {
            EXPECT_EQ(index.completions(typed, limit).size(), limit);
        }
    }
    const std::vector<std::string> names = index.completions("a");
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [](const std::string& n) { return n.rfind("HR ", 0) == 0; }),
              0);
}

TEST_F(FindTest, CompletionsFollowTheLoadedCatalogue) {
    FindIndex index(sky().catalog());
    EXPECT_FALSE(index.completions("HR 7").empty());
    testing::loadSmallHipparcos(rig, 20);
    EXPECT_TRUE(index.completions("HR 7").empty());
    EXPECT_EQ(index.completions("hip 1"),
              (std::vector<std::string>{"HIP 1", "HIP 10", "HIP 11", "HIP 12", "HIP 13", "HIP 14",
                                        "HIP 15", "HIP 16", "HIP 17", "HIP 18", "HIP 19"}));
}

TEST_F(FindTest, TheFindDialogOffersTheIndexsCompletions) {
    HeadlessDialog* dialog = rig.dialogs.dialogWithControl(FindDialog::kNameId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->typeForCompletions(FindDialog::kNameId, "Siri"),
              FindIndex(sky().catalog()).completions("Siri"));
    EXPECT_FALSE(dialog->typeForCompletions(FindDialog::kNameId, "Siri").empty());
}

TEST(FindIndexNumbers, TychoNumbersAreWrittenFromThePackedId) {
    EXPECT_EQ(FindIndex::catalogueNumber(Catalogue::Tycho, 400011), "TYC 4-1-1");
    EXPECT_EQ(FindIndex::catalogueNumber(Catalogue::Tycho, 953712342), "TYC 9537-1234-2");
    EXPECT_EQ(FindIndex::catalogueNumber(Catalogue::Hipparcos, 32349), "HIP 32349");
    EXPECT_EQ(FindIndex::catalogueNumber(Catalogue::BrightStar, 2491), "HR 2491");
}

// ---- Centring, one object of each kind ----

// What a found object shows: the first line of the info box and whether it
// is marked.
struct FoundCase {
    std::string typed;
    std::string heading;  // the info box's first line
    bool marked;          // a star of the catalogue or a body, highlighted
};

class FindEachKind : public FindTest, public ::testing::WithParamInterface<FoundCase> {};

TEST_P(FindEachKind, CentresPlotsAndIdentifiesInBothViews) {
    const FoundCase& c = GetParam();
    for (int view : {cmd::GeoView, cmd::SkyView}) {
        rig.window.issueCommand(view);
        rig.screen.forget();
        const int plots = rig.screenPlots();
        ASSERT_TRUE(sky().findObject(c.typed)) << c.typed;
        EXPECT_EQ(rig.screenPlots(), plots + 1);
        EXPECT_EQ(infoText().substr(0, infoText().find('\n')), c.heading);
        EXPECT_TRUE(sky().infoBox().isShown());
        EXPECT_EQ(highlighted(), c.marked);
        const FoundObject found = FindIndex(sky().catalog()).find(c.typed);
        SkyPoint place = found.place;
        if (found.kind == FoundKind::Body) {
            const BodyRecord record = sky().bodies().bodyRecord(found.body);
            place = {static_cast<float>(record.ra), static_cast<float>(record.dec), 0.0f};
            const SceneBody* body = findSceneBody(sky().scene(), found.body);
            ASSERT_NE(body, nullptr);
            EXPECT_EQ(infoText(), bodyIdentificationText(state(), sky().scene(), *body));
        }
        if (found.kind == FoundKind::Star) {
            EXPECT_EQ(infoText(),
                      c.heading + "\n" +
                          starIdentificationText(state(), sky().scene(),
                                                 sky().catalog().stars.starId(found.starIndex),
                                                 place, place));
        }
        if (found.kind == FoundKind::Place) {
            // The pointer's text for that place, under the name.
            const std::string pointer = pointerPositionText(state(), sky().scene(), place);
            EXPECT_EQ(infoText(), c.heading + pointer.substr(pointer.find('\n')));
        }
        expectCentredOn(place);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, FindEachKind,
    ::testing::Values(FoundCase{"Sirius", "Sirius", true}, FoundCase{"sirius", "Sirius", true},
                      FoundCase{"Mars", "Mars", true}, FoundCase{"MOON", "Moon", true},
                      FoundCase{"Orion", "Orion", false}, FoundCase{"HR 2491", "HR 2491", true},
                      FoundCase{"2491", "HR 2491", true}, FoundCase{"hr  1708", "HR 1708", true}));

// ---- The view angle a found object is shown with ----

struct FieldCase {
    std::string typed;
    float before;  // the view angle before
    float after;   // the view angle after; 0: the constellation's figure
};

class FindChoosesAField : public FindTest, public ::testing::WithParamInterface<FieldCase> {
  protected:
    // The pixels of every end of the constellation's figure in the view the
    // state shows now.
    std::vector<PixelPoint> figurePixels(const std::string& name) {
        const ReferenceTables& tables = sky().catalog().references;
        const FigureSegments figure = tables.constellationFigure(name);
        const ViewGeometry view = stateView(state(), 600, 500);
        const MapFrame frame = mapFrameOf(state());
        std::vector<PixelPoint> pixels;
        for (int32_t i = figure.first; i <= figure.last; ++i) {
            const ConstellationLine line = tables.constellationLine(i);
            pixels.push_back(view.skyToPixel(frame.toMap(SkyPoint{line.ra1, line.dec1, 0.0f})));
            pixels.push_back(view.skyToPixel(frame.toMap(SkyPoint{line.ra2, line.dec2, 0.0f})));
        }
        return pixels;
    }
};

// A star, body or place is shown a few degrees wide unless the view angle
// before shows it well; a constellation with its whole figure inside the
// map, filling a good part of it, and stars plotted around it.
TEST_P(FindChoosesAField, TheFoundObjectIsShownInAFieldThatShowsIt) {
    const FieldCase& c = GetParam();
    for (int view : {cmd::GeoView, cmd::SkyView}) {
        SCOPED_TRACE(view == cmd::GeoView ? "GeoView" : "SkyView");
        rig.window.issueCommand(view);
        state().viewAngle = c.before;
        ASSERT_TRUE(sky().findObject(c.typed));
        if (c.after > 0.0f) {
            EXPECT_EQ(state().viewAngle, c.after);
            continue;
        }
        const std::vector<PixelPoint> pixels = figurePixels(c.typed);
        ASSERT_GT(pixels.size(), 2u);
        // Every end inside, at least one beyond half the way to the edge.
        double farthest = 0.0;
        for (const PixelPoint& p : pixels) {
            EXPECT_TRUE(p.inside) << p.x << "," << p.y << " at " << state().viewAngle;
            farthest = std::max(
                {farthest, std::fabs(p.x - 300.0) / 300.0, std::fabs(p.y - 250.0) / 250.0});
        }
        EXPECT_GT(farthest, 0.5) << state().viewAngle;
        EXPECT_GT(sky().plotted().starCount(), 10);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, FindChoosesAField,
    ::testing::Values(FieldCase{"Orion", 0.1f, 0.0f}, FieldCase{"Orion", 90.0f, 0.0f},
                      FieldCase{"Ursa Major", 0.1f, 0.0f}, FieldCase{"Hydra", 200.0f, 0.0f},
                      FieldCase{"Cassiopeia", 1.0f, 0.0f}, FieldCase{"Sirius", 0.1f, 5.0f},
                      FieldCase{"Sirius", 30.0f, 30.0f}, FieldCase{"HR 1708", 61.0f, 5.0f},
                      FieldCase{"Mars", 200.0f, 5.0f}, FieldCase{"Mars", 0.4f, 5.0f},
                      FieldCase{"Moon", 0.5f, 0.5f}, FieldCase{"Sun", 60.0f, 60.0f}));

// A view angle that already holds a constellation's whole figure, up to 60
// degrees, is kept.
TEST_F(FindTest, AFieldThatHoldsTheFigureIsKept) {
    state().viewAngle = 0.1f;
    ASSERT_TRUE(sky().findObject("Orion"));
    const float figure = state().viewAngle;
    ASSERT_LT(figure, kWidestKeptViewAngle - 5.0f);
    state().viewAngle = figure + 5.0f;
    ASSERT_TRUE(sky().findObject("Orion"));
    EXPECT_EQ(state().viewAngle, figure + 5.0f);
    state().viewAngle = figure - 1.0f;
    ASSERT_TRUE(sky().findObject("Orion"));
    EXPECT_EQ(state().viewAngle, figure);
}

// A found Sun, Moon or planet is marked where the plot drew it: the
// highlight cross centred on its pixel.
TEST_F(FindTest, AFoundBodyIsMarkedWhereItIsDrawn) {
    rig.window.issueCommand(cmd::SkyView);
    for (const char* name : {"Sun", "Moon", "Mars", "Saturn"}) {
        SCOPED_TRACE(name);
        state().viewAngle = 20.0f;
        rig.screen.forget();
        ASSERT_TRUE(sky().findObject(name));
        const FoundObject found = FindIndex(sky().catalog()).find(name);
        PixelPoint drawn{};
        for (int i = 1; i <= sky().plotted().bodyCount(); ++i) {
            const PlottedBody body = sky().plotted().body(i);
            if (body.body == found.body) drawn = {body.x, body.y, true};
        }
        ASSERT_TRUE(drawn.inside);
        const Highlight cross = highlightLines();
        ASSERT_EQ(cross.ends, 4);
        EXPECT_NEAR(cross.x, drawn.x, 1.0);
        EXPECT_NEAR(cross.y, drawn.y, 1.0);
    }
}

TEST_F(FindTest, ANamedStarIsTheCatalogueStarAtItsName) {
    const FoundObject found = FindIndex(sky().catalog()).find("Sirius");
    EXPECT_EQ(found.kind, FoundKind::Star);
    EXPECT_EQ(sky().catalog().stars.starId(found.starIndex), 2491);
}

TEST_F(FindTest, HipparcosAndTychoNumbersFindTheirStars) {
    testing::loadSmallHipparcos(rig, 30);
    ASSERT_TRUE(sky().findObject("HIP 7"));
    EXPECT_EQ(infoText().rfind("HIP 7\nStar id=7\n", 0), 0u) << infoText();
    expectCentredOn(sky().catalog().stars.starRecord(starWithId(7)));
    EXPECT_FALSE(sky().findObject("HR 7"));  // not the loaded catalogue
    EXPECT_FALSE(sky().findObject("HIP 31"));

    const std::filesystem::path path = rig.folder() / "tyc_main_cond.dat";
    std::FILE* file = std::fopen(path.c_str(), "w");
    char line[kCondensedLineRoom];
    const int32_t ids[] = {400011, 953712342, 12300052};
    for (int i = 0; i < 3; ++i) {
        pointSnprintf(line, sizeof line, kTychoLineFormat, ids[i], 30.0 + 10.0 * i, 10.0 * i, 8.5);
        std::fputs(line, file);
    }
    std::fclose(file);
    rig.window.issueCommand(cmd::LoadTycho);
    ASSERT_EQ(sky().catalog().stars.catalogueMode(), Catalogue::Tycho);
    for (const char* typed : {"TYC 4-1-1", "tyc 4-1-1", "4-1-1", "400011"}) {
        ASSERT_TRUE(sky().findObject(typed)) << typed;
        EXPECT_EQ(infoText().rfind("TYC 4-1-1\nStar id=400011\n", 0), 0u) << infoText();
        expectCentredOn(sky().catalog().stars.starRecord(1));
    }
    ASSERT_TRUE(sky().findObject("TYC 123-5-2"));
    expectCentredOn(sky().catalog().stars.starRecord(3));
    EXPECT_FALSE(sky().findObject("TYC 4-1"));
    EXPECT_FALSE(sky().findObject("TYC 4-1-12"));
    EXPECT_FALSE(sky().findObject("HIP 7"));
    const std::vector<std::string> offered = FindIndex(sky().catalog()).completions("9537");
    EXPECT_EQ(offered, std::vector<std::string>{"TYC 9537-1234-2"});
}

TEST_F(FindTest, AnObjectBelowTheHorizonIsCentredAndSaidSo) {
    // Canopus (declination −52.7°) never rises at the default latitude.
    ASSERT_GT(state().latitude, 40.0f);
    ASSERT_TRUE(sky().findObject("Canopus"));
    EXPECT_LT(state().centreAlt, 0.0f);
    EXPECT_EQ(rig.window.statusText(), "Canopus is below the horizon");
    expectCentredOn(FindIndex(sky().catalog()).find("Canopus").place);

    // Above the horizon the status bar keeps the plot's text.
    ASSERT_TRUE(sky().findObject("Capella"));
    EXPECT_GT(state().centreAlt, 0.0f);
    EXPECT_EQ(rig.window.statusText().find("below the horizon"), std::string::npos);

    // SkyView has no horizon.
    rig.window.issueCommand(cmd::SkyView);
    ASSERT_TRUE(sky().findObject("Canopus"));
    EXPECT_EQ(rig.window.statusText().find("below the horizon"), std::string::npos);
}

// With precise positions GeoView is drawn in the frame of date: Find centres
// a star's place of date, and the highlight goes where the star is drawn
// (in 2026 some 0.3 degree, 40 pixels at 5 degrees, from its J2000 place).
TEST_F(FindTest, WithPrecisePositionsAStarIsCentredAndMarkedWhereItIsDrawn) {
    plotAt(rig, 2026, 12, 16, 6.0, 0.0);
    state().viewAngle = 5.0f;
    rig.window.issueCommand(cmd::PrecisePositions);
    ASSERT_TRUE(sky().findObject("Sirius"));
    const FoundObject found = FindIndex(sky().catalog()).find("Sirius");
    const SkyPoint catalogue = found.place;
    const SkyPoint ofDate = mapFrameOf(state()).toMap(catalogue);
    const SkyPoint centre{state().centreRaDegrees(), state().centreDec, 0.0f};
    EXPECT_LT(separationAndAngle(centre, ofDate).distance, 0.01);
    EXPECT_GT(separationAndAngle(centre, catalogue).distance, 0.2);

    PixelPoint drawn{};
    for (int i = 1; i <= sky().plotted().starCount(); ++i) {
        const PlottedStar star = sky().plotted().star(i);
        if (star.starIndex == found.starIndex) drawn = {star.x, star.y, true};
    }
    ASSERT_TRUE(drawn.inside);
    const Highlight cross = highlightLines();
    ASSERT_GT(cross.ends, 0);
    EXPECT_NEAR(cross.x, drawn.x, 3.0);
    EXPECT_NEAR(cross.y, drawn.y, 3.0);
}

TEST_F(FindTest, UnknownTextChangesNothing) {
    const SkyState before = state();
    const std::string info = infoText();
    const int plots = rig.screenPlots();
    for (const char* typed : {"", "Xyzzy", "Siriu", "HIP 32349", "HR 99999", "HR", "12abc", "-5"}) {
        EXPECT_FALSE(sky().findObject(typed)) << typed;
    }
    EXPECT_EQ(state().centreAlt, before.centreAlt);
    EXPECT_EQ(state().centreAz, before.centreAz);
    EXPECT_EQ(infoText(), info);
    EXPECT_EQ(rig.screenPlots(), plots);
}

// ---- With precise positions: where the map draws ----

// A window with precise positions in GeoView at the default place on
// December 17 of a year, 04:00 UT. In 2026 the map's horizon of date and the
// series' horizon conversion agree to 0.1"; in 5000 and -2000 they part by
// up to a minute of arc (the series' sidereal time and precession), some
// ten pixels and more at half a degree.
class FindWithPrecisePositions : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        rig.start(nullptr, {}, DisplayPreferences{.precisePositions = true});
        plotAt(rig, GetParam(), 12, 17, 4.0, 0.0);
        ASSERT_EQ(state().viewMode, ViewMode::Geo);
    }

    SkyWindow& sky() { return *rig.sky; }
    SkyState& state() { return rig.sky->state(); }

    // The altitude at which the map of the state at `hour` (UT) draws a
    // catalogue place: 90 degrees less its distance from the zenith.
    double drawnAltitude(SkyPoint catalogue, double hour) {
        SkyState s = state();
        s.hour = hour;
        s.minute = 0.0;
        updateHorizonFrame(s);
        return 90.0 - separationAndAngle(s.zenith, mapFrameOf(s).toMap(catalogue)).distance;
    }

    // An hour of the day at which the map draws the place `altitude`
    // degrees high, near its rising or setting.
    double hourAtAltitude(SkyPoint catalogue, double altitude) {
        const auto above = [&](double hour) { return drawnAltitude(catalogue, hour) > altitude; };
        double from = 0.0;
        while (from < 24.0 && above(from) == above(from + 0.25)) from += 0.25;
        EXPECT_LT(from, 24.0) << "the place neither rises nor sets";
        double to = from + 0.25;
        const bool risen = above(to);
        for (int step = 0; step < 60; ++step) {
            const double middle = (from + to) / 2.0;
            (above(middle) == risen ? to : from) = middle;
        }
        return to;
    }

    WindowRig rig;
};

// A found star is drawn at the canvas centre, within a pixel, in a view half
// a degree wide.
TEST_P(FindWithPrecisePositions, AFoundStarIsDrawnAtTheCanvasCentre) {
    for (const char* name : {"Sirius", "Capella", "HR 1165", "Betelgeuse"}) {
        SCOPED_TRACE(name);
        state().viewAngle = 0.5f;
        ASSERT_TRUE(sky().findObject(name));
        ASSERT_EQ(state().viewAngle, 0.5f);
        const FoundObject found = FindIndex(sky().catalog()).find(name);
        const PixelPoint drawn = testing::plottedStarPixel(sky(), found.starIndex);
        ASSERT_TRUE(drawn.inside);
        const ViewGeometry& view = sky().canvas().view();
        EXPECT_LE(std::abs(drawn.x - view.cx), 1);
        EXPECT_LE(std::abs(drawn.y - view.cy), 1);
    }
}

// "… is below the horizon" follows the horizon the map draws: a star two
// arcseconds below it is said to be below, two arcseconds above it is not.
TEST_P(FindWithPrecisePositions, BelowTheHorizonIsWhereTheMapDrawsIt) {
    constexpr double kTwoArcseconds = 2.0 / 3600.0;
    for (const char* name : {"Sirius", "Rigel", "Arcturus"}) {
        const SkyPoint catalogue = FindIndex(sky().catalog()).find(name).place;
        for (const double altitude : {-kTwoArcseconds, kTwoArcseconds}) {
            SCOPED_TRACE(::testing::Message() << name << " drawn at " << altitude * 3600.0 << "\"");
            state().hour = hourAtAltitude(catalogue, altitude);
            state().minute = 0.0;
            sky().replot();
            ASSERT_NEAR(drawnAltitude(catalogue, state().hour), altitude, 0.5 / 3600.0);
            ASSERT_TRUE(sky().findObject(name));
            const bool saidBelow =
                rig.window.statusText() == std::string(name) + " is below the horizon";
            EXPECT_EQ(saidBelow, altitude < 0.0) << rig.window.statusText();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Years, FindWithPrecisePositions, ::testing::Values(2026, 5000, -2000));

// ---- The command and its dialog ----

TEST_F(FindTest, TheFindCommandCentresOnWhatTheDialogNames) {
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {{FindDialog::kNameId, "Sirius"}}});
    rig.window.issueCommand(cmd::Find);
    EXPECT_EQ(infoText().rfind("Sirius\nStar id=2491\n", 0), 0u) << infoText();
    expectCentredOn(FindIndex(sky().catalog()).find("Sirius").place);
    EXPECT_EQ(rig.dialogs.unscriptedModalCount(), 0);
}

TEST_F(FindTest, AnUnknownNameIsSaidInTheDialogWhichStays) {
    const SkyState before = state();
    rig.dialogs.scriptModalAnswer({cmd::OkButton, {{FindDialog::kNameId, "Xyzzy"}}});
    rig.dialogs.scriptModalAnswer({cmd::CancelButton, {}});
    rig.window.issueCommand(cmd::Find);
    HeadlessDialog* dialog = rig.dialogs.dialogWithControl(FindDialog::kNameId);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->showCount(), 2);
    EXPECT_EQ(dialog->readText(FindDialog::kMessageId), "Nothing is called \"Xyzzy\"");
    EXPECT_EQ(rig.dialogs.unscriptedModalCount(), 0);
    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(state().centreAz, before.centreAz);
}

}  // namespace
}  // namespace astrivo
