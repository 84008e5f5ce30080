#include "catalog/large_array.h"

#include <cstdlib>
#include <cstring>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace astrivo {

namespace {

// Blocks at least this large are aligned to, and advised as, huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::size_t kCacheLine = 64;

std::size_t roundUp(std::size_t bytes, std::size_t alignment) {
    return (bytes + alignment - 1) / alignment * alignment;
}

}  // namespace

void* allocateLargeBlock(std::size_t bytes) {
    const std::size_t alignment = bytes >= kHugePage ? kHugePage : kCacheLine;
    const std::size_t size = roundUp(bytes == 0 ? 1 : bytes, alignment);
    void* block = std::aligned_alloc(alignment, size);
    if (block == nullptr) return nullptr;
#if defined(__linux__)
    if (alignment == kHugePage) madvise(block, size, MADV_HUGEPAGE);
#endif
    std::memset(block, 0, size);
    return block;
}

void freeLargeBlock(void* block) {
    std::free(block);
}

}  // namespace astrivo
