// A save burst as the game does it (65 keys of a 600-key "datacs.ini", then the end of the
// frame), timed on the game thread, beside a plain rewrite and fsync of the whole file per burst.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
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

void BM_SaveBurst(benchmark::State& state) {
  // On the working folder's disk: a RAM-backed /tmp would make the plain rewrite's fsync free.
  fg::testing::TempDir dir("bench-save", std::filesystem::current_path());
  const std::vector<std::string> all = file_keys();
  const std::vector<std::string> burst = burst_keys(all);
  fg::IniStore store(dir.path());
  store.open("datacs.ini");
  for (const std::string& key : all) store.write("Section", key, kDateTime);
  store.close();
  store.end_frame();
  store.sync();

  double value = kDateTime;
  for (auto _ : state) {
    value += 1e-6;
    store.open("datacs.ini");
    for (const std::string& key : burst) store.write("Section", key, value);
    store.close();
    store.end_frame();
  }
  store.sync();
  if (store.health().failing) state.SkipWithError("a save failed");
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
    text = "[Section]\n";
    for (const auto& [key, v] : values) {
      char digits[32];
      const auto r = std::to_chars(digits, digits + sizeof digits, v);
      text.append(key).append(1, '=').append(digits, r.ptr).append(1, '\n');
    }
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) {
      state.SkipWithError("cannot open the file");
      break;
    }
    std::fwrite(text.data(), 1, text.size(), f);
    std::fflush(f);
    ::fsync(::fileno(f));
    std::fclose(f);
  }
}

}  // namespace

BENCHMARK(BM_SaveBurst)->UseRealTime();
BENCHMARK(BM_SaveBurstPlainRewrite)->UseRealTime();
