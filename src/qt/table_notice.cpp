/*
 * Builds and runs a modal dialog that holds the text in a read-only, unwrapped, fixed-width box.
 * The box is sized from the text's widest line and its line count, then capped to a share of the
 * parent's screen.
 */
#include "qt/table_notice.h"

#include <QDialog>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

namespace astrivo {

namespace {

// Share of the screen's free area the box may take at most.
constexpr double kScreenShare = 0.8;

}  // namespace

void showTableNotice(QWidget* parent, const QString& text) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QStringLiteral("Notice"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* box = new QPlainTextEdit(&dialog);
    box->setObjectName(QStringLiteral("tableNoticeText"));
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    box->setPlainText(text);
    layout->addWidget(box);
    auto* ok = new QPushButton(QStringLiteral(" OK "), &dialog);
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignRight);

    // As large as the text, within the screen.
    const QFontMetrics metrics(box->font());
    int columns = 0;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) columns = std::max(columns, metrics.horizontalAdvance(line));
    const int frame =
        2 * box->frameWidth() + 2 * static_cast<int>(box->document()->documentMargin());
    // The width adds the scroll bar's width so that a vertical bar, when shown, covers no text.
    // The height counts one line more than the text has: three lines take four line spacings plus
    // the frame.
    QSize wanted(columns + frame + box->verticalScrollBar()->sizeHint().width(),
                 static_cast<int>(lines.size() + 1) * metrics.lineSpacing() + frame);
    const QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
    if (screen != nullptr) {
        const QSize room = screen->availableGeometry().size() * kScreenShare;
        // Twice the button's height stays free below the box so that the button and the layout
        // spacing still fit. Without a parent screen, no cap applies.
        wanted = wanted.boundedTo(room - QSize(0, ok->sizeHint().height() * 2));
    }
    box->setMinimumSize(wanted);
    dialog.exec();
}

}  // namespace astrivo
