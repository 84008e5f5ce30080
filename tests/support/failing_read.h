#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>

#include "catalog/line_reader.h"

namespace astrivo::testing {

// Read calls made since the last reset, bytes they gave, and the call from
// which every read fails as on a failing disk (0: none fails).
inline int readCalls = 0;
inline std::uint64_t bytesGiven = 0;
inline int failFromCall = 0;

inline ssize_t failingRead(int fd, void* buffer, std::size_t bytes) {
    if (failFromCall > 0 && ++readCalls >= failFromCall) {
        errno = EIO;
        return -1;
    }
    const ssize_t got = ::read(fd, buffer, bytes);
    if (got > 0) bytesGiven += static_cast<std::uint64_t>(got);
    return got;
}

// Puts the failing read in place of the file readers' read call for one
// test.
class ReadSeam {
  public:
    explicit ReadSeam(int failFrom) {
        readCalls = 0;
        bytesGiven = 0;
        failFromCall = failFrom;
        setReadCallForTesting(failingRead);
    }
    ~ReadSeam() { setReadCallForTesting(nullptr); }
    ReadSeam(const ReadSeam&) = delete;
    ReadSeam& operator=(const ReadSeam&) = delete;
};

}  // namespace astrivo::testing
