#pragma once

#include <array>

#include "catalog/colour_index.h"
#include "core/sky_state.h"
#include "platform/colour.h"

namespace astrivo {

// The colour of every colour code in one scheme, indexed by the code.
using StarColourTable = std::array<Colour, 256>;

// The colours of the stars of the Modern chart style by their B−V colour
// code, worked out once per scheme: blue-white through white and yellow to
// orange-red on black (paler in White on Black), the same hues dark on white
// in Black on White, brighter or dimmer red in Red on Black. An unknown
// colour (code 0) is the scheme's white: white, black on white, full red.
const StarColourTable& starColourTable(ColourScheme scheme);

// The colour of one star: starColourTable(scheme)[code].
inline Colour starColour(ColourScheme scheme, ColourCode code) {
    return starColourTable(scheme)[code];
}

}  // namespace astrivo
