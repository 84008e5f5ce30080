#pragma once

#include <string>

namespace astrivo {

// What stands at a path that the program reads and writes as a whole file.
enum class PathKind {
    Absent,   // nothing yet: the name is free (its folders may be missing too)
    Regular,  // a regular file, or a symbolic link that leads to one
    Other,    // a folder, a device, a named pipe, a socket, a link to one of
              // those or to nothing, or a path that cannot be looked at
};

// Looks at the path without opening it, so a named pipe cannot hold the
// program up and a device is never touched. A link is followed only to a
// regular file: a link to nothing counts as Other, since a file written
// there would appear wherever the link points.
PathKind pathKind(const std::string& path);

}  // namespace astrivo
