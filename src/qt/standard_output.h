#pragma once

#include <cstdio>
#include <string_view>

namespace astrivo {

// Writes the whole text to `out` and flushes it, so that a failure shows now
// rather than unseen at exit (a full disk, a closed pipe, /dev/full). On a
// failure writes one line on `err`, "PROGRAM: cannot write to standard
// output: REASON" with the system's reason, and returns false; the program
// then ends with status 1.
bool writeStandardOutput(std::string_view text, std::FILE* out, const char* program,
                         std::FILE* err);

}  // namespace astrivo
