// The save writer thread.
#include "platform/ini_writer.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#ifdef __linux__
#include <pthread.h>
#include <sched.h>
#endif

namespace fg {

namespace {

using namespace std::chrono_literals;

constexpr auto kFirstPause = 250ms;
constexpr auto kLongestPause = 8s;
constexpr int kSettleTries = 3;
constexpr auto kSettlePause = 200ms;
// After a save the game saves again within a few frames, as a rule: for a while the writer
// looks for work every millisecond by itself, so handing a text over costs the game thread no
// wake-up call; then it sleeps until woken.
constexpr auto kLookEvery = 1ms;
constexpr auto kLookFor = 2s;
// Emptied change buffers kept for the game thread to take back: one or two for each file
// saved in a frame.
constexpr std::size_t kSpareBuffers = 8;

template <class Jobs>
auto find_job(Jobs& jobs, const IniWriter::SharedPath& path) {
  return std::find_if(jobs.begin(), jobs.end(),
                      [&](const auto& j) { return j.path == path || *j.path == *path; });
}

}  // namespace

IniWriter::IniWriter(FileSink& sink) : sink_(sink), thread_([this] { run(); }) {}

IniWriter::~IniWriter() {
  {
    std::lock_guard lock(mutex_);
    for (Job& job : pending_) queue_.push_back(std::move(job));
    pending_.clear();
    note_pending();
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
}

IniWriter::Clock::duration IniWriter::pause_after(int failures) {
  if (failures <= 1) return Clock::duration::zero();
  const int doublings = std::min(failures - 2, 16);
  return std::min<Clock::duration>(kFirstPause * (1 << doublings), kLongestPause);
}

void IniWriter::submit(SharedPath path, std::string bytes) {
  put(std::move(path), std::move(bytes), std::nullopt);
}

void IniWriter::submit(SharedPath path, IniSnapshot text) {
  put(std::move(path), std::string(), std::move(text));
}

IniWriter::Job* IniWriter::untaken(const SharedPath& path, bool& waiting) {
  const auto p = find_job(pending_, path);
  waiting = p != pending_.end();
  if (waiting) return &*p;
  const auto q = find_job(queue_, path);
  return q != queue_.end() ? &*q : nullptr;
}

void IniWriter::put(SharedPath path, std::string bytes, std::optional<IniSnapshot> text) {
  const bool from_copy = text.has_value();
  std::string replaced;  // an older text is freed outside the lock
  std::optional<IniSnapshot> replaced_text;
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    bool waiting = false;
    Job* older = untaken(path, waiting);
    if (older != nullptr) {
      replaced = std::exchange(older->bytes, std::move(bytes));
      replaced_text = std::exchange(older->text, std::move(text));
      older->from_copy = from_copy;
      older->changes.clear();  // the newer text holds them
      if (waiting) return;  // it waits out its pause
    } else {
      queue_.push_back(Job{.path = std::move(path), .bytes = std::move(bytes), .from_copy = from_copy,
                           .text = std::move(text), .frame = frame_});
    }
    wake = asleep_;
  }
  if (wake) work_.notify_one();
}

void IniWriter::submit(SharedPath path, IniChanges& changes) {
  const std::size_t handed = changes.size();
  bool wake = false;
  {
    std::lock_guard lock(mutex_);
    bool waiting = false;
    Job* older = untaken(path, waiting);
    if (older != nullptr) {
      // Not yet taken by the thread: these come after what it holds.
      older->changes.insert(older->changes.end(), changes.begin(), changes.end());
      older->from_copy = true;
      changes.clear();
      if (waiting) return;  // it waits out its pause
    } else {
      queue_.push_back(Job{.path = std::move(path), .from_copy = true, .frame = frame_});
      queue_.back().changes.swap(changes);
      if (!spare_changes_.empty()) {
        changes.swap(spare_changes_.back());
        spare_changes_.pop_back();
      }
    }
    wake = asleep_;
  }
  // Until the buffers come back, a new one is made the size of the last: the next burst then
  // records its changes without growing it step by step.
  if (changes.capacity() < handed) changes.reserve(handed);
  if (wake) work_.notify_one();
}

bool IniWriter::make_bytes(Job& job) {
  auto copy = std::find_if(copies_.begin(), copies_.end(), [&](const auto& c) {
    return c.first == job.path || *c.first == *job.path;
  });
  if (job.text) {
    if (copy == copies_.end()) {
      copies_.emplace_back(job.path, std::move(*job.text));
      copy = copies_.end() - 1;
    } else {
      *copy = {job.path, std::move(*job.text)};
    }
    job.text.reset();
  }
  // Changes with no snapshot before them say too little to make a file of: never written.
  if (copy == copies_.end()) return false;
  copy->second.apply(job.changes);
  job.changes.clear();
  job.bytes = copy->second.text();
  job.from_copy = false;
  return true;
}

void IniWriter::retry_due() {
  ++frame_;
  // The common case, nothing failed: neither the lock nor the clock. A save that fails just
  // after this look is seen at the next frame, as it would be had it failed after the lock.
  if (!any_pending_.load(std::memory_order_acquire)) return;
  bool moved = false;
  {
    std::lock_guard lock(mutex_);
    const Clock::time_point now = Clock::now();
    for (auto it = pending_.begin(); it != pending_.end();) {
      // Never in the frame that handed the text over, whenever its write failed.
      if (it->frame + 1 < frame_ && it->due <= now) {
        queue_.push_back(std::move(*it));
        it = pending_.erase(it);
        moved = true;
      } else {
        ++it;
      }
    }
    note_pending();
  }
  if (moved) work_.notify_one();
}

void IniWriter::sync() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

bool IniWriter::settle() {
  for (int attempt = 0; attempt < kSettleTries; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(kSettlePause * attempt);
    {
      std::unique_lock lock(mutex_);
      for (Job& job : pending_) queue_.push_back(std::move(job));
      pending_.clear();
      note_pending();
      work_.notify_one();
      idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
      if (pending_.empty()) return true;
    }
  }
  return false;
}

bool IniWriter::failing() const { return failing_files_.load(std::memory_order_acquire) > 0; }

unsigned IniWriter::changes() const { return changes_.load(std::memory_order_acquire); }

void IniWriter::note_pending() { any_pending_.store(!pending_.empty(), std::memory_order_release); }

std::vector<std::filesystem::path> IniWriter::pending_files() const {
  std::lock_guard lock(mutex_);
  std::vector<std::filesystem::path> out;
  for (const Job& job : pending_) out.push_back(*job.path);
  return out;
}

void IniWriter::settle_job(Job job, bool saved, int why) {
  if (saved) {
    if (job.failures > 0 && --failing_files_ == 0) ++changes_;  // saving works again
    return;
  }
  if (job.failures == 0) {
    std::fprintf(stderr,
                 "flockgate: cannot save %s (%s); the game keeps its progress in memory and "
                 "tries again\n",
                 job.path->c_str(), why != 0 ? std::strerror(why) : "refused");
    if (failing_files_++ == 0) ++changes_;  // saving fails anew
  }
  // A text queued meanwhile is newer: it waits out the pause in place of this one.
  if (const auto newer = find_job(queue_, job.path); newer != queue_.end()) {
    newer->failures = job.failures;
    job = std::move(*newer);
    queue_.erase(newer);
  }
  ++job.failures;
  job.due = Clock::now() + pause_after(job.failures);
  pending_.push_back(std::move(job));
  note_pending();
}

void IniWriter::run() {
#ifdef __linux__
  // Woken at the end of a frame, the writer would otherwise take the core from the game thread
  // at once (to make the text and write it) before the frame is over. As a batch thread it waits
  // its turn instead, with its full share of the processor: it is never starved, and a lock
  // it holds is soon let go.
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
#endif
  std::vector<Job> jobs;
  std::unique_lock lock(mutex_);
  const auto has_work = [this] { return stop_ || !queue_.empty(); };
  bool worked = false;
  for (;;) {
    if (worked && !has_work()) {
      const Clock::time_point until = Clock::now() + kLookFor;
      while (!has_work() && Clock::now() < until) work_.wait_for(lock, kLookEvery);
    }
    if (!has_work()) {
      asleep_ = true;
      work_.wait(lock, has_work);
      asleep_ = false;
    }
    worked = true;
    if (queue_.empty()) break;  // stopping, and nothing is left to write
    jobs.swap(queue_);
    busy_ = true;
    for (Job& job : jobs) {
      lock.unlock();
      const bool made = !job.from_copy || make_bytes(job);
      errno = 0;
      const bool saved = made && sink_.replace(*job.path, job.bytes);
      const int why = made ? errno : EINVAL;
      lock.lock();
      if (job.changes.empty() && job.changes.capacity() > 0 &&
          spare_changes_.size() < kSpareBuffers) {
        spare_changes_.push_back(std::move(job.changes));
      }
      if (stop_ && !saved) continue;  // the last try at the end: said already, nothing to wait for
      settle_job(std::move(job), saved, why);
    }
    jobs.clear();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace fg
