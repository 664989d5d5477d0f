// Files the program reads that come from outside: only regular files are read, so a folder, a
// FIFO or a device named as a save or a script gives a message instead of a hang or endless
// memory.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fg {

// An open regular file, closed with the object.
class RegularFile {
 public:
  enum class Problem { none, missing, not_regular, unreadable };

  // Opens `path` for reading without waiting (a FIFO with no writer never blocks the open) and
  // refuses anything that is not a regular file.
  explicit RegularFile(const std::filesystem::path& path);
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  Problem problem() const { return problem_; }
  // What is wrong, for a message ("a folder, not a file", "Permission denied").
  const std::string& why() const { return why_; }
  std::size_t size() const { return size_; }
  // Reads up to `room` bytes into `out`; 0 at the end. Nullopt on a read error (why() says).
  std::optional<std::size_t> read(char* out, std::size_t room);

 private:
  int fd_ = -1;
  Problem problem_ = Problem::none;
  std::string why_;
  std::size_t size_ = 0;
};

// The whole of a regular file of at most `max_bytes`; otherwise nullopt and `why` says what is
// wrong ("missing", "a folder, not a file", "larger than 16 MB", a read error).
std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::size_t max_bytes, std::string& why);

// `text` for a message: cut to about 40 characters, with "..." where it was cut, so a huge or
// binary token cannot flood the terminal; control bytes show as '?'.
std::string shown_token(std::string_view text);

}  // namespace fg
