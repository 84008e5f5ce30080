#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace astrivo {

// Allocates `bytes` of zero-filled memory for a large table, or returns
// nullptr when memory is short. A block of megabytes comes straight from the
// system: its pages become resident only when written, and are backed by
// transparent huge pages (touching thousands of fresh 4 KiB pages one at a
// time costs more than filling a million-star table).
void* allocateLargeBlock(std::size_t bytes);

// Releases a block of `bytes` from allocateLargeBlock; nullptr is allowed.
void freeLargeBlock(void* block, std::size_t bytes);

// A zero-filled array of plain values (numbers, aggregates of numbers) with
// a size fixed at allocation. Allocation never throws: it reports failure.
template <class T>
class LargeArray {
    static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>,
                  "LargeArray holds plain values only");

  public:
    LargeArray() = default;
    ~LargeArray() { release(); }
    LargeArray(const LargeArray&) = delete;
    LargeArray& operator=(const LargeArray&) = delete;

    // Replaces the contents with `count` zero-filled elements; false, and
    // empty, when memory is short.
    bool allocate(std::size_t count) {
        release();
        data_ = static_cast<T*>(allocateLargeBlock(count * sizeof(T)));
        if (data_ == nullptr) return false;
        size_ = count;
        return true;
    }
    // Frees the elements; the array is then empty.
    void release() {
        freeLargeBlock(data_, size_ * sizeof(T));
        data_ = nullptr;
        size_ = 0;
    }
    // Trades contents with another array.
    void swap(LargeArray& other) noexcept {
        std::swap(data_, other.data_);
        std::swap(size_, other.size_);
    }
    // Number of elements.
    std::size_t size() const { return size_; }
    // First element, or nullptr when empty.
    T* data() { return data_; }
    const T* data() const { return data_; }
    T& operator[](std::size_t i) { return data_[i]; }
    const T& operator[](std::size_t i) const { return data_[i]; }

  private:
    T* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace astrivo
