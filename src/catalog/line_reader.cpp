#include "catalog/line_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <new>

namespace astrivo {

namespace {

// Bytes read per chunk: a million-line catalogue takes under a thousand
// reads, and the buffer stays small enough to come from the reused heap.
constexpr std::size_t kChunkBytes = 64 * 1024;

}  // namespace

std::FILE* openRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* file = ::fdopen(fd, "rb");
    if (file == nullptr) ::close(fd);
    return file;
}

LineReader::LineReader(std::size_t maxLineChars)
    : maxLineChars_(std::min(maxLineChars, kChunkBytes / 2)) {}

LineReader::~LineReader() {
    if (file_ != nullptr) std::fclose(file_);
}

bool LineReader::open(const std::string& path) {
    if (file_ != nullptr) std::fclose(file_);
    file_ = nullptr;
    // Room behind a full buffer and behind a kept line head for the NUL and
    // the padding.
    if (!buffer_) buffer_.reset(new (std::nothrow) char[kChunkBytes + kLinePadding]());
    if (!longLine_) longLine_.reset(new (std::nothrow) char[maxLineChars_ + kLinePadding]());
    if (!buffer_ || !longLine_) return false;
    file_ = openRegularFile(path);
    if (file_ == nullptr) return false;
    // Reads go straight into our own buffer.
    std::setvbuf(file_, nullptr, _IONBF, 0);
    begin_ = end_ = buffer_.get();
    atEnd_ = false;
    return true;
}

bool LineReader::refill() {
    if (atEnd_ || file_ == nullptr) return false;
    const std::size_t kept = static_cast<std::size_t>(end_ - begin_);
    if (kept > 0 && begin_ != buffer_.get()) std::memmove(buffer_.get(), begin_, kept);
    begin_ = buffer_.get();
    end_ = begin_ + kept;
    const std::size_t got = std::fread(end_, 1, kChunkBytes - kept, file_);
    if (got == 0) {
        atEnd_ = true;
        return false;
    }
    end_ += got;
    return true;
}

void LineReader::skipPastLineBreak() {
    for (;;) {
        const void* lineBreak = std::memchr(begin_, '\n', static_cast<std::size_t>(end_ - begin_));
        if (lineBreak != nullptr) {
            begin_ = static_cast<char*>(const_cast<void*>(lineBreak)) + 1;
            return;
        }
        begin_ = end_;
        if (!refill()) return;
    }
}

bool LineReader::nextAcrossChunks(std::string_view& line) {
    if (file_ == nullptr) return false;
    for (;;) {
        const std::size_t available = static_cast<std::size_t>(end_ - begin_);
        if (std::memchr(begin_, '\n', available) != nullptr) return next(line);
        if (available > maxLineChars_) {
            // Longer than we keep and its break not yet in the buffer: keep
            // its head aside and skip the rest.
            std::memcpy(longLine_.get(), begin_, maxLineChars_);
            longLine_[maxLineChars_] = '\0';
            begin_ += maxLineChars_;
            skipPastLineBreak();
            line = std::string_view(longLine_.get(), maxLineChars_);
            return true;
        }
        if (!refill()) {
            if (begin_ == end_) return false;
            // The last line has no line break.
            line = std::string_view(begin_, available);
            *end_ = '\0';
            begin_ = end_;
            return true;
        }
    }
}

}  // namespace astrivo
