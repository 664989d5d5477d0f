// The INI store: files held in memory, used in bursts, saved at the end of each frame by the
// writer thread.
#include "platform/ini_store.hpp"

#include <cassert>
#include <map>
#include <system_error>
#include <vector>

#include "platform/ini_disk.hpp"
#include "platform/ini_document.hpp"
#include "platform/ini_writer.hpp"

namespace fg {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";

bool blank(const std::string& bytes) {
  return bytes.find_first_not_of(" \t\r\n") == std::string::npos;
}

std::filesystem::path backup_path(const std::filesystem::path& path) {
  return std::filesystem::path(path).concat(kBackupSuffix);
}

}  // namespace

struct IniStore::Impl {
  struct File {
    std::filesystem::path path;
    IniDocument doc;
    bool written = false;  // since the last end_frame
  };

  Impl(std::filesystem::path folder, std::unique_ptr<FileSink> given)
      : dir(std::move(folder)),
        sink(given ? std::move(given) : std::make_unique<DiskFileSink>()),
        writer(*sink) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);  // a failure shows as a failed save later
  }

  File& file(std::string_view name) {
    const auto it = files.find(name);
    if (it != files.end()) return *it->second;
    auto loaded = std::make_unique<File>();
    loaded->path = dir / name;
    load(*loaded);
    return *files.emplace(std::string(name), std::move(loaded)).first->second;
  }

  // The file as it is on disk; a missing or empty file gives way to its backup, and a file
  // that loads cleanly becomes the backup.
  void load(File& f) {
    const std::optional<FileBytes> main = read_file_capped(f.path);
    if (main && !blank(main->bytes)) {
      const bool clean = f.doc.parse(main->bytes) && !main->cut;
      if (clean) writer.submit(backup_path(f.path), main->bytes);
      return;
    }
    const std::optional<FileBytes> backup = read_file_capped(backup_path(f.path));
    if (backup) f.doc.parse(backup->bytes);
  }

  std::filesystem::path dir;
  std::unique_ptr<FileSink> sink;
  IniWriter writer;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files;
  std::vector<File*> written;  // files written since the last end_frame, each once
  File* current = nullptr;     // the file of the open burst
};

IniStore::IniStore(std::filesystem::path dir, std::unique_ptr<FileSink> sink)
    : impl_(std::make_unique<Impl>(std::move(dir), std::move(sink))) {}

IniStore::~IniStore() {
  // What was written but not yet handed over is saved too; the writer drains its queue.
  end_frame();
}

void IniStore::open(std::string_view file) { impl_->current = &impl_->file(file); }

double IniStore::read(std::string_view section, std::string_view key, double fallback) {
  assert(impl_->current != nullptr && "read outside a burst");
  if (impl_->current == nullptr) return fallback;
  return impl_->current->doc.get(section, key).value_or(fallback);
}

void IniStore::write(std::string_view section, std::string_view key, double value) {
  assert(impl_->current != nullptr && "write outside a burst");
  Impl::File* f = impl_->current;
  if (f == nullptr) return;
  f->doc.set(section, key, value);
  if (!f->written) {
    f->written = true;
    impl_->written.push_back(f);
  }
}

void IniStore::close() { impl_->current = nullptr; }

void IniStore::end_frame() {
  for (Impl::File* f : impl_->written) {
    f->written = false;
    impl_->writer.submit(f->path, f->doc.text());
  }
  impl_->written.clear();
}

void IniStore::sync() { impl_->writer.sync(); }

std::optional<double> IniStore::peek(std::string_view file, std::string_view section,
                                     std::string_view key) {
  return impl_->file(file).doc.get(section, key);
}

void IniStore::forget() {
  end_frame();
  sync();
  impl_->current = nullptr;
  impl_->files.clear();
}

const std::filesystem::path& IniStore::dir() const { return impl_->dir; }

bool IniStore::write_failed() const { return impl_->writer.failed(); }

}  // namespace fg
