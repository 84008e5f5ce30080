#pragma once

#include <QMainWindow>
#include <QObject>

namespace astrivo {

// Keeps the keyboard focus on the map, the window's central widget, so the
// arrows pan without a click first: it takes the focus when the program
// shows the window and again whenever a dialog over the window closes (a
// dialog of the program, a notice, a file selection). A click elsewhere,
// into an entry, still moves the focus there.
class MapFocus : public QObject {
  public:
    // Watches the application's dialogs for `window`, which owns it.
    explicit MapFocus(QMainWindow& window);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void focusMap();

    QMainWindow& window_;
};

}  // namespace astrivo
