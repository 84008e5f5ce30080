#pragma once

#include <cstdarg>
#include <cstddef>

namespace astrivo {

// snprintf and vsnprintf that always write '.' as the decimal point and no
// digit grouping, whatever the process's LC_NUMERIC: every number the
// program writes to a file, an entry, a dialog or the canvas goes through
// these, so that its readers (which take only '.') read it back whatever
// locale wrote it. Formats and results are otherwise exactly snprintf's.
int pointSnprintf(char* out, std::size_t size, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
int pointVsnprintf(char* out, std::size_t size, const char* format, va_list args)
    __attribute__((format(printf, 3, 0)));

}  // namespace astrivo
