// The INI store: files of sections and keys holding reals, used in bursts (open, reads or
// writes, close). Files are kept in memory; every file written during a frame is saved at the
// end of the frame by a writer thread, through a temporary file in the same folder, a flush and
// a rename, so the disk always holds either the old or the new file whole. A failed save is
// tried again until it is written. Each file has a backup ("datacs.ini.bak"), refreshed from a
// file that loads whole; a damaged file gives way to its backup and is kept aside, and a file
// that exists but cannot be read is never saved over. One game at a time uses a save folder.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace fg {

// Where the bytes go. The real one writes files; tests inject failures.
class FileSink {
 public:
  virtual ~FileSink() = default;
  // Writes `bytes` to `path` crash-safely (temporary file, flush, rename). False on failure,
  // with the old file left as it was (errno may tell why). Called from the writer thread.
  virtual bool replace(const std::filesystem::path& path, const std::string& bytes) = 0;
};

// How saving goes, for the notice the player sees.
struct SaveHealth {
  bool failing = false;   // a save failed and is being tried again
  bool off = false;       // a save file could not be read at start: this run does not save it
  unsigned changes = 0;   // counts each time saving starts failing, works again or is turned off
};

class IniStore {
 public:
  // `dir` is the save folder; it is created when missing and locked for this store. `sink`
  // may be null for the real disk.
  explicit IniStore(std::filesystem::path dir, std::unique_ptr<FileSink> sink = nullptr);
  ~IniStore();  // waits for every queued save and tries each pending one once more
  IniStore(const IniStore&) = delete;
  IniStore& operator=(const IniStore&) = delete;

  // A burst. The file need not exist. Reads give the stored number or the default when the
  // file, section or key is absent or holds no finite number.
  void open(std::string_view file);
  double read(std::string_view section, std::string_view key, double fallback);
  void write(std::string_view section, std::string_view key, double value);
  void close();

  // Hands every file written since the last call to the writer thread, and pending saves
  // whose pause is over. Called at the end of each frame; the game thread never waits on the
  // disk here.
  void end_frame();
  // Waits until everything handed over is on disk or has failed (and is pending). For tests.
  void sync();
  // For a clean exit: saves what is written, tries pending saves again and waits for them.
  // False (said on standard error, one line a file) when a file's progress is not on disk.
  bool finish();

  // What a read would give now, without a burst; nullopt when absent. For scripts and tests.
  std::optional<double> peek(std::string_view file, std::string_view section,
                             std::string_view key);
  // Drops every file held in memory, so the next open reads the disk again (tests).
  void forget();

  const std::filesystem::path& dir() const;
  // Another copy of the game holds the folder's lock: this store saves nothing.
  bool folder_in_use() const;
  SaveHealth health() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace fg
