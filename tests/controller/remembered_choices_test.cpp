// The choices the desktop keeps between runs, taken up by the window: the
// place on the map, the colour scheme, the time-lapse dialog's values and
// the settings file the file selections propose.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/command_ids.h"
#include "ui/location_dialog.h"
#include "ui/time_lapse_dialog.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::WindowRig;

// A window without remembered choices reports today's start values.
TEST(RememberedChoices, AWindowWithoutThemKeepsItsStartValues) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const RememberedChoices choices = sky.rememberedChoices();
    EXPECT_EQ(choices.place, (ObserverPlace{42.33f, -83.0492f}));
    EXPECT_EQ(choices.colourScheme, ColourScheme::Normal);
    EXPECT_EQ(choices.timeLapse, (TimeLapseStep{0.0f, 0.0f, 1.0f, 0.0f}));
    EXPECT_EQ(choices.settingsFile, (std::filesystem::current_path() / "Sky1.sky").string());
    // Empty choices change nothing.
    sky.restoreChoices({});
    EXPECT_EQ(sky.rememberedChoices(), choices);
}

// The place is on the map at the next plot, the scheme is marked in the menu
// and on the window, the time-lapse dialog opens with the step and the file
// selections propose the settings file.
TEST(RememberedChoices, RestoredChoicesAreWhatTheWindowShows) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    const std::string settings = (rig.folder() / "orion.sky").string();
    const RememberedChoices choices{ObserverPlace{-33.87f, 151.21f}, ColourScheme::RedOnBlack,
                                    TimeLapseStep{2.0f, -3.0f, 15.0f, 7.0f}, settings};
    sky.restoreChoices(choices);
    sky.replot();
    EXPECT_EQ(sky.rememberedChoices(), choices);

    // The map's zenith is at the restored latitude.
    EXPECT_NEAR(sky.state().zenith.dec, -33.87, 0.01);
    EXPECT_TRUE(rig.window.isChecked(cmd::ColourRedOnBlack));
    EXPECT_FALSE(rig.window.isChecked(cmd::ColourNormal));
    EXPECT_TRUE(rig.window.hasNightPalette());

    rig.dialogs.scriptModalAnswer({cmd::CancelButton, {}});
    rig.window.issueCommand(cmd::TimeLapse);
    const HeadlessDialog* lapse = rig.dialogs.dialogWithControl(TimeLapseDialog::kDaysId);
    ASSERT_NE(lapse, nullptr);
    EXPECT_EQ(lapse->readText(TimeLapseDialog::kDaysId), "  2");
    EXPECT_EQ(lapse->readText(TimeLapseDialog::kHoursId), " -3");
    EXPECT_EQ(lapse->readText(TimeLapseDialog::kMinutesId), " 15");
    EXPECT_EQ(lapse->readText(TimeLapseDialog::kSecondsId), "  7");

    rig.dialogs.scriptModalAnswer({cmd::CancelButton, {}});
    rig.window.issueCommand(cmd::SetLocation);
    const HeadlessDialog* location = rig.dialogs.dialogWithControl(LocationDialog::kLatitudeId);
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->readText(LocationDialog::kLatitudeId), "-33.8700");
    EXPECT_EQ(location->readText(LocationDialog::kLongitudeId), "151.2100");

    rig.window.issueCommand(cmd::SaveSettings);
    ASSERT_EQ(rig.window.fileRequests().size(), 1u);
    EXPECT_EQ(rig.window.fileRequests()[0].selection.name, settings);
}

// A place at a pole is taken as the Set Location dialog's OK takes it.
TEST(RememberedChoices, APlaceAtThePoleIsTakenAsTheDialogTakesIt) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    RememberedChoices atThePole;
    atThePole.place = ObserverPlace{-90.0f, 180.0f};
    sky.restoreChoices(atThePole);
    EXPECT_EQ(sky.rememberedChoices().place, (ObserverPlace{-89.99f, 180.0f}));

    rig.dialogs.scriptModalAnswer(
        {cmd::OkButton,
         {{LocationDialog::kLatitudeId, "-90"}, {LocationDialog::kLongitudeId, "180"}}});
    rig.window.issueCommand(cmd::SetLocation);
    EXPECT_EQ(sky.rememberedChoices().place, (ObserverPlace{-89.99f, 180.0f}));
}

// What the user changes in the run is what the window reports at its end.
TEST(RememberedChoices, ChangesMadeInTheRunAreReported) {
    WindowRig rig;
    SkyWindow& sky = rig.start();
    rig.window.issueCommand(cmd::ColourBlackOnWhite);
    rig.dialogs.scriptModalAnswer(
        {cmd::OkButton,
         {{LocationDialog::kLatitudeId, "51.4779"}, {LocationDialog::kLongitudeId, "-0,0015"}}});
    rig.window.issueCommand(cmd::SetLocation);
    using D = TimeLapseDialog;
    rig.dialogs.scriptModalAnswer(
        {cmd::OkButton,
         {{D::kDaysId, "1"}, {D::kHoursId, "2"}, {D::kMinutesId, "3"}, {D::kSecondsId, "4"}}});
    rig.window.issueCommand(cmd::TimeLapse);
    rig.window.issueCommand(cmd::StopTimeLapse);

    const RememberedChoices choices = sky.rememberedChoices();
    EXPECT_EQ(choices.colourScheme, ColourScheme::BlackOnWhite);
    EXPECT_EQ(choices.place, (ObserverPlace{51.4779f, -0.0015f}));
    EXPECT_EQ(choices.timeLapse, (TimeLapseStep{1.0f, 2.0f, 3.0f, 4.0f}));
}

}  // namespace
}  // namespace astrivo
