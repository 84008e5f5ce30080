#include "catalog/buffered_file_writer.h"

#include <new>

namespace astrivo {

namespace {

constexpr std::size_t kBufferBytes = 256 * 1024;

}  // namespace

bool BufferedFileWriter::open(const std::string& path) {
    if (!buffer_) buffer_.reset(new (std::nothrow) char[kBufferBytes]);
    if (!buffer_) return false;
    used_ = 0;
    return file_.open(path);
}

char* BufferedFileWriter::reserve(std::size_t room) {
    if (used_ + room > kBufferBytes) flush();
    return buffer_.get() + used_;
}

void BufferedFileWriter::flush() {
    // A failed write is remembered by the file and reported at close.
    if (used_ > 0) file_.write(buffer_.get(), used_);
    used_ = 0;
}

bool BufferedFileWriter::close() {
    flush();
    return file_.commit();
}

}  // namespace astrivo
