#include "catalog/large_array.h"

#include <cstdint>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace astrivo {

namespace {

// Blocks at least this large are advised as huge pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;
constexpr std::uintptr_t kPage = 4096;

}  // namespace

void* allocateLargeBlock(std::size_t bytes) {
    // A large calloc takes fresh pages from the system, zero already and not
    // resident until written: slots a catalogue leaves empty cost no memory.
    void* block = std::calloc(1, bytes == 0 ? 1 : bytes);
    if (block == nullptr) return nullptr;
#if defined(__linux__)
    if (bytes >= kHugePage) {
        const auto start = (reinterpret_cast<std::uintptr_t>(block) + kPage - 1) & ~(kPage - 1);
        const auto end = (reinterpret_cast<std::uintptr_t>(block) + bytes) & ~(kPage - 1);
        if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    }
#endif
    return block;
}

void freeLargeBlock(void* block) {
    std::free(block);
}

}  // namespace astrivo
