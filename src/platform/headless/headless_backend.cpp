// Real-time pacing for headless runs that are watched or timed against the wall clock.
#include "platform/headless/headless_backend.hpp"

#include <thread>

namespace fg {

void HeadlessBackend::sleep_until_next_frame(int frames_per_second) {
  if (!realtime_) return;
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(1.0 / (frames_per_second > 0 ? frames_per_second : 30)));
  const auto now = Clock::now();
  // After a stall of more than a frame, start counting again rather than rushing to catch up.
  if (!paced_ || next_frame_ + frame < now) next_frame_ = now;
  paced_ = true;
  next_frame_ += frame;
  std::this_thread::sleep_until(next_frame_);
}

}  // namespace fg
