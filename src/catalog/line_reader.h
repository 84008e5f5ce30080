#pragma once

#include <sys/types.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace astrivo {

// Opens a regular file read-only (blocking); −1 when it cannot be opened or
// is no regular file. A folder (which would open as an empty stream) or a
// device holds no records, and a named pipe must not leave the program
// waiting for a writer, so such a path counts as one that cannot be opened.
// `size`, when given, takes the size the file claims.
int openRegularDescriptor(const std::string& path, std::uint64_t* size = nullptr);

// Why a file that opened could not be read to its end.
enum class ReadFailure {
    None,       // read to the end, or not read yet
    ReadError,  // the file system reported an error
    TooLarge,   // far larger than its format can need, or a line longer than any record
};

// Result of a loader or reader whose file opened but could not be read whole
// (its readFailure() tells why); what was loaded before stays.
inline constexpr std::int32_t kReadFailed = -4;

// Largest files each format is read from are set in mebibytes: several times
// the published catalogues (Bright Star 1.8 MB, Hipparcos 53 MB, Tycho 372 MB
// raw), so that a file far larger, or one of the endless kind, is refused
// rather than read for minutes.
inline constexpr std::uint64_t kMiB = 1024 * 1024;

// The call that reads bytes from an open file: ::read, unless a test has put
// one in its place that fails part-way as a failing disk does. nullptr
// restores ::read.
using ReadCall = ssize_t (*)(int fd, void* buffer, std::size_t bytes);
void setReadCallForTesting(ReadCall call);

// One read through the read call, repeated when a signal interrupts it: the
// bytes read, 0 at the end of the file, −1 at a read error.
ssize_t readSome(int fd, void* buffer, std::size_t bytes);

// Reads until `bytes` are in or the file ends: the bytes read, or −1 at a
// read error (whatever came before it).
ssize_t readFully(int fd, void* buffer, std::size_t bytes);

// Reads a text file line by line for the catalogue loaders: one physical
// line gives exactly one line, whatever its length. A line is handed out
// without its line break and cut to the first `maxLineChars` characters; the
// rest of a longer line is skipped. The file is opened read-only and read in
// large chunks into one buffer that is reused, so reading allocates nothing
// per line.
//
// Reading is bounded whatever the file: a file that says it is larger than
// `maxFileBytes` is refused at open, reading stops with a failure once more
// bytes than that came in (a file of the /proc kind says it holds none and
// may never end), and no line is scanned past kMaxLineBytes. A read error is
// a failure too, never the end of the file.
//
// Every line handed out is followed in memory by a NUL byte and then at
// least kLinePadding - 1 more readable bytes. A number reader may therefore
// take `line.data() + line.size() + kLinePadding` as its bound and read
// eight bytes at a time up to the line's end: no number goes past the NUL.
class LineReader {
  public:
    // Readable bytes after the last character of a line, the NUL included.
    static constexpr std::size_t kLinePadding = 16;
    // Bytes scanned for one line at most: thousands of times any record of
    // the catalogue formats, yet a file of one endless line is refused after
    // a few milliseconds.
    static constexpr std::uint64_t kMaxLineBytes = 16 * 1024 * 1024;

    // Lines are cut to at most `maxLineChars` characters; at most
    // `maxFileBytes` bytes are read.
    LineReader(std::size_t maxLineChars, std::uint64_t maxFileBytes);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Opens the file for reading; false when it cannot be opened or is not a
    // regular file (a folder, a device, a named pipe), and false with the
    // failure TooLarge when it is larger than the reader takes.
    bool open(const std::string& path);

    // Hands out the next line (valid until the next call); false at the end
    // of the file and at a failure. A last line without a line break still
    // counts when it holds at least one character.
    bool next(std::string_view& line) {
        // The common case inline: the whole line is in the buffer.
        const void* found = begin_ < end_ ? std::memchr(begin_, '\n', end_ - begin_) : nullptr;
        if (found == nullptr) return nextAcrossChunks(line);
        char* lineBreak = static_cast<char*>(const_cast<void*>(found));
        line = std::string_view(begin_, std::min<std::size_t>(lineBreak - begin_, maxLineChars_));
        begin_[line.size()] = '\0';
        begin_ = lineBreak + 1;
        return true;
    }

    // Why reading stopped before the end of the file; None after a read to
    // the end.
    ReadFailure failure() const { return failure_; }

  private:
    // next() for a line whose break is not yet in the buffer.
    bool nextAcrossChunks(std::string_view& line);
    // Moves the unread bytes to the front and reads more behind them; false
    // at the end of the file and at a failure.
    bool refill();
    // Skips the rest of an over-long line, up to and including its break;
    // `scanned` bytes of it were seen already.
    void skipPastLineBreak(std::uint64_t scanned);
    // Stops reading: every later next() gives false.
    void fail(ReadFailure failure);
    void closeFile();

    std::size_t maxLineChars_;
    std::uint64_t maxFileBytes_;
    std::uint64_t bytesRead_ = 0;
    ReadFailure failure_ = ReadFailure::None;
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    std::unique_ptr<char[]> longLine_;
    char* begin_ = nullptr;
    char* end_ = nullptr;
    bool atEnd_ = false;
};

}  // namespace astrivo
