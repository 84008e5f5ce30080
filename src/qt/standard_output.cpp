#include "qt/standard_output.h"

#include <cerrno>
#include <cstring>

namespace astrivo {

bool writeStandardOutput(std::string_view text, std::FILE* out, const char* program,
                         std::FILE* err) {
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size() &&
                         std::fflush(out) == 0 && std::ferror(out) == 0;
    if (written) return true;
    // A stream that failed at an earlier write leaves no errno now: EIO stands in.
    const int reason = errno != 0 ? errno : EIO;
    std::fprintf(err, "%s: cannot write to standard output: %s\n", program, std::strerror(reason));
    return false;
}

}  // namespace astrivo
