#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "catalog/replacement_file.h"

namespace astrivo {

// Writes a text file through one fixed buffer, so that writing a million
// short lines costs a few hundred writes and no allocation per line. The
// lines go to a temporary file that replaces the named file at close, so
// the old file stands whole until the new one is complete.
class BufferedFileWriter {
  public:
    // Begins the file that will replace the one at `path`; false when that
    // cannot be replaced or no temporary file can be made beside it.
    bool open(const std::string& path);
    // Space for at least `room` characters (at most the buffer's size, 256
    // KiB); write into it, then commit what was written.
    char* reserve(std::size_t room);
    // Adds `count` characters written at the last reserve to the file.
    void commit(std::size_t count) { used_ += count; }
    // Flushes the file and puts it in place of the old one; false, with the
    // old file untouched, when any write failed.
    bool close();
    // Why the last open or close failed; None after a success.
    ReplaceFailure failure() const { return file_.failure(); }

  private:
    // Hands everything committed so far to the file system.
    void flush();

    ReplacementFile file_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
};

}  // namespace astrivo
