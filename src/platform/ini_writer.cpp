// The save writer thread.
#include "platform/ini_writer.hpp"

#include <cstdio>
#include <utility>

namespace fg {

IniWriter::IniWriter(FileSink& sink) : sink_(sink), thread_([this] { run(); }) {}

IniWriter::~IniWriter() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  work_.notify_one();
  thread_.join();
}

void IniWriter::submit(std::filesystem::path path, std::string bytes) {
  Job replaced;  // an older text is freed outside the lock
  {
    std::lock_guard lock(mutex_);
    Job* queued = nullptr;
    for (Job& job : queue_) {
      if (job.path == path) queued = &job;
    }
    if (queued != nullptr) {
      replaced.bytes = std::exchange(queued->bytes, std::move(bytes));
    } else {
      queue_.push_back(Job{std::move(path), std::move(bytes)});
    }
  }
  work_.notify_one();
}

void IniWriter::sync() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void IniWriter::run() {
  std::vector<Job> jobs;
  std::unique_lock lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stop_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and nothing is left to write
    jobs.swap(queue_);
    busy_ = true;
    lock.unlock();
    for (const Job& job : jobs) {
      if (!sink_.replace(job.path, job.bytes) && !failed_.exchange(true)) {
        std::fprintf(stderr,
                     "flockgate: cannot save %s; the game goes on and keeps its progress in "
                     "memory\n",
                     job.path.c_str());
      }
    }
    jobs.clear();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

}  // namespace fg
