/*
 * Builds an all-red dark palette and switches the whole application between it and the desktop
 * palette. The desktop palette is kept aside while night is on, so turning night off or destroying
 * the switch restores it.
 */
#include "qt/night_palette.h"

#include <QApplication>

namespace astrivo {

QPalette nightPalette() {
    const QColor text(200, 0, 0);
    const QColor dimText(110, 0, 0);
    const QColor window(22, 0, 0);
    const QColor base(8, 0, 0);
    const QColor button(34, 0, 0);
    // Starting from the button and window colours lets QPalette derive the roles that are not set
    // below.
    QPalette palette(button, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::AlternateBase, window);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::BrightText, QColor(230, 0, 0));
    palette.setColor(QPalette::ToolTipBase, window);
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, dimText);
    palette.setColor(QPalette::Highlight, QColor(90, 0, 0));
    palette.setColor(QPalette::HighlightedText, QColor(230, 0, 0));
    palette.setColor(QPalette::Link, text);
    palette.setColor(QPalette::LinkVisited, dimText);
    palette.setColor(QPalette::Light, QColor(70, 0, 0));
    palette.setColor(QPalette::Midlight, QColor(50, 0, 0));
    palette.setColor(QPalette::Mid, QColor(28, 0, 0));
    palette.setColor(QPalette::Dark, QColor(14, 0, 0));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    // Disabled text, button text and highlighted text all get one darker red, 80, below the 110 of
    // placeholder text.
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::HighlightedText}) {
        palette.setColor(QPalette::Disabled, role, QColor(80, 0, 0));
    }
    return palette;
}

ApplicationPalette::~ApplicationPalette() {
    setNight(false);
}

void ApplicationPalette::setNight(bool on) {
    // This guard stops a second switch to night from overwriting the saved desktop palette with
    // the night one.
    if (on == isNight()) return;
    if (on) {
        desktop_ = QApplication::palette();
        QApplication::setPalette(nightPalette());
    } else {
        QApplication::setPalette(*desktop_);
        desktop_.reset();
    }
}

}  // namespace astrivo
