#pragma once

#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>

namespace astrivo {

// Writes a text file through one fixed buffer, so that writing a million
// short lines costs a few hundred writes and no allocation per line.
class BufferedFileWriter {
  public:
    BufferedFileWriter() = default;
    ~BufferedFileWriter();
    BufferedFileWriter(const BufferedFileWriter&) = delete;
    BufferedFileWriter& operator=(const BufferedFileWriter&) = delete;

    // Creates or truncates the file; false when it cannot be opened.
    bool open(const std::string& path);
    // Space for at least `room` characters (at most the buffer's size, 256
    // KiB); write into it, then commit what was written.
    char* reserve(std::size_t room);
    // Adds `count` characters written at the last reserve to the file.
    void commit(std::size_t count) { used_ += count; }
    // Hands everything committed so far to the file system.
    void flush();
    // Flushes and closes the file; false when any write failed.
    bool close();

  private:
    std::FILE* file_ = nullptr;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool failed_ = false;
};

}  // namespace astrivo
