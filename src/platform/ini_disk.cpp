// The save files on the real disk: a crash-safe replace and a bounded read.
#include "platform/ini_disk.hpp"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace fg {

namespace {

bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

int fsync_retrying(int fd) {
  int r = 0;
  do {
    r = ::fsync(fd);
  } while (r != 0 && errno == EINTR);
  return r;
}

}  // namespace

bool DiskFileSink::replace(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path tmp = std::filesystem::path(path).concat(".tmp");
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes) && fsync_retrying(fd) == 0;
  // close() can report a write error of its own (network or full file systems).
  ok = ::close(fd) == 0 && ok;
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The rename itself lasts only once the folder is on disk too.
  std::filesystem::path folder = path.parent_path();
  if (folder.empty()) folder = ".";
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync_retrying(dir_fd);
    ::close(dir_fd);
  }
  return true;
}

std::optional<FileBytes> read_file_capped(const std::filesystem::path& path) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return std::nullopt;
  FileBytes out;
  char chunk[16384];
  bool failed = false;
  while (out.bytes.size() <= kIniMaxFileBytes) {
    const std::size_t n = std::fread(chunk, 1, sizeof chunk, f);
    out.bytes.append(chunk, n);
    if (n < sizeof chunk) {
      failed = std::ferror(f) != 0;
      break;
    }
  }
  std::fclose(f);
  if (failed) return std::nullopt;  // a folder, or a read error: as good as missing
  if (out.bytes.size() > kIniMaxFileBytes) {
    out.bytes.resize(kIniMaxFileBytes);
    const std::size_t last_end = out.bytes.rfind('\n');
    out.bytes.resize(last_end == std::string::npos ? 0 : last_end + 1);
    out.cut = true;
  }
  return out;
}

}  // namespace fg
