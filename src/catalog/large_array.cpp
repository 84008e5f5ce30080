#include "catalog/large_array.h"

#include <sys/mman.h>

#include <cstdint>
#include <cstdlib>

namespace astrivo {

namespace {

// Blocks at least this large are mapped from the system and advised as huge
// pages.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

// Under AddressSanitizer every block comes from the heap, where overruns
// are caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kHeapOnly = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kHeapOnly = true;
#else
constexpr bool kHeapOnly = false;
#endif
#else
constexpr bool kHeapOnly = false;
#endif

bool isMapped(std::size_t bytes) {
    return !kHeapOnly && bytes >= kHugePage;
}

// The whole huge pages a mapped block spans.
std::size_t mappedSpan(std::size_t bytes) {
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

}  // namespace

void* allocateLargeBlock(std::size_t bytes) {
    if (!isMapped(bytes)) return std::calloc(1, bytes == 0 ? 1 : bytes);
    // Fresh pages of the system are zero and become resident only when
    // written, whatever the allocator did before: slots a catalogue leaves
    // empty cost no memory.
    // Mapped one huge page larger, then trimmed to start on a huge page, so
    // that its pages can be huge ones.
    const std::size_t span = mappedSpan(bytes);
    void* mapped =
        mmap(nullptr, span + kHugePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED) return nullptr;
    auto* const first = static_cast<char*>(mapped);
    auto* const start =
        first + (kHugePage - reinterpret_cast<std::uintptr_t>(first) % kHugePage) % kHugePage;
    if (start > first) munmap(first, static_cast<std::size_t>(start - first));
    auto* const end = start + span;
    auto* const last = first + span + kHugePage;
    if (last > end) munmap(end, static_cast<std::size_t>(last - end));
    // Huge pages only where the block fills them: a page of it is resident
    // whole once touched, and the rest of the block costs no more than it
    // holds.
    madvise(start, bytes / kHugePage * kHugePage, MADV_HUGEPAGE);
    return start;
}

void freeLargeBlock(void* block, std::size_t bytes) {
    if (block == nullptr) return;
    if (isMapped(bytes)) {
        munmap(block, mappedSpan(bytes));
    } else {
        std::free(block);
    }
}

}  // namespace astrivo
