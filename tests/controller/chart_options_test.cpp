/*
 * Tests parseChartOptions, which turns a chart maker's command line and a start state into a
 * ChartRequest, or into a one-line error with an exit status. It also tests the body listing and
 * the messages built from such requests. Lines are split at spaces and parsed against a start
 * state unlike the defaults, so values that a line leaves alone show up unchanged. Good lines are
 * checked field by field and bad lines by status and message prefix. Further tests cover calendar
 * dates, the view angle, settings files, precise positions, the listing in text and CSV, and the
 * message for a missing data file.
 */
#include "controller/chart_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "controller/chart_maker.h"
#include "controller/settings_file.h"
#include "core/c_locale_scope.h"
#include "sky/body_table.h"
#include "sky/horizon_frame.h"
#include "sky/map_frame.h"
#include "sky/sky_geometry.h"
#include "solar/body_index.h"

namespace astrivo {
namespace {

// Splits a command line at spaces (no argument of the tables holds one).
std::vector<std::string_view> split(std::string_view line) {
    // The words are views into line, so the caller's string must outlive them. An empty line gives
    // no words, a trailing space adds none, and two spaces in a row would give an empty word.
    std::vector<std::string_view> words;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        words.push_back(line.substr(0, space));
        if (space == std::string_view::npos) break;
        line.remove_prefix(space + 1);
    }
    return words;
}

// The default start is a plain SkyState, so the error cases parse against the defaults.
ChartParse parse(std::string_view line, const SkyState& start = SkyState{}) {
    const std::vector<std::string_view> words = split(line);
    return parseChartOptions(words, start);
}

// A start state unlike the defaults, so that a line changing nothing shows.
SkyState startState() {
    // Year 2020 and the Modern style differ from the defaults, so a line that sets neither must
    // show them unchanged.
    SkyState s;
    s.year = 2020;
    s.month = 6;
    s.day = 15;
    s.hour = 12.0;
    s.minute = 30.0;
    s.chartStyle = ChartStyle::Modern;
    return s;
}

// Expects each of the view's int flags to hold its value; a failure names
// the flag by its place in the list, counted from 0.
void expectFlags(const SkyState& state,
                 std::initializer_list<std::pair<int SkyState::*, int>> flags) {
    // state.*flag reads the int member the pointer names, so one list can check any mix of the
    // view's flags.
    int index = 0;
    for (const auto& [flag, value] : flags) {
        EXPECT_EQ(state.*flag, value) << "flag " << index++;
    }
}

// expect receives the parsed request and runs its own checks, so each line checks only what it
// changes.
struct GoodLine {
    const char* line;
    std::function<void(const ChartRequest&)> expect;
};

TEST(ChartOptionsTest, ArgumentLinesGiveTheirView) {
    const GoodLine lines[] = {
        {"-o a.png",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.action, ChartRequest::Action::Chart);
             EXPECT_EQ(r.output, "a.png");
             EXPECT_EQ(r.format, ImageFormat::Png);
             // With no --size the picture is 600 by 500 with its caption in the band, and the
             // catalogue is Bright Star.
             EXPECT_EQ(r.width, 600);
             EXPECT_EQ(r.height, 500);
             EXPECT_EQ(r.caption, ImageCaption::InBand);
             EXPECT_EQ(r.catalogue, Catalogue::BrightStar);
             EXPECT_EQ(r.state.year, 2020);  // the start state stays
             EXPECT_EQ(r.state.chartStyle, ChartStyle::Modern);
             // Without a mode option the view stays Geo with a 90-degree view angle.
             EXPECT_EQ(r.state.viewMode, ViewMode::Geo);
             EXPECT_FLOAT_EQ(r.state.viewAngle, 90.0f);
         }},
        {"--time 1999-11-01T00:00:01Z -o geo.PNG",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.state.year, 1999);
             EXPECT_EQ(r.state.month, 11);
             EXPECT_EQ(r.state.day, 1);
             EXPECT_DOUBLE_EQ(r.state.hour, 0.0);
             // The seconds are folded into the minutes: one second is 1/60 minute, and the Julian
             // date gains 1/86400 of a day over midnight's 2451483.5.
             EXPECT_DOUBLE_EQ(r.state.minute, 1.0 / 60.0);
             EXPECT_NEAR(r.state.julianDate, 2451483.5 + 1.0 / 86400.0, 1e-8);
             // The output type is read from the extension regardless of case, so .PNG gives Png.
             EXPECT_EQ(r.format, ImageFormat::Png);
         }},
        {"--time=2000-02-29T23:59 --output=x.svg",
         [](const ChartRequest& r) {
             // The = form of long options is accepted, as is a time with neither seconds nor Z.
             EXPECT_EQ(r.state.month, 2);
             EXPECT_EQ(r.state.day, 29);
             EXPECT_DOUBLE_EQ(r.state.hour, 23.0);
             EXPECT_DOUBLE_EQ(r.state.minute, 59.0);
             EXPECT_EQ(r.format, ImageFormat::Svg);
         }},
        {"--lat -33.5 --lon 151.25 --geo --alt 30 --az 90 --fov 60 -o c.pdf",
         [](const ChartRequest& r) {
             EXPECT_FLOAT_EQ(r.state.latitude, -33.5f);
             EXPECT_FLOAT_EQ(r.state.longitude, 151.25f);
             EXPECT_DOUBLE_EQ(r.state.centreAlt, 30.0);
             EXPECT_DOUBLE_EQ(r.state.centreAz, 90.0);
             EXPECT_FLOAT_EQ(r.state.viewAngle, 60.0f);
             EXPECT_EQ(r.format, ImageFormat::Pdf);
         }},
        {"--sky --ra 5h35m --dec -5 --rot 15 -o o.png",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.state.viewMode, ViewMode::Sky);
             // 5h35m is split into the hours and the minutes of the centre's right ascension.
             EXPECT_FLOAT_EQ(r.state.centreRaHours, 5.0f);
             EXPECT_FLOAT_EQ(r.state.centreRaMinutes, 35.0f);
             EXPECT_FLOAT_EQ(r.state.centreDec, -5.0f);
             EXPECT_FLOAT_EQ(r.state.rotation, 15.0f);
         }},
        {"--ra 5h35m30s --dec -5:30 -o o.png",  // the centre implies SkyView
         [](const ChartRequest& r) {
             EXPECT_EQ(r.state.viewMode, ViewMode::Sky);
             // 30s adds half a minute, giving 35.5. -5:30 gives -5.5, so the sign covers the
             // minutes too.
             EXPECT_FLOAT_EQ(r.state.centreRaMinutes, 35.5f);
             EXPECT_FLOAT_EQ(r.state.centreDec, -5.5f);
         }},
        {"--geo --ra 18.5 -o o.png",  // an explicit mode wins
         [](const ChartRequest& r) {
             EXPECT_EQ(r.state.viewMode, ViewMode::Geo);
             // 18.5 hours is split into 18 h and 30 min.
             EXPECT_FLOAT_EQ(r.state.centreRaHours, 18.0f);
             EXPECT_FLOAT_EQ(r.state.centreRaMinutes, 30.0f);
         }},
        {"--size 1600x1200 --catalog tycho --mag-limit 13 -o t.png",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.width, 1600);
             EXPECT_EQ(r.height, 1200);
             EXPECT_EQ(r.catalogue, Catalogue::Tycho);
             EXPECT_FLOAT_EQ(r.state.magLimit, 13.0f);
         }},
        {"--size 640x480 --no-caption -o m.png",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.width, 640);
             EXPECT_EQ(r.height, 480);
             EXPECT_EQ(r.caption, ImageCaption::None);
         }},
        {"--style classic --scheme black --catalog hipparcos -o s.png",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.state.chartStyle, ChartStyle::Classic);
             EXPECT_EQ(r.state.colourScheme, ColourScheme::BlackOnWhite);
             EXPECT_EQ(r.catalogue, Catalogue::Hipparcos);
         }},
        {"--scheme red --radec-grid --no-altaz-grid --no-lines --legend --no-planets -o s.png",
         [](const ChartRequest& r) {
             EXPECT_EQ(r.state.colourScheme, ColourScheme::RedOnBlack);
             // red gives RedOnBlack. Each --no- option sets its flag to 0 and each plain option
             // sets it to 1.
             expectFlags(r.state, {{&SkyState::showRaDecGrid, 1},
                                   {&SkyState::showAltAzGrid, 0},
                                   {&SkyState::showConLines, 0},
                                   {&SkyState::showLegend, 1},
                                   {&SkyState::showPlanets, 0}});
         }},
        {"--con-names --star-names --radec-grid --no-grid --no-names --no-ground -o s.png",
         [](const ChartRequest& r) {
             // Later options win. --no-grid clears the RA/Dec grid set just before it, and
             // --no-names clears the constellation and star names given earlier, along with the
             // planet labels.
             expectFlags(r.state, {{&SkyState::showConNames, 0},
                                   {&SkyState::showStarNames, 0},
                                   {&SkyState::showPlanetLabels, 0},
                                   {&SkyState::showRaDecGrid, 0},
                                   {&SkyState::showAltAzGrid, 0}});
             EXPECT_FALSE(r.state.showGround);
         }},
        {"--precise --sky -o s.png",
         [](const ChartRequest& r) {
             EXPECT_TRUE(r.state.precisePositions);
             EXPECT_EQ(r.state.viewMode, ViewMode::Sky);
         }},
        {"--list-bodies --csv --time 2001-01-01",
         [](const ChartRequest& r) {
             // A listing needs no output file, and a date alone puts the hour at 0.
             EXPECT_EQ(r.action, ChartRequest::Action::ListBodies);
             EXPECT_TRUE(r.csv);
             EXPECT_DOUBLE_EQ(r.state.hour, 0.0);
         }},
        {"--version",
         [](const ChartRequest& r) { EXPECT_EQ(r.action, ChartRequest::Action::Version); }},
        {"-o x.png --help",
         [](const ChartRequest& r) { EXPECT_EQ(r.action, ChartRequest::Action::Help); }},
    };
    // Every good line must end with no error and kChartExitDone before its own checks run. ASSERT
    // ends the whole test at the first line that fails.
    for (const GoodLine& good : lines) {
        SCOPED_TRACE(good.line);
        const ChartParse result = parse(good.line, startState());
        ASSERT_EQ(result.error, "");
        ASSERT_EQ(result.status, kChartExitDone);
        good.expect(result.request);
    }
}

TEST(ChartOptionsTest, BadLinesNameWhatIsWrongInOneLineWithStatusTwo) {
    struct BadLine {
        const char* line;
        const char* message;
    };
    // Only the start of each message is checked (rfind at 0), so the table may leave out the
    // bracketed hint. Every error must be a single line with kChartExitUsage.
    const BadLine lines[] = {
        {"--lat", "option --lat needs a value (a latitude in degrees, -90 to 90)"},
        {"--lat 91 -o a.png", "bad value \"91\" for --lat (a latitude in degrees, -90 to 90)"},
        {"--lon east -o a.png", "bad value \"east\" for --lon"},
        {"--time 1999-02-29T00:00Z -o a.png", "bad value \"1999-02-29T00:00Z\" for --time"},
        {"--time 1999-11-01T24:00 -o a.png", "bad value \"1999-11-01T24:00\" for --time"},
        {"--ra 24h -o a.png", "bad value \"24h\" for --ra"},
        {"--ra 5m -o a.png", "bad value \"5m\" for --ra"},
        {"--dec 5:60 -o a.png", "bad value \"5:60\" for --dec"},
        {"--fov 0 -o a.png", "bad value \"0\" for --fov"},
        {"--size 99x500 -o a.png", "bad value \"99x500\" for --size (WIDTHxHEIGHT in pixels"},
        {"--size 600x8001 -o a.png", "bad value \"600x8001\" for --size"},
        {"--size 600 -o a.png", "bad value \"600\" for --size"},
        {"--catalog ppm -o a.png", "bad value \"ppm\" for --catalog (bright, hipparcos or tycho)"},
        {"--style fancy -o a.png", "bad value \"fancy\" for --style (modern or classic)"},
        {"--scheme green -o a.png", "bad value \"green\" for --scheme"},
        {"--mag-limit 21 -o a.png", "bad value \"21\" for --mag-limit"},
        {"--version --frobnicate", "unknown option \"--frobnicate\""},
        {"--frobnicate -o a.png", "unknown option \"--frobnicate\" (see astrivo-chart --help)"},
        {"geo.png", "unknown argument \"geo.png\" (see astrivo-chart --help)"},
        {"--geo=1 -o a.png", "unknown argument \"--geo=1\""},
        {"-o geo.jpg",
         "unknown output type \"geo.jpg\" (the output must end in .png, .svg or .pdf)"},
        {"-o png", "unknown output type \"png\""},
        {"--fov 30", "no output file given (-o OUT.png, OUT.svg or OUT.pdf)"},
        {"--csv -o a.png", "--csv goes with --list-bodies"},
        // The listing writes no picture: an output is a mistake, in either order.
        {"--list-bodies -o a.png",
         "--list-bodies prints the listing and writes no picture: leave out -o"},
        {"--output=a.png --csv --list-bodies", "--list-bodies prints the listing"},
    };
    for (const BadLine& bad : lines) {
        SCOPED_TRACE(bad.line);
        const ChartParse result = parse(bad.line);
        EXPECT_EQ(result.status, kChartExitUsage);
        EXPECT_EQ(result.error.find('\n'), std::string::npos);
        EXPECT_EQ(result.error.rfind(bad.message, 0), 0u) << result.error;
    }
}

// Dates the calendar lacks are refused, never carried into the next month;
// the days either side of each limit are taken.
TEST(ChartOptionsTest, OnlyDaysOfTheCalendarAreTaken) {
    // 1900, 2100 and 1999 have no 29 February. April, June, September and November have 30 days.
    // Months and days need two digits and the dashes, and hour 25 is refused.
    const char* const refused[] = {
        "1900-02-29", "2100-02-29", "1999-02-29", "2001-02-30", "2000-02-30", "2001-04-31",
        "2001-06-31", "2001-09-31", "2001-11-31", "2001-01-32", "2001-12-32", "2001-01-00",
        "2001-00-10", "2001-13-01", "2001-1-01",  "2001-01-1",  "20010101",   "2001-01-01T25:00",
    };
    for (const char* date : refused) {
        SCOPED_TRACE(date);
        const ChartParse result = parse(std::string("--time ") + date + " -o a.png");
        EXPECT_EQ(result.status, kChartExitUsage);
        EXPECT_EQ(result.error.rfind("bad value \"" + std::string(date) + "\" for --time", 0), 0u)
            << result.error;
    }
    struct Taken {
        const char* date;
        int year, month, day;
    };
    // 1600 and 2000 are leap years, and the years 0000 and 9999 are both taken.
    const Taken taken[] = {
        {"1900-02-28", 1900, 2, 28}, {"2000-02-29", 2000, 2, 29}, {"1600-02-29", 1600, 2, 29},
        {"2004-02-29", 2004, 2, 29}, {"2001-04-30", 2001, 4, 30}, {"2001-12-31", 2001, 12, 31},
        {"2001-01-31", 2001, 1, 31}, {"0000-01-01", 0, 1, 1},     {"9999-12-31", 9999, 12, 31},
    };
    for (const Taken& t : taken) {
        SCOPED_TRACE(t.date);
        const ChartParse result = parse(std::string("--time ") + t.date + " -o a.png");
        ASSERT_EQ(result.error, "");
        EXPECT_EQ(result.request.state.year, t.year);
        EXPECT_EQ(result.request.state.month, t.month);
        EXPECT_EQ(result.request.state.day, t.day);
    }
}

// A date without a time of day is its midnight, 00:00 UT, whatever the
// time of the start state; the Julian date follows.
TEST(ChartOptionsTest, ADateAloneIsItsMidnightUniversalTime) {
    // The plain date, the date with Z, and the = form under --list-bodies all reset the start's
    // 12:30 to midnight.
    for (const char* line : {"--time 2026-12-17 -o a.png", "--time 2026-12-17Z -o a.png",
                             "--list-bodies --time=2026-12-17"}) {
        SCOPED_TRACE(line);
        const ChartParse result = parse(line, startState());
        ASSERT_EQ(result.error, "");
        const SkyState& s = result.request.state;
        EXPECT_EQ(s.year, 2026);
        EXPECT_EQ(s.month, 12);
        EXPECT_EQ(s.day, 17);
        EXPECT_DOUBLE_EQ(s.hour, 0.0);
        EXPECT_DOUBLE_EQ(s.minute, 0.0);
        // 2026-12-17 is day 9847 after 2000-01-01 (JD 2451544.5 at 0h).
        EXPECT_DOUBLE_EQ(s.julianDate, 2451544.5 + 9847.0);
    }
    // The help says so.
    EXPECT_NE(std::string_view(kChartHelpText).find("a date alone is its 00:00 UT"),
              std::string_view::npos);
}

// The field of view is no narrower than the window zooms to (0.1 degree)
// and no wider than 180 degrees.
TEST(ChartOptionsTest, TheFieldOfViewKeepsToTheWindowsNarrowestAnd180) {
    // 0.0999 falls below the 0.1 limit and 180.01 above 180. nan and inf are refused too, and the
    // whole message is matched.
    for (const char* fov : {"0", "0.05", "0.0999", "-1", "180.01", "nan", "inf"}) {
        SCOPED_TRACE(fov);
        const ChartParse result = parse(std::string("--fov ") + fov + " -o a.png");
        EXPECT_EQ(result.status, kChartExitUsage);
        EXPECT_EQ(result.error, "bad value \"" + std::string(fov) +
                                    "\" for --fov (a view angle in degrees, 0.1 to 180)");
    }
    // Both limits, 0.1 and 180, are themselves accepted.
    for (const auto& [text, fov] : {std::pair{"0.1", 0.1f}, {"0.5", 0.5f}, {"180", 180.0f}}) {
        const ChartParse result = parse(std::string("--fov ") + text + " -o a.png");
        ASSERT_EQ(result.error, "") << text;
        EXPECT_FLOAT_EQ(result.request.state.viewAngle, fov);
    }
}

// A settings file gives every view value; the other options override it
// wherever they stand, and one that cannot be read ends with status 1.
TEST(ChartOptionsTest, SettingsFileFirstThenTheOtherOptions) {
    // The process id in the name keeps parallel runs from sharing the file.
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("chart_options_" + std::to_string(::getpid()) + ".sky");
    SkyState saved;
    saved.viewMode = ViewMode::Sky;
    saved.viewAngle = 33.0f;
    saved.magLimit = 5.0f;
    saved.year = 1987;
    saved.colourScheme = ColourScheme::WhiteOnBlack;
    ASSERT_TRUE(writeSettingsFile(file.string(), saved, {}));

    // --fov comes before --settings yet still wins, and so does --scheme after it: the file is
    // applied first, wherever it stands on the line.
    const ChartParse result =
        parse("--fov 12 --settings " + file.string() + " --scheme black -o a.png", startState());
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.request.state.viewMode, ViewMode::Sky);
    EXPECT_FLOAT_EQ(result.request.state.magLimit, 5.0f);
    EXPECT_EQ(result.request.state.year, 1987);
    EXPECT_FLOAT_EQ(result.request.state.viewAngle, 12.0f);
    EXPECT_EQ(result.request.state.colourScheme, ColourScheme::BlackOnWhite);
    // What settings files do not hold comes from the start.
    EXPECT_EQ(result.request.state.chartStyle, ChartStyle::Modern);
    // The Julian date is recomputed from the file's date (1987) instead of being kept from the
    // start.
    EXPECT_DOUBLE_EQ(result.request.state.julianDate,
                     calendarJulianDate(result.request.state, Novas()));
    std::filesystem::remove(file);

    // The file was removed just above, so reading it fails with kChartExitFailed.
    const ChartParse missing = parse("--settings " + file.string() + " -o a.png");
    EXPECT_EQ(missing.status, kChartExitFailed);
    EXPECT_EQ(missing.error, "cannot read the settings file \"" + file.string() + "\"");
    // A usage error is told first, before any file is read.
    const ChartParse both = parse("--settings " + file.string() + " --lat 100 -o a.png");
    EXPECT_EQ(both.status, kChartExitUsage);
    EXPECT_EQ(both.error.rfind("bad value \"100\" for --lat", 0), 0u);
}

// A file that holds no settings, is too large for one or holds a value out
// of range ends with status 1 and one line that names it and says why.
TEST(ChartOptionsTest, AnUnusableSettingsFileEndsWithStatusOneNamingIt) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("chart_refused_" + std::to_string(::getpid()) + ".sky");
    // A usable file: a header line, then 25 values one per line. The latitude comes first, and
    // further on the day, month and year read 1, 11 and 1999.
    std::string good = "ZaraDevoSettings\n";
    for (const char* value :
         {"42.33", "-83.05", "1", "0",  "1", "0", "0",  "1",    "0", "0",  "0",   "0", "13",
          "0",     "55",     "0", "90", "7", "1", "11", "1999", "0", "45", "180", "0"}) {
        good += std::string(value) + "\n";
    }
    // Replaces the first match in the good text. Each pattern includes the newlines around its
    // value so that it hits only that value; for example, \n90\n7\n cannot match inside 180.
    const auto replaced = [&](const std::string& from, const std::string& to) {
        std::string text = good;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    struct Case {
        std::string text;
        std::string reason;
    };
    // The first two texts are binary bytes and zero bytes, both refused as no settings file.
    // Replacing \n1\n11\n1999\n with \n29\n2\n1900\n gives 1900-02-29, which shows the date is
    // stored as day, month, year. The 70000 spaces push the file past 64 KiB.
    const Case cases[] = {
        {std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "not a settings file"},
        {std::string(4096, '\0'), "not a settings file"},
        {replaced("\n42.33\n", "\n1e20\n"), "latitude 1e20 is not within -90 to 90"},
        {replaced("\n1\n11\n1999\n", "\n29\n2\n1900\n"),
         "date 1900-02-29 is no day of the calendar"},
        {replaced("\n90\n7\n", "\n0.01\n7\n"), "view angle 0.01 is not within 0.1 to 200"},
        {good + std::string(70000, ' ') + "\n", "larger than a settings file can be (64 KiB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // The temporary stream closes at the end of this statement, so the file is complete before
        // parse reads it.
        std::ofstream(file, std::ios::binary) << c.text;
        const ChartParse result = parse("--settings " + file.string() + " -o a.png");
        EXPECT_EQ(result.status, kChartExitFailed);
        EXPECT_EQ(result.error,
                  "cannot read the settings file \"" + file.string() + "\": " + c.reason);
    }
    // The unchanged good text is accepted, so each refusal above comes from its single change.
    std::ofstream(file, std::ios::binary) << good;
    EXPECT_EQ(parse("--settings " + file.string() + " -o a.png").status, kChartExitDone);
    std::filesystem::remove(file);
}

TEST(ChartOptionsTest, StartStateIsTheWindowsWithTheModernStyleAndTheClock) {
    // chartStartState takes the window's defaults and the clock's date, so the year is only
    // bounded from below. It turns on precise positions, which the window's defaults leave off.
    const SkyState start = chartStartState();
    SkyState window;
    EXPECT_EQ(start.chartStyle, ChartStyle::Modern);
    EXPECT_EQ(start.viewMode, window.viewMode);
    EXPECT_FLOAT_EQ(start.viewAngle, window.viewAngle);
    EXPECT_FLOAT_EQ(start.latitude, window.latitude);
    EXPECT_GE(start.year, 2024);
    EXPECT_TRUE(start.precisePositions);
    EXPECT_FALSE(window.precisePositions);
}

// Charts and listings compute precise positions unless --no-precise asks
// for the series; the last of the two given wins, as with every flag.
TEST(ChartOptionsTest, PrecisePositionsByDefaultAndTheSeriesWithNoPrecise) {
    struct PreciseLine {
        const char* line;
        bool precise;
    };
    // Whichever of --precise and --no-precise comes last decides. With neither, the start's
    // precise positions stay on.
    const PreciseLine lines[] = {
        {"-o a.png", true},
        {"--precise -o a.png", true},
        {"--no-precise -o a.png", false},
        {"--no-precise --precise -o a.png", true},
        {"--precise --no-precise -o a.png", false},
        {"--list-bodies", true},
        {"--list-bodies --csv --no-precise", false},
    };
    for (const PreciseLine& c : lines) {
        SCOPED_TRACE(c.line);
        const ChartParse result = parse(c.line, chartStartState());
        ASSERT_EQ(result.error, "");
        EXPECT_EQ(result.request.state.precisePositions, c.precise);
    }
    EXPECT_NE(std::string(kChartHelpText).find("--no-precise"), std::string::npos);
}

// The default listing is of J2000, as its heading says, and precise: the
// Moon of J2000 lies the precession since then (0.36 degree in 2026) from
// the Moon of date. --no-precise lists the series as the window without
// remembered choices does.
TEST(ChartOptionsTest, TheDefaultListingIsPreciseAndOfTheFrameItsHeadingNames) {
    // Without --csv the listing is text, and its heading must name J2000.
    const ChartParse text = parse("--list-bodies --time 2026-12-17T04:00Z", chartStartState());
    ASSERT_EQ(text.error, "");
    const std::string listing = chartBodyListing(text.request);
    EXPECT_EQ(listing.rfind("Topocentric Planet Positions:\nEquinox J2000\nSun         RA=", 0), 0u)
        << listing;

    SkyState state = text.request.state;
    // updateHorizonFrame fills in the frame, the zenith included, from the parsed state; both
    // tables need it before computing.
    updateHorizonFrame(state);
    BodyTable j2000, ofDate;
    // The two tables differ only in their second argument. The listing must equal the table made
    // with 1, and its Moon must lie about 0.36 degree from the other table's Moon.
    j2000.computePreciseBodyPositions(apparentFrameOf(state), 1, 1);
    ofDate.computePreciseBodyPositions(apparentFrameOf(state), 0, 1);
    EXPECT_EQ(listing, j2000.planetListing());
    const BodyRecord moon = j2000.bodyRecord(kMoon), moonOfDate = ofDate.bodyRecord(kMoon);
    // The RA/Dec pairs are narrowed to float with the third field zero, and only the separation
    // (distance) is used.
    const double shift =
        separationAndAngle(
            {static_cast<float>(moon.ra), static_cast<float>(moon.dec), 0.0f},
            {static_cast<float>(moonOfDate.ra), static_cast<float>(moonOfDate.dec), 0.0f})
            .distance;
    EXPECT_NEAR(shift, 0.36, 0.03);

    const ChartParse series =
        parse("--list-bodies --no-precise --time 2026-12-17T04:00Z", chartStartState());
    ASSERT_EQ(series.error, "");
    SkyState seriesState = series.request.state;
    updateHorizonFrame(seriesState);
    BodyTable seriesTable;
    // The series are given the Julian date, the place, and the zenith that updateHorizonFrame just
    // set. The --no-precise listing must match them exactly.
    seriesTable.computeBodyPositions(seriesState.julianDate, 1, 1, seriesState.latitude,
                                     seriesState.longitude, seriesState.zenith.ra,
                                     seriesState.zenith.dec);
    EXPECT_EQ(chartBodyListing(series.request), seriesTable.planetListing());
}

// Each CSV line holds the values the listing shows for its body.
TEST(ChartOptionsTest, BodyListingCsvHoldsTheListingsValues) {
    // The same instant as text and as CSV. Both use startState, so only --csv differs between
    // them.
    const ChartParse text = parse("--list-bodies --time 2003-08-27T10:00Z", startState());
    const ChartParse csv = parse("--list-bodies --csv --time 2003-08-27T10:00Z", startState());
    ASSERT_EQ(text.error, "");
    ASSERT_EQ(csv.error, "");
    const std::string listing = chartBodyListing(text.request);
    const std::string table = chartBodyListing(csv.request);
    ASSERT_EQ(table.rfind("body,ra_hours,dec_degrees,altitude_degrees,azimuth_degrees,", 0), 0u);

    // Both texts hold numbers with '.', whatever the locale the test runs in.
    const CLocaleScope pointNumbers;
    int rows = 0;
    std::size_t line = table.find('\n') + 1;
    while (line < table.size()) {
        const std::size_t end = table.find('\n', line);
        const std::string row = table.substr(line, end - line);
        line = end + 1;
        // %31[^,] reads the body name up to the first comma into at most 31 characters plus the
        // terminator.
        char name[32] = {};
        double ra, dec, alt, az, l, b, r;
        ASSERT_EQ(std::sscanf(row.c_str(), "%31[^,],%lf,%lf,%lf,%lf,%lf,%lf,%lf", name, &ra, &dec,
                              &alt, &az, &l, &b, &r),
                  8)
            << row;
        // The listing's line of this body: "<Name> ...RA=... Alt=%-6.2f Az=%-6.2f\n L=.. B=.. R=.."
        const std::size_t at = listing.find(std::string(name) + " ");
        ASSERT_NE(at, std::string::npos) << name;
        double listedAlt, listedAz, listedL, listedB, listedR;
        ASSERT_EQ(std::sscanf(listing.c_str() + listing.find("Alt=", at),
                              "Alt=%lf Az=%lf L=%lf B=%lf R=%lf", &listedAlt, &listedAz, &listedL,
                              &listedB, &listedR),
                  5);
        // 0.0051 is just over half of 0.01, the step of a two-decimal figure, so rounding in the
        // text cannot fail the check. R is held to a bound a hundred times tighter.
        EXPECT_NEAR(alt, listedAlt, 0.0051) << name;
        EXPECT_NEAR(az, listedAz, 0.0051) << name;
        EXPECT_NEAR(l, listedL, 0.0051) << name;
        EXPECT_NEAR(b, listedB, 0.0051) << name;
        EXPECT_NEAR(r, listedR, 0.000051) << name;
        ++rows;
    }
    // Eleven rows, one per body, with Mars and the Moon among them.
    EXPECT_EQ(rows, 11);
    EXPECT_NE(table.find("\nMars,"), std::string::npos);
    EXPECT_NE(table.find("\nMoon,"), std::string::npos);
}

// A missing condensed Hipparcos or Tycho catalogue, which nothing ships,
// is named with the way to build it; other missing files are only named.
TEST(ChartOptionsTest, AMissingCondensedCatalogueSaysHowToBuildIt) {
    struct Case {
        Catalogue catalogue;
        const char* path;
        const char* message;
    };
    const Case cases[] = {
        {Catalogue::Hipparcos, "/data/hip_main_cond.dat",
         "cannot open the data file \"/data/hip_main_cond.dat\" (build it from the published "
         "hip_main.dat in the window: Cat \u2192 Util \u2192 Build hip_Cond_cond.dat, into the "
         "working folder)"},
        {Catalogue::Tycho, "tyc_main_cond.dat",
         "cannot open the data file \"tyc_main_cond.dat\" (build it from the published "
         "tyc_main.dat in the window: Cat \u2192 Util \u2192 Build tyc_Cond_cond.dat, into the "
         "working folder)"},
        {Catalogue::Hipparcos, "/data/ConLines.dat",
         "cannot open the data file \"/data/ConLines.dat\""},
        {Catalogue::BrightStar, "BS_catalog_cond.dat",
         "cannot open the data file \"BS_catalog_cond.dat\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A Hipparcos request naming ConLines.dat gets no build hint, so the catalogue alone does
        // not decide whether the hint appears.
        ChartRequest request;
        request.catalogue = c.catalogue;
        EXPECT_EQ(missingChartFileMessage(request, c.path), c.message);
    }
}

}  // namespace
}  // namespace astrivo
