/*
 * Drives the Find dialog of a sky window whose dialogs are Qt dialogs, using QTest key events.
 * Each test registers a handler with testing::answerNextModal before issuing cmd::Find, and that
 * handler works the modal once it opens. What a handler sees is captured by reference into locals
 * and checked after issueCommand returns. The handler for the message dialog is registered inside
 * the first one, so it is ready when the next modal appears.
 */
#include "ui/find_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <memory>

#include "controller/sky_window.h"
#include "core/command_ids.h"
#include "headless/headless_command_window.h"
#include "headless/headless_printer.h"
#include "headless/recording_surface.h"
#include "qt/qt_dialog_host.h"
#include "qt_application.h"
#include "qt_test_helpers.h"
#include "sky/sky_geometry.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

// A sky window with the shipped data whose dialogs are Qt dialogs.
class QtFindDialog : public ::testing::Test {
  protected:
    // window, host and the surfaces are members built before SetUp, so SkyWindow gets their live
    // addresses; sky is declared last, so it is destroyed before them.
    void SetUp() override {
        testing::ensureQtApplication();
        sky = std::make_unique<SkyWindow>(window, host,
                                          CanvasSurfaces{&screen, &buffer, &printer, 600, 500},
                                          "None", std::vector<std::string>{ASTRIVO_DATADIR});
    }

    HeadlessCommandWindow window{skyWindowLayout(), "None"};
    QtDialogHost host{nullptr};
    RecordingSurface screen{600, 500};
    RecordingSurface buffer{1600, 1200};
    HeadlessPrinter printer;
    std::unique_ptr<SkyWindow> sky;
};

TEST_F(QtFindDialog, TypingOffersCompletionsAndEnterCentresTheChosenOne) {
    QStringList offered;
    QString chosen;
    testing::answerNextModal([&](QWidget* modal) {
        // Cancels the dialog should the user's steps leave it open.
        const auto closeAnyway = qScopeGuard([modal] {
            if (modal->isVisible()) {
                testing::findControl<QPushButton>(modal, cmd::CancelButton)->click();
            }
        });
        auto* entry = testing::findControl<QLineEdit>(modal, FindDialog::kNameId);
        ASSERT_NE(entry, nullptr);
        // Waits until the modal is the active window, so the typed keys and the completer popup
        // act on it.
        modal->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(modal));
        entry->setFocus();
        QTest::keyClicks(entry, "siri");
        QCompleter* completer = entry->completer();
        ASSERT_NE(completer, nullptr);
        // With case-insensitive matching anywhere in the name, "siri" is expected to offer exactly
        // one row, "Sirius".
        EXPECT_EQ(completer->caseSensitivity(), Qt::CaseInsensitive);
        EXPECT_EQ(completer->filterMode(), Qt::MatchContains);
        const QAbstractItemModel* model = completer->completionModel();
        // The offers are read before any key moves the selection in the popup.
        for (int row = 0; row < model->rowCount(); ++row) {
            offered.append(model->index(row, 0).data().toString());
        }
        ASSERT_TRUE(completer->popup()->isVisible());
        // The user moves down to the first offer and takes it with Enter,
        // then presses Enter in the entry.
        QTest::keyClick(completer->popup(), Qt::Key_Down);
        QTest::keyClick(completer->popup(), Qt::Key_Return);
        chosen = entry->text();
        // Enter goes to the entry only after the right pick; otherwise the guard's Cancel closes
        // the dialog.
        if (chosen == QStringLiteral("Sirius")) QTest::keyClick(entry, Qt::Key_Return);
    });
    window.issueCommand(cmd::Find);
    EXPECT_EQ(offered, QStringList{"Sirius"});
    EXPECT_EQ(chosen, QStringLiteral("Sirius"));
    // rfind with position 0 returning 0 means the info text starts with the name and the star's id
    // line.
    EXPECT_EQ(sky->infoBox().infoText().rfind("Sirius\nStar id=2491\n", 0), 0u)
        << sky->infoBox().infoText();
    const FoundObject sirius = FindIndex(sky->catalog()).find("Sirius");
    double altitude = 0.0, azimuth = 0.0;
    const SkyState& s = sky->state();
    // The expected centre comes from the window's own place and time, so the test does not depend
    // on when it runs.
    equatorialToAltAz(s.latitude, s.longitude, s.julianDate, sirius.place.ra, sirius.place.dec,
                      altitude, azimuth);
    EXPECT_NEAR(s.centreAlt, altitude, 1e-3);
    EXPECT_NEAR(s.centreAz, azimuth, 1e-3);
}

TEST_F(QtFindDialog, AnUnknownNameIsSaidOnTheDialog) {
    QString message;
    testing::answerNextModal([&](QWidget* modal) {
        auto* entry = testing::findControl<QLineEdit>(modal, FindDialog::kNameId);
        ASSERT_NE(entry, nullptr);
        QTest::keyClicks(entry, "Xyzzy");
        QTest::keyClick(entry, Qt::Key_Return);
        // Registered before this handler returns, so it answers the modal that opens after Enter
        // with the unknown name.
        testing::answerNextModal([&](QWidget* again) {
            auto* label = testing::findControl<QLabel>(again, FindDialog::kMessageId);
            ASSERT_NE(label, nullptr);
            message = label->text();
            QTest::keyClick(again, Qt::Key_Escape);
        });
    });
    window.issueCommand(cmd::Find);
    EXPECT_EQ(message, QStringLiteral("Nothing is called \"Xyzzy\""));
    // The unknown name shows up only in the dialog's label, with no notice on the window.
    EXPECT_TRUE(window.notices().empty());
}

// A typed name comes back in the message line as the user typed it: markup
// is shown, never rendered (an <img> tag would have Qt read the file).
TEST_F(QtFindDialog, MarkupTypedIntoFindIsShownAsItIs) {
    // One case per kind of markup: an image tag, a bold tag and an entity. Each opens its own
    // dialog.
    for (const char* typed : {"<img src=/etc/hostname>", "<b>x</b>", "a &amp; b"}) {
        SCOPED_TRACE(typed);
        QString message;
        Qt::TextFormat format = Qt::AutoText;
        testing::answerNextModal([&](QWidget* modal) {
            auto* entry = testing::findControl<QLineEdit>(modal, FindDialog::kNameId);
            ASSERT_NE(entry, nullptr);
            entry->clear();
            QTest::keyClicks(entry, typed);
            QTest::keyClick(entry, Qt::Key_Return);
            testing::answerNextModal([&](QWidget* again) {
                auto* label = testing::findControl<QLabel>(again, FindDialog::kMessageId);
                ASSERT_NE(label, nullptr);
                message = label->text();
                format = label->textFormat();
                QTest::keyClick(again, Qt::Key_Escape);
            });
        });
        window.issueCommand(cmd::Find);
        // A plain-text label is what keeps the tags and the entity from being rendered.
        EXPECT_EQ(format, Qt::PlainText);
        EXPECT_EQ(message.toStdString(), "Nothing is called \"" + std::string(typed) + "\"");
    }
}

}  // namespace
}  // namespace astrivo
