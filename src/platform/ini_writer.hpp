// The save writer thread: takes whole file texts from the game thread and puts them on disk
// through a FileSink, keeping only the newest text of each file while it is busy.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/ini_store.hpp"

namespace fg {

class IniWriter {
 public:
  explicit IniWriter(FileSink& sink);
  ~IniWriter();  // writes what is queued, then stops
  IniWriter(const IniWriter&) = delete;
  IniWriter& operator=(const IniWriter&) = delete;

  // Queues `bytes` as the next content of `path`, replacing a queued older one. Never waits on
  // the disk: the lock is only held to move the text in.
  void submit(std::filesystem::path path, std::string bytes);
  // Waits until the queue is empty and no write is under way.
  void sync();
  bool failed() const { return failed_.load(); }

 private:
  struct Job {
    std::filesystem::path path;
    std::string bytes;
  };
  void run();

  FileSink& sink_;
  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable idle_;
  std::vector<Job> queue_;  // at most one job per path
  bool busy_ = false;
  bool stop_ = false;
  std::atomic<bool> failed_{false};
  std::thread thread_;  // last: starts once everything above is ready
};

}  // namespace fg
