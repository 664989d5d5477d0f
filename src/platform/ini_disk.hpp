// The save files on the real disk: a crash-safe replace and a bounded read.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ini_store.hpp"

namespace fg {

// Reads past this are cut off: a save file is a few tens of kilobytes, and a huge file must
// neither hang the load nor fill memory.
inline constexpr std::size_t kIniMaxFileBytes = std::size_t{1} << 20;

// Temporary file beside the target, write, fsync, rename over the target, fsync the folder:
// after a crash at any moment the target holds the old bytes or the new ones, whole.
class DiskFileSink final : public FileSink {
 public:
  bool replace(const std::filesystem::path& path, const std::string& bytes) override;
};

struct FileBytes {
  std::string bytes;
  bool cut = false;  // the file was longer than kIniMaxFileBytes; `bytes` ends at a line end
};
// Nullopt when the file is missing or cannot be read.
std::optional<FileBytes> read_file_capped(const std::filesystem::path& path);

}  // namespace fg
