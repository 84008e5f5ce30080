#pragma once

#include <cstring>
#include <fstream>
#include <string>

namespace astrivo::bench {

// One kB figure of this process from /proc/self/status ("VmRSS", "VmHWM");
// -1 when it is not there.
inline long statusKb(const char* key) {
    std::ifstream status("/proc/self/status");
    const std::size_t keyLength = std::strlen(key);
    for (std::string line; std::getline(status, line);) {
        if (line.compare(0, keyLength, key) == 0 && line.size() > keyLength &&
            line[keyLength] == ':') {
            return std::stol(line.substr(keyLength + 1));
        }
    }
    return -1;
}

}  // namespace astrivo::bench
