#include "qt/qt_controls.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <algorithm>

namespace astrivo {

namespace {

// Width of a text entry of size 0, in characters.
constexpr int kDefaultEntryChars = 20;
constexpr int kCompactEntryChars = 10;
// Frame and inner margins of a text entry, in pixels.
constexpr int kEntryFramePixels = 12;
// Narrowest text box, in characters.
constexpr int kTextBoxMinimumChars = 40;

int dialogUnitsToPixels(const QWidget* widget, int units) {
    return units * QFontMetrics(widget->font()).averageCharWidth() / 4;
}

QWidget* createEntry(const CommandObject& control, QWidget* parent) {
    auto* entry = new QLineEdit(toQString(control.label), parent);
    int chars = control.size;
    if (chars == 0) {
        chars = (control.attributes & AttrCompact) != 0 ? kCompactEntryChars : kDefaultEntryChars;
    }
    // Entries hold numbers, so a character is a digit's width; one more
    // leaves room for the cursor and a value one character longer than the
    // size (the Julian date's ten in an entry of nine), and the frame and
    // margins come on top.
    const QFontMetrics metrics(entry->font());
    entry->setFixedWidth(metrics.horizontalAdvance(QString(chars + 1, QLatin1Char('0'))) +
                         kEntryFramePixels);
    return entry;
}

QWidget* createTextBox(const CommandObject& control, QWidget* parent) {
    auto* box = new QPlainTextEdit(parent);
    box->setReadOnly(true);
    const QFontMetrics metrics(box->font());
    // Catalogue records run to some 40 characters a line: never narrower.
    box->setMinimumWidth(std::max(dialogUnitsToPixels(box, control.size),
                                  kTextBoxMinimumChars * metrics.averageCharWidth()));
    box->setMinimumHeight(std::max(1, control.templateLines) * metrics.lineSpacing() +
                          2 * box->frameWidth() + 8);
    return box;
}

QWidget* createLabel(const CommandObject& control, QWidget* parent) {
    QLabel* label = createPlainLabel(toQString(control.label), parent);
    if (control.size > 0) label->setMinimumWidth(dialogUnitsToPixels(label, control.size));
    return label;
}

QWidget* createButton(const CommandObject& control, QWidget* parent,
                      const std::function<void(int)>& onButton) {
    auto* button = new QPushButton(toQString(control.label), parent);
    button->setAutoDefault(false);
    button->setDefault((control.attributes & AttrDefaultButton) != 0);
    if (control.size > 0) button->setMinimumWidth(dialogUnitsToPixels(button, control.size));
    const int id = control.id;
    QObject::connect(button, &QPushButton::clicked, button, [onButton, id] { onButton(id); });
    return button;
}

QWidget* createBar(const CommandObject& control, QWidget* parent) {
    auto* bar = new QProgressBar(parent);
    bar->setRange(0, 100);
    bar->setValue(std::clamp(control.value, 0, 100));
    return bar;
}

}  // namespace

QLabel* createPlainLabel(const QString& text, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

QWidget* createControl(const CommandObject& control, QWidget* parent,
                       const std::function<void(int)>& onButton) {
    QWidget* widget = nullptr;
    switch (control.kind) {
        case ControlKind::Button:
            widget = createButton(control, parent, onButton);
            break;
        case ControlKind::TextEntry:
            widget = createEntry(control, parent);
            break;
        case ControlKind::TextBox:
            widget = createTextBox(control, parent);
            break;
        case ControlKind::ProgressBar:
            widget = createBar(control, parent);
            break;
        case ControlKind::Label:
            widget = createLabel(control, parent);
            break;
    }
    if (widget == nullptr) widget = createLabel(control, parent);
    widget->setEnabled(control.sensitive != 0);
    widget->setProperty("astrivoId", control.id);
    return widget;
}

void setControlText(QWidget* control, const QString& text) {
    if (auto* entry = qobject_cast<QLineEdit*>(control)) {
        entry->setText(text);
        entry->setCursorPosition(0);  // a narrow entry shows the start of its text
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* box = qobject_cast<QPlainTextEdit*>(control)) {
        box->setPlainText(text);
    } else if (auto* button = qobject_cast<QPushButton*>(control)) {
        button->setText(text);
    }
}

QString controlText(const QWidget* control) {
    if (auto* entry = qobject_cast<const QLineEdit*>(control)) return entry->text();
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* box = qobject_cast<const QPlainTextEdit*>(control)) return box->toPlainText();
    if (auto* button = qobject_cast<const QPushButton*>(control)) return button->text();
    return {};
}

void setControlInvalid(QWidget* control, bool invalid) {
    auto* entry = qobject_cast<QLineEdit*>(control);
    if (entry == nullptr || entry->property("astrivoInvalid").toBool() == invalid) return;
    entry->setProperty("astrivoInvalid", invalid);
    // A frame only: the entry keeps the colours of the palette, the night one too.
    entry->setStyleSheet(invalid ? QStringLiteral("QLineEdit { border: 2px solid #e00000; }")
                                 : QString());
}

void setControlValue(QWidget* control, int value) {
    if (auto* bar = qobject_cast<QProgressBar*>(control)) bar->setValue(std::clamp(value, 0, 100));
}

}  // namespace astrivo
