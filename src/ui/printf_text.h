#pragma once

#include <string>

namespace astrivo {

// Returns the text that snprintf writes for `format` and its arguments, at
// whatever length it needs, with '.' as the decimal point whatever the
// locale.
std::string printText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Returns `value` truncated toward zero to an int, saturated at the int
// range; NaN gives 0. For printing doubles with "%d" safely.
int truncateToInt(double value);

}  // namespace astrivo
