// A save burst as the game does it (65 keys of a 600-key "datacs.ini", then the end of the
// frame), timed on the game thread, beside a plain rewrite and fsync of the whole file per burst.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bench_rig.hpp"
#include "platform/ini_store.hpp"

namespace {

constexpr int kFileKeys = 600;
constexpr int kBurstKeys = 65;
constexpr double kDateTime = 46383.437500123;

std::vector<std::string> file_keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kFileKeys; ++i) keys.push_back("ftower" + std::to_string(i) + "lv");
  return keys;
}

// Spread over the file like a group save (wallet, cells and spare copies).
std::vector<std::string> burst_keys(const std::vector<std::string>& all) {
  std::vector<std::string> keys;
  for (int i = 0; i < kBurstKeys; ++i) keys.push_back(all[static_cast<std::size_t>(i * 9)]);
  return keys;
}

// One frame's saves as the game makes them: the keys of `keys` written, the file let go, the
// frame ended (the writer takes the text from there).
void save_frame(fg::IniStore& store, const std::vector<std::string>& keys, double value) {
  store.open("datacs.ini");
  for (const std::string& key : keys) store.write("Section", key, value);
  store.close();
  store.end_frame();
}

void BM_SaveBurst(benchmark::State& state) {
  // On the working folder's disk: a RAM-backed /tmp would make the plain rewrite's fsync free.
  fg::testing::TempDir dir("bench-save", std::filesystem::current_path());
  const std::vector<std::string> all = file_keys();
  const std::vector<std::string> burst = burst_keys(all);
  fg::IniStore store(dir.path());
  save_frame(store, all, kDateTime);
  store.sync();

  double value = kDateTime;
  for (auto _ : state) {
    value += 1e-6;
    save_frame(store, burst, value);
  }
  store.sync();
  if (store.health().failing) state.SkipWithError("a save failed");
}

// The whole file as a plain writer (or an INI library after each key it is given) writes it:
// the text, then a rewrite in place and an fsync.
bool rewrite_with_fsync(const std::string& path, const std::map<std::string, double>& values, std::string& text) {
  text = "[Section]\n";
  for (const auto& [key, v] : values) {
    char digits[32];
    const auto r = std::to_chars(digits, digits + sizeof digits, v);
    text.append(key).append(1, '=').append(digits, r.ptr).append(1, '\n');
  }
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (f == nullptr) return false;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
  ::fsync(::fileno(f));
  std::fclose(f);
  return true;
}

void BM_SaveBurstPlainRewrite(benchmark::State& state) {
  // On the working folder's disk: a RAM-backed /tmp would make the plain rewrite's fsync free.
  fg::testing::TempDir dir("bench-save", std::filesystem::current_path());
  const std::vector<std::string> all = file_keys();
  const std::vector<std::string> burst = burst_keys(all);
  std::map<std::string, double> values;
  for (const std::string& key : all) values[key] = kDateTime;
  const std::string path = (dir.path() / "datacs.ini").string();

  double value = kDateTime;
  std::string text;
  for (auto _ : state) {
    value += 1e-6;
    for (const std::string& key : burst) values[key] = value;
    if (!rewrite_with_fsync(path, values, text)) {
      state.SkipWithError("cannot open the file");
      break;
    }
  }
}

}  // namespace

BENCHMARK(BM_SaveBurst)->UseRealTime();
BENCHMARK(BM_SaveBurstPlainRewrite)->UseRealTime();

namespace {

using Clock = std::chrono::steady_clock;

double us_since(Clock::time_point start) {
  return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

double percentile(std::vector<double> samples, double p) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const auto at = static_cast<std::size_t>(p * static_cast<double>(samples.size() - 1) + 0.5);
  return samples[std::min(at, samples.size() - 1)];
}

// The burst paced as the game makes it, one every 33 ms, so nothing of it is warm in the caches
// and the writer thread sleeps between bursts: what the game thread pays (the burst and the end
// of the frame that hands it over). Beside it, on the same disk, what the same burst costs when
// every key rewrites the file and syncs it, as an INI library does; and the ratio of the two.
void BM_SaveBurstPaced(benchmark::State& state) {
  constexpr int kPacedBursts = 120;
  constexpr int kPerKeyBursts = 3;
  constexpr auto kFrame = std::chrono::milliseconds(33);
  fg::testing::TempDir dir("bench-save", std::filesystem::current_path());
  const std::vector<std::string> all = file_keys();
  const std::vector<std::string> burst = burst_keys(all);
  for (auto _ : state) {
    fg::IniStore store(dir.path());
    save_frame(store, all, kDateTime);
    store.sync();

    std::vector<double> paced;
    double value = kDateTime;
    for (int b = 0; b < kPacedBursts; ++b) {
      std::this_thread::sleep_for(kFrame);
      value += 1e-6;
      const Clock::time_point start = Clock::now();
      save_frame(store, burst, value);
      paced.push_back(us_since(start));
    }
    store.sync();
    if (store.health().failing) state.SkipWithError("a save failed");

    std::map<std::string, double> values;
    for (const std::string& key : all) values[key] = kDateTime;
    const std::string path = (dir.path() / "plain.ini").string();
    std::string text;
    std::vector<double> per_key;
    for (int b = 0; b < kPerKeyBursts; ++b) {
      std::this_thread::sleep_for(kFrame);
      value += 1e-6;
      const Clock::time_point start = Clock::now();
      for (const std::string& key : burst) {
        values[key] = value;
        if (!rewrite_with_fsync(path, values, text)) state.SkipWithError("cannot write the file");
      }
      per_key.push_back(us_since(start));
    }
    const double median = percentile(paced, 0.5);
    state.SetIterationTime(median / 1e6);
    state.counters["burst_median_us"] = median;
    state.counters["burst_p90_us"] = percentile(paced, 0.9);
    state.counters["burst_p99_us"] = percentile(paced, 0.99);
    state.counters["per_key_fsync_median_us"] = percentile(per_key, 0.5);
    state.counters["ratio"] = median > 0 ? percentile(per_key, 0.5) / median : 0;
  }
}

}  // namespace

BENCHMARK(BM_SaveBurstPaced)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);
