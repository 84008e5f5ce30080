#pragma once

#include <string>

namespace astrivo {

// The notice for a file that was not written because a symbolic link on the
// way to it lies in a folder shared by all (sticky, writable by others) and
// was made by another user: the link is not followed and nothing is written.
std::string untrustedLinkNotice(const std::string& path);

}  // namespace astrivo
