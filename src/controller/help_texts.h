#pragma once

#include <string>

namespace astrivo {

// The "Getting Started..." notice: a short guide to the mouse and menus.
std::string gettingStartedText();

// The "Catalogs..." notice: what the catalogue menu does and where the
// published catalogue files come from.
std::string catalogMenuText();

// The "&About..." notice: the program and its version first.
std::string aboutText();

}  // namespace astrivo
