#pragma once

namespace astrivo {

// Why a file could not replace its target.
enum class ReplaceFailure {
    None,
    NotReplaceable,     // the target is no regular file, cannot be written, or has no folder
    FolderNotWritable,  // no new file may be made in the target's folder
    WriteFailed,        // a write, the flush to disk or the rename failed
    UntrustedLink,      // a symbolic link on the way lies in a folder shared by all
                        // (sticky, writable by others) and belongs to neither the
                        // caller nor the folder's owner: it is not followed
};

}  // namespace astrivo
