#pragma once

#include <cstddef>
#include <string>

namespace astrivo {

// Why a file could not replace its target.
enum class ReplaceFailure {
    None,
    NotReplaceable,     // the target is no regular file, cannot be written, or has no folder
    FolderNotWritable,  // no new file may be made in the target's folder
    WriteFailed,        // a write, the flush to disk or the rename failed
};

// A file written beside its target and put in the target's place only once
// it is complete, so that a failed or interrupted write never leaves the old
// file half overwritten. Where the file system allows, the new file has no
// name until it is complete, so a crash or a kill leaves nothing behind;
// elsewhere it has a short hidden name, so a target of any legal length can
// be replaced. A symbolic link is followed, also one whose target does not
// exist yet: the file it names is the one replaced. The new file takes the
// old file's permission bits.
class ReplacementFile {
  public:
    ReplacementFile() = default;
    ~ReplacementFile() { discard(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the new file in the target's folder. False when the target is
    // anything but a regular file or a name not yet taken, when it could not
    // be opened for writing as it stands, or when no file can be made in its
    // folder; failure() then says which.
    bool open(const std::string& target);
    // Writes all of the bytes; false when the file system takes them not
    // (disk full, an I/O error, no file open).
    bool write(const char* data, std::size_t size);
    // Writes the file to disk, puts it in the target's place and writes the
    // folder to disk. False, with the target untouched and the new file
    // gone, when any write or this last step failed.
    bool commit();
    // Drops the new file; the target stays as it was.
    void discard();

    // Why the last open or commit failed; None after a success.
    ReplaceFailure failure() const { return failure_; }
    // The folder of the target, links followed.
    const std::string& folder() const { return folder_; }

  private:
    // Gives the nameless file a hidden name in the folder.
    bool nameAnonymousFile();

    int fd_ = -1;
    bool anonymous_ = false;
    bool failed_ = false;
    ReplaceFailure failure_ = ReplaceFailure::None;
    std::string target_;
    std::string folder_;
    std::string temporary_;
};

}  // namespace astrivo
