/*
 * Reads catalogue text through one reused chunk buffer whose unread bytes lie between begin_ and
 * end_. next() cuts a line in place and writes a NUL after it. When no break is buffered,
 * nextAcrossChunks either refills (unread bytes moved to the front, more read behind them) or
 * keeps an over-long line's head in longLine_ while skipPastLineBreak discards the rest. fail()
 * closes the file and empties the buffer, so every later next() gives false. open() must come
 * first; the buffers are kept across opens.
 */
#include "catalog/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

namespace astrivo {

namespace {

// Bytes read per chunk: a million-line catalogue takes under a thousand
// reads, and the buffer stays small enough to come from the reused heap.
constexpr std::size_t kChunkBytes = 64 * 1024;

// One read call for every reader in the process.
ReadCall readCall = nullptr;

}  // namespace

int openRegularDescriptor(const std::string& path, std::uint64_t* size) {
    // O_NONBLOCK lets opening a named pipe return at once instead of waiting for a writer. The
    // flag is cleared below once the file is known to be regular, so later reads block normally.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (size != nullptr) *size = static_cast<std::uint64_t>(st.st_size);
    return fd;
}

void setReadCallForTesting(ReadCall call) {
    readCall = call;
}

ssize_t readSome(int fd, void* buffer, std::size_t bytes) {
    ssize_t got = 0;
    do {
        got = (readCall != nullptr ? readCall : ::read)(fd, buffer, bytes);
    } while (got < 0 && errno == EINTR);
    return got;
}

ssize_t readFully(int fd, void* buffer, std::size_t bytes) {
    std::size_t filled = 0;
    while (filled < bytes) {
        const ssize_t got = readSome(fd, static_cast<char*>(buffer) + filled, bytes - filled);
        if (got < 0) return -1;
        // A 0 means the end of the file, so the count may be short.
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    return static_cast<ssize_t>(filled);
}

LineReader::LineReader(std::size_t maxLineChars, std::uint64_t maxFileBytes)
    : maxLineChars_(std::min(maxLineChars, kChunkBytes / 2)), maxFileBytes_(maxFileBytes) {}

LineReader::~LineReader() {
    closeFile();
}

void LineReader::closeFile() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool LineReader::open(const std::string& path) {
    closeFile();
    failure_ = ReadFailure::None;
    bytesRead_ = 0;
    // Room behind a full buffer and behind a kept line head for the NUL and
    // the padding.
    if (!buffer_) buffer_.reset(new (std::nothrow) char[kChunkBytes + kLinePadding]());
    if (!longLine_) longLine_.reset(new (std::nothrow) char[maxLineChars_ + kLinePadding]());
    if (!buffer_ || !longLine_) return false;
    begin_ = end_ = buffer_.get();
    atEnd_ = false;
    std::uint64_t size = 0;
    fd_ = openRegularDescriptor(path, &size);
    if (fd_ < 0) return false;
    // A file of the /proc kind reports size 0 and passes here; refill counts its bytes instead.
    if (size > maxFileBytes_) {
        fail(ReadFailure::TooLarge);
        return false;
    }
    return true;
}

void LineReader::fail(ReadFailure failure) {
    failure_ = failure;
    atEnd_ = true;
    begin_ = end_ = buffer_.get();
    closeFile();
}

bool LineReader::refill() {
    if (atEnd_ || fd_ < 0) return false;
    const std::size_t kept = static_cast<std::size_t>(end_ - begin_);
    // memmove, because the kept bytes and the front of the buffer may overlap.
    if (kept > 0 && begin_ != buffer_.get()) std::memmove(buffer_.get(), begin_, kept);
    begin_ = buffer_.get();
    end_ = begin_ + kept;
    const ssize_t got = readSome(fd_, end_, kChunkBytes - kept);
    if (got < 0) {
        fail(ReadFailure::ReadError);
        return false;
    }
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    bytesRead_ += static_cast<std::uint64_t>(got);
    if (bytesRead_ > maxFileBytes_) {
        fail(ReadFailure::TooLarge);
        return false;
    }
    end_ += got;
    return true;
}

void LineReader::skipPastLineBreak(std::uint64_t scanned) {
    for (;;) {
        const std::size_t available = static_cast<std::size_t>(end_ - begin_);
        const void* found = std::memchr(begin_, '\n', available);
        char* const lineEnd =
            found != nullptr ? static_cast<char*>(const_cast<void*>(found)) : end_;
        // `scanned` covers the whole line, including the head already kept, so the kMaxLineBytes
        // limit holds across refills.
        scanned += static_cast<std::uint64_t>(lineEnd - begin_);
        if (scanned > kMaxLineBytes) {
            fail(ReadFailure::TooLarge);
            return;
        }
        if (found != nullptr) {
            begin_ = lineEnd + 1;
            return;
        }
        // No break in the buffer, so every buffered byte belongs to the over-long line; dropping
        // them lets refill read a full chunk.
        begin_ = end_;
        if (!refill()) return;
    }
}

bool LineReader::nextAcrossChunks(std::string_view& line) {
    if (fd_ < 0) return false;
    for (;;) {
        const std::size_t available = static_cast<std::size_t>(end_ - begin_);
        if (std::memchr(begin_, '\n', available) != nullptr) return next(line);
        // For example, with maxLineChars_ = 200 and 300 unread bytes without a break, 200 are kept
        // and the rest is skipped.
        if (available > maxLineChars_) {
            // Longer than we keep and its break not yet in the buffer: keep
            // its head aside and skip the rest.
            std::memcpy(longLine_.get(), begin_, maxLineChars_);
            longLine_[maxLineChars_] = '\0';
            begin_ += maxLineChars_;
            skipPastLineBreak(maxLineChars_);
            // A failure while skipping drops the kept head as well.
            if (failure_ != ReadFailure::None) return false;
            line = std::string_view(longLine_.get(), maxLineChars_);
            return true;
        }
        if (!refill()) {
            if (failure_ != ReadFailure::None || begin_ == end_) return false;
            // The last line has no line break.
            line = std::string_view(begin_, available);
            *end_ = '\0';
            begin_ = end_;
            return true;
        }
    }
}

}  // namespace astrivo
