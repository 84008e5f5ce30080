#pragma once

#include <cstdio>
#include <optional>

namespace astrivo {

// Answers the program's command line before any window opens. The window
// takes no options: "--help" prints how to start the program and "--version"
// its name and version, on `out`, and the program ends with status 0, or 1
// with one line on `err` when `out` cannot take the text; any other argument
// is named in one line on `err` and the program ends with status 2. Returns that status, or nothing
// when there are no arguments and the window is to open.
std::optional<int> answerCommandLine(int argc, const char* const* argv, std::FILE* out,
                                     std::FILE* err);

}  // namespace astrivo
