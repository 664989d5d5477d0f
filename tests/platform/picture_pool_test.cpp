// The pictures' pool hands out blocks that never overlap, are aligned for wide loads and are
// used again once freed, so a canvas that makes and drops tinted copies for hours stays within
// the chunks its busiest frames needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "platform/sdl/picture_pool.hpp"

namespace fg {
namespace {

struct Held {
  std::byte* at;
  std::size_t bytes;
};

void expect_apart(std::vector<Held> held) {
  std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.at < b.at; });
  for (std::size_t i = 1; i < held.size(); ++i) {
    EXPECT_LE(held[i - 1].at + held[i - 1].bytes, held[i].at) << "blocks of " << held[i - 1].bytes << " and "
                                                              << held[i].bytes << " bytes overlap";
  }
}

TEST(PicturePool, BlocksOfEverySizeAreAlignedWholeAndApart) {
  PicturePool pool;
  const std::size_t sizes[] = {1, 63, 64, 65, 1000, 4096, 4097, 100000, PicturePool::kLargest - 1,
                               PicturePool::kLargest, PicturePool::kLargest + 1, 3 * PicturePool::kChunk};
  std::vector<Held> held;
  for (int round = 0; round < 3; ++round) {
    for (const std::size_t bytes : sizes) {
      auto* at = static_cast<std::byte*>(pool.allocate(bytes));
      ASSERT_NE(at, nullptr);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(at) % 64, 0u) << bytes << " bytes";
      std::memset(at, round + 1, bytes);  // the whole block is there to write
      held.push_back({at, bytes});
    }
  }
  expect_apart(held);
  // Each block still holds what was written to it: none was handed out twice.
  for (std::size_t i = 0; i < held.size(); ++i) {
    const auto want = static_cast<std::byte>(i / std::size(sizes) + 1);
    EXPECT_EQ(held[i].at[0], want);
    EXPECT_EQ(held[i].at[held[i].bytes - 1], want);
  }
  for (const Held& h : held) pool.deallocate(h.at, h.bytes);
}

TEST(PicturePool, FreedBlocksAreUsedAgainSoChurnDoesNotGrowIt) {
  // A frame's making: pictures of many sizes, then tinted copies made and dropped over and over.
  PicturePool pool;
  const std::size_t sizes[] = {435200, 150400, 73216, 12288, 7680, 6720, 3264, 960, 480, 96};
  std::vector<Held> kept;
  for (const std::size_t bytes : sizes) kept.push_back({static_cast<std::byte*>(pool.allocate(bytes)), bytes});
  std::size_t chunks = 0;
  for (int frame = 0; frame < 200; ++frame) {
    std::vector<Held> copies;
    for (const std::size_t bytes : sizes) {
      copies.push_back({static_cast<std::byte*>(pool.allocate(bytes + static_cast<std::size_t>(frame % 7))), bytes});
    }
    std::vector<Held> all = kept;
    all.insert(all.end(), copies.begin(), copies.end());
    expect_apart(all);
    for (const Held& c : copies) pool.deallocate(c.at, c.bytes + static_cast<std::size_t>(frame % 7));
    if (frame == 0) chunks = pool.chunks();
  }
  EXPECT_GE(chunks, 1u);
  EXPECT_EQ(pool.chunks(), chunks);
  for (const Held& h : kept) pool.deallocate(h.at, h.bytes);
}

TEST(PoolArray, CopiesAreDeepAndMovesHandTheBlockOver) {
  PicturePool pool;
  for (PicturePool* where : {&pool, static_cast<PicturePool*>(nullptr)}) {
    PoolArray<std::uint32_t> a(1000, where);
    ASSERT_EQ(a.size(), 1000u);
    for (std::size_t i = 0; i < a.size(); ++i) a[i] = static_cast<std::uint32_t>(i * 7);
    PoolArray<std::uint32_t> b = a;
    ASSERT_EQ(b.size(), a.size());
    EXPECT_NE(b.data(), a.data());
    EXPECT_TRUE(std::equal(a.data(), a.data() + a.size(), b.data()));
    b[3] = 1;
    EXPECT_EQ(a[3], 21u);
    const std::uint32_t* block = b.data();
    PoolArray<std::uint32_t> c = std::move(b);
    EXPECT_EQ(c.data(), block);
    EXPECT_EQ(b.size(), 0u);
    EXPECT_EQ(b.data(), nullptr);
    c = a;  // the old block given back, a copy of `a` in its place
    EXPECT_EQ(c[3], 21u);
    a = std::move(c);
    EXPECT_EQ(a.size(), 1000u);
    a.reset(0);
    EXPECT_EQ(a.size(), 0u);
  }
}

TEST(PicturePool, PoolsMadeOneAfterAnotherEachGetWholeBlocksApart) {
  // Canvases made one after another (screenshots, benchmarks) each fill a pool; the chunks kept
  // from the one gone, old pixels and all, serve the next.
  for (int canvas = 0; canvas < 8; ++canvas) {
    PicturePool pool;
    std::vector<Held> held;
    for (int i = 0; i < 6; ++i) {
      auto* at = static_cast<std::byte*>(pool.allocate(PicturePool::kLargest / 2));
      std::memset(at, canvas, PicturePool::kLargest / 2);
      held.push_back({at, PicturePool::kLargest / 2});
    }
    EXPECT_EQ(pool.chunks(), 2u);  // four blocks a chunk
    expect_apart(held);
    for (const Held& h : held) pool.deallocate(h.at, h.bytes);
  }
}

}  // namespace
}  // namespace fg
