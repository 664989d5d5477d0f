// Memory for a canvas's pictures, their tinted copies and run tables: blocks carved from chunks
// of 2 MB asked of the system as huge pages, so the first frame, which makes most of them, takes
// a page fault for each chunk rather than for each 4 KB of pixels (about 4 us each on a virtual
// machine). Freed blocks are kept for the next block of their size, and a pool's chunks, when it
// goes, for the next pool (as the heap keeps freed memory).
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

namespace fg {

class PicturePool {
 public:
  PicturePool() = default;
  ~PicturePool();
  PicturePool(const PicturePool&) = delete;
  PicturePool& operator=(const PicturePool&) = delete;

  // A block of at least `bytes` bytes (not 0), 64-byte aligned, its contents unset. Blocks past
  // the largest size class, and any when no chunk can be had, come from the ordinary heap (which
  // throws std::bad_alloc when it has none).
  void* allocate(std::size_t bytes);
  // Gives back a block `allocate(bytes)` returned (the same `bytes`).
  void deallocate(void* block, std::size_t bytes);

  // The chunks asked for so far (each of kChunk bytes).
  std::size_t chunks() const { return chunks_.size(); }

  static constexpr std::size_t kChunk = std::size_t{2} << 20;
  static constexpr std::size_t kSmallest = 64;
  static constexpr std::size_t kLargest = std::size_t{1} << 20;

 private:
  static constexpr int kClasses = 15;  // 64 bytes to 1 MB, each twice the last
  static int class_of(std::size_t bytes);
  // A new chunk to carve from; false when none can be had.
  bool grow();
  bool in_chunk(const void* block) const;
  // A chunk of fresh pages, aligned to its size; null when the system gives none.
  static void* map_chunk();

  struct Free {
    Free* next;
  };
  Free* free_[kClasses] = {};
  std::vector<void*> chunks_;  // each kChunk bytes, aligned to that
  std::byte* next_ = nullptr;  // the carving point in the last chunk
  std::byte* end_ = nullptr;
  bool spent_ = false;  // no chunk could be had: every block comes from the heap
};

// An array of `T` in a pool's block (or the ordinary heap with no pool), its elements left unset
// when made: for pixels and tables written whole straight after. A copy is made in the same pool.
template <class T>
class PoolArray {
  // Its elements are made, copied and dropped as plain bytes.
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_destructible_v<T>);

 public:
  PoolArray() = default;
  PoolArray(std::size_t count, PicturePool* pool) : pool_(pool) { reset(count); }
  PoolArray(const PoolArray& other) : pool_(other.pool_) {
    reset(other.size_);
    if (size_ > 0) std::memcpy(data_, other.data_, size_ * sizeof(T));
  }
  PoolArray(PoolArray&& other) noexcept
      : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)), pool_(other.pool_) {}
  PoolArray& operator=(PoolArray other) noexcept {
    std::swap(data_, other.data_);
    std::swap(size_, other.size_);
    std::swap(pool_, other.pool_);
    return *this;
  }
  ~PoolArray() { release(); }

  // `count` unset elements in place of these.
  void reset(std::size_t count) {
    release();
    if (count == 0) return;
    data_ = static_cast<T*>(pool_ != nullptr ? pool_->allocate(count * sizeof(T)) : ::operator new(count * sizeof(T)));
    size_ = count;
  }
  T* data() { return data_; }
  const T* data() const { return data_; }
  std::size_t size() const { return size_; }
  T& operator[](std::size_t i) { return data_[i]; }
  const T& operator[](std::size_t i) const { return data_[i]; }

 private:
  void release() {
    if (data_ == nullptr) return;
    if (pool_ != nullptr) {
      pool_->deallocate(data_, size_ * sizeof(T));
    } else {
      ::operator delete(data_);
    }
    data_ = nullptr;
    size_ = 0;
  }
  T* data_ = nullptr;
  std::size_t size_ = 0;
  PicturePool* pool_ = nullptr;
};

}  // namespace fg
