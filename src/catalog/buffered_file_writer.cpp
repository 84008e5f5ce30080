#include "catalog/buffered_file_writer.h"

#include <new>

namespace astrivo {

namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

}  // namespace

BufferedFileWriter::~BufferedFileWriter() {
    close();
}

bool BufferedFileWriter::open(const std::string& path) {
    close();
    if (!buffer_) buffer_.reset(new (std::nothrow) char[kBufferBytes]);
    if (!buffer_) return false;
    file_ = std::fopen(path.c_str(), "w");
    if (file_ == nullptr) return false;
    std::setvbuf(file_, nullptr, _IONBF, 0);
    used_ = 0;
    failed_ = false;
    return true;
}

char* BufferedFileWriter::reserve(std::size_t room) {
    if (used_ + room > kBufferBytes) flush();
    return buffer_.get() + used_;
}

void BufferedFileWriter::flush() {
    if (file_ != nullptr && used_ > 0 && std::fwrite(buffer_.get(), 1, used_, file_) != used_) {
        failed_ = true;
    }
    used_ = 0;
}

bool BufferedFileWriter::close() {
    if (file_ == nullptr) return false;
    flush();
    if (std::fclose(file_) != 0) failed_ = true;
    file_ = nullptr;
    return !failed_;
}

}  // namespace astrivo
