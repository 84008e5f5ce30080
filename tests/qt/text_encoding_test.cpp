// One text encoding: the bytes of a name (as a star names file holds them)
// read as UTF-8 everywhere the program shows them, on the map as in the
// dialogs; a byte that is no part of valid UTF-8 shows as U+FFFD, the
// replacement character, rather than vanish.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPlainTextEdit>
#include <string>

#include "qt/qimage_surface.h"
#include "qt/qt_command_window.h"
#include "qt/qt_dialog_host.h"
#include "qt_application.h"
#include "qt_test_helpers.h"
#include "ui/info_box.h"
#include "ui/window_tables.h"

namespace astrivo {
namespace {

struct EncodingCase {
    const char* name;
    std::string bytes;  // as a file holds them
    QString shown;      // what the user sees
    std::string bare;   // the bytes without the ones that are no valid UTF-8
};

void PrintTo(const EncodingCase& c, std::ostream* os) {
    *os << c.name;
}

class TextEncodingTest : public ::testing::TestWithParam<EncodingCase> {
  protected:
    static void SetUpTestSuite() { testing::ensureQtApplication(); }

    // The name drawn in white on black by the map's surface, in a font of its own.
    static QImage drawnName(const std::string& bytes) {
        QImageSurface surface(200, 40);
        surface.setBackgroundColour(Colour{0, 0, 0});
        surface.clear();
        surface.setPen(Colour{255, 255, 255});
        surface.setFont(kFamily, kPoints);
        surface.drawPlainText(10, 30, bytes);
        return surface.image()->copy();
    }

    static constexpr const char* kFamily = "DejaVu Sans";
    static constexpr int kPoints = 12;
};

TEST_P(TextEncodingTest, TheMapAndTheDialogsShowTheSameName) {
    const EncodingCase& c = GetParam();

    // In a dialog: the info box's text.
    QtCommandWindow window(skyWindowLayout(), "None", 600, 500);
    QtDialogHost host(&window);
    InfoBox info(host, window, "None");
    info.show();
    info.setInfoText(c.bytes);
    QPlainTextEdit* box = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* found = testing::findControl<QPlainTextEdit>(top, InfoBox::kTextId)) box = found;
    }
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->toPlainText(), c.shown);

    // On the map: as wide as the shown name in the surface's font, drawn as
    // that name's UTF-8 is, and unlike the name without its bad bytes.
    QImageSurface surface(200, 40);
    surface.setFont(kFamily, kPoints);
    QFont font(QString::fromLatin1(kFamily), kPoints, QFont::Normal, false);
    font.setStyleHint(QFont::SansSerif);
    EXPECT_EQ(surface.textWidth(c.bytes),
              QFontMetrics(font, surface.image()).horizontalAdvance(c.shown));
    const QImage drawn = drawnName(c.bytes);
    EXPECT_EQ(drawn, drawnName(c.shown.toUtf8().toStdString()));
    if (c.bare != c.bytes) {
        EXPECT_NE(drawn, drawnName(c.bare));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TextEncodingTest,
    ::testing::Values(
        EncodingCase{"Utf8", "A\xc3\xb1u", QString::fromUtf16(u"A\u00f1u"), "A\xc3\xb1u"},
        EncodingCase{"Latin1Byte", "A\xf1u", QString::fromUtf16(u"A\ufffdu"), "Au"},
        EncodingCase{"CutSequence", "Vega\xc3", QString::fromUtf16(u"Vega\ufffd"), "Vega"}),
    [](const ::testing::TestParamInfo<EncodingCase>& info) { return info.param.name; });

}  // namespace
}  // namespace astrivo
