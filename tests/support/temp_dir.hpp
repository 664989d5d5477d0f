// A folder of its own for a test or a benchmark: fresh and empty, named after what uses it, the
// process and a serial (so parallel runs never share one), and removed with the object.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace fg::testing {

class TempDir {
 public:
  // Under the system's temporary folder unless `base` says otherwise (a benchmark of the disk
  // wants a real disk, not a memory file system).
  explicit TempDir(std::string_view label = "test",
                   const std::filesystem::path& base = std::filesystem::temp_directory_path()) {
    static std::atomic<int> serial{0};
    std::string name = "flockgate-";
    name += label;
    name += '-';
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(serial++);
    path_ = base / name;
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

}  // namespace fg::testing
