/*
 * Gives the published B−V colour of a star from its raw catalogue record. It first checks that the
 * record's own number is the id asked for, then reads that catalogue's fixed-width colour field
 * and encodes it as a colour code.
 */
#include "catalog/published_colours.h"

#include "catalog/number_reader.h"
#include "catalog/raw_fields.h"
#include "catalog/raw_records.h"

namespace astrivo {

namespace {

// The colour index in a fixed-width field: one number with blanks around
// it, or nothing known.
ColourCode colourCodeOfField(std::string_view field) {
    const char* p = field.data();
    const char* const end = p + field.size();
    float bMinusV = 0.0f;
    if (!readFloat(p, end, bMinusV)) return kUnknownColour;
    // Anything but blanks after the number, such as a second number, makes the whole field unknown
    // rather than a partial read.
    if (skipWhiteSpace(p, end) != end) return kUnknownColour;
    return encodeColourIndex(bMinusV);
}

}  // namespace

ColourCode publishedColourCode(Catalogue catalogue, std::string_view record, int32_t id) {
    switch (catalogue) {
        case Catalogue::BrightStar:
            // A different number means the record belongs to another star, so no colour is taken
            // from it.
            if (brightStarRecordId(record) != id) return kUnknownColour;
            return colourCodeOfField(columns(record, 110, 114));
        case Catalogue::Hipparcos:
            if (hipparcosRecordId(record) != id) return kUnknownColour;
            return colourCodeOfField(columns(record, 246, 251));
        case Catalogue::Tycho:
            if (tychoRecordId(record) != id) return kUnknownColour;
            return colourCodeOfField(columns(record, 246, 251));
        case Catalogue::None:
            break;
    }
    return kUnknownColour;
}

}  // namespace astrivo
