#include "qt/qt_dialog_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "core/command_ids.h"
#include "qt/qt_command_window.h"
#include "qt/qt_dialog.h"
#include "qt/qt_file_selection.h"
#include "qt_application.h"
#include "qt_test_helpers.h"
#include "ui/info_box.h"
#include "ui/location_dialog.h"
#include "ui/progress_dialog.h"
#include "ui/time_lapse_dialog.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

class QtDialogTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    QtCommandWindow window{skyWindowLayout(), "None", 600, 500};
    QtDialogHost host{&window};
};

// Types into entries of the modal dialog, then presses one of its buttons.
void answerModalDialog(std::vector<std::pair<int, QString>> typed, int button,
                       QString* caption = nullptr, std::map<int, QString>* shown = nullptr) {
    testing::answerNextModal([=](QWidget* modal) {
        if (caption != nullptr) *caption = modal->windowTitle();
        if (shown != nullptr) {
            for (QLineEdit* entry : modal->findChildren<QLineEdit*>()) {
                (*shown)[entry->property("astrivoId").toInt()] = entry->text();
            }
        }
        for (const auto& [id, text] : typed) {
            QLineEdit* entry = testing::findControl<QLineEdit>(modal, id);
            ASSERT_NE(entry, nullptr);
            entry->setText(text);
        }
        QPushButton* press = testing::findControl<QPushButton>(modal, button);
        ASSERT_NE(press, nullptr);
        press->click();
    });
}

TEST_F(QtDialogTest, LocationDialogShowsTheValuesAndReadsTheTypedOnes) {
    LocationDialog dialog(host, "None");
    QString caption;
    std::map<int, QString> shown;
    // "abc" is refused: the dialog shows again with the texts as typed.
    std::map<int, QString> again;
    // Seen first at the first showing (answered by the call below), it
    // arms the answer of the second showing.
    testing::answerNextModal([&](QWidget*) {
        answerModalDialog({{1006, "-0,0015"}}, cmd::OkButton, nullptr, &again);
    });
    answerModalDialog({{1004, "51.4779"}, {1006, "abc"}}, cmd::OkButton, &caption, &shown);
    EXPECT_TRUE(dialog.edit(42.33f, -83.0492f));
    EXPECT_EQ(caption, QStringLiteral("None"));  // the caption it was given
    EXPECT_EQ(shown[1004], QStringLiteral("42.3300"));
    EXPECT_EQ(shown[1006], QStringLiteral("-83.0492"));
    EXPECT_EQ(again[1006], QStringLiteral("abc"));
    EXPECT_FLOAT_EQ(dialog.latitude(), 51.4779f);
    EXPECT_FLOAT_EQ(dialog.longitude(), -0.0015f);
}

// The refusal's form replaces the heading; it wraps in the dialog's width
// rather than widen the dialog.
TEST_F(QtDialogTest, TheLocationDialogKeepsItsWidthWhenItShowsTheRefusal) {
    LocationDialog dialog(host, "SetLocation");
    int firstWidth = 0, secondWidth = 0;
    QString heading;
    testing::answerNextModal([&](QWidget*) {
        testing::answerNextModal([&](QWidget* modal) {
            secondWidth = modal->width();
            heading = testing::findControl<QLabel>(modal, 1003)->text();
            testing::findControl<QPushButton>(modal, cmd::CancelButton)->click();
        });
    });
    testing::answerNextModal([&](QWidget* modal) {
        firstWidth = modal->width();
        testing::findControl<QLineEdit>(modal, LocationDialog::kLatitudeId)->setText("abc");
        testing::findControl<QPushButton>(modal, cmd::OkButton)->click();
    });
    EXPECT_FALSE(dialog.edit(42.33f, -83.0492f));
    EXPECT_GT(heading.size(), 20);
    EXPECT_GT(firstWidth, 0);
    EXPECT_EQ(secondWidth, firstWidth);
}

TEST_F(QtDialogTest, TimeLapseDialogCancelReportsNotAccepted) {
    TimeLapseDialog dialog(host, "None");
    std::map<int, QString> shown;
    answerModalDialog({{1010, "5"}}, cmd::CancelButton, nullptr, &shown);
    EXPECT_FALSE(dialog.edit());
    EXPECT_EQ(shown[1010], QStringLiteral("  1"));
    EXPECT_FLOAT_EQ(dialog.stepMinutes(), 1.0f);
}

TEST_F(QtDialogTest, EscapeCountsAsCancel) {
    TimeLapseDialog dialog(host, "None");
    testing::answerNextModal([](QWidget* modal) { QTest::keyClick(modal, Qt::Key_Escape); });
    EXPECT_FALSE(dialog.edit());
}

TEST_F(QtDialogTest, InfoBoxIsModelessWithItsCaptionAndText) {
    InfoBox box(host, window, "None");
    box.show();
    ASSERT_TRUE(box.isShown());
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == QStringLiteral("Astrivo Info")) dialog = top;
    }
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->isModal());
    auto* text = testing::findControl<QPlainTextEdit>(dialog, InfoBox::kTextId);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), QStringLiteral("SSS"));
    EXPECT_TRUE(text->isReadOnly());
    box.setInfoText("Stars Plotted=3\n");
    EXPECT_EQ(text->toPlainText(), QStringLiteral("Stars Plotted=3\n"));
    testing::findControl<QPushButton>(dialog, cmd::OkButton)->click();
    EXPECT_FALSE(box.isShown());
}

// The info box and the progress dialog show without taking the focus from
// the window (the map keeps the keyboard) and stand clear of the map's
// centre, on the screen; the info box comes back where the user last put it.
TEST_F(QtDialogTest, ModelessDialogsShowBesideTheMapAndLeaveItTheFocus) {
    window.showMaximized();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    InfoBox box(host, window, "None");
    ProgressDialog progress(host, window, "None");
    box.show();
    progress.start("BS_catalog_cond.dat");
    const QRect desk = window.screen()->availableGeometry();
    const QPoint centre = window.geometry().center();
    int shown = 0;
    for (auto* dialog : window.findChildren<QDialog*>()) {
        if (!dialog->isVisible()) continue;
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        ++shown;
        // The offscreen platform activates every window it shows; a window
        // manager keeps the focus where it was for a window marked so (the
        // desktop session test sees it).
        EXPECT_TRUE(dialog->testAttribute(Qt::WA_ShowWithoutActivating));
        EXPECT_FALSE(dialog->frameGeometry().contains(centre));
        EXPECT_GT(dialog->frameGeometry().left(), centre.x());
        EXPECT_TRUE(desk.contains(dialog->frameGeometry()));
    }
    EXPECT_EQ(shown, 2);

    QWidget* info = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == QStringLiteral("Astrivo Info")) info = top;
    }
    ASSERT_NE(info, nullptr);
    const QPoint put(desk.left() + 20, desk.top() + 30);  // where the user drags it
    info->move(put);
    testing::findControl<QPushButton>(info, cmd::OkButton)->click();
    ASSERT_FALSE(box.isShown());
    box.show();
    EXPECT_EQ(info->pos(), put);
}

TEST_F(QtDialogTest, ProgressCancelClearsTheRunningFlagAndLeavesTheDialogOpen) {
    ProgressDialog progress(host, window, "None");
    progress.start("BS_catalog_cond.dat");
    progress.setProgress(30);
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && top->windowTitle() == QStringLiteral("Loading...")) dialog = top;
    }
    ASSERT_NE(dialog, nullptr);
    auto* message = testing::findControl<QLabel>(dialog, ProgressDialog::kMessageId);
    auto* bar = testing::findControl<QProgressBar>(dialog, ProgressDialog::kBarId);
    ASSERT_NE(message, nullptr);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(message->text(), QStringLiteral("BS_catalog_cond.dat"));
    EXPECT_EQ(bar->value(), 30);
    testing::findControl<QPushButton>(dialog, ProgressDialog::kCancelId)->click();
    EXPECT_EQ(progress.isRunning(), 0);
    EXPECT_TRUE(progress.isShown());
    EXPECT_EQ(bar->value(), 30);
    progress.close();
    EXPECT_FALSE(progress.isShown());
}

// A table notice (Planet Info) shows its text in a fixed-width font with
// every line whole, so its columns line up, on the screen however long; a
// plain notice keeps the desktop's font.
TEST_F(QtDialogTest, ATableNoticeIsInAFixedWidthFontWithWholeLines) {
    const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    QString table;
    for (int i = 0; i < 60; ++i)
        table += QStringLiteral(
                     "Body%1  RA=17:36:53.76  Dec=-23:19:50.6  Alt=-28.27  Az=263.18  L=0.00\n")
                     .arg(i);
    struct Shown {
        QString title;
        QString text;
        QFont font;
        bool wraps = true;
        bool onScreen = false;
    } shown;
    testing::answerNextModal([&](QWidget* modal) {
        shown.title = modal->windowTitle();
        if (auto* box = modal->findChild<QPlainTextEdit*>(QStringLiteral("tableNoticeText"))) {
            shown.text = box->toPlainText();
            shown.font = box->font();
            shown.wraps = box->lineWrapMode() != QPlainTextEdit::NoWrap;
        }
        shown.onScreen = modal->screen()->availableGeometry().contains(modal->frameGeometry());
        modal->close();
    });
    window.tableNotice(table.toStdString());
    EXPECT_EQ(shown.title, QStringLiteral("Notice"));
    EXPECT_EQ(shown.text, table);
    EXPECT_EQ(shown.font.family(), fixed.family());
    const QFontMetrics metrics(shown.font);
    EXPECT_EQ(metrics.horizontalAdvance(QLatin1Char('i')),
              metrics.horizontalAdvance(QLatin1Char('M')));
    EXPECT_FALSE(shown.wraps);
    EXPECT_TRUE(shown.onScreen);

    QFont plain;
    testing::answerNextModal([&](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        plain = label->font();
        modal->close();
    });
    window.notice("Sun  RA=17:36");
    EXPECT_NE(plain.family(), fixed.family());
}

TEST_F(QtDialogTest, OpenFileSelectionTakesAnExistingFileAndRemembersTheFilter) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = QDir(folder.path()).filePath(QStringLiteral("hip_main_cond.dat"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    FileSelection selection{"Open file", {"*.dat", "*"}, 0, path.toStdString(), {}};
    QString caption;
    testing::answerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        dialog->selectNameFilter(QStringLiteral("*"));
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_TRUE(window.chooseFileToOpen(selection));
    EXPECT_EQ(caption, QStringLiteral("Open file"));
    EXPECT_EQ(QFileInfo(QString::fromStdString(selection.name)).canonicalFilePath(),
              QFileInfo(path).canonicalFilePath());
    EXPECT_EQ(selection.filterIndex, 1);

    QString filterShown;
    testing::answerNextModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        filterShown = dialog->selectedNameFilter();
        dialog->reject();
    });
    EXPECT_FALSE(window.chooseFileToOpen(selection));
    EXPECT_EQ(filterShown, QStringLiteral("*"));
}

// A save selection with a default ending adds it to a name typed without
// one (and so asks before replacing the file of that name), and keeps a
// name that has an ending.
TEST_F(QtDialogTest, SaveSelectionAddsTheDefaultEnding) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = QFile::encodeName(folder.path()).toStdString();
    for (const auto& [typed, chosen] :
         {std::pair{"plain", "plain.sky"}, std::pair{"other.txt", "other.txt"}}) {
        FileSelection selection{"Save Settings", {"*.sky", "*"}, 0, path + "/Sky1.sky", "sky"};
        QString caption;
        testing::answerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            caption = dialog->windowTitle();
            dialog->selectFile(folder.path() + '/' + QString::fromLatin1(typed));
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_TRUE(window.chooseFileToSave(selection)) << typed;
        EXPECT_EQ(selection.name, path + "/" + chosen);
        EXPECT_EQ(caption, QStringLiteral("Save Settings"));
    }
}

// A folder named in Latin-1 under a UTF-8 file system: Qt shows it with a
// replacement character, but the chosen file must still be made in it.
TEST_F(QtDialogTest, SaveSelectionKeepsAFolderNameThatIsNotUtf8) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const std::string folder = QFile::encodeName(scratch.path()).toStdString() + "/caf\xe9";
    ASSERT_EQ(::mkdir(folder.c_str(), 0755), 0);
    for (const char* typed : {"", "other.sky"}) {
        FileSelection selection{"Open file", {"*.sky", "*"}, 0, folder + "/Sky1.sky", {}};
        testing::answerNextModal([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            if (*typed != '\0') {
                dialog->selectFile(QFile::decodeName(QByteArray(folder.c_str())) + '/' +
                                   QString::fromLatin1(typed));
            }
            QMetaObject::invokeMethod(dialog, "accept");
        });
        EXPECT_TRUE(window.chooseFileToSave(selection)) << typed;
        EXPECT_EQ(selection.name, folder + "/" + (*typed != '\0' ? typed : "Sky1.sky"));
    }
}

TEST(FileSystemName, TakesThePresetsFolderByteForByteAndEncodesEveryOtherName) {
    const std::string latin1 = "/tmp/x/caf\xe9";
    const QString shown = QString::fromUtf8("/tmp/x/caf\xef\xbf\xbd");  // as Qt shows it
    struct Case {
        QString chosen;
        std::string preset;
        std::string expected;
    };
    const Case cases[] = {
        {shown + "/Sky1.sky", latin1 + "/Sky1.sky", latin1 + "/Sky1.sky"},
        {shown + "/other.sky", latin1 + "/Sky1.sky", latin1 + "/other.sky"},
        // The dialog gives the folder it cannot show below the one it shows.
        {"./tmp/x/caf\uFFFD/Sky1.sky", latin1 + "/Sky1.sky", latin1 + "/Sky1.sky"},
        {"/home/u/tmp/x/caf\uFFFD/Sky1.sky", latin1 + "/Sky1.sky", latin1 + "/Sky1.sky"},
        // A folder the dialog can show is taken only when it is the same.
        {"/home/u/tmp/x/v.sky", "/tmp/x/Sky1.sky", "/home/u/tmp/x/v.sky"},
        {QString::fromUtf8("/home/\xc3\xa9/v.sky"), latin1 + "/Sky1.sky", "/home/\xc3\xa9/v.sky"},
        {"/a/b.sky", "", "/a/b.sky"},
        {"/a/b.sky", "Sky1.sky", "/a/b.sky"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fileSystemName(c.chosen, c.preset), c.expected) << c.chosen.toStdString();
    }
}

}  // namespace
}  // namespace astrivo
