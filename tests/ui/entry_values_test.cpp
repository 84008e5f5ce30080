/*
 * Checks the readers that turn a typed text into a checked value or into nullopt. readNumberEntry
 * takes a range, and readRightAscension, readDeclination and readJulianDate give degrees or days;
 * all four share one parameterised suite through a function pointer. readClockTime and
 * readCalendarDate give structured values and are checked in loops over literal cases. The cases
 * cover blanks, decimal commas, parts split by colons or blanks, range limits and trailing text.
 */
#include "ui/entry_values.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace astrivo {
namespace {

// One typed text and the value read from it, or nullopt for a refusal.
struct AngleCase {
    // Used as the instance name, so it must be unique and a valid identifier.
    const char* name;
    // The reader under test; any function with this signature can be listed, such as the altitude
    // wrapper below.
    std::optional<double> (*read)(std::string_view);
    const char* text;
    // nullopt means the reader must refuse the text.
    std::optional<double> value;
};

// Wraps readNumberEntry with the altitude range so that it fits the single-argument pointer type
// of AngleCase::read. The limits are inclusive: "-90" is accepted and "90.01" refused.
std::optional<double> altitude(std::string_view text) {
    return readNumberEntry(text, -90.0, 90.0);
}

class AngleEntry : public ::testing::TestWithParam<AngleCase> {};

// "-0:30:00" gives -0.5, so the minus sign applies to the whole angle even when the degrees are
// zero, and "10:-5" shows that a sign inside a later part is refused.
TEST_P(AngleEntry, ReadsTheValueOrRefusesTheText) {
    const AngleCase& c = GetParam();
    const std::optional<double> read = c.read(c.text);
    // ASSERT ends the test before *read is used when a reader refuses a text it should accept.
    ASSERT_EQ(read.has_value(), c.value.has_value()) << c.text;
    if (c.value) {
        // A tolerance is needed because sums such as 10.3 / 3600 are not exact in binary.
        EXPECT_NEAR(*read, *c.value, 1e-9) << c.text;
    }
}

// 5h 55m 10.3s is 5 + 0.9166667 + 0.0028611 = 5.9195278 hours, and times 15 degrees per hour that
// is about 88.792917 degrees. Both the colon and the blank spellings must give it.
constexpr double kRaOfBetelgeuse = (5.0 + 55.0 / 60.0 + 10.3 / 3600.0) * 15.0;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Texts, AngleEntry, ::testing::Values(
    AngleCase{"Plain", altitude, "30.5", 30.5},
    AngleCase{"Blanks", altitude, "  -12.25  ", -12.25},
    AngleCase{"DecimalComma", altitude, "51,48", 51.48},
    AngleCase{"Limits", altitude, "-90", -90.0},
    AngleCase{"BeyondTheLimit", altitude, "90.01", std::nullopt},
    AngleCase{"TrailingLetters", altitude, "12abc", std::nullopt},
    AngleCase{"TwoNumbers", altitude, "12 13", std::nullopt},
    AngleCase{"Empty", altitude, "", std::nullopt},
    AngleCase{"Infinity", altitude, "inf", std::nullopt},
    AngleCase{"RaAsShown", readRightAscension, " 5:55:10.30", kRaOfBetelgeuse},
    AngleCase{"RaWithBlanks", readRightAscension, "5 55 10,3", kRaOfBetelgeuse},
    AngleCase{"RaHoursAndMinutes", readRightAscension, "5:30", 82.5},
    AngleCase{"RaDecimalHours", readRightAscension, "5.5", 82.5},
    AngleCase{"RaJustBelow24Hours", readRightAscension, "23:59:59.99", 359.99995833333333},
    AngleCase{"Ra24Hours", readRightAscension, "24", std::nullopt},
    AngleCase{"RaNegative", readRightAscension, "-1:00:00", std::nullopt},
    AngleCase{"RaSixtyMinutes", readRightAscension, "5:60:00", std::nullopt},
    AngleCase{"RaFractionBeforeTheLastPart", readRightAscension, "5.5:10", std::nullopt},
    AngleCase{"RaFourParts", readRightAscension, "1:2:3:4", std::nullopt},
    AngleCase{"DecNegative", readDeclination, "-5:23:28.0", -(5.0 + 23.0 / 60.0 + 28.0 / 3600.0)},
    AngleCase{"DecMinusZero", readDeclination, "-0:30:00", -0.5},
    AngleCase{"DecPole", readDeclination, "90:00:00", 90.0},
    AngleCase{"DecBeyondThePole", readDeclination, "90:00:01", std::nullopt},
    AngleCase{"DecNegativeMinutes", readDeclination, "10:-5", std::nullopt},
    AngleCase{"JulianJ2000", readJulianDate, "2451545.00", 2451545.0},
    AngleCase{"JulianComma", readJulianDate, "2461391,5", 2461391.5},
    AngleCase{"JulianFirstDay", readJulianDate, "37.5", 37.5},
    AngleCase{"JulianBeforeTheFirstYear", readJulianDate, "37.4", std::nullopt},
    AngleCase{"JulianLastDay", readJulianDate, "5373484.49", 5373484.49},
    AngleCase{"JulianAfterTheLastYear", readJulianDate, "5373484.5", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });
// clang-format on

struct ClockCase {
    // hour and minute are compared only when accepted is true.
    const char* text;
    bool accepted;
    int hour;
    int minute;
};

// Hours 0 to 23 and minutes 0 to 59 are accepted. "1230" is refused because the colon is required,
// "12:3.5" because the minutes have a fraction, and "12:30x" because of the trailing text.
TEST(ClockTimeEntry, TakesHoursAndMinutesOfADay) {
    for (const ClockCase& c : {ClockCase{"14:05", true, 14, 5}, ClockCase{" 9:05", true, 9, 5},
                               ClockCase{"00:00", true, 0, 0}, ClockCase{"23:59", true, 23, 59},
                               ClockCase{"24:00", false, 0, 0}, ClockCase{"25:99", false, 0, 0},
                               ClockCase{"12:60", false, 0, 0}, ClockCase{"1230", false, 0, 0},
                               ClockCase{"12:3.5", false, 0, 0}, ClockCase{"12:30x", false, 0, 0},
                               ClockCase{"-1:30", false, 0, 0}, ClockCase{"", false, 0, 0}}) {
        // The returned optional is either empty or holds both fields; no partial time comes back.
        const std::optional<ClockTime> time = readClockTime(c.text);
        ASSERT_EQ(time.has_value(), c.accepted) << c.text;
        // Refusals carry placeholder zeros, so their fields are skipped.
        if (!c.accepted) continue;
        EXPECT_EQ(time->hour, c.hour) << c.text;
        EXPECT_EQ(time->minute, c.minute) << c.text;
    }
}

// Fields in the month/day/year order of the typed text.
struct DateCase {
    const char* text;
    bool accepted;
    int month;
    int day;
    int year;
};

// The leap cases follow the Gregorian rule: 2024 and 2000 have 29 February, while 1900, a century
// not divisible by 400, and 2023 do not. The year must lie in -4712 to 9999. "1-1-2020" is refused
// because only '/' separates the parts, and "1/1/2020/" because of the extra slash.
TEST(CalendarDateEntry, TakesDaysOfTheMonthAndYearsFromMinus4712To9999) {
    for (const DateCase& c :
         {DateCase{"12/31/1999", true, 12, 31, 1999}, DateCase{"2/29/2024", true, 2, 29, 2024},
          DateCase{"02/29/2000", true, 2, 29, 2000}, DateCase{"02/29/1900", false, 0, 0, 0},
          DateCase{"02/29/2023", false, 0, 0, 0}, DateCase{"13/45/2026", false, 0, 0, 0},
          DateCase{"00/10/2026", false, 0, 0, 0}, DateCase{"04/31/2026", false, 0, 0, 0},
          DateCase{"01/01/-4712", true, 1, 1, -4712}, DateCase{"01/01/-4713", false, 0, 0, 0},
          DateCase{"12/31/9999", true, 12, 31, 9999}, DateCase{"01/01/10000", false, 0, 0, 0},
          DateCase{"01/01/1e9", false, 0, 0, 0}, DateCase{"3.7/1/2020", false, 0, 0, 0},
          DateCase{"1/1/2020/", false, 0, 0, 0}, DateCase{"1-1-2020", false, 0, 0, 0}}) {
        // The whole text must be a date; an empty optional means a refusal.
        const std::optional<CalendarDate> date = readCalendarDate(c.text);
        ASSERT_EQ(date.has_value(), c.accepted) << c.text;
        if (!c.accepted) continue;
        EXPECT_EQ(date->month, c.month) << c.text;
        EXPECT_EQ(date->day, c.day) << c.text;
        EXPECT_EQ(date->year, c.year) << c.text;
    }
}

}  // namespace
}  // namespace astrivo
