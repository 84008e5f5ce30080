/*
 * Wraps vsnprintf in a CLocaleScope so that the calling thread formats in the C locale;
 * pointSnprintf only gathers its variadic arguments and forwards them.
 */
#include "core/point_print.h"

#include <cstdio>

#include "core/c_locale_scope.h"

namespace astrivo {

int pointVsnprintf(char* out, std::size_t size, const char* format, va_list args) {
    const CLocaleScope c;
    return std::vsnprintf(out, size, format, args);
}

int pointSnprintf(char* out, std::size_t size, const char* format, ...) {
    va_list args;
    va_start(args, format);
    const int length = pointVsnprintf(out, size, format, args);
    va_end(args);
    return length;
}

}  // namespace astrivo
