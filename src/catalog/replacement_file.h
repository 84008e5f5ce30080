#pragma once

#include <cstddef>
#include <string>

namespace astrivo {

// A file written under a temporary name beside its target and put in the
// target's place only once it is complete, so that a failed or interrupted
// write never leaves the old file half overwritten. A symbolic link is
// followed: the file it names is the one replaced.
class ReplacementFile {
  public:
    ReplacementFile() = default;
    ~ReplacementFile() { discard(); }
    ReplacementFile(const ReplacementFile&) = delete;
    ReplacementFile& operator=(const ReplacementFile&) = delete;

    // Creates the temporary file beside the target. False when the target is
    // anything but a regular file or a name not yet taken, when it could not
    // be opened for writing as it stands, or when no file can be made in its
    // folder.
    bool open(const std::string& target);
    // Writes all of the bytes; false when the file system takes them not
    // (disk full, an I/O error, no file open).
    bool write(const char* data, std::size_t size);
    // Writes the file to disk and renames it over the target. False, with
    // the target untouched and the temporary file gone, when any write or
    // this last step failed.
    bool commit();
    // Drops the temporary file; the target stays as it was.
    void discard();

  private:
    int fd_ = -1;
    bool failed_ = false;
    std::string target_;
    std::string temporary_;
};

}  // namespace astrivo
