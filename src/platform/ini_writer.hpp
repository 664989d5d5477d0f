// The save writer thread: takes whole file texts from the game thread and puts them on disk
// through a FileSink, keeping only the newest text of each file while it is busy. A save that
// fails stays pending and is tried again: at the next frame, then after a pause that grows with
// each failure, until it is written or a newer text of the file takes its place.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/ini_document.hpp"
#include "platform/ini_store.hpp"

namespace fg {

class IniWriter {
 public:
  using Clock = std::chrono::steady_clock;
  // A file's path, shared with the store that names it, so handing a text over copies no path.
  using SharedPath = std::shared_ptr<const std::filesystem::path>;

  explicit IniWriter(FileSink& sink);
  ~IniWriter();  // writes what is queued and tries each pending save once more, then stops
  IniWriter(const IniWriter&) = delete;
  IniWriter& operator=(const IniWriter&) = delete;

  // Queues `bytes` as the next content of `path`, replacing a queued or pending older one (a
  // pending file keeps its pause). Never waits on the disk: the lock is only held to move the
  // text in.
  void submit(SharedPath path, std::string bytes);
  // The same with a document's snapshot: its text is made on the writer thread, so the game
  // thread only copies the values. The writer keeps the snapshot as its own copy of the file.
  void submit(SharedPath path, IniSnapshot text);
  // The values written since the file's last snapshot or changes were handed over: the writer
  // applies them to its copy (in order, after what came before) and writes the text of that.
  // `changes` is left empty, holding a buffer the writer is done with, so a frame's saves
  // allocate nothing once the buffers have grown. A file given snapshots is given no plain
  // texts.
  void submit(SharedPath path, IniChanges& changes);
  // Hands pending saves whose pause is over back to the thread. Called once a frame; takes
  // no lock while nothing is pending.
  void retry_due();
  // Waits until the queue is empty and no write is under way; pending saves may remain.
  void sync();
  // For a clean exit: tries every pending save again at once, a few times with short pauses.
  // True when nothing is left unsaved.
  bool settle();

  // Read every frame for the player's notice, so without the lock.
  bool failing() const;     // a save is pending after a failure
  unsigned changes() const;  // counts each start and each end of failing
  std::vector<std::filesystem::path> pending_files() const;

  // The pause before the next try after `failures` failures in a row: none after the first
  // (the next frame), then growing to a cap.
  static Clock::duration pause_after(int failures);

 private:
  struct Job {
    SharedPath path;
    std::string bytes{};
    // When set, `bytes` are to be made from the file's copy, once `text` (when set) has
    // replaced it and `changes` are applied.
    bool from_copy = false;
    std::optional<IniSnapshot> text{};
    IniChanges changes{};
    int failures = 0;          // failed tries in a row of this file
    unsigned long frame = 0;   // the frame count when the text was handed over
    Clock::time_point due{};  // pending: not tried again before this
  };
  // Under the lock: the job of `path` the thread has not taken yet, or null; `waiting` when it
  // is a pending one (waiting out its pause).
  Job* untaken(const SharedPath& path, bool& waiting);
  void put(SharedPath path, std::string bytes, std::optional<IniSnapshot> text);
  // Writer thread: makes the bytes of a job whose text is made from the file's copy.
  bool make_bytes(Job& job);
  void run();
  void settle_job(Job job, bool saved, int why);  // under the lock
  void note_pending();  // under the lock, after pending_ changed

  FileSink& sink_;
  mutable std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable idle_;
  std::vector<Job> queue_;    // at most one job per path
  std::vector<Job> pending_;  // failed, waiting for their pause; at most one per path
  std::vector<IniChanges> spare_changes_;  // emptied buffers, handed back by submit
  // The writer thread's own: each snapshot file as its texts are made (only ever touched there).
  std::vector<std::pair<SharedPath, IniSnapshot>> copies_;
  bool busy_ = false;
  bool stop_ = false;
  bool asleep_ = false;  // the thread waits to be woken (it does not look for work by itself)
  // Changed under the lock; read without it.
  std::atomic<int> failing_files_ = 0;  // files whose last try failed, pending, queued or under way
  std::atomic<unsigned> changes_ = 0;
  std::atomic<bool> any_pending_ = false;  // pending_ is not empty
  unsigned long frame_ = 0;  // counted by retry_due; only the game thread reads and counts it
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace fg
