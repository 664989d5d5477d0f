// The pictures' pool: chunks mapped 2 MB-aligned and marked for huge pages, carved by size class.
#include "platform/sdl/picture_pool.hpp"

#include <sys/mman.h>

#include <bit>
#include <cstdlib>
#include <mutex>

namespace fg {

namespace {

// Chunks of pools gone, kept for the next pool as the heap keeps freed memory: their pages are in
// already. At most kKept; shared by every canvas.
// Plain arrays, so that a pool gone after the program's statics still finds them.
constexpr std::size_t kKept = 4;
constinit std::mutex kept_lock;
constinit void* kept[kKept] = {};
constinit std::size_t kept_count = 0;

}  // namespace

PicturePool::~PicturePool() {
  const std::lock_guard hold(kept_lock);
  for (void* chunk : chunks_) {
    if (kept_count < kKept) {
      kept[kept_count++] = chunk;
    } else {
      ::munmap(chunk, kChunk);
    }
  }
}

int PicturePool::class_of(std::size_t bytes) {
  const std::size_t size = std::bit_ceil(std::max(bytes, kSmallest));
  return std::countr_zero(size) - std::countr_zero(kSmallest);
}

bool PicturePool::grow() {
  if (spent_) return false;
  // What is left of the last chunk is kept as free blocks of the sizes that fit.
  while (end_ - next_ >= static_cast<std::ptrdiff_t>(kSmallest)) {
    const auto left = static_cast<std::size_t>(end_ - next_);
    const int c = std::min(class_of(std::bit_floor(left)), kClasses - 1);
    Free* block = reinterpret_cast<Free*>(next_);
    block->next = free_[c];
    free_[c] = block;
    next_ += kSmallest << c;
  }
  void* chunk = nullptr;
  {
    const std::lock_guard hold(kept_lock);
    if (kept_count > 0) chunk = kept[--kept_count];
  }
  if (chunk == nullptr) chunk = map_chunk();
  if (chunk == nullptr) {
    spent_ = true;
    return false;
  }
  chunks_.push_back(chunk);
  next_ = static_cast<std::byte*>(chunk);
  end_ = next_ + kChunk;
  return true;
}

void* PicturePool::map_chunk() {
  // Twice a chunk mapped and all but an aligned chunk inside given back: only an aligned 2 MB
  // stretch can be one huge page. The kernel zeroes the whole page at its first touch.
  const std::size_t mapped = 2 * kChunk;
  void* at = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (at == MAP_FAILED) return nullptr;
  auto* first = static_cast<std::byte*>(at);
  const auto start = reinterpret_cast<std::uintptr_t>(at);
  auto* chunk = first + (((start + kChunk - 1) & ~(kChunk - 1)) - start);
  if (chunk > first) ::munmap(first, static_cast<std::size_t>(chunk - first));
  if (first + mapped > chunk + kChunk) ::munmap(chunk + kChunk, static_cast<std::size_t>(first + mapped - (chunk + kChunk)));
#ifdef MADV_HUGEPAGE
  // Where huge pages are not to be had, the chunk's pages come one by one, as the heap's would.
  ::madvise(chunk, kChunk, MADV_HUGEPAGE);
#endif
  return chunk;
}

bool PicturePool::in_chunk(const void* block) const {
  const auto* b = static_cast<const std::byte*>(block);
  for (const void* chunk : chunks_) {
    const auto* first = static_cast<const std::byte*>(chunk);
    if (b >= first && b < first + kChunk) return true;
  }
  return false;
}

void* PicturePool::allocate(std::size_t bytes) {
  if (bytes > kLargest) return ::operator new(bytes);
  const int c = class_of(bytes);
  if (Free* block = free_[c]) {
    free_[c] = block->next;
    return block;
  }
  const std::size_t size = kSmallest << c;
  if (static_cast<std::size_t>(end_ - next_) < size && !grow()) return ::operator new(bytes);
  void* block = next_;
  next_ += size;
  return block;
}

void PicturePool::deallocate(void* block, std::size_t bytes) {
  if (block == nullptr) return;
  if (bytes > kLargest || !in_chunk(block)) {
    ::operator delete(block);
    return;
  }
  Free* freed = static_cast<Free*>(block);
  const int c = class_of(bytes);
  freed->next = free_[c];
  free_[c] = freed;
}

}  // namespace fg
