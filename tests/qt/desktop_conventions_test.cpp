// The keys, identity and window placement a desktop program is expected to
// have: Ctrl+Q, F1 and F11 beside the menu accelerators, the desktop id and
// icon, and the window's size, position and maximised state kept between runs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <ostream>

#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "headless/headless_printer.h"
#include "qt/desktop_identity.h"
#include "qt/desktop_preferences.h"
#include "qt/desktop_shortcuts.h"
#include "qt/qimage_surface.h"
#include "qt/qt_canvas_widget.h"
#include "qt/qt_command_window.h"
#include "qt/qt_dialog_host.h"
#include "qt/window_placement.h"
#include "qt_application.h"
#include "qt_test_helpers.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

using testing::RecordingSink;

class DesktopConventionsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    void SetUp() override {
        window = std::make_unique<QtCommandWindow>(skyWindowLayout(), "None", 600, 500);
        addDesktopShortcuts(*window);
        window->setCommandSink(&sink);
    }

    void showActive() {
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    RecordingSink sink;
    std::unique_ptr<QtCommandWindow> window;
};

struct ShortcutCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int menuItem;  // the menu item whose command the key issues
};

void PrintTo(const ShortcutCase& c, std::ostream* os) {
    *os << "key " << c.key << " for command " << c.menuItem;
}

class DesktopShortcutTest : public DesktopConventionsTest,
                            public ::testing::WithParamInterface<ShortcutCase> {};

// The key issues exactly what choosing the menu item issues, from the map's
// window and from an entry the user is typing in.
TEST_P(DesktopShortcutTest, KeyIssuesTheMenuItemsCommand) {
    showActive();
    QAction* item = window->menuAction(GetParam().menuItem);
    ASSERT_NE(item, nullptr);
    item->trigger();
    const std::vector<int> chosenIds = sink.ids;
    const std::vector<int> chosenTypes = sink.types;
    ASSERT_EQ(chosenIds, std::vector<int>{GetParam().menuItem});

    sink.ids.clear();
    sink.types.clear();
    QTest::keyClick(window.get(), GetParam().key, GetParam().modifiers);
    auto* entry =
        testing::findControl<QLineEdit>(window->paneToolBar(Pane::GeoView), cmd::GmtEntry);
    ASSERT_NE(entry, nullptr);
    entry->setFocus();
    QTest::keyClick(entry, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(sink.ids, std::vector<int>(2, chosenIds[0]));
    EXPECT_EQ(sink.types, std::vector<int>(2, chosenTypes[0]));
    EXPECT_EQ(entry->text().toStdString().find_first_of("qQ"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(QuitAndHelp, DesktopShortcutTest,
                         ::testing::Values(ShortcutCase{Qt::Key_Q, Qt::ControlModifier, cmd::Exit},
                                           ShortcutCase{Qt::Key_F1, Qt::NoModifier,
                                                        cmd::GettingStarted}));

// No menu accelerator was already on the new keys.
TEST_F(DesktopConventionsTest, NoMenuAcceleratorUsesTheNewKeys) {
    const QList<QKeySequence> added{QKeySequence(Qt::ControlModifier | Qt::Key_Q),
                                    QKeySequence(Qt::Key_F1), QKeySequence(Qt::Key_F11)};
    int menuShortcuts = 0;
    for (const QAction* action : window->actions()) {
        if (!action->property("astrivoId").isValid() || action->shortcut().isEmpty()) continue;
        ++menuShortcuts;
        EXPECT_FALSE(added.contains(action->shortcut())) << action->text().toStdString();
    }
    EXPECT_GT(menuShortcuts, 10);
}

// File → Exit shows Ctrl+Q beside its label, as the menu shows the
// accelerators of the other items.
TEST_F(DesktopConventionsTest, ExitShowsCtrlQ) {
    const QAction* exit = window->menuAction(cmd::Exit);
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->text().toStdString(), "E&xit\tCtrl+Q");
    EXPECT_TRUE(exit->shortcut().isEmpty());
}

// Ctrl+Q with the program's own window logic behind the window: the window
// closes and the event loop ends, as after File → Exit.
TEST_F(DesktopConventionsTest, CtrlQQuitsTheProgram) {
    QtDialogHost dialogs(window.get());
    HeadlessPrinter printer;
    QImageSurface screen(600, 500);
    QImageSurface buffer(SkyCanvas::kBufferWidth, SkyCanvas::kBufferHeight);
    SkyWindow sky(*window, dialogs, CanvasSurfaces{&screen, &buffer, &printer, 600, 500}, "None",
                  {ASTRIVO_DATADIR});
    showActive();
    ASSERT_TRUE(window->isVisible());

    bool gaveUp = false;
    QTimer::singleShot(0, window.get(),
                       [this] { QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier); });
    // Only reached when the key did not end the loop.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&gaveUp] {
        gaveUp = true;
        QCoreApplication::exit(1);
    });
    guard.start(10000);
    const int status = QApplication::exec();
    EXPECT_FALSE(gaveUp);
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(window->isVisible());
}

// F11 and F11 again: full screen and back to maximised or normal, even when
// the window manager takes the maximised state away in full screen (as
// openbox does); quitting in full screen keeps the state it returns to.
TEST_F(DesktopConventionsTest, F11TurnsFullScreenOnAndBackToTheStateBefore) {
    showActive();
    for (const bool maximised : {false, true}) {
        if (maximised) {
            window->showMaximized();
        } else {
            window->showNormal();
        }
        QTest::keyClick(window.get(), Qt::Key_F11);
        EXPECT_TRUE(window->isFullScreen()) << maximised;
        window->setWindowState(Qt::WindowFullScreen);
        EXPECT_EQ(placementOf(*window).maximised, maximised);
        QTest::keyClick(window.get(), Qt::Key_F11);
        EXPECT_FALSE(window->isFullScreen()) << maximised;
        EXPECT_EQ(window->isMaximized(), maximised);
    }
    EXPECT_TRUE(sink.ids.empty());
}

TEST_F(DesktopConventionsTest, TheApplicationCarriesTheDesktopIdAndTheIcon) {
    applyDesktopIdentity();
    EXPECT_EQ(QGuiApplication::desktopFileName(), QString::fromLatin1(kDesktopId));
    EXPECT_EQ(QString::fromLatin1(kDesktopId), QStringLiteral("io.github.astrivo.Astrivo"));
    const QIcon icon = QApplication::windowIcon();
    ASSERT_FALSE(icon.isNull());
    // Drawn from the built-in picture: the sky disc's dark blue at the centre.
    const QImage image = icon.pixmap(64, 64).toImage();
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.pixelColor(20, 40), QColor(0x0b, 0x10, 0x30));
}

struct PlacementCase {
    const char* name;
    QRect geometry;
    bool maximised;
};

void PrintTo(const PlacementCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowPlacementTest : public DesktopConventionsTest,
                            public ::testing::WithParamInterface<PlacementCase> {
  protected:
    QString settingsPath() const {
        return QStringLiteral(ASTRIVO_TEST_WORKDIR "/placement_") +
               QString::fromLatin1(GetParam().name) + QStringLiteral(".conf");
    }
};

// What one run leaves, the next run's window takes up: the normal geometry
// and the maximised state, through a settings file written to disk and read
// again.
TEST_P(WindowPlacementTest, PlacementRoundTripsThroughTheSettings) {
    const PlacementCase& c = GetParam();
    QFile::remove(settingsPath());
    window->setGeometry(c.geometry);
    window->show();
    if (c.maximised) window->showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->close();
    {
        PreferenceFile settings(settingsPath());
        PreferenceValues now;
        now.placement = savedPlacement(placementOf(*window));
        ASSERT_TRUE(savePreferenceChanges(settings, PreferenceValues{}, now));
    }

    QtCommandWindow next(skyWindowLayout(), "None", 600, 500);
    PreferenceFile settings(settingsPath());
    showAtPlacement(next, windowPlacement(loadPreferenceValues(settings).placement));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&next));
    EXPECT_EQ(next.normalGeometry(), c.geometry);
    EXPECT_EQ(next.isMaximized(), c.maximised);
    if (!c.maximised) {
        EXPECT_EQ(next.geometry(), c.geometry);
    }
}

INSTANTIATE_TEST_SUITE_P(NormalAndMaximised, WindowPlacementTest,
                         ::testing::Values(PlacementCase{"normal", QRect(40, 30, 500, 400), false},
                                           PlacementCase{"maximised", QRect(120, 90, 420, 330),
                                                         true}));

// The first start (nothing saved) opens maximised, as the program always
// did.
TEST_F(DesktopConventionsTest, FirstStartOpensMaximised) {
    const QString path = QStringLiteral(ASTRIVO_TEST_WORKDIR "/placement_first.conf");
    QFile::remove(path);
    PreferenceFile settings(path);
    const WindowPlacement first = windowPlacement(loadPreferenceValues(settings).placement);
    EXPECT_TRUE(first.maximised);
    EXPECT_FALSE(first.normalGeometry.isValid());
    showAtPlacement(*window, first);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_TRUE(window->isMaximized());
}

// A settings file the user (or a crash of another program) spoiled: a
// geometry that is no rectangle, or an empty one, is no geometry: the window
// keeps the size it is created with.
// Closes the next modal window that opens, from the event loop it runs.
void closeNextModal() {
    QTimer::singleShot(50, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    });
}

// The map has the keyboard focus once the window shows, so the arrows pan
// without a click first, and gets it back whenever a dialog over the window
// closes: one of the program's, a notice, a file selection, even when the
// user was typing in an entry before.
TEST_F(DesktopConventionsTest, TheMapHasTheFocusAtStartAndAfterEveryDialog) {
    auto* map = new QtCanvasWidget(600, 500);
    window->setCanvasWidget(map);
    window->showPane(Pane::SkyView, false);
    showActive();
    EXPECT_TRUE(map->hasFocus());
    auto* entry =
        testing::findControl<QLineEdit>(window->paneToolBar(Pane::GeoView), cmd::AltitudeEntry);
    ASSERT_NE(entry, nullptr);

    QtDialogHost dialogs(window.get());
    DialogHandler handler;
    const CommandObject controls[] = {
        {.kind = ControlKind::Button, .id = cmd::OkButton, .label = " OK "}};
    std::unique_ptr<Dialog> dialog = dialogs.createDialog("Test", controls, handler);
    FileSelection selection{"Open file", {"*"}, 0, {}, {}};
    const std::function<void()> opens[] = {
        [&dialog] { dialog->showModal(""); },
        [this] { window->notice("A notice"); },
        [this, &selection] { window->chooseFileToOpen(selection); },
    };
    for (std::size_t i = 0; i < std::size(opens); ++i) {
        SCOPED_TRACE(i);
        entry->setFocus(Qt::MouseFocusReason);  // the user went into an entry
        ASSERT_TRUE(entry->hasFocus());
        closeNextModal();
        opens[i]();
        // The window manager's part: the window is active again.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        EXPECT_TRUE(map->hasFocus());
        EXPECT_FALSE(entry->hasFocus());
    }
}

TEST_F(DesktopConventionsTest, ASpoiledSettingsFileGivesNoGeometry) {
    const QString path = QStringLiteral(ASTRIVO_TEST_WORKDIR "/placement_spoiled.conf");
    for (const char* text : {"[MainWindow]\ngeometry=@Rect(1 2 -300 0)\nmaximised=false\n",
                             "[MainWindow]\ngeometry=@Rect(10 20\nmaximised=false\n",
                             "[MainWindow]\ngeometry=banana\nmaximised=false\n",
                             "[MainWindow]\ngeometry=@ByteArray(\\0\\0\\xff)\nmaximised=false\n"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        PreferenceFile settings(path);
        const WindowPlacement placement = windowPlacement(loadPreferenceValues(settings).placement);
        EXPECT_FALSE(placement.normalGeometry.isValid()) << text;
        EXPECT_FALSE(placement.maximised) << text;
    }
}

struct FittingCase {
    const char* name;
    QPoint offset;   // of the saved geometry from the screen's top-left
    QSize size;      // of the saved geometry, relative to the screen's (+ grows)
    QRect expected;  // relative to the screen: its top-left and size change
};

void PrintTo(const FittingCase& c, std::ostream* os) {
    *os << c.name;
}

class WindowFittingTest : public DesktopConventionsTest,
                          public ::testing::WithParamInterface<FittingCase> {};

// A saved geometry that no screen shows whole (the screen is smaller or
// gone, or the scale factor grew) opens whole on the screen: moved in, and
// shrunk to the screen's size if it is larger.
TEST_P(WindowFittingTest, SavedGeometryOpensWholeOnTheScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const FittingCase& c = GetParam();
    const auto relative = [&screen](QPoint at, QSize grow) {
        return QRect(screen.topLeft() + at, screen.size() + grow);
    };
    const QRect fitted = fittedIntoScreens(relative(c.offset, c.size));
    EXPECT_EQ(fitted, relative(c.expected.topLeft(), c.expected.size()));
    EXPECT_TRUE(screen.contains(fitted));
}

// The window opens at the fitted geometry.
TEST_F(DesktopConventionsTest, AWindowSavedBeyondTheScreenOpensOnIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect faraway(screen.right() + 4000, screen.bottom() + 4000, 300, 200);
    showAtPlacement(*window, WindowPlacement{faraway, false});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(window->geometry(), fittedIntoScreens(faraway));
    EXPECT_TRUE(screen.contains(window->geometry()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowFittingTest,
    ::testing::Values(
        // Half the screen's size, all of it shown: kept as it is.
        FittingCase{"shown", {10, 20}, {-400, -300}, {10, 20, -400, -300}},
        // Over the right and bottom edges: moved in.
        FittingCase{"overTheEdge", {300, 250}, {-200, -200}, {200, 200, -200, -200}},
        // Far beyond any screen: moved onto the nearest corner.
        FittingCase{"faraway", {5000, 4000}, {-300, -300}, {300, 300, -300, -300}},
        // Larger than the screen: the screen's size at its top-left.
        FittingCase{"tooLarge", {50, 40}, {300, 200}, {0, 0, 0, 0}}));

}  // namespace
}  // namespace astrivo
