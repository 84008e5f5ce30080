#pragma once

#include <cstddef>
#include <string>

#include "catalog/owned_descriptor.h"
#include "core/replace_failure.h"

namespace astrivo {

// A file written whole before it takes its target's place, so that a failed
// or interrupted write never leaves the old file half overwritten.
//
// Mostly the new file is made beside the target and renamed over it. Where
// the file system allows, it has no name until it is complete, so a crash or
// a kill leaves nothing behind; elsewhere it has a short hidden name, so a
// target of any legal length can be replaced, and such a name left by a kill
// is removed at a later write to the folder. The new file takes the old
// file's permission bits, and its owner and group where the caller may
// give them (root both, others the group).
//
// Where a new file cannot take the target's place (the folder takes no new
// file but the target is writable, the target has more than one hard link,
// or a shared folder keeps others from renaming over it) the content goes to
// a nameless file in the temporary folder first ($TMPDIR, else /tmp) and is
// copied over the target only once it is complete there: the target keeps
// its links, owner and group, and a failed write leaves the old content.
//
// A symbolic link is followed, also one whose target does not exist yet: the
// file it names is the one replaced. A link that someone else planted in a
// shared folder (sticky, writable by all) is not followed: the open fails
// with UntrustedLink and nothing is written.
class ReplacementFile {
  public:
    ReplacementFile() = default;
    ~ReplacementFile() { discard(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Begins the new file. False when the target is anything but a regular
    // file or a name not yet taken, when it could not be opened for writing
    // as it stands, when no file can be made in its folder or elsewhere, or
    // when a link on the way is not trusted; failure() then says which.
    bool open(const std::string& target);
    // Writes all of the bytes; false when the file system takes them not
    // (disk full, an I/O error, no file open).
    bool write(const char* data, std::size_t size);
    // Writes the file to disk and puts it in the target's place (renamed
    // over it, or copied over it in place). False, with the target untouched
    // and the new file gone, when any write or the rename failed.
    bool commit();
    // Drops the new file; the target stays as it was.
    void discard();

    // Why the last open, write or commit failed; None after a success.
    ReplaceFailure failure() const { return failure_; }
    // The system's error number (errno) of the last failure; 0 after a
    // success, for a refused link and when the failure had none (a target
    // that is no regular file gives EINVAL).
    int error() const { return error_; }
    // The folder of the target, links followed (of the refused link after
    // UntrustedLink).
    const std::string& folder() const { return folder_; }

  private:
    // Makes the new file in the target's folder; false with errno set.
    bool createBeside();
    // Makes the new, nameless file in the temporary folder.
    bool createElsewhere();
    // Gives the nameless file a hidden name in the folder.
    bool nameAnonymousFile();
    // Renames the complete new file over the target.
    bool renameOverTarget();
    // Copies the complete new file over the target's content.
    bool copyOverTarget();

    OwnedDescriptor folderFd_;  // the target's folder
    OwnedDescriptor fd_;        // the new file
    OwnedDescriptor inPlace_;   // the target, when it is written in place
    bool anonymous_ = false;
    bool failed_ = false;
    ReplaceFailure failure_ = ReplaceFailure::None;
    int error_ = 0;
    std::string name_;  // the target's name in its folder
    std::string folder_;
    std::string temporary_;  // the new file's hidden name in the folder
};

}  // namespace astrivo
