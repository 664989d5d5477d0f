// The save files on the real disk: a crash-safe replace, a bounded read that tells damage from
// absence, a damaged file kept aside, and the lock that keeps one game per save folder.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ini_document.hpp"
#include "platform/ini_store.hpp"

namespace fg {

// A save file is a few tens of kilobytes. The text of a longer file is not kept (it cannot
// become a backup), and reading stops after kIniMaxScanBytes, so a huge file neither hangs the
// load nor fills memory; the good lines before that are still read.
inline constexpr std::size_t kIniMaxFileBytes = std::size_t{1} << 20;
inline constexpr std::size_t kIniMaxScanBytes = std::size_t{64} << 20;

// Temporary file of a name of its own beside the target, write, fsync, rename over the
// target, fsync the folder: after a crash at any moment the target holds the old bytes or the
// new ones, whole. On failure errno tells why.
class DiskFileSink final : public FileSink {
 public:
  bool replace(const std::filesystem::path& path, const std::string& bytes) override;
};

// What reading one save file found.
struct LoadedFile {
  enum class State { missing, unreadable, read };
  State state = State::missing;
  std::string why;  // unreadable: what is wrong ("a FIFO, not a file", "Permission denied")
  IniDocument doc;  // the good lines
  bool clean = false;
  bool blank = false;
  std::string bytes;  // the text, kept when clean
};
LoadedFile read_ini_file(const std::filesystem::path& path);

// Renames a damaged `file` to a name of its own beside it ("datacs.ini.damaged-20260101-120000")
// and gives that name; nullopt when it cannot be moved (errno tells why).
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file);

// An advisory lock on a save folder, held while the object lives.
class FolderLock {
 public:
  enum class Outcome { held, in_use, unsupported };
  explicit FolderLock(const std::filesystem::path& dir);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  // `unsupported`: the folder or its file system takes no lock; the game then runs unlocked.
  Outcome outcome() const { return outcome_; }

 private:
  int fd_ = -1;
  Outcome outcome_ = Outcome::unsupported;
};

// Removes temporary files that an ended run left in `dir` ("datacs.ini.tmp-123-4"). Only for the
// holder of the folder's lock.
void remove_stale_temporaries(const std::filesystem::path& dir);

}  // namespace fg
