#pragma once

#include <cstddef>
#include <string_view>

namespace astrivo {

// Catalogues whose raw records can be shown as labelled fields.
enum class RecordLayout { BrightStar, Hipparcos, Tycho };

// Writes the labelled fields of a raw record (its characters without the
// line break) into `out` of `room` characters, terminated and cut to fit:
// each label followed by the record's characters at its columns, a line feed
// after every field but the last. Returns the number of characters written.
std::size_t formatRecordText(RecordLayout layout, std::string_view record, char* out,
                             std::size_t room);

}  // namespace astrivo
