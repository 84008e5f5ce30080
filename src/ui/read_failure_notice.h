#pragma once

#include <string>

#include "catalog/line_reader.h"

namespace astrivo {

// The notice for a file that opened but could not be read whole, naming it;
// what the user had (stars, tables, a condensed file, the view) was kept.
std::string readFailureNotice(ReadFailure failure, const std::string& path);

}  // namespace astrivo
