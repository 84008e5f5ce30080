#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "catalog/catalogue.h"
#include "catalog/colour_index.h"

namespace astrivo {

// Characters of a published record that the colour reader needs: the B−V
// field ends at column 114 in the Bright Star Catalogue and at column 251 in
// the Hipparcos and Tycho main catalogues.
inline constexpr std::size_t kPublishedColourChars = 251;

// The B−V colour code that a published catalogue record (the line without
// its break) gives the star numbered `id`: read from columns 110–114 (Bright
// Star, F5.2) or 246–251 (Hipparcos and Tycho, F6.3). Unknown when the
// record is that of another star (its number is not `id`), when the field
// is blank or holds anything but one number, and for Catalogue::None.
ColourCode publishedColourCode(Catalogue catalogue, std::string_view record, int32_t id);

}  // namespace astrivo
