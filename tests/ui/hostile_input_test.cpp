// Hostile texts typed into the command panes' entries and the dialogs'
// entries: what is no finite number in its entry's range is refused and
// keeps the value that was there, and a text of 10 MB is read only as far as
// its entry's reader.

#include <gtest/gtest.h>

#include <string>

#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_dialog_host.h"
#include "ui/location_dialog.h"
#include "ui/time_lapse_dialog.h"
#include "ui/toolbar.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

struct HostileText {
    const char* name;
    std::string text;
    // The GMT and Date entries read numbers of two characters ("%2f"); in
    // "1e39" those are "1e", which is the number 1.
    bool twoCharactersAreANumber = false;
};

class HostileEntry : public ::testing::TestWithParam<HostileText> {};

TEST_P(HostileEntry, KeepsEveryValueOfTheGeoViewPane) {
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    for (int id : {cmd::AltitudeEntry, cmd::AzimuthEntry, cmd::GmtEntry, cmd::DateEntry}) {
        const bool twoCharacterFields = id == cmd::GmtEntry || id == cmd::DateEntry;
        const bool skip = twoCharacterFields && GetParam().twoCharactersAreANumber;
        window.type(id, skip ? std::string() : GetParam().text);
    }
    const SkyState before;
    SkyState state;
    readToolbar(state, window);
    EXPECT_EQ(state.centreAlt, before.centreAlt);
    EXPECT_EQ(state.centreAz, before.centreAz);
    EXPECT_EQ(state.hour, before.hour);
    EXPECT_EQ(state.minute, before.minute);
    EXPECT_EQ(state.month, before.month);
    EXPECT_EQ(state.day, before.day);
    EXPECT_EQ(state.year, before.year);
}

TEST_P(HostileEntry, KeepsTheRotationOfTheSkyViewPane) {
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    window.type(cmd::RotationEntry, GetParam().text);
    SkyState state;
    state.viewMode = ViewMode::Sky;
    state.rotation = 12.5f;
    readToolbar(state, window);
    EXPECT_EQ(state.rotation, 12.5f);
}

TEST_P(HostileEntry, KeepsTheLocation) {
    HeadlessDialogHost host;
    LocationDialog dialog(host, "None");
    host.scriptModalAnswer({cmd::OkButton,
                            {{LocationDialog::kLatitudeId, GetParam().text},
                             {LocationDialog::kLongitudeId, GetParam().text}}});
    // Refused, shown again and cancelled there.
    EXPECT_FALSE(dialog.edit(42.33f, -83.0492f));
    EXPECT_EQ(dialog.latitude(), 42.33f);
    EXPECT_EQ(dialog.longitude(), -83.0492f);
}

TEST_P(HostileEntry, KeepsTheTimeLapseStep) {
    HeadlessDialogHost host;
    TimeLapseDialog dialog(host, "None");
    ModalAnswer answer{cmd::OkButton, {}};
    for (int id : {TimeLapseDialog::kDaysId, TimeLapseDialog::kHoursId, TimeLapseDialog::kMinutesId,
                   TimeLapseDialog::kSecondsId}) {
        answer.typed.emplace_back(id, GetParam().text);
    }
    host.scriptModalAnswer(answer);
    // Refused, shown again and cancelled there.
    EXPECT_FALSE(dialog.edit());
    EXPECT_EQ(dialog.stepDays(), 0.0f);
    EXPECT_EQ(dialog.stepHours(), 0.0f);
    EXPECT_EQ(dialog.stepMinutes(), 1.0f);
    EXPECT_EQ(dialog.intervalSeconds(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, HostileEntry,
    ::testing::Values(HostileText{"Empty", ""}, HostileText{"Blanks", "      "},
                      HostileText{"NotANumber", "nan"}, HostileText{"MinusInfinity", "-inf"},
                      HostileText{"BeyondSinglePrecision", "1e39", true},
                      HostileText{"MinusBeyondSinglePrecision", "-3.5e38", true},
                      HostileText{"NulBytes", std::string("\0\0\0\0", 4)},
                      HostileText{"NulBeforeDigits", std::string("\0"
                                                                 "12",
                                                                 3)},
                      HostileText{"SignsOnly", "+-"}, HostileText{"PointOnly", "."},
                      HostileText{"ExponentOnly", "e5"},
                      HostileText{"ControlBytes", "\x01\x7f\xff"},
                      HostileText{"TenMegabytesOfLetters", std::string(10 * 1024 * 1024, 'x')}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileEntryLength, TenMegabytesOfDigitsAreReadOnlyAsFarAsEachReaderGoes) {
    const std::string digits(10 * 1024 * 1024, '9');
    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    for (int id : {cmd::AltitudeEntry, cmd::GmtEntry, cmd::DateEntry}) window.type(id, digits);
    SkyState state;
    const SkyState before;
    // The pane reads 20 characters of an entry: twenty nines, an altitude
    // far beyond the zenith; the time and date find no separator.
    EXPECT_EQ(readToolbar(state, window).refusal, "Alt: degrees, -90 to 90");
    for (int id : {cmd::AltitudeEntry, cmd::GmtEntry, cmd::DateEntry}) {
        EXPECT_TRUE(window.isFieldInvalid(id)) << id;
    }
    EXPECT_EQ(state.centreAlt, before.centreAlt);
    EXPECT_EQ(state.hour, before.hour);
    EXPECT_EQ(state.month, before.month);

    // A dialog reads the whole entry: a number of ten million digits is
    // beyond any latitude, refused, and keeps the value.
    HeadlessDialogHost host;
    LocationDialog dialog(host, "None");
    host.scriptModalAnswer({cmd::OkButton, {{LocationDialog::kLatitudeId, digits}}});
    EXPECT_FALSE(dialog.edit(10.0f, 20.0f));
    EXPECT_EQ(dialog.latitude(), 10.0f);
}

}  // namespace
}  // namespace astrivo
