#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <functional>

#include "platform/control_records.h"
#include "qt/qt_text.h"

namespace astrivo {

// Returns a label that shows its texts as they are, never as markup: a name
// typed by the user or read from a data file may hold "<" and "&", and a
// rich-text label would load any picture an <img> tag names.
QLabel* createPlainLabel(const QString& text, QWidget* parent);

// Returns a widget for one control of a command pane or dialog: a push
// button, label, progress bar, one-line entry or read-only text box, sized
// from the control's size (entries in characters, labels and text boxes in
// dialog units of a quarter of the average character width). A button calls
// `onButton` with its id when pressed. The widget's "astrivoId" property
// holds the control id.
QWidget* createControl(const CommandObject& control, QWidget* parent,
                       const std::function<void(int)>& onButton);

// Replaces the text a control shows; a progress bar ignores it.
void setControlText(QWidget* control, const QString& text);
// Returns the text of a control (an entry's contents; empty for a bar).
QString controlText(const QWidget* control);
// Marks an entry whose text was refused with a red frame, or takes the mark
// away; its "astrivoInvalid" property says which. Other controls ignore it.
void setControlInvalid(QWidget* control, bool invalid);
// Sets the position of a progress bar (clamped to 0..100); other controls ignore it.
void setControlValue(QWidget* control, int value);

}  // namespace astrivo
