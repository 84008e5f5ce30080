#pragma once

#include <string>

#include "chart/plotted_objects.h"

namespace astrivo {

// What one plot gives back: where its objects landed, what it drew, and the
// texts that report it.
struct PlotResult {
    // The stars (the first 3000 drawn) and bodies (the first 20) with their pixels.
    PlottedObjectList plotted;
    // Every star drawn, also those past the list's 3000.
    int starsDrawn = 0;
    // The magnitude limit the stars were drawn with: the star layer finds
    // any of them again with it.
    float starMagLimit = 0.0f;
    // Faintest and brightest magnitude drawn; -2 and 15 when no star was.
    float faintestMag = -2.0f;
    float brightestMag = 15.0f;
    // The status-bar text: stars drawn and the view centre.
    std::string statusText;
    // The info box's text: stars drawn, magnitudes, view centre and view parameters.
    std::string infoText;
};

}  // namespace astrivo
