// Saving: the writer thread keeps only the newest text, a refusing disk keeps the game going,
// and a crash at any moment leaves whole files behind.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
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
#include "platform/ini_writer.hpp"
#include "platform/ini_test_support.hpp"
#include "support/temp_dir.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

using test::file_text;
using test::put_file;
using testing::TempDir;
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
  TempDir scratch("ini");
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
  EXPECT_FALSE(store.health().failing);
}

// The real disk, or a refusal on command: on the calls `fail_on` picks (counted from 1), or
// while `fail` is set.
class FailingSink final : public FileSink {
 public:
  explicit FailingSink(std::function<bool(int)> fail_on = nullptr) : fail_on_(std::move(fail_on)) {}
  bool replace(const std::filesystem::path& path, const std::string& bytes) override {
    const int call = ++calls;
    if (fail || (fail_on_ && fail_on_(call))) {
      errno = EIO;
      return false;
    }
    return disk_.replace(path, bytes);
  }
  std::atomic<bool> fail{false};
  std::atomic<int> calls{0};

 private:
  std::function<bool(int)> fail_on_;
  DiskFileSink disk_;
};

// Nine frames of purchases, each saved at the end of its frame, with the disk refusing some of
// the writes: nothing is lost, and the exit finds everything on disk.
TEST(IniSave, FailedSavesAreRetriedUntilNothingIsLost) {
  struct Case {
    const char* name;
    std::function<bool(int)> fail_on;
    int lines;  // "cannot save" lines on standard error
    std::chrono::milliseconds wait;  // between frames while saves fail, for the growing pause
  };
  using std::chrono::milliseconds;
  const Case cases[] = {
      {"one rename fails", [](int call) { return call == 3; }, 1, milliseconds(0)},
      {"every second save fails", [](int call) { return call % 2 == 0; }, 4, milliseconds(0)},
      {"three in a row fail", [](int call) { return call >= 2 && call <= 4; }, 1,
       milliseconds(300)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir scratch("ini");
    ::testing::internal::CaptureStderr();
    IniStore store(scratch.path(), std::make_unique<FailingSink>(c.fail_on));
    for (int frame = 1; frame <= 9; ++frame) {
      store.open("datacs.ini");
      store.write("Section", "gold", 100 - frame);
      store.write("Section", "bought" + std::to_string(frame), 1);
      store.close();
      store.end_frame();
      store.sync();
      if (store.health().failing) std::this_thread::sleep_for(c.wait);
    }
    EXPECT_TRUE(store.finish());
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(count_of(said, "cannot save"), c.lines) << said;
    EXPECT_FALSE(store.health().failing);
    const std::string text = file_text(scratch / "datacs.ini").value_or("");
    EXPECT_NE(text.find("gold=91\n"), std::string::npos) << text;
    for (int frame = 1; frame <= 9; ++frame) {
      EXPECT_NE(text.find("bought" + std::to_string(frame) + "=1\n"), std::string::npos) << text;
    }
  }
}

// A disk in memory that takes its time over every write and refuses the calls `fail_on` picks;
// it keeps every text it was given and what it holds now.
class SlowSink final : public FileSink {
 public:
  SlowSink(std::chrono::microseconds delay, std::function<bool(int)> fail_on)
      : delay_(delay), fail_on_(std::move(fail_on)) {}
  bool replace(const std::filesystem::path& path, const std::string& bytes) override {
    std::this_thread::sleep_for(delay_);
    std::lock_guard lock(mutex_);
    if (fail_on_ && fail_on_(++calls_)) {
      errno = EIO;
      return false;
    }
    texts_.push_back(bytes);
    held_ = bytes;
    return true;
  }
  std::vector<std::string> texts() {
    std::lock_guard lock(mutex_);
    return texts_;
  }
  std::string held() {
    std::lock_guard lock(mutex_);
    return held_;
  }

 private:
  std::chrono::microseconds delay_;
  std::function<bool(int)> fail_on_;
  std::mutex mutex_;
  int calls_ = 0;
  std::vector<std::string> texts_;
  std::string held_;
};

// Frame after frame "gold" takes the frame's number and a third of the other keys do too, in
// two bursts, with a new key (or a new section) now and then, while the writer is slow and the
// disk refuses some writes. Every text that reaches the disk is exactly the file as one frame
// left it, the frames never go back, and the last frame's is what stays.
TEST(IniSave, ASlowWriterSavesWholeFramesAndTheLastOneLands) {
  struct Case {
    const char* name;
    std::chrono::microseconds delay;
    std::function<bool(int)> fail_on;
    int new_key_every;  // frames; a new section every third time
  };
  using std::chrono::microseconds;
  const Case cases[] = {
      {"a writer slower than the frames", microseconds(3000), nullptr, 9},
      {"a slow writer and a disk refusing every third write", microseconds(1500),
       [](int call) { return call % 3 == 0; }, 13},
      {"the keys never change", microseconds(2000), nullptr, 1000},
      {"a writer quicker than the frames", microseconds(0), nullptr, 11},
  };
  constexpr int kFrames = 240;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir scratch("ini");
    auto owned = std::make_unique<SlowSink>(c.delay, c.fail_on);
    SlowSink& sink = *owned;
    ::testing::internal::CaptureStderr();
    IniStore store(scratch.path(), std::move(owned));
    IniDocument expected;
    std::vector<std::string> frame_texts = {""};  // the file as each frame left it
    std::vector<std::pair<std::string, std::string>> keys;
    for (int i = 0; i < 12; ++i) keys.emplace_back("Section", "key" + std::to_string(i));
    for (int frame = 1; frame <= kFrames; ++frame) {
      if (frame % c.new_key_every == 0) {
        const int added = frame / c.new_key_every;
        keys.emplace_back(added % 3 == 0 ? "Extra" + std::to_string(added) : "Section",
                          "new" + std::to_string(added));
      }
      std::vector<std::pair<std::string, std::string>> written = {{"Section", "gold"}};
      for (std::size_t i = 0; i < keys.size(); ++i) {
        if ((i + static_cast<std::size_t>(frame)) % 3 == 0) written.push_back(keys[i]);
      }
      // Two bursts make up the frame: a text from between them would be torn.
      const std::size_t half = written.size() / 2;
      for (const auto& [from, to] : {std::pair{std::size_t{0}, half}, std::pair{half, written.size()}}) {
        store.open("datacs.ini");
        for (std::size_t i = from; i < to; ++i) {
          store.write(written[i].first, written[i].second, frame);
          expected.set(written[i].first, written[i].second, frame);
        }
        store.close();
      }
      store.end_frame();
      frame_texts.push_back(expected.text());
      if (frame % 40 == 0) std::this_thread::sleep_for(microseconds(500));
    }
    EXPECT_TRUE(store.finish());
    ::testing::internal::GetCapturedStderr();

    const std::vector<std::string> texts = sink.texts();
    ASSERT_FALSE(texts.empty());
    EXPECT_LE(texts.size(), static_cast<std::size_t>(kFrames));
    std::size_t last_frame = 0;
    for (const std::string& text : texts) {
      IniDocument doc;
      ASSERT_TRUE(doc.parse(text)) << text;
      const auto frame = static_cast<std::size_t>(doc.get("Section", "gold").value_or(0));
      ASSERT_GE(frame, last_frame) << text;
      ASSERT_LT(frame, frame_texts.size()) << text;
      EXPECT_EQ(text, frame_texts[frame]);
      last_frame = frame;
    }
    EXPECT_EQ(last_frame, static_cast<std::size_t>(kFrames));
    EXPECT_EQ(sink.held(), frame_texts.back());
  }
}

// The save made just before a clean exit fails: the exit tries it again; when it still fails
// it says so and the old file stays whole.
TEST(IniSave, TheLastSaveBeforeExitIsWaitedFor) {
  for (const bool recovers : {true, false}) {
    SCOPED_TRACE(recovers ? "the disk recovers" : "the disk keeps refusing");
    TempDir scratch("ini");
    auto owned = std::make_unique<FailingSink>();
    FailingSink& sink = *owned;
    ::testing::internal::CaptureStderr();
    IniStore store(scratch.path(), std::move(owned));
    save(store, "datacs.ini", "gold", 1);
    store.sync();
    sink.fail = true;
    store.open("datacs.ini");
    store.write("Section", "gold", 2);
    store.close();
    store.end_frame();
    store.sync();
    if (recovers) sink.fail = false;
    const bool saved = store.finish();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(saved, recovers);
    EXPECT_EQ(file_text(scratch / "datacs.ini"),
              recovers ? "[Section]\ngold=2\n" : "[Section]\ngold=1\n");
    EXPECT_EQ(count_of(said, "is still not saved"), recovers ? 0 : 1) << said;
  }
}

// A disk that keeps refusing is tried at the next frame, then after pauses that grow; the
// health the notice shows changes when saving starts failing and when it works again.
TEST(IniSave, RetriesPauseLongerAfterEachFailure) {
  using namespace std::chrono;
  EXPECT_EQ(IniWriter::pause_after(1), IniWriter::Clock::duration::zero());
  EXPECT_EQ(IniWriter::pause_after(2), milliseconds(250));
  EXPECT_EQ(IniWriter::pause_after(3), milliseconds(500));
  EXPECT_EQ(IniWriter::pause_after(6), seconds(4));
  EXPECT_EQ(IniWriter::pause_after(7), seconds(8));
  EXPECT_EQ(IniWriter::pause_after(1000), seconds(8));

  TempDir scratch("ini");
  auto owned = std::make_unique<FailingSink>();
  FailingSink& sink = *owned;
  sink.fail = true;
  ::testing::internal::CaptureStderr();
  IniStore store(scratch.path(), std::move(owned));
  const unsigned changes = store.health().changes;
  save(store, "datacs.ini", "gold", 1);
  store.sync();
  EXPECT_EQ(sink.calls, 1);
  EXPECT_TRUE(store.health().failing);
  EXPECT_EQ(store.health().changes, changes + 1);
  for (int frame = 0; frame < 5; ++frame) {
    save(store, "datacs.ini", "gold", 2 + frame);
    store.sync();
  }
  EXPECT_EQ(sink.calls, 2);  // the next frame, then the pause
  sink.fail = false;
  std::this_thread::sleep_for(milliseconds(300));
  store.end_frame();
  store.sync();
  EXPECT_EQ(sink.calls, 3);
  EXPECT_FALSE(store.health().failing);
  EXPECT_EQ(store.health().changes, changes + 2);
  EXPECT_EQ(file_text(scratch / "datacs.ini"), "[Section]\ngold=6\n");
  const std::string said = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(count_of(said, "cannot save"), 1) << said;
}

// The notice the player sees: shown when saving starts failing, again when it works again, and
// gone after a few seconds.
TEST(IniSave, ThePlayerIsToldWhileSavesFail) {
  auto owned = std::make_unique<FailingSink>();
  FailingSink& sink = *owned;
  testing::TestWorld t(std::move(owned));
  RoomDef room;
  room.name = "a";
  t->add_room(room);
  t->start("a");
  ::testing::internal::CaptureStderr();
  const auto frame_saving = [&](double gold) {
    t.put("gold", gold);
    t.steps(1);
    t.store().sync();
    t.steps(1);  // the world sees the outcome at the end of its next frame
  };
  frame_saving(1);
  EXPECT_EQ(t->save_notice(), "");
  sink.fail = true;
  frame_saving(2);
  EXPECT_EQ(t->save_notice(), "Saving failed: the game keeps trying");
  t.steps(200);
  EXPECT_EQ(t->save_notice(), "");  // once, not for ever
  sink.fail = false;
  EXPECT_TRUE(t.store().finish());  // tries the pending save at once
  t.steps(1);
  EXPECT_EQ(t->save_notice(), "Saving works again");
  ::testing::internal::GetCapturedStderr();
}

// A tmpfs far too small for the file: the real disk sink meets ENOSPC.
TEST(IniSave, FullDiskKeepsTheOldFileWhole) {
  TempDir scratch("ini");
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
  ASSERT_FALSE(store.health().failing);
  const std::optional<std::string> before = file_text(folder / "datacs.ini");

  ::testing::internal::CaptureStderr();
  store.open("datacs.ini");
  for (int i = 0; i < 8000; ++i) store.write("Section", "key" + std::to_string(i), 46383.437500123);
  store.close();
  store.end_frame();
  store.sync();
  const std::string said = ::testing::internal::GetCapturedStderr();

  EXPECT_TRUE(store.health().failing);
  EXPECT_EQ(count_of(said, "cannot save"), 1) << said;
  EXPECT_EQ(file_text(folder / "datacs.ini"), before);
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
  EXPECT_EQ(store.peek("datacs.ini", "Section", "key7999"), 46383.437500123);
}

// The child saves bursts as fast as it can, every key of a burst holding the burst's number,
// and is killed at random moments. Whatever it leaves must load cleanly with one number in
// every key, and the numbers never go back.
TEST(IniSave, KillAtAnyMomentLeavesAWholeFile) {
  constexpr int kKeys = 64;
  constexpr int kRounds = 12;
  TempDir scratch("ini");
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
    // The child tells when its first save is on disk; it is killed after that, at a random
    // moment of its later saves.
    int first_save[2];
    ASSERT_EQ(::pipe(first_save), 0);
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      ::close(first_save[0]);
      IniStore store(scratch.path());
      store.open("datacs.ini");
      double n = store.read("Section", keys[0], 0);
      store.close();
      bool told = false;
      const auto give_up = std::chrono::steady_clock::now() + 10s;  // never outlive a stuck test
      while (std::chrono::steady_clock::now() < give_up) {
        ++n;
        store.open("datacs.ini");
        for (const std::string& key : keys) store.write("Section", key, n);
        store.close();
        store.end_frame();
        if (!told) {
          store.sync();
          const char byte = 1;
          told = ::write(first_save[1], &byte, 1) == 1;
        }
      }
      ::_exit(0);
    }
    ::close(first_save[1]);
    pollfd ready{.fd = first_save[0], .events = POLLIN, .revents = 0};
    const bool saved = ::poll(&ready, 1, 20000) == 1;
    ::close(first_save[0]);
    EXPECT_TRUE(saved) << "the child's first save never came";
    std::this_thread::sleep_for(std::chrono::microseconds(rng() % 30000));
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
