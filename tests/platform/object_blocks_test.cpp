// Objects' blocks are kept by size when objects end and handed to the next ones: objects of
// every size, made and ended in churn, stay aligned, apart and whole.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// An object carrying `Bytes` of payload, filled with a pattern of its own.
class payload_base : public Object {
 public:
  using Object::Object;
  virtual bool intact() const = 0;
};

template <std::size_t Bytes>
class payload final : public payload_base {
 public:
  payload(World& w, std::uint8_t seed) : payload_base(w, "payload"), seed_(seed) {
    for (std::size_t i = 0; i < Bytes; ++i) bytes_[i] = static_cast<std::uint8_t>(seed_ + i * 7);
  }
  bool intact() const override {
    for (std::size_t i = 0; i < Bytes; ++i) {
      if (bytes_[i] != static_cast<std::uint8_t>(seed_ + i * 7)) return false;
    }
    return true;
  }

 private:
  std::uint8_t seed_;
  std::array<std::uint8_t, Bytes> bytes_{};
};

// Sizes in one line's class, across classes, and past the largest class kept.
Object& make_one(World& w, int size_pick, std::uint8_t seed) {
  switch (size_pick % 5) {
    case 0: return w.create<payload<1>>(0, 0, seed);
    case 1: return w.create<payload<63>>(0, 0, seed);
    case 2: return w.create<payload<200>>(0, 0, seed);
    case 3: return w.create<payload<1500>>(0, 0, seed);
    default: return w.create<payload<5000>>(0, 0, seed);
  }
}

TEST(ObjectBlocks, ChurnOfEverySizeKeepsObjectsAlignedApartAndWhole) {
  testing::TestWorld t{testing::TestWorld::Kinds::any};
  std::mt19937 rng(5);
  std::vector<Object*> living;
  for (int round = 0; round < 3000; ++round) {
    // Make two, end one at random: the world's objects grow and blocks come back all the time.
    for (int k = 0; k < 2; ++k) {
      living.push_back(&make_one(t.world(), static_cast<int>(rng() % 5), static_cast<std::uint8_t>(rng())));
    }
    const std::size_t end = rng() % living.size();
    living[end]->destroy();
    living.erase(living.begin() + static_cast<std::ptrdiff_t>(end));
    if (round % 50 == 0) t.steps(1);  // ended objects' blocks go back at the end of a frame
  }
  t.steps(1);
  ASSERT_EQ(t->count("payload"), static_cast<int>(living.size()));
  std::vector<std::uintptr_t> starts;
  for (Object* o : living) {
    const auto at = reinterpret_cast<std::uintptr_t>(o);
    EXPECT_EQ(at % 64, 0u);
    EXPECT_TRUE(static_cast<payload_base*>(o)->intact());
    starts.push_back(at);
  }
  std::sort(starts.begin(), starts.end());
  EXPECT_EQ(std::adjacent_find(starts.begin(), starts.end()), starts.end());
}

#if defined(__SANITIZE_ADDRESS__)
// A kept block is closed to the program until it is handed out again, so an object used after
// it ended is caught as it would be with the heap's own blocks.
TEST(ObjectBlocksDeathTest, AnEndedObjectIsNotReadable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        testing::TestWorld t{testing::TestWorld::Kinds::any};
        Object& o = t->create<payload<100>>(0, 0, std::uint8_t{1});
        o.destroy();
        t.steps(1);
        volatile double seen = o.x;
        (void)seen;
      },
      "use-after-poison|heap-use-after-free");
}
#endif

}  // namespace
}  // namespace fg
