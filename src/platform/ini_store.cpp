// The INI store: files held in memory, used in bursts, saved at the end of each frame by the
// writer thread.
#include "platform/ini_store.hpp"

#include <cassert>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <system_error>
#include <vector>

#include "platform/ini_disk.hpp"
#include "platform/ini_document.hpp"
#include "platform/ini_writer.hpp"
#include "platform/short_text.hpp"

namespace fg {

namespace {

constexpr std::string_view kBackupSuffix = ".bak";

std::filesystem::path backup_path(const std::filesystem::path& path) {
  return std::filesystem::path(path).concat(kBackupSuffix);
}

void say(const std::string& line) { std::fprintf(stderr, "flockgate: %s\n", line.c_str()); }

std::string errno_text() { return errno != 0 ? std::strerror(errno) : "refused"; }

}  // namespace

struct IniStore::Impl {
  struct File {
    std::string name;  // as opened
    std::filesystem::path path;
    IniWriter::SharedPath shared_path;  // the same, as handed to the writer
    IniDocument doc;
    bool written = false;  // since the last end_frame
    bool frozen = false;   // never saved this run: what is on disk could not be read or kept
    bool unsaved = false;  // frozen and written: progress of this run that is not on disk
    bool handed_over = false;  // in saved_this_run (kept so a frame's save compares no paths)
  };

  Impl(std::filesystem::path folder, std::unique_ptr<FileSink> given)
      : dir(std::move(folder)),
        sink(given ? std::move(given) : std::make_unique<DiskFileSink>()),
        lock((create_folder(dir), dir)),
        writer(*sink) {
    if (lock.outcome() == FolderLock::Outcome::held) remove_stale_temporaries(dir);
  }

  static void create_folder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);  // a failure shows as a failed save later
  }

  // The game opens one file far more than the others: the rest are found apart from it.
  [[gnu::noinline]] File* open_other(std::string_view name) { return last_opened = &file(name); }

  File& file(std::string_view name) {
    const auto it = files.find(name);
    if (it != files.end()) return *it->second;
    auto loaded = std::make_unique<File>();
    loaded->name = std::string(name);
    loaded->path = dir / name;
    loaded->shared_path = std::make_shared<const std::filesystem::path>(loaded->path);
    load(*loaded);
    return *files.emplace(std::string(name), std::move(loaded)).first->second;
  }

  void freeze(File& f) {
    f.frozen = true;
    if (!off) ++off_changes;
    off = true;
  }

  // The file as it is on disk. A file that loads whole is used and becomes the backup. A
  // damaged one gives way to a clean backup (or else the one of the two that holds more) and is
  // kept aside under a name of its own; a missing or blank one gives way to the backup. A file
  // that exists but cannot be read is left as it is and never saved over this run.
  void load(File& f) {
    if (lock.outcome() == FolderLock::Outcome::in_use) f.frozen = true;  // nothing is written
    const std::filesystem::path bak = backup_path(f.path);
    LoadedFile main = read_ini_file(f.path);
    LoadedFile backup = read_ini_file(bak);
    const bool backup_clean = backup.state == LoadedFile::State::read && backup.clean;

    if (main.state == LoadedFile::State::unreadable) {
      say("cannot read " + f.path.string() + " (" + main.why +
          "); it is left as it is and this run does not save it");
      if (backup.state == LoadedFile::State::read) f.doc = std::move(backup.doc);
      freeze(f);
      return;
    }
    // A clean file that holds none of a clean backup's sections lost its header (or has it in
    // another case): its keys are not where the game reads them.
    const bool lost_sections = backup_clean && !main.doc.shares_a_section_with(backup.doc);
    if (main.state == LoadedFile::State::read && main.clean && !lost_sections) {
      f.doc = std::move(main.doc);
      // A file this run wrote (after a failed load, or reloaded after a save) is this run's
      // own: never a backup. The backup keeps what the last run left.
      if (!fell_back.contains(f.path) && !saved_this_run.contains(f.path)) {
        refresh_backup(f, bak, backup, std::move(main.bytes));
      }
      return;
    }
    fell_back.insert(f.path);
    const bool damaged = main.state == LoadedFile::State::read && !main.blank;
    const bool take_backup =
        backup_clean || (backup.state == LoadedFile::State::read &&
                         backup.doc.key_count() > (damaged ? main.doc.key_count() : 0));
    f.doc = std::move(take_backup ? backup.doc : main.doc);
    if (!damaged) return;
    const std::string loaded = take_backup             ? "the backup is loaded"
                               : f.doc.key_count() > 0 ? "what it still holds is loaded"
                                                       : "nothing in it could be read";
    if (f.frozen) return;
    const std::optional<std::filesystem::path> aside = keep_aside(f.path);
    if (!aside) {
      say(f.path.string() + " is damaged and cannot be kept aside (" + errno_text() + "); " +
          loaded + ", and this run does not save over it");
      freeze(f);
      return;
    }
    say(f.path.string() + " is damaged; it is kept as " + aside->filename().string() + " and " +
        loaded);
  }

  // The backup takes the text of a file that loaded whole. A damaged backup is kept aside
  // first; one that cannot be read is left alone.
  void refresh_backup(File& f, const std::filesystem::path& bak, const LoadedFile& backup,
                      std::string bytes) {
    if (f.frozen || backup.state == LoadedFile::State::unreadable) return;
    if (backup.state == LoadedFile::State::read && !backup.clean && !backup.blank) {
      const std::optional<std::filesystem::path> aside = keep_aside(bak);
      if (!aside) return;
      say(bak.string() + " is damaged; it is kept as " + aside->filename().string());
    }
    if (backup.state == LoadedFile::State::read && backup.bytes == bytes) return;
    writer.submit(std::make_shared<const std::filesystem::path>(bak), std::move(bytes));
  }

  std::filesystem::path dir;
  std::unique_ptr<FileSink> sink;
  FolderLock lock;
  IniWriter writer;
  std::map<std::string, std::unique_ptr<File>, std::less<>> files;
  std::vector<File*> written;  // files written since the last end_frame, each once
  File* current = nullptr;     // the file of the open burst
  File* last_opened = nullptr;  // the game opens one file far more than the others
  std::set<std::filesystem::path> fell_back;  // files whose load failed this run
  std::set<std::filesystem::path> saved_this_run;  // files handed to the writer this run
  bool off = false;            // some file is frozen
  unsigned off_changes = 0;
};

IniStore::IniStore(std::filesystem::path dir, std::unique_ptr<FileSink> sink)
    : impl_(std::make_unique<Impl>(std::move(dir), std::move(sink))) {}

IniStore::~IniStore() {
  // What was written but not yet handed over is saved too; the writer drains its queue.
  end_frame();
}

void IniStore::open(std::string_view file) {
  Impl::File* f = impl_->last_opened;
  if (f == nullptr || !same_text(f->name, file)) [[unlikely]] f = impl_->open_other(file);
  impl_->current = f;
}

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

void IniStore::close() {
  if (impl_->current != nullptr) impl_->current->doc.end_burst();
  impl_->current = nullptr;
}

void IniStore::end_frame() {
  for (Impl::File* f : impl_->written) {
    f->written = false;
    if (f->frozen) {
      f->unsaved = true;
      f->doc.changes().clear();
      continue;
    }
    if (!f->handed_over) {
      f->handed_over = true;
      impl_->saved_this_run.insert(f->path);
    }
    // Once the writer holds a snapshot of the file, only the values written since go over.
    if (f->doc.changes_complete()) {
      impl_->writer.submit(f->shared_path, f->doc.changes());
    } else {
      impl_->writer.submit(f->shared_path, f->doc.snapshot());
    }
  }
  impl_->written.clear();
  impl_->writer.retry_due();
}

void IniStore::sync() { impl_->writer.sync(); }

bool IniStore::finish() {
  end_frame();
  bool all_saved = impl_->writer.settle();
  for (const std::filesystem::path& path : impl_->writer.pending_files()) {
    say(path.string() + " is still not saved: the progress since its last save is lost");
  }
  for (const auto& [name, f] : impl_->files) {
    if (!f->unsaved || impl_->lock.outcome() == FolderLock::Outcome::in_use) continue;
    say(f->path.string() + " was not saved this run, as it could not be read or kept aside");
    all_saved = false;
  }
  return all_saved;
}

std::optional<double> IniStore::peek(std::string_view file, std::string_view section,
                                     std::string_view key) {
  return impl_->file(file).doc.get(section, key);
}

void IniStore::forget() {
  end_frame();
  sync();
  impl_->current = impl_->last_opened = nullptr;
  impl_->files.clear();
}

const std::filesystem::path& IniStore::dir() const { return impl_->dir; }

bool IniStore::folder_in_use() const {
  return impl_->lock.outcome() == FolderLock::Outcome::in_use;
}

SaveHealth IniStore::health() const {
  return SaveHealth{.failing = impl_->writer.failing(),
                    .off = impl_->off,
                    .changes = impl_->writer.changes() + impl_->off_changes};
}

}  // namespace fg
