#pragma once

#include <QString>
#include <QWidget>

namespace astrivo {

// Shows a notice whose lines are a table (Planet Info), modal over
// `parent`: the caption "Notice", the text in the desktop's fixed-width
// font with every line whole, so its columns line up, in a read-only box
// as large as the text or, on a small screen, scrolled within it; one
// default " OK " button. Returns when it is pressed.
void showTableNotice(QWidget* parent, const QString& text);

}  // namespace astrivo
