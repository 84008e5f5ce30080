#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "catalog/condensed_lines.h"
#include "core/command_ids.h"
#include "core/point_print.h"
#include "window_rig.h"

namespace astrivo {
namespace {

using testing::WindowRig;

// A dense field of 3200 stars in SkyView, 8 pixels apart in rows of 64:
// the plotted-object list holds the first 3000, yet a right click names
// any star drawn, and never one the plot left out.
TEST(IdentifyDrawnStars, ARightClickNamesAStarBeyondTheListsThreeThousand) {
    WindowRig rig;
    rig.start();
    constexpr int kColumns = 64;
    constexpr int kStars = 3200;
    constexpr double kSpacing = 0.16;  // degrees: 8 pixels at 50 pixels a degree
    const std::filesystem::path path = rig.folder() / "hip_main_cond.dat";
    std::FILE* file = std::fopen(path.c_str(), "w");
    ASSERT_NE(file, nullptr);
    char line[kCondensedLineRoom];
    for (int i = 0; i < kStars; ++i) {
        const double ra = 90.0 + (i % kColumns - kColumns / 2) * kSpacing;
        const double dec = 4.0 - (i / kColumns) * kSpacing;
        // Star 3101 is fainter than the limit: it is not drawn.
        const double mag = i + 1 == 3101 ? 6.5 : 5.0;
        pointSnprintf(line, sizeof line, kHipparcosLineFormat, 100000 + i + 1, ra, dec, mag);
        std::fputs(line, file);
    }
    std::fclose(file);
    rig.window.issueCommand(cmd::LoadHipparcos);
    rig.window.issueCommand(cmd::SkyView);
    SkyState& s = rig.sky->state();
    s.magLimit = 6.0f;
    s.rotation = 0.0f;
    s.viewAngle = 10.0f;  // 50 pixels a degree on the 500-pixel canvas
    s.setCentreRa(90.0f);
    s.centreDec = 0.0f;
    rig.sky->writeToolbar();
    rig.sky->replot();
    ASSERT_EQ(rig.window.statusText().rfind("Stars Plotted:3199 ", 0), 0u);
    ASSERT_EQ(rig.sky->plotted().starCount(), 3000);

    const auto rightClick = [&](int x, int y) {
        rig.sky->pointerTracker().onButtonPress(x, y, 3);
        rig.sky->pointerTracker().onButtonRelease(x, y, 3);
        return rig.sky->infoBox().infoText();
    };
    const auto pixelOf = [&](int star) {
        return rig.sky->canvas().skyToPixel(rig.sky->catalog().stars.starRecord(star));
    };
    for (int star : {3001, 3150, 3200}) {
        const PixelPoint at = pixelOf(star);
        ASSERT_TRUE(at.inside) << star;
        for (const auto& [dx, dy] : {std::pair{0, 0}, std::pair{2, -1}, std::pair{-1, 3}}) {
            const std::string expected = "Star id=" + std::to_string(100000 + star) + "\n";
            EXPECT_EQ(rightClick(at.x + dx, at.y + dy).substr(0, expected.size()), expected)
                << star << " clicked at " << dx << "," << dy;
        }
    }
    // On the star left out the nearest drawn one, 8 pixels off, is named.
    const PixelPoint faint = pixelOf(3101);
    const std::string text = rightClick(faint.x, faint.y);
    EXPECT_EQ(text.rfind("Star id=", 0), 0u);
    EXPECT_EQ(text.find("Star id=103101\n"), std::string::npos);
}

}  // namespace
}  // namespace astrivo
