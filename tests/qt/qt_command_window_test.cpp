/*
 * Tests a Qt main window whose menu bar must match the menu table and whose controls report user
 * actions to a command sink as an id and a command type. The fixture builds a fresh window for
 * each test, wired to a RecordingSink that keeps the delivered ids and types in order, and
 * showActive makes the window active so key chords reach it. Tests compare the menu bar with the
 * table recursively, then trigger menu items, buttons, entries and a timer. They also check that
 * each key chord reaches the window from entries and modeless dialogs, while a modal dialog holds
 * it back. The rest cover pane visibility, entry texts and invalid marks, status labels, title,
 * canvas, notices, and the plain-text display of markup.
 */
#include "qt/qt_command_window.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <algorithm>
#include <ostream>
#include <set>
#include <string>

#include "core/command_ids.h"
#include "qt/qt_dialog_host.h"
#include "qt/qt_menu_bar.h"
#include "qt_application.h"
#include "qt_test_helpers.h"
#include "ui/info_box.h"
#include "ui/menu_bar_table.h"
#include "ui/progress_dialog.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

using testing::RecordingSink;

class QtCommandWindowTest : public ::testing::Test {
  protected:
    // Runs once per suite, and also for QtAcceleratorTest, which derives from this fixture.
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    void SetUp() override {
        // "None" becomes the window title, as TitleStartsAsTheNameAndChanges shows.
        window = std::make_unique<QtCommandWindow>(skyWindowLayout(), "None", 600, 500);
        // sink is declared before window, so members are destroyed in reverse order: the window
        // goes first and never outlives the sink it reports to.
        window->setCommandSink(&sink);
    }

    // Shows the window and makes it the active one, so its accelerators work.
    void showActive() {
        window->show();
        window->activateWindow();
        // Activation is asynchronous, so the test waits until the window is active before sending
        // keys to it.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }

    RecordingSink sink;
    std::unique_ptr<QtCommandWindow> window;
};

// The key chord a key label names: "Ctrl-Shft-M" is Ctrl+Shift+M.
QKeySequence chordOfKeyLabel(std::string_view keyLabel) {
    // A string_view need not end in a null character, so its data and size are passed separately.
    QString text = QString::fromUtf8(keyLabel.data(), static_cast<qsizetype>(keyLabel.size()));
    // The longer pattern is replaced first; otherwise the Ctrl- replacement would turn
    // "Ctrl-Shft-M" into "Ctrl+Shft-M", and Shft would never be converted.
    text.replace(QStringLiteral("Ctrl-Shft-"), QStringLiteral("Ctrl+Shift+"));
    text.replace(QStringLiteral("Ctrl-"), QStringLiteral("Ctrl+"));
    // PortableText parses the English modifier names whatever the platform; an empty label gives
    // an empty sequence, matching an action that has no shortcut.
    return QKeySequence(text, QKeySequence::PortableText);
}

// Compares a menu's actions with a menu table, recursively.
void expectMenuMatches(const QList<QAction*>& actions, std::span<const MenuItem> items,
                       const std::string& path) {
    // Checking the counts first guarantees the indexing below stays in range.
    ASSERT_EQ(actions.size(), static_cast<qsizetype>(items.size())) << path;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const MenuItem& item = items[i];
        const QAction* action = actions[static_cast<qsizetype>(i)];
        // where grows into a breadcrumb such as " > File > Open", so a failure names the exact
        // item.
        const std::string where = path + " > " + std::string(item.label);
        if (item.isSeparator()) {
            EXPECT_TRUE(action->isSeparator()) << where;
            continue;
        }
        QString label =
            QString::fromUtf8(item.label.data(), static_cast<qsizetype>(item.label.size()));
        // The label alone: the menu writes the shortcut beside it itself.
        EXPECT_EQ(action->text(), label) << where;
        // The astrivoId property maps each action back to the command id it delivers.
        EXPECT_EQ(action->property("astrivoId").toInt(), item.id) << where;
        EXPECT_TRUE(action->isEnabled()) << where;
        // Submenu entries have no check state or shortcut of their own, so only their children are
        // checked further.
        if (item.opensSubmenu()) {
            ASSERT_NE(action->menu(), nullptr) << where;
            expectMenuMatches(action->menu()->actions(), item.submenuItems(), where);
            continue;
        }
        EXPECT_EQ(action->isChecked(), item.isChecked()) << where;
        EXPECT_EQ(action->shortcut(), chordOfKeyLabel(item.keyLabel)) << where;
    }
}

TEST_F(QtCommandWindowTest, MenuBarHoldsEveryItemOfTheTable) {
    // The path starts empty at the top of the menu bar.
    expectMenuMatches(window->menuBar()->actions(), menuBarTable(), "");
}

// The menu shows each shortcut as Qt writes key chords, not as the table's
// key label does ("Ctrl-Shft-M").
TEST_F(QtCommandWindowTest, ShortcutsAreShownAsQtWritesThem) {
    struct Case {
        int id;
        const char* shown;
    };
    for (const Case& c : {Case{cmd::MinusMinute, "Ctrl+Shift+M"}, Case{cmd::Find, "Ctrl+F"},
                          Case{cmd::PlusDay, "Ctrl+D"}}) {
        const QAction* action = window->menuAction(c.id);
        ASSERT_NE(action, nullptr) << c.shown;
        // A tab would mean the shortcut had been written into the label text instead of being set
        // on the action.
        EXPECT_FALSE(action->text().contains(QLatin1Char('\t'))) << c.shown;
        EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText).toStdString(), c.shown);
    }
}

TEST_F(QtCommandWindowTest, ChoosingAnItemDeliversItsIdAndLeavesTheCheckMarkToTheProgram) {
    QAction* geoView = window->menuAction(cmd::GeoView);
    ASSERT_NE(geoView, nullptr);
    // Choosing the item delivers one menu command with its id.
    geoView->trigger();
    EXPECT_EQ(sink.ids, std::vector<int>{cmd::GeoView});
    EXPECT_EQ(sink.types, std::vector<int>{MenuCommand});
    EXPECT_TRUE(geoView->isChecked());
    // The program sets the marks itself, so unchecking GeoView and checking SkyView here must be
    // reflected by the actions.
    window->setCheckMark(cmd::GeoView, false);
    window->setCheckMark(cmd::SkyView, true);
    EXPECT_FALSE(geoView->isChecked());
    EXPECT_TRUE(window->menuAction(cmd::SkyView)->isChecked());
    window->menuAction(cmd::SkyView)->trigger();
    // SkyView stays checked after being chosen while already checked.
    EXPECT_TRUE(window->menuAction(cmd::SkyView)->isChecked());
}

// One key chord and the command id it must deliver.
struct AcceleratorCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int id;
};

// Gives gtest a readable parameter description in failure messages instead of a dump of raw bytes.
void PrintTo(const AcceleratorCase& c, std::ostream* os) {
    *os << "command " << c.id;
}

class QtAcceleratorTest : public QtCommandWindowTest,
                          public ::testing::WithParamInterface<AcceleratorCase> {};

TEST_P(QtAcceleratorTest, KeyChordIssuesItsCommand) {
    showActive();
    // The chord is sent to the window itself, with no child holding the focus.
    QTest::keyClick(window.get(), GetParam().key, GetParam().modifiers);
    EXPECT_EQ(sink.ids, std::vector<int>{GetParam().id});
}

TEST_P(QtAcceleratorTest, KeyChordWorksWhileTypingInAnEntry) {
    showActive();
    // An entry with the focus would normally take letter keys as typing; the chord must still
    // reach the sink.
    auto* entry =
        testing::findControl<QLineEdit>(window->paneToolBar(Pane::GeoView), cmd::GmtEntry);
    ASSERT_NE(entry, nullptr);
    entry->setFocus();
    QTest::keyClick(entry, GetParam().key, GetParam().modifiers);
    EXPECT_EQ(sink.ids, std::vector<int>{GetParam().id});
}

// The info box and the progress dialog stay open while the user works and
// may hold the focus (the user clicked them): every chord still reaches the
// window, from the dialog's focus and from the info box's text.
TEST_P(QtAcceleratorTest, KeyChordWorksWhileAModelessDialogHasTheFocus) {
    showActive();
    QtDialogHost host(window.get());
    InfoBox info(host, *window, "None");
    ProgressDialog progress(host, *window, "None");
    info.show();
    // Starting the progress dialog shows it, so it is one of the visible dialogs found below.
    progress.start("hip_cond.dat");
    int pressed = 0;
    // findChildren finds the dialogs parented to the window; hidden ones are skipped because they
    // cannot take the focus.
    for (QDialog* dialog : window->findChildren<QDialog*>()) {
        if (!dialog->isVisible()) continue;
        dialog->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
        // The key goes to whatever widget holds the dialog's focus, or to the dialog when nothing
        // does.
        std::vector<QWidget*> targets{dialog->focusWidget() != nullptr ? dialog->focusWidget()
                                                                       : dialog};
        if (auto* text = dialog->findChild<QPlainTextEdit*>()) targets.push_back(text);
        for (QWidget* target : targets) {
            QTest::keyClick(target, GetParam().key, GetParam().modifiers);
            ++pressed;
        }
    }
    // Three presses in total across the two visible dialogs, counting the info box's text area as
    // an extra target.
    EXPECT_EQ(pressed, 3);
    // Each press must deliver exactly one command, so the sink holds pressed copies of the same
    // id.
    EXPECT_EQ(sink.ids, std::vector<int>(static_cast<std::size_t>(pressed), GetParam().id));
}

// A modal dialog (here the notice) holds every chord off until it closes.
TEST_P(QtAcceleratorTest, KeyChordWaitsWhileAModalDialogIsOpen) {
    showActive();
    // The callback presses the chord inside the modal box and then clicks its push button to close
    // it.
    testing::answerNextModal([&](QWidget* modal) {
        QTest::keyClick(modal, GetParam().key, GetParam().modifiers);
        modal->findChild<QPushButton*>()->click();
    });
    window->notice("Press Plot to RePlot");
    // Nothing reaches the sink, even after the notice has closed.
    EXPECT_TRUE(sink.ids.empty());
}

constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
const Qt::KeyboardModifiers CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;

INSTANTIATE_TEST_SUITE_P(EveryChord, QtAcceleratorTest,
                         ::testing::Values(AcceleratorCase{Qt::Key_P, Ctrl, cmd::Plot},
                                           AcceleratorCase{Qt::Key_I, Ctrl, cmd::ZoomIn},
                                           AcceleratorCase{Qt::Key_O, Ctrl, cmd::ZoomOut},
                                           AcceleratorCase{Qt::Key_Y, Ctrl, cmd::Zoom90},
                                           AcceleratorCase{Qt::Key_U, Ctrl, cmd::Zoom45},
                                           AcceleratorCase{Qt::Key_N, Ctrl, cmd::Now},
                                           AcceleratorCase{Qt::Key_M, Ctrl, cmd::PlusMinute},
                                           AcceleratorCase{Qt::Key_M, CtrlShift, cmd::MinusMinute},
                                           AcceleratorCase{Qt::Key_T, Ctrl, cmd::PlusTenMinutes},
                                           AcceleratorCase{Qt::Key_T, CtrlShift,
                                                           cmd::MinusTenMinutes},
                                           AcceleratorCase{Qt::Key_H, Ctrl, cmd::PlusHour},
                                           AcceleratorCase{Qt::Key_H, CtrlShift, cmd::MinusHour},
                                           AcceleratorCase{Qt::Key_D, Ctrl, cmd::PlusDay},
                                           AcceleratorCase{Qt::Key_D, CtrlShift, cmd::MinusDay},
                                           AcceleratorCase{Qt::Key_S, Ctrl, cmd::StopTimeLapse},
                                           AcceleratorCase{Qt::Key_B, Ctrl, cmd::ShowInfoBox},
                                           AcceleratorCase{Qt::Key_F, Ctrl, cmd::Find},
                                           AcceleratorCase{Qt::Key_E, Ctrl, cmd::ExportImage}),
                         [](const ::testing::TestParamInfo<AcceleratorCase>& info) {
                             // Test names read as the chord: CtrlShift_H.
                             const bool shift = info.param.modifiers & Qt::ShiftModifier;
                             // Qt::Key values for letters equal their upper-case ASCII codes, so
                             // Key_H becomes 'H' in names such as CtrlShift_H.
                             return std::string(shift ? "CtrlShift_" : "Ctrl_") +
                                    static_cast<char>(info.param.key);
                         });

TEST_F(QtCommandWindowTest, OnePaneShowsAtATimeAsTheProgramSays) {
    // isVisible is true only for widgets of a shown window, so the window is shown first.
    showActive();
    window->showPane(Pane::GeoView, true);
    window->showPane(Pane::SkyView, false);
    EXPECT_FALSE(window->paneToolBar(Pane::SkyView)->isVisible());
    EXPECT_TRUE(window->paneToolBar(Pane::GeoView)->isVisible());
    window->showPane(Pane::SkyView, true);
    window->showPane(Pane::GeoView, false);
    EXPECT_TRUE(window->paneToolBar(Pane::SkyView)->isVisible());
    EXPECT_FALSE(window->paneToolBar(Pane::GeoView)->isVisible());
    window->showPane(Pane::StatusBar, false);
    EXPECT_FALSE(window->statusBar()->isVisible());
    window->showPane(Pane::StatusBar, true);
    EXPECT_TRUE(window->statusBar()->isVisible());
}

TEST_F(QtCommandWindowTest, PlotButtonsOfBothPanesIssueThePlotCommand) {
    for (Pane pane : {Pane::SkyView, Pane::GeoView}) {
        // findControl locates the button by its command id within the pane's toolbar.
        auto* plot = testing::findControl<QPushButton>(window->paneToolBar(pane), cmd::PlotButton);
        ASSERT_NE(plot, nullptr);
        EXPECT_EQ(plot->text(), QStringLiteral("Plot"));
        plot->click();
    }
    // Both panes deliver the same PlotButton id, so the program cannot tell which pane's button
    // was clicked.
    EXPECT_EQ(sink.ids, (std::vector<int>{cmd::PlotButton, cmd::PlotButton}));
    EXPECT_EQ(sink.types.front(), ButtonCommand);
}

// Return (or Enter) in any entry of either pane plots what was typed, as
// the Plot button does.
TEST_F(QtCommandWindowTest, ReturnInAnEntryPressesPlot) {
    std::vector<int> expected;
    for (Pane pane : {Pane::SkyView, Pane::GeoView}) {
        for (QLineEdit* entry : window->paneToolBar(pane)->findChildren<QLineEdit*>()) {
            SCOPED_TRACE(entry->property("astrivoId").toInt());
            for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
                QTest::keyClick(entry, key);
                expected.push_back(cmd::PlotButton);
            }
        }
    }
    // Eight entries, each pressed with both Return and Enter, give 16 commands.
    EXPECT_EQ(expected.size(), 16u);  // three entries of SkyView, five of GeoView
    EXPECT_EQ(sink.ids, expected);
    for (int type : sink.types) EXPECT_EQ(type, ButtonCommand);
}

TEST_F(QtCommandWindowTest, EntriesStartWithTheirPlaceholdersAndTakeTexts) {
    EXPECT_EQ(window->readText(cmd::GmtEntry), "12:00");
    EXPECT_EQ(window->readText(cmd::DateEntry), "11/11/1999");
    EXPECT_EQ(window->readText(cmd::RaEntry), "-000 00 00.00");
    window->setText(cmd::GmtEntry, "14:05");
    EXPECT_EQ(window->readText(cmd::GmtEntry), "14:05");
    auto* entry =
        testing::findControl<QLineEdit>(window->paneToolBar(Pane::GeoView), cmd::GmtEntry);
    ASSERT_NE(entry, nullptr);
    // Setting the QLineEdit directly stands for typing, and readText reports that new text.
    entry->setText(QStringLiteral("09:30"));  // typed by the user
    EXPECT_EQ(window->readText(cmd::GmtEntry), "09:30");
}

TEST_F(QtCommandWindowTest, ARefusedEntryHasARedFrameUntilTheMarkIsTakenAway) {
    auto* entry =
        testing::findControl<QLineEdit>(window->paneToolBar(Pane::GeoView), cmd::GmtEntry);
    ASSERT_NE(entry, nullptr);
    entry->setText(QStringLiteral("25:99"));
    window->setFieldInvalid(cmd::GmtEntry, true);
    EXPECT_TRUE(entry->property("astrivoInvalid").toBool());
    EXPECT_TRUE(entry->styleSheet().contains(QStringLiteral("border")));
    // The refused text stays in the entry, so the user can correct it rather than retype it.
    EXPECT_EQ(entry->text(), QStringLiteral("25:99"));  // kept for correction
    window->setFieldInvalid(cmd::GmtEntry, false);
    EXPECT_FALSE(entry->property("astrivoInvalid").toBool());
    // Removing the mark clears the style sheet entirely, not just its border.
    EXPECT_TRUE(entry->styleSheet().isEmpty());
}

TEST_F(QtCommandWindowTest, StatusFieldTakesStatusMessages) {
    // The status field starts with two spaces, not empty.
    EXPECT_EQ(window->readText(cmd::StatusField), "  ");
    window->setText(cmd::StatusField, "Press Plot to RePlot");
    auto* field = testing::findControl<QLabel>(window->statusBar(), cmd::StatusField);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(), QStringLiteral("Press Plot to RePlot"));
}

// The pointer readout is a second label right of the message field; each
// takes its own texts.
TEST_F(QtCommandWindowTest, PointerReadoutIsASecondFieldRightOfTheMessages) {
    showActive();
    EXPECT_EQ(window->readText(cmd::PointerField), "");
    window->setText(cmd::StatusField, "Stars Plotted:12");
    window->setText(cmd::PointerField, "Alt=10:00:00.0");
    auto* message = testing::findControl<QLabel>(window->statusBar(), cmd::StatusField);
    auto* readout = testing::findControl<QLabel>(window->statusBar(), cmd::PointerField);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(readout, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("Stars Plotted:12"));
    EXPECT_EQ(readout->text(), QStringLiteral("Alt=10:00:00.0"));
    // Label geometry is valid only once the window is laid out, hence showActive at the start.
    EXPECT_GT(readout->geometry().left(), message->geometry().left());
}

TEST_F(QtCommandWindowTest, TitleStartsAsTheNameAndChanges) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("None"));
    window->setTitle("Bright Star");
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Bright Star"));
}

TEST_F(QtCommandWindowTest, CanvasGoesInTheCentralArea) {
    auto* canvas = new QWidget;
    // The window takes the canvas as its central widget, and QMainWindow owns a central widget, so
    // the test never deletes it.
    window->setCanvasWidget(canvas);
    EXPECT_EQ(window->centralWidget(), canvas);
}

TEST_F(QtCommandWindowTest, NoticeIsAModalBoxWithCaptionNoticeAndOneOkButton) {
    QString caption, text, buttonText;
    int buttons = 0;
    // notice() blocks until its box closes, so the values are captured inside the callback and
    // checked afterwards.
    testing::answerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        buttons = static_cast<int>(box->buttons().size());
        buttonText = box->buttons().front()->text();
        box->buttons().front()->click();
    });
    window->notice("File Not Found!\nBrowse to Location or Cancel");
    EXPECT_EQ(caption, QStringLiteral("Notice"));
    EXPECT_EQ(text, QStringLiteral("File Not Found!\nBrowse to Location or Cancel"));
    EXPECT_EQ(buttons, 1);
    // The button text includes padding spaces around OK.
    EXPECT_EQ(buttonText, QStringLiteral(" OK "));
}

// Texts reach the window from the user and from data files (a Find text, a
// star name in "… is below the horizon"): every label of the window and of
// its dialogs, and the notice, show them as they are, never as markup.
TEST_F(QtCommandWindowTest, LabelsAndNoticesShowMarkupAsItIs) {
    const std::string markup = "<img src=/etc/hostname> <b>Sirius</b> is below the horizon";
    const QString shown = QString::fromStdString(markup);
    window->setText(cmd::StatusField, markup);
    window->setText(cmd::PointerField, markup);
    QtDialogHost host(window.get());
    InfoBox info(host, *window, "None");
    info.show();
    ProgressDialog progress(host, *window, "None");
    progress.start(markup);
    // A dialog is a window of its own and a child of the main window.
    std::set<const QLabel*> labels;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (const QLabel* label : top->findChildren<QLabel*>()) labels.insert(label);
    }
    int messages = 0;
    for (const QLabel* label : labels) {
        // PlainText shows the angle brackets literally rather than interpreting them.
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
        if (label->text() == shown) ++messages;
    }
    // The status field, the pointer readout and the progress message.
    EXPECT_EQ(messages, 3);
    progress.close();

    QString text;
    // format starts as AutoText, so if the callback never runs, the PlainText check fails.
    Qt::TextFormat format = Qt::AutoText;
    testing::answerNextModal([&](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        text = box->text();
        format = box->textFormat();
        box->buttons().front()->click();
    });
    window->notice(markup);
    EXPECT_EQ(format, Qt::PlainText);
    EXPECT_EQ(text, shown);
}

TEST_F(QtCommandWindowTest, TimerExpiryDeliversTheTickCommand) {
    std::unique_ptr<Timer> timer = window->createTimer();
    EXPECT_FALSE(timer->isRunning());
    timer->start(1);
    EXPECT_TRUE(timer->isRunning());
    // qWaitFor keeps the event loop running until the condition holds or 5000 ms pass, so the
    // timer can fire.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !sink.ids.empty(); }, 5000));
    timer->stop();
    EXPECT_FALSE(timer->isRunning());
    ASSERT_FALSE(sink.ids.empty());
    EXPECT_EQ(sink.ids.front(), cmd::TimeLapseTick);
    EXPECT_EQ(sink.types.front(), TimerCommand);
    // A negative interval leaves the timer stopped.
    timer->start(-1);
    EXPECT_FALSE(timer->isRunning());
}

}  // namespace
}  // namespace astrivo
