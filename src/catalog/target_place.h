#pragma once

#include <string>

#include "catalog/owned_descriptor.h"
#include "core/replace_failure.h"

namespace astrivo {

// Where the file a path names lies once every symbolic link on the way is
// followed: its folder, held open, and its name in that folder (which may
// not exist yet).
struct TargetPlace {
    ReplaceFailure failure = ReplaceFailure::None;
    OwnedDescriptor folder;  // opened as a path only (O_PATH)
    std::string folderPath;  // the folder's name, for notices
    std::string name;        // the file's name in the folder
};

// Follows the path one component at a time, the links in it too, also a
// last link whose target does not exist yet. A link in a folder that is
// sticky and writable by others is followed only when it belongs to the
// caller or to the folder's owner, as the kernel's protected_symlinks rule
// has it: a link someone else planted in /tmp is refused (UntrustedLink,
// folderPath then names the link's folder). A missing folder, a path that
// ends in a folder, or more than 40 links give NotReplaceable, with errno
// set to the system's reason.
TargetPlace findTargetPlace(const std::string& path);

}  // namespace astrivo
