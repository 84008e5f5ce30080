// The Red on Black scheme's night palette on the real window: the menus,
// the command panes, the status bar and dialogs turn dark red, and the
// other schemes give the desktop's colours back.

#include "qt/night_palette.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include "core/command_ids.h"
#include "qt/qt_command_window.h"
#include "qt_application.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

// Dark red: red dominates, no green or blue, and nothing near full brightness.
bool isDarkRed(const QColor& colour) {
    return colour.green() == 0 && colour.blue() == 0 && colour.red() <= 230;
}

class NightPaletteTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }
    void SetUp() override {
        desktop = QApplication::palette();
        window = std::make_unique<QtCommandWindow>(skyWindowLayout(), "None", 600, 500);
    }

    // The colours a user reads: text and the background under it.
    static void expectNight(const QWidget* widget, const char* what) {
        const QPalette p = widget->palette();
        for (const QPalette::ColorRole role :
             {QPalette::Window, QPalette::WindowText, QPalette::Base, QPalette::Text,
              QPalette::Button, QPalette::ButtonText, QPalette::Highlight,
              QPalette::HighlightedText}) {
            EXPECT_TRUE(isDarkRed(p.color(role))) << what << " role " << role;
        }
        // Text stands out from its background.
        EXPECT_GT(p.color(QPalette::WindowText).red(), p.color(QPalette::Window).red() + 100)
            << what;
    }

    QPalette desktop;
    std::unique_ptr<QtCommandWindow> window;
};

TEST_F(NightPaletteTest, TheWholeWindowAndItsDialogsTurnDarkRed) {
    window->setNightPalette(true);
    // The widgets that exist take the new palette from the event loop.
    QCoreApplication::processEvents();
    expectNight(window.get(), "window");
    expectNight(window->menuBar(), "menu bar");
    const QList<QMenu*> menus = window->menuBar()->findChildren<QMenu*>();
    ASSERT_FALSE(menus.empty());
    for (const QMenu* menu : menus) expectNight(menu, "menu");
    expectNight(window->paneToolBar(Pane::GeoView), "command pane");
    expectNight(window->statusBar(), "status bar");
    QDialog dialog(window.get());  // a dialog opened while the sky is red
    expectNight(&dialog, "dialog");
    QWidget lone;  // a window of its own, such as the info box
    expectNight(&lone, "separate window");
    window->setNightPalette(false);
}

TEST_F(NightPaletteTest, TheOtherSchemesGiveTheDesktopsColoursBack) {
    window->setNightPalette(true);
    QCoreApplication::processEvents();
    ASSERT_NE(QApplication::palette(), desktop);
    ASSERT_NE(window->menuBar()->palette(), desktop);
    window->setNightPalette(true);  // twice on, once off
    window->setNightPalette(false);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::palette(), desktop);
    EXPECT_EQ(window->menuBar()->palette(), desktop);
    EXPECT_EQ(window->statusBar()->palette(), desktop);
    window->setNightPalette(false);
    EXPECT_EQ(QApplication::palette(), desktop);
}

TEST_F(NightPaletteTest, AWindowClosedWhileRedLeavesTheDesktopsColours) {
    window->setNightPalette(true);
    window.reset();
    EXPECT_EQ(QApplication::palette(), desktop);
}

}  // namespace
}  // namespace astrivo
