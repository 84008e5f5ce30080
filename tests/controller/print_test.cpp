#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/command_ids.h"
#include "sky/angle_text.h"
#include "sky_fixtures.h"
#include "support/decimal_comma_locale.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::WindowRig;

constexpr Colour kWhite{255, 255, 255};
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};

std::string colourText(Colour c) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d,%d,%d)", c.r, c.g, c.b);
    return text;
}

std::string translation(int dx, int dy) {
    return "translate " + std::to_string(dx) + " " + std::to_string(dy);
}

// One page call as text: the operation, its arguments and, for the drawing
// operations, the pen and brush it drew with.
std::string describe(const SurfaceCall& call) {
    char args[64];
    std::snprintf(args, sizeof args, " %d %d %d %d", call.a, call.b, call.c, call.d);
    switch (call.op) {
        case SurfaceOp::SetPen:
            return "pen " + colourText(call.pen);
        case SurfaceOp::SetBrush:
            return "brush " + colourText(call.brush);
        case SurfaceOp::SetTranslation:
            return translation(call.a, call.b);
        case SurfaceOp::SetFont:
            return "font " + call.fontFamily + " " + std::to_string(call.fontPoints);
        case SurfaceOp::Rectangle:
            return "rectangle" + std::string(args) + " " + colourText(call.pen) +
                   colourText(call.brush);
        case SurfaceOp::Line:
            return "line" + std::string(args) + " " + colourText(call.pen);
        case SurfaceOp::Text:
            return "text " + std::to_string(call.a) + " " + std::to_string(call.b) + " " +
                   colourText(call.pen) + " on " + colourText(call.background);
        default:
            return "other";
    }
}

// The last n page calls, described.
std::vector<std::string> tail(const RecordingSurface& page, std::size_t n) {
    const std::vector<SurfaceCall>& calls = page.calls();
    std::vector<std::string> out;
    for (std::size_t i = calls.size() > n ? calls.size() - n : 0; i < calls.size(); ++i) {
        out.push_back(describe(calls[i]));
    }
    return out;
}

std::string rectangle(int x, int y, int w, int h) {
    char text[64];
    std::snprintf(text, sizeof text, "rectangle %d %d %d %d ", x, y, w, h);
    return text + colourText(kWhite) + colourText(kWhite);
}

std::string line(int x1, int y1, int x2, int y2) {
    char text[64];
    std::snprintf(text, sizeof text, "line %d %d %d %d ", x1, y1, x2, y2);
    return text + colourText(kBlack);
}

// The star count at the head of the status bar's plot summary, or -1.
int statusStarCount(const std::string& status) {
    int count = -1;
    return std::sscanf(status.c_str(), "Stars Plotted:%d", &count) == 1 ? count : -1;
}

// The page layout of one print: page and canvas sizes and where the map
// and the caption land, in printer units. The map's top lies 15 units
// (5 mm) below the printable area's top.
struct LayoutCase {
    const char* name;
    int pageWidth, pageHeight;
    int canvasWidth, canvasHeight;
    int mapWidth, mapHeight, left, captionBottom;
};

// The file the set-up proposes: sky-<date>.pdf in the working folder.
bool isProposedPrintFile(const std::string& name, const WindowRig& rig) {
    const std::string folder = rig.folder().string() + "/sky-";
    return name.size() == folder.size() + 14 && name.rfind(folder, 0) == 0 &&
           name.substr(name.size() - 4) == ".pdf";
}

class PrintLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(PrintLayout, PlacesMapFrameAndCaptionAndBlanksTheRest) {
    const LayoutCase& c = GetParam();
    WindowRig rig;
    rig.printer.setPageSize(c.pageWidth, c.pageHeight);
    SkyWindow& sky = rig.start();
    sky.canvas().onResize(c.canvasWidth, c.canvasHeight);
    rig.window.issueCommand(cmd::Print);

    ASSERT_EQ(rig.printer.setUpFileNames().size(), 1u);
    EXPECT_TRUE(isProposedPrintFile(rig.printer.setUpFileNames()[0], rig))
        << rig.printer.setUpFileNames()[0];
    EXPECT_EQ(rig.printer.beginCount(), 1);
    EXPECT_EQ(rig.printer.endCount(), 1);
    const std::vector<SurfaceCall>& calls = rig.printer.page().calls();
    ASSERT_FALSE(calls.empty());
    // The map's translation comes before anything is drawn.
    EXPECT_EQ(describe(calls.front()), translation(c.left, 15));

    const int pw = c.pageWidth, ph = c.pageHeight, mw = c.mapWidth, mh = c.mapHeight, l = c.left;
    const std::string captionText = " " + colourText(kBlack) + " on " + colourText(kWhite);
    const std::vector<std::string> expected = {
        "pen " + colourText(kWhite),
        "brush " + colourText(kWhite),
        translation(0, 0),
        rectangle(0, 0, pw, 15),
        rectangle(0, 0, l, ph),
        rectangle(l + mw, 0, pw - l, ph),
        rectangle(0, mh + 15, pw, ph),
        "pen " + colourText(kBlack),
        "brush " + colourText(kBlack),
        translation(l, 15),
        line(0, 0, mw, 0),
        line(mw, 0, mw, mh),
        line(mw, mh, 0, mh),
        line(0, mh, 0, 0),
        translation(0, 0),
        "font Arial 10",
        "text " + std::to_string(l) + " " + std::to_string(c.captionBottom) + captionText,
        "text " + std::to_string(l) + " " + std::to_string(c.captionBottom + 15) + captionText,
    };
    EXPECT_EQ(tail(rig.printer.page(), expected.size()), expected);
    // The map and its caption lie within the printable area; the map fills
    // its width or its height less the margins and the caption.
    EXPECT_LE(l + mw + 1, pw);
    EXPECT_LE(c.captionBottom + 15 + 5, ph);

    // The plot filled a mapWidth x mapHeight map: what it recorded lies inside it.
    ASSERT_GT(sky.plotted().starCount(), 0);
    int rightmost = 0, lowest = 0;
    for (int i = 1; i <= sky.plotted().starCount(); ++i) {
        const PlottedStar star = sky.plotted().star(i);
        rightmost = std::max(rightmost, star.x);
        lowest = std::max(lowest, star.y);
    }
    EXPECT_LT(rightmost, c.mapWidth);
    EXPECT_LT(lowest, c.mapHeight);
    EXPECT_GT(rightmost, c.mapWidth * 3 / 4);  // the stars spread over the map's width
    // The status bar sums up the printed plot.
    EXPECT_EQ(statusStarCount(rig.window.statusText()), sky.plotted().starCount());
    // The canvas returns to its size.
    EXPECT_EQ(sky.canvas().view().width, c.canvasWidth);
    EXPECT_EQ(sky.canvas().view().height, c.canvasHeight);
}

TEST_P(PrintLayout, ClipsThePlotToTheMapAndItsFrame) {
    const LayoutCase& c = GetParam();
    WindowRig rig;
    rig.printer.setPageSize(c.pageWidth, c.pageHeight);
    SkyWindow& sky = rig.start();
    sky.canvas().onResize(c.canvasWidth, c.canvasHeight);
    rig.window.issueCommand(cmd::Print);

    const std::vector<SurfaceCall>& calls = rig.printer.page().calls();
    ASSERT_GT(calls.size(), 20u);
    // Right after the map's translation, before anything is drawn, the clip
    // takes in the map and the frame's lines at x = mapWidth and y = mapHeight.
    EXPECT_EQ(describe(calls[0]), translation(c.left, 15));
    ASSERT_EQ(calls[1].op, SurfaceOp::SetClip);
    EXPECT_EQ((std::vector<int>{calls[1].a, calls[1].b, calls[1].c, calls[1].d}),
              (std::vector<int>{0, 0, c.mapWidth + 1, c.mapHeight + 1}));
    // It holds for the whole plot and is lifted before the frame and the caption.
    std::size_t clears = 0, clearAt = 0;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_NE(calls[i].op == SurfaceOp::SetClip, i != 1) << i;
        if (calls[i].op == SurfaceOp::ClearClip) {
            ++clears;
            clearAt = i;
        }
    }
    EXPECT_EQ(clears, 1u);
    EXPECT_EQ(clearAt, calls.size() - 19);
    EXPECT_GT(clearAt, 100u);  // the plot lies between
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintLayout,
                         ::testing::Values(
                             // A4 printable area 210 x 297 mm: the room is 630 - 31 = 599
                             // wide, 891 - 66 = 825 high; a wide canvas fills its width,
                             // 599 x trunc(599 x 400/600).
                             LayoutCase{"A4", 630, 891, 600, 400, 599, 399, 15, 429},
                             // A page too short for the map: it fills the 334 units of
                             // height, trunc(600 x 334/500) wide, centred.
                             LayoutCase{"ShortPage", 630, 400, 600, 500, 400, 334, 115, 364},
                             // A square canvas on a wider page.
                             LayoutCase{"Square", 700, 891, 500, 500, 669, 669, 15, 699},
                             // A canvas without width has no aspect ratio: the map takes the room.
                             LayoutCase{"NoWidth", 630, 891, 0, 0, 599, 825, 15, 855}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                             return info.param.name;
                         });

TEST(Print, RedOnBlackPrintsBlackOnWhiteAndTheScreenStaysRed) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.window.issueCommand(cmd::ColourRedOnBlack);
    ASSERT_EQ(sky.state().colourScheme, ColourScheme::RedOnBlack);
    const int screenPlots = rig.screenPlots();
    rig.buffer.forget();

    rig.window.issueCommand(cmd::Print);

    const std::vector<SurfaceCall>& page = rig.printer.page().calls();
    ASSERT_GT(page.size(), 100u);
    for (const SurfaceCall& call : page) {
        if (call.op == SurfaceOp::SetPen || call.op == SurfaceOp::SetBrush ||
            call.op == SurfaceOp::Clear) {
            EXPECT_TRUE(call.pen == kBlack || call.pen == kWhite) << colourText(call.pen);
            EXPECT_TRUE(call.brush == kBlack || call.brush == kWhite) << colourText(call.brush);
        }
        if (call.op == SurfaceOp::Clear) {
            EXPECT_EQ(call.background, kWhite);
        }
    }
    // The screen and its buffer are untouched, and the scheme comes back.
    EXPECT_TRUE(rig.buffer.calls().empty());
    EXPECT_EQ(rig.screenPlots(), screenPlots);
    EXPECT_EQ(sky.state().colourScheme, ColourScheme::RedOnBlack);

    rig.window.issueCommand(cmd::PlotButton);
    const std::vector<SurfaceCall>& buffer = rig.buffer.calls();
    EXPECT_TRUE(std::any_of(buffer.begin(), buffer.end(), [](const SurfaceCall& call) {
        return call.op == SurfaceOp::SetPen && call.pen == kRed;
    }));
    EXPECT_TRUE(std::none_of(buffer.begin(), buffer.end(), [](const SurfaceCall& call) {
        return call.op == SurfaceOp::SetPen && call.pen == kBlack;
    }));
}

// The two lines of the caption, the last texts of the page.
std::vector<std::string> caption(const RecordingSurface& page) {
    std::vector<std::string> texts;
    for (const SurfaceCall& call : page.calls()) {
        if (call.op == SurfaceOp::Text) texts.push_back(call.text);
    }
    if (texts.size() < 2) return texts;
    return {texts[texts.size() - 2], texts.back()};
}

TEST(Print, TheGeoViewCaptionGivesTheCentreAltitudeAzimuthAndViewAngle) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.window.issueCommand(cmd::Print);
    // The equatorial centre is the one the printed plot derived from the
    // altitude and azimuth at the current time.
    const std::string expected = "View Center:RA=" + formatHours(sky.state().centreRaDegrees()) +
                                 " Dec=" + formatDegrees(sky.state().centreDec) +
                                 " Alt= 45.00 Az=180.00 View Angle=90.00";
    ASSERT_EQ(caption(rig.printer.page()).size(), 2u);
    EXPECT_EQ(caption(rig.printer.page())[0], expected);
}

TEST(Print, TheSkyViewCaptionHasNoAltitudeOrAzimuth) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.window.issueCommand(cmd::SkyView);
    sky.state().centreRaHours = 6.0f;
    sky.state().centreRaMinutes = 45.0f;
    sky.state().centreDec = -16.5f;
    sky.state().viewAngle = 30.0f;
    rig.window.issueCommand(cmd::Print);
    ASSERT_EQ(caption(rig.printer.page()).size(), 2u);
    EXPECT_EQ(caption(rig.printer.page())[0],
              "View Center:RA= 6:45:0.00 Dec=-16:30:0.0 View Angle=30.00");
}

// The caption's second line: the instant plotted, to the minute in UT
// (GeoView's calendar fields, SkyView's Julian date), and the place, its
// numbers with a point whatever the locale (printed here under a decimal comma).
class PrintCaption : public testing::DecimalCommaLocaleTest {};

TEST_F(PrintCaption, TheSecondLineGivesTheInstantAndThePlace) {
    struct Case {
        const char* name;
        float latitude, longitude;
        bool skyView;
        const char* line;
    };
    const Case cases[] = {
        {"Default", 42.33f, -83.0492f, false, "2026-12-17 04:00 UT  Lat 42.33 N  Long 83.05 W"},
        {"South-east", -33.8675f, 151.2069f, false,
         "2026-12-17 04:00 UT  Lat 33.87 S  Long 151.21 E"},
        // A longitude beyond 180 degrees east is given west.
        {"Beyond180", 0.0f, 270.0f, false, "2026-12-17 04:00 UT  Lat 0.00 N  Long 90.00 W"},
        // SkyView plots the Julian date, here 2000-02-29 03:00 less a hair.
        {"SkyView", 51.4769f, -0.0005f, true, "2000-02-29 03:00 UT  Lat 51.48 N  Long 0.00 W"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowRig rig;
        SkyWindow& sky = rig.start();
        sky.state().latitude = c.latitude;
        sky.state().longitude = c.longitude;
        testing::plotAt(rig, 2026, 12, 17, 4.0, 0.0);
        if (c.skyView) {
            rig.window.issueCommand(cmd::SkyView);
            sky.state().julianDate = 2451603.5 + 3.0 / 24.0 - 1e-9;
        }
        rig.window.issueCommand(cmd::Print);
        const std::vector<std::string> lines = caption(rig.printer.page());
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[1], c.line);
    }
}

// A caption measured at a width per character and point: at 10 points when
// both lines fit the map's 599 units (the A4 page's width less the margins),
// else at the largest smaller size at which they do, else at 6 points, the
// longer line cut short with "...".
struct CaptionFitCase {
    const char* name;
    double widthPerPoint;
    int points;
    std::size_t kept;  // characters of the caption kept
    bool elided;
};

class PrintCaptionFit : public ::testing::TestWithParam<CaptionFitCase> {};

TEST_P(PrintCaptionFit, TheCaptionFitsTheMapsWidth) {
    const CaptionFitCase& c = GetParam();
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.window.issueCommand(cmd::SkyView);
    sky.state().centreRaHours = 6.0f;
    sky.state().centreRaMinutes = 45.0f;
    sky.state().centreDec = -16.5f;
    sky.state().viewAngle = 30.0f;
    rig.printer.page().setCharacterWidth(c.widthPerPoint);
    rig.window.issueCommand(cmd::Print);

    const std::string whole = "View Center:RA= 6:45:0.00 Dec=-16:30:0.0 View Angle=30.00";
    const std::vector<SurfaceCall>& calls = rig.printer.page().calls();
    ASSERT_GE(calls.size(), 2u);
    const SurfaceCall& text = calls[calls.size() - 2];
    const SurfaceCall& second = calls.back();
    ASSERT_EQ(text.op, SurfaceOp::Text);
    ASSERT_EQ(second.op, SurfaceOp::Text);
    EXPECT_EQ(text.fontPoints, c.points);
    EXPECT_EQ(second.fontPoints, c.points);
    EXPECT_EQ(text.text, whole.substr(0, c.kept) + (c.elided ? "..." : ""));
    // The second line, shorter, is cut short only when it must be.
    EXPECT_EQ(second.text.find("..."), std::string::npos);
    EXPECT_LE(text.text.size() * c.points * c.widthPerPoint, 599.0);
    EXPECT_LE(second.text.size() * c.points * c.widthPerPoint, 599.0);
}

INSTANTIATE_TEST_SUITE_P(Widths, PrintCaptionFit,
                         ::testing::Values(
                             // 57 characters: 285 units at 10 points.
                             CaptionFitCase{"FitsAtTenPoints", 0.5, 10, 57, false},
                             // 684 units at 10 points, 616 at 9, 548 at 8.
                             CaptionFitCase{"FitsAtEightPoints", 1.2, 8, 57, false},
                             // 684 units even at 6 points: 46 characters and "..." take
                             // 588; the second line's 46 characters take 552.
                             CaptionFitCase{"CutShortAtSixPoints", 2.0, 6, 46, true}),
                         [](const ::testing::TestParamInfo<CaptionFitCase>& info) {
                             return info.param.name;
                         });

TEST(Print, TheDocumentIsTitledWithTheProgramTheViewAndItsInstant) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    // GeoView plots the calendar fields.
    testing::plotAt(rig, 1999, 11, 1, 0.0, 0.0);
    rig.window.issueCommand(cmd::Print);
    // SkyView plots the Julian date, here a hair below 03:00 UT on
    // 2000 February 29.
    rig.window.issueCommand(cmd::SkyView);
    sky.state().julianDate = 2451603.5 + 3.0 / 24.0 - 1e-9;
    rig.window.issueCommand(cmd::Print);
    EXPECT_EQ(rig.printer.titles(),
              (std::vector<std::string>{"Astrivo \u2014 GeoView 1999-11-01 00:00 UT",
                                        "Astrivo \u2014 SkyView 2000-02-29 03:00 UT"}));
    // The set-up proposes sky-<date of the chart>.pdf in the working folder.
    EXPECT_EQ(rig.printer.setUpFileNames(),
              (std::vector<std::string>{(rig.folder() / "sky-1999-11-01.pdf").string(),
                                        (rig.folder() / "sky-2000-02-29.pdf").string()}));
}

// A page printed to a file is named in the status bar; one printed on a
// printer leaves the printed plot's summary there.
TEST(Print, APagePrintedToAFileIsNamedInTheStatusBar) {
    WindowRig rig;
    rig.start();
    rig.window.issueCommand(cmd::Print);
    EXPECT_GT(statusStarCount(rig.window.statusText()), 0) << rig.window.statusText();
    const std::string pdf = (rig.folder() / "sky-2026-12-17.pdf").string();
    rig.printer.setOutputFile(pdf);
    rig.window.issueCommand(cmd::Print);
    EXPECT_EQ(rig.window.statusText(), "Wrote " + pdf);
    EXPECT_EQ(rig.printer.endCount(), 2);
}

struct RefusalCase {
    const char* name;
    bool confirmed;  // the set-up's answer
    bool canBegin;   // whether the printer can begin
};

class PrintRefused : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(PrintRefused, PrintsNothingAndSaysNothing) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.printer.scriptSetUp(GetParam().confirmed);
    rig.printer.setCanBegin(GetParam().canBegin);
    const std::string status = rig.window.statusText();
    const int plots = rig.screenPlots();

    rig.window.issueCommand(cmd::Print);

    EXPECT_EQ(rig.printer.setUpFileNames().size(), 1u);
    EXPECT_EQ(rig.printer.endCount(), 0);
    EXPECT_TRUE(rig.printer.page().calls().empty());
    EXPECT_TRUE(rig.window.notices().empty());
    EXPECT_EQ(rig.window.statusText(), status);
    EXPECT_EQ(rig.screenPlots(), plots);
    EXPECT_EQ(sky.canvas().view().width, 600);
    EXPECT_EQ(sky.canvas().view().height, 500);
}

INSTANTIATE_TEST_SUITE_P(SetUps, PrintRefused,
                         ::testing::Values(RefusalCase{"SetUpCancelled", false, true},
                                           RefusalCase{"PrinterCannotBegin", true, false}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace astrivo
