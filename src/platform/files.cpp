// Reading outside files: regular files only, bounded.
#include "platform/files.hpp"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fg {

namespace {

// Counted in bytes, so a character of several bytes may be cut in the middle.
constexpr std::size_t kShownTokenChars = 40;

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder, not a file";
  if (S_ISFIFO(mode)) return "a FIFO, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a file";
  if (S_ISSOCK(mode)) return "a socket, not a file";
  return "not a regular file";
}

}  // namespace

// The kind of file is asked of the open descriptor, not of the path, so what is checked is what
// will be read even if the path is replaced in between.
RegularFile::RegularFile(const std::filesystem::path& path) {
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd_ < 0) {
    problem_ = errno == ENOENT ? Problem::missing : Problem::unreadable;
    why_ = errno == ENOENT ? "missing" : std::strerror(errno);
    return;
  }
  struct stat st {};
  if (::fstat(fd_, &st) != 0) {
    problem_ = Problem::unreadable;
    why_ = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    problem_ = Problem::not_regular;
    why_ = kind_of(st.st_mode);
  } else {
    // The size when opened; read_regular_file uses it only to refuse early and counts the bytes
    // again as they come.
    size_ = static_cast<std::size_t>(st.st_size);
    // Reads of a regular file never wait anyway; plain blocking reads from here on.
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
    return;
  }
  ::close(fd_);
  // With -1 the destructor does not close the descriptor a second time, and read() gives nullopt.
  fd_ = -1;
}

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::size_t> RegularFile::read(char* out, std::size_t room) {
  if (fd_ < 0) return std::nullopt;
  for (;;) {
    const ssize_t n = ::read(fd_, out, room);
    if (n >= 0) return static_cast<std::size_t>(n);
    // A signal cut the call short before it read anything; that is no error, so the read is tried
    // again.
    if (errno == EINTR) continue;
    why_ = std::strerror(errno);
    problem_ = Problem::unreadable;
    return std::nullopt;
  }
}

std::optional<std::string> read_regular_file(const std::filesystem::path& path,
                                             std::size_t max_bytes, std::string& why) {
  RegularFile file(path);
  if (file.problem() != RegularFile::Problem::none) {
    why = file.why();
    return std::nullopt;
  }
  const auto too_large = [&] {
    // The shift turns bytes into whole megabytes of 2^20: 16777216 becomes 16.
    why = "larger than " + std::to_string(max_bytes >> 20) + " MB";
    return std::nullopt;
  };
  if (file.size() > max_bytes) return too_large();
  std::string text;
  char chunk[65536];
  for (;;) {
    const std::optional<std::size_t> n = file.read(chunk, sizeof chunk);
    if (!n) {
      why = file.why();
      return std::nullopt;
    }
    if (*n == 0) return text;
    // A file that grows while it is read is held to the limit too.
    if (text.size() + *n > max_bytes) return too_large();
    text.append(chunk, *n);
  }
}

std::string shown_token(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, kShownTokenChars)) {
    // Where char is signed, bytes from 0x80 up are negative and would count as control bytes; as
    // unsigned they pass through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    out += byte < 0x20 || byte == 0x7F ? '?' : c;
  }
  if (text.size() > kShownTokenChars) out += "...";
  return out;
}

}  // namespace fg
