#pragma once

#include <QPalette>
#include <optional>

namespace astrivo {

// The dark red palette of the Red on Black colour scheme: dim red text and
// lines on near-black, nothing bright, so that eyes adapted to the dark
// stay adapted.
QPalette nightPalette();

// The whole application's palette: the night palette while the sky is Red
// on Black, the desktop's otherwise. Menus, tool bars, the status bar and
// every dialog, open or still to come, take the application's palette.
class ApplicationPalette {
  public:
    ApplicationPalette() = default;
    // Gives the desktop's palette back when the night palette is on.
    ~ApplicationPalette();
    ApplicationPalette(const ApplicationPalette&) = delete;
    ApplicationPalette& operator=(const ApplicationPalette&) = delete;

    // Puts the night palette on (keeping the desktop's aside) or gives the
    // desktop's back; nothing happens when it is already so.
    void setNight(bool on);
    bool isNight() const { return desktop_.has_value(); }

  private:
    // The desktop's palette while the night palette is on.
    std::optional<QPalette> desktop_;
};

}  // namespace astrivo
