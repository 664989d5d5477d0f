// The game's one source of chance. The arithmetic from the generator's bits to each kind of
// number is our own, so a seed replays the same game on every compiler and library.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

namespace fg {

class Random {
 public:
  virtual ~Random() = default;
  // A whole number from 0 to n inclusive. n is truncated toward zero first; a negative n gives a
  // whole number from n to 0.
  virtual double irandom(double n) = 0;
  // A real from 0 up to but not including n (from n up to 0 for a negative n; 0 for n = 0).
  virtual double random(double n) = 0;
  // True once in n: irandom(n - 1) == 0; always true for n <= 1.
  bool chance(double n) { return n <= 1 || irandom(n - 1) == 0; }
};

// xoshiro256** seeded through splitmix64.
class SeededRandom final : public Random {
 public:
  explicit SeededRandom(std::uint64_t seed);
  double irandom(double n) override;
  double random(double n) override;
  std::uint64_t next_u64();

 private:
  std::uint64_t s_[4];
};

// Tests: answers from a queue, each value clamped into the asked range; when the queue runs out
// it answers from a seeded source.
class ScriptedRandom final : public Random {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback_(seed) {}
  void push(double value) { queue_.push_back(value); }
  void clear() {
    queue_.clear();
    answered_.clear();
  }
  // The bound n of every whole number answered from the queue, in order, since the last clear:
  // a test sees which chance its value was drawn for.
  const std::vector<double>& answered_bounds() const { return answered_; }
  std::size_t pending() const { return queue_.size(); }
  double irandom(double n) override;
  double random(double n) override;

 private:
  std::deque<double> queue_;
  std::vector<double> answered_;
  SeededRandom fallback_;
};

}  // namespace fg
