#pragma once

namespace astrivo {

// The program's name on the desktop: its desktop entry and AppStream id,
// which the build gives (ASTRIVO_DESKTOP_ID in the top CMakeLists.txt).
extern const char kDesktopId[];

// Names the application to the desktop (the desktop entry, which window
// managers and docks match windows with; the folder of the user's settings)
// and gives its windows the program's icon.
void applyDesktopIdentity();

}  // namespace astrivo
