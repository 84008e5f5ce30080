/*
 * Makes, recognises and clears away hidden temporary names. hiddenTemporaryName formats 48 bits as
 * the dot and 12 hex digits that isHiddenTemporaryName accepts. removeLeftoverTemporaries unlinks
 * only names of that form, and only after checking type, owner, link count and age.
 */
#include "catalog/hidden_temporary.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>

namespace astrivo {

namespace {

constexpr std::size_t kDigits = 12;
// Age after which a hidden file counts as left behind: a writer names its
// file only once it is complete and renames it at once.
constexpr std::time_t kLeftoverSeconds = 60;

}  // namespace

std::string hiddenTemporaryName() {
    static std::uint64_t serial = 0;
    std::uint64_t bits = 0;
    // GRND_NONBLOCK keeps this call from waiting for entropy. A failed or short read falls back to
    // the process id, the time and a counter that changes on each call.
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits)) {
        bits = (static_cast<std::uint64_t>(::getpid()) << 32) ^
               static_cast<std::uint64_t>(std::time(nullptr)) ^ ++serial;
    }
    char name[16];
    // The mask keeps 48 bits and %012llx zero-pads them, so the name is always 13 characters,
    // which fit the 16-byte buffer.
    std::snprintf(name, sizeof name, ".%012llx",
                  static_cast<unsigned long long>(bits & 0xffffffffffffULL));
    return name;
}

bool isHiddenTemporaryName(const std::string& name) {
    if (name.size() != kDigits + 1 || name[0] != '.') return false;
    for (std::size_t i = 1; i < name.size(); ++i) {
        const char c = name[i];
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    return true;
}

void removeLeftoverTemporaries(int folder, const std::string& keep) {
    // Opens a second descriptor for the folder because fdopendir takes over the one it is given
    // and closedir closes it; the caller's `folder` stays open.
    const int fd = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    DIR* entries = ::fdopendir(fd);
    if (entries == nullptr) {
        ::close(fd);
        return;
    }
    const std::time_t now = std::time(nullptr);
    while (const dirent* entry = ::readdir(entries)) {
        const std::string name = entry->d_name;
        if (name == keep || !isHiddenTemporaryName(name)) continue;
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW inspects a link itself, so the S_ISREG test rejects it.
        if (::fstatat(fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_nlink != 1 ||
            now - st.st_mtime < kLeftoverSeconds) {
            continue;
        }
        ::unlinkat(fd, name.c_str(), 0);
    }
    ::closedir(entries);
}

}  // namespace astrivo
