/*
 * Classifies a path with lstat, and with stat of its target when it is a symbolic link.
 */
#include "catalog/path_kind.h"

#include <sys/stat.h>

#include <cerrno>

namespace astrivo {

PathKind pathKind(const std::string& path) {
    struct stat st {};
    // Any lstat failure other than a missing name counts as Other.
    if (::lstat(path.c_str(), &st) != 0)
        return errno == ENOENT ? PathKind::Absent : PathKind::Other;
    if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &st) != 0) return PathKind::Other;
    return S_ISREG(st.st_mode) ? PathKind::Regular : PathKind::Other;
}

}  // namespace astrivo
