// Saving: the writer thread keeps only the newest text, a refusing disk keeps the game going,
// and a crash at any moment leaves whole files behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "platform/ini_disk.hpp"
#include "platform/ini_document.hpp"
#include "platform/ini_store.hpp"
#include "platform/ini_test_support.hpp"

namespace fg {
namespace {

using test::file_text;
using test::put_file;
using test::ScratchDir;
using namespace std::chrono_literals;

// Records every write; the first one waits until released, as a slow disk would.
class GateSink final : public FileSink {
 public:
  struct Write {
    std::string file, bytes;
  };
  bool replace(const std::filesystem::path& path, const std::string& bytes) override {
    std::unique_lock lock(mutex_);
    writes_.push_back({path.filename().string(), bytes});
    entered_ = true;
    changed_.notify_all();
    // A bounded wait: should the game thread ever wait on this write, the test fails, not hangs.
    if (writes_.size() == 1) released_in_time_ = changed_.wait_for(lock, 5s, [&] { return open_; });
    return true;
  }
  bool wait_entered() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, 5s, [&] { return entered_; });
  }
  void release() {
    std::lock_guard lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  std::vector<Write> writes() {
    std::lock_guard lock(mutex_);
    return writes_;
  }
  bool released_in_time() {
    std::lock_guard lock(mutex_);
    return released_in_time_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<Write> writes_;
  bool entered_ = false, open_ = false, released_in_time_ = false;
};

// The real disk, or a refusal while `fail` is set.
class SwitchSink final : public FileSink {
 public:
  bool replace(const std::filesystem::path& path, const std::string& bytes) override {
    return !fail && disk_.replace(path, bytes);
  }
  std::atomic<bool> fail{false};

 private:
  DiskFileSink disk_;
};

void save(IniStore& store, const std::string& file, const std::string& key, double value) {
  store.open(file);
  store.write("Section", key, value);
  store.close();
  store.end_frame();
}

int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

TEST(IniSave, EndFrameNeverWaitsAndOnlyTheNewestQueuedTextIsWritten) {
  ScratchDir scratch;
  auto owned = std::make_unique<GateSink>();
  GateSink& sink = *owned;
  IniStore store(scratch.path(), std::move(owned));

  save(store, "datacs.ini", "gold", 1);
  ASSERT_TRUE(sink.wait_entered());  // the writer is now stuck on the first write
  for (int gold = 2; gold <= 5; ++gold) save(store, "datacs.ini", "gold", gold);
  save(store, "data.ini", "date2", 3);
  save(store, "datacs.ini", "level", 8);  // the same frame's file, written again
  sink.release();
  store.sync();

  EXPECT_TRUE(sink.released_in_time());
  const std::vector<GateSink::Write> writes = sink.writes();
  ASSERT_EQ(writes.size(), 3u);
  EXPECT_EQ(writes[0].file, "datacs.ini");
  EXPECT_EQ(writes[0].bytes, "[Section]\ngold=1\n");
  // The queued versions 2..5 were coalesced into the newest one.
  std::vector<std::string> later = {writes[1].file + ":" + writes[1].bytes,
                                    writes[2].file + ":" + writes[2].bytes};
  std::sort(later.begin(), later.end());
  EXPECT_EQ(later[0], "data.ini:[Section]\ndate2=3\n");
  EXPECT_EQ(later[1], "datacs.ini:[Section]\ngold=5\nlevel=8\n");
  EXPECT_FALSE(store.write_failed());
}

TEST(IniSave, RefusedWritesKeepTheGameGoingAndTheOldFile) {
  ScratchDir scratch;
  auto owned = std::make_unique<SwitchSink>();
  SwitchSink& sink = *owned;
  IniStore store(scratch.path(), std::move(owned));
  save(store, "datacs.ini", "gold", 1);
  store.sync();
  const std::optional<std::string> before = file_text(scratch / "datacs.ini");
  ASSERT_EQ(before, "[Section]\ngold=1\n");

  sink.fail = true;
  testing::internal::CaptureStderr();
  for (int gold = 2; gold <= 4; ++gold) {
    save(store, "datacs.ini", "gold", gold);
    store.sync();
  }
  save(store, "datafb.ini", "like", 1);
  store.sync();
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(store.write_failed());
  EXPECT_EQ(count_of(said, "cannot save"), 1) << said;  // said once, not per save
  EXPECT_EQ(file_text(scratch / "datacs.ini"), before);
  EXPECT_FALSE(std::filesystem::exists(scratch / "datafb.ini"));
  store.open("datacs.ini");
  EXPECT_EQ(store.read("Section", "gold", 0), 4);  // the game plays on from memory
  store.close();

  // Once the disk takes writes again, the next save brings it up to date.
  sink.fail = false;
  save(store, "datacs.ini", "level", 2);
  store.sync();
  EXPECT_EQ(file_text(scratch / "datacs.ini"), "[Section]\ngold=4\nlevel=2\n");
  EXPECT_TRUE(store.write_failed());
}

// A tmpfs far too small for the file: the real disk sink meets ENOSPC.
TEST(IniSave, FullDiskKeepsTheOldFileWhole) {
  ScratchDir scratch;
  const std::filesystem::path folder = scratch / "small";
  std::filesystem::create_directories(folder);
  if (::mount("tmpfs", folder.c_str(), "tmpfs", 0, "size=64k") != 0) {
    GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  }
  struct Unmount {
    std::filesystem::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{folder};

  IniStore store(folder);
  save(store, "datacs.ini", "gold", 1);
  store.sync();
  ASSERT_FALSE(store.write_failed());
  const std::optional<std::string> before = file_text(folder / "datacs.ini");

  testing::internal::CaptureStderr();
  store.open("datacs.ini");
  for (int i = 0; i < 8000; ++i) store.write("Section", "key" + std::to_string(i), 46383.437500123);
  store.close();
  store.end_frame();
  store.sync();
  const std::string said = testing::internal::GetCapturedStderr();

  EXPECT_TRUE(store.write_failed());
  EXPECT_EQ(count_of(said, "cannot save"), 1) << said;
  EXPECT_EQ(file_text(folder / "datacs.ini"), before);
  EXPECT_FALSE(std::filesystem::exists(folder / "datacs.ini.tmp"));
  EXPECT_EQ(store.peek("datacs.ini", "Section", "key7999"), 46383.437500123);
}

// The child saves bursts as fast as it can, every key of a burst holding the burst's number,
// and is killed at random moments. Whatever it leaves must load cleanly with one number in
// every key, and the numbers never go back.
TEST(IniSave, KillAtAnyMomentLeavesAWholeFile) {
  constexpr int kKeys = 64;
  constexpr int kRounds = 12;
  ScratchDir scratch;
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("key" + std::to_string(i));

  // Loads `path` strictly: every key present, all equal. Gives that number, or -1 when absent.
  const auto whole_burst = [&](const std::filesystem::path& path) -> double {
    const std::optional<std::string> text = file_text(path);
    if (!text) return -1;
    IniDocument doc;
    EXPECT_TRUE(doc.parse(*text)) << path << ":\n" << *text;
    const std::optional<double> first = doc.get("Section", keys[0]);
    EXPECT_TRUE(first.has_value()) << path << ":\n" << *text;
    for (const std::string& key : keys) {
      EXPECT_EQ(doc.get("Section", key), first) << path << " " << key;
    }
    return first.value_or(-1);
  };

  std::mt19937 rng(7);
  double last = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      IniStore store(scratch.path());
      store.open("datacs.ini");
      double n = store.read("Section", keys[0], 0);
      store.close();
      const auto give_up = std::chrono::steady_clock::now() + 10s;  // never outlive a stuck test
      while (std::chrono::steady_clock::now() < give_up) {
        ++n;
        store.open("datacs.ini");
        for (const std::string& key : keys) store.write("Section", key, n);
        store.close();
        store.end_frame();
      }
      ::_exit(0);
    }
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + rng() % 40000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    const double now = whole_burst(scratch / "datacs.ini");
    whole_burst(scratch / "datacs.ini.bak");
    EXPECT_GE(now, last);
    last = now;
  }
  EXPECT_GT(last, 0) << "the child never saved";
}

}  // namespace
}  // namespace fg
