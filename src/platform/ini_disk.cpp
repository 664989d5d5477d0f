// The save files on the real disk.
#include "platform/ini_disk.hpp"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/files.hpp"

namespace fg {

namespace {

// Shared by temporary_for, which builds names with it, and remove_stale_temporaries, which finds
// leftovers by it; the two must agree or leftovers stay behind.
constexpr std::string_view kTemporaryMark = ".tmp";

// write() may take only part of the bytes, so the loop goes on from `done` until all are out.
// Empty `bytes` succeeds without a write.
bool write_all(int fd, const std::string& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    // A write of 0 bytes sets no errno, so one is given here for the caller to report.
    if (n == 0) errno = EIO;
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

// "datacs.ini.tmp-PID-N": two runs (or two saves of one run) never share a temporary file.
std::filesystem::path temporary_for(const std::filesystem::path& path) {
  static std::atomic<unsigned long> serial{0};
  std::string suffix(kTemporaryMark);
  suffix += '-';
  suffix += std::to_string(::getpid());
  suffix += '-';
  // The counter is atomic, so saves on different threads also get different numbers.
  suffix += std::to_string(serial++);
  return std::filesystem::path(path).concat(suffix);
}

// UTC to the second, as in "20260101-120000": no clock shift for summer time, and names sort by
// age.
std::string stamp_now() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  ::gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
  return text;
}

}  // namespace

bool DiskFileSink::replace(const std::filesystem::path& path, const std::string& bytes) {
  const std::filesystem::path tmp = temporary_for(path);
  // O_EXCL makes the open fail if the name exists, so a file left by an earlier run with the same
  // process id is never written into.
  const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, bytes) && fsync_retrying(fd) == 0;
  // close() can report a write error of its own (network or full file systems).
  ok = ::close(fd) == 0 && ok;
  // The rename comes only after the bytes are synced; done earlier, a crash could leave the
  // target's name on a file with missing contents.
  ok = ok && ::rename(tmp.c_str(), path.c_str()) == 0;
  if (!ok) {
    // unlink() may overwrite errno, and the caller needs the reason for the first failure.
    const int why = errno;
    ::unlink(tmp.c_str());
    errno = why;
    return false;
  }
  // The rename itself lasts only once the folder is on disk too.
  std::filesystem::path folder = path.parent_path();
  // A bare name such as "datacs.ini" has an empty parent path, which open() would reject.
  if (folder.empty()) folder = ".";
  const int dir_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Failure to open or sync the folder does not change the result, since the target already holds
  // the new bytes.
  if (dir_fd >= 0) {
    fsync_retrying(dir_fd);
    ::close(dir_fd);
  }
  return true;
}

LoadedFile read_ini_file(const std::filesystem::path& path) {
  LoadedFile out;
  RegularFile file(path);
  switch (file.problem()) {
    // `out` starts in the missing state, so it is returned untouched.
    case RegularFile::Problem::missing: return out;
    case RegularFile::Problem::not_regular:
    case RegularFile::Problem::unreadable:
      out.state = LoadedFile::State::unreadable;
      out.why = file.why();
      return out;
    case RegularFile::Problem::none: break;
  }
  IniParser parser(out.doc);
  std::string kept;
  bool whole = true;  // read to its end, and short enough to keep
  std::size_t scanned = 0;
  char chunk[65536];
  for (;;) {
    const std::optional<std::size_t> n = file.read(chunk, sizeof chunk);
    if (!n) {
      out.state = LoadedFile::State::unreadable;
      out.why = file.why();
      // Lines parsed before the read failed are dropped, so half a file is not taken for the
      // whole.
      out.doc = IniDocument();
      return out;
    }
    if (*n == 0) break;
    const std::string_view got(chunk, *n);
    parser.feed(got);
    scanned += *n;
    // With full 65536-byte chunks, 16 fit the 1 MiB limit exactly; the 17th clears `kept`. `whole`
    // then stays false, so later chunks are parsed but not kept.
    if (whole && kept.size() + *n <= kIniMaxFileBytes) {
      kept.append(got);
    } else {
      whole = false;
      kept.clear();
    }
    // Stopping here leaves `whole` false, as this limit is far above the one for keeping, so a
    // file cut short never counts as clean.
    if (scanned >= kIniMaxScanBytes) break;
  }
  parser.finish();
  out.state = LoadedFile::State::read;
  out.blank = parser.blank();
  out.clean = parser.clean() && whole;
  if (out.clean) out.bytes = std::move(kept);
  return out;
}

std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file) {
  const std::filesystem::path base = std::filesystem::path(file).concat(".damaged-" + stamp_now());
  // Files set aside within the same second get "-2", "-3" and so on up to "-999".
  for (int n = 1; n < 1000; ++n) {
    std::filesystem::path aside = base;
    if (n > 1) aside.concat("-").concat(std::to_string(n));
    std::error_code ec;
    // rename() would replace an existing file, so taken names are skipped. symlink_status does not
    // follow links, so a dangling link counts as taken too.
    if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
    if (::rename(file.c_str(), aside.c_str()) != 0) return std::nullopt;
    return aside;
  }
  errno = EEXIST;
  return std::nullopt;
}

FolderLock::FolderLock(const std::filesystem::path& dir) {
  fd_ = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  // LOCK_NB returns at once instead of waiting for the other holder to finish.
  if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
    outcome_ = Outcome::held;
    return;
  }
  // errno must be read before close() can change it.
  outcome_ = errno == EWOULDBLOCK ? Outcome::in_use : Outcome::unsupported;
  ::close(fd_);
  // Keeps the destructor from closing the same descriptor number again, which might by then belong
  // to another file.
  fd_ = -1;
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

// Without the lock, this could delete a temporary file that another run is about to rename.
void remove_stale_temporaries(const std::filesystem::path& dir) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const std::size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string::npos) continue;
    const std::string_view stem = std::string_view(name).substr(0, mark);
    const std::string_view rest = std::string_view(name).substr(mark + kTemporaryMark.size());
    // "datacs.ini.tmp-123-4" splits into "datacs.ini" and "-123-4" and is removed; "notes.tmp" has
    // the stem "notes" and stays.
    if (!(stem.ends_with(".ini") || stem.ends_with(".ini.bak"))) continue;
    if (!rest.empty() && rest.front() != '-') continue;
    std::error_code ignored;
    if (it->is_regular_file(ignored)) std::filesystem::remove(it->path(), ignored);
  }
}

}  // namespace fg
