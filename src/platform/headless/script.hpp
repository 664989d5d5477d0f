// Input scripts: one command a line, parsed whole before anything runs, then fed to the world
// frame by frame, with checks of what the last frame showed.
//
// What each command costs in frames (a frame is one World::step and one draw):
//   wait N                 N
//   tap X Y, tap-kind K    2 (press, then release at the same place); tap-kind with no K: 1
//   press, move, release   1
//   drag X1 Y1 X2 Y2 N     N + 2 (press at the start, N moves ending at the end, release there)
//   key NAME, key back     1
//   answer yes|no          1 (the answer reaches the game in that frame's input phase)
//   clock, shot, texts, expect-*   0: they act on the world and the frame drawn last
// `repeat N` ... `end` runs the lines between N times (blocks may nest); it is unrolled when the
// script is read, each copy keeping the line numbers of its lines.
// A failed expectation is reported with its line and what was seen, and the script goes on, so
// one run shows every failure; the exit code is then 1.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace fg {

class World;
class RecordingCanvas;
class ManualClock;
class Screenshooter;
class KindRegistry;

struct ScriptCommand {
  enum class Op {
    wait, tap, tap_kind, press, move, release, drag, key, back, clock, answer, shot, texts,
    expect_text, expect_room, expect_count, expect_key
  };
  Op op = Op::wait;
  int line = 0;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // view positions
  long count = 0;        // wait and drag frames; expect-count's minimum
  long count_max = 0;    // expect-count's maximum
  int key = 0;           // key code
  bool yes = false;      // answer
  double value = 0;      // clock seconds; expect-key value
  std::string text;      // kind, room, shot name, expected text, or the key
  std::string file;      // expect-key's file
  std::string section;   // expect-key's section
};

struct Script {
  std::string file;  // as named in messages
  std::vector<ScriptCommand> commands;
  bool uses(ScriptCommand::Op op) const;
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct ParsedScript {
  Script script;
  std::vector<ScriptError> errors;  // every bad line, in order
};

ParsedScript parse_script(std::string_view text, std::string file_name);
// Reads and parses a file; on any error writes "file:line: message" lines to `err`.
std::optional<Script> load_script(const std::filesystem::path& path, std::ostream& err);

// The lines whose tap-kind or expect-count names a kind `kinds` does not know.
std::vector<ScriptError> unknown_kinds(const Script& script, const KindRegistry& kinds);

// Key codes by name: a letter or digit is its upper-case character code ("m" is 77).
std::optional<int> key_code(std::string_view name);
// The save store's section for a file: "section" for the social files, "Section" otherwise.
std::string_view section_for(std::string_view file);
// A shot's name is a plain file name: letters, digits, '-', '_' and '.', never "..".
bool plain_file_name(std::string_view name);

struct ScriptOutputs {
  std::filesystem::path screenshot_dir;  // for shot
  std::filesystem::path text_log;        // for texts; emptied when the runner starts
};

class ScriptRunner {
 public:
  // `drawn` is the canvas the world draws into each frame; `clock` may be null when the script
  // never moves the clock, `shooter` when it takes no shot.
  ScriptRunner(Script script, World& world, const RecordingCanvas& drawn, ManualClock* clock,
               Screenshooter* shooter, ScriptOutputs outputs, std::ostream& report);

  // Called before each frame: runs the commands that cost no frame, then gives the world this
  // frame's input. False once the script has ended, when no further frame should run.
  bool before_frame();
  // After the loop stopped on its own (--frames, or the game ended): runs the checks that are
  // due now and reports the lines never reached. Unreached expectations count as failed.
  void finish();

  bool done() const { return next_ >= script_.commands.size(); }
  int failures() const { return failures_; }
  int exit_code() const { return failures_ == 0 ? 0 : 1; }

 private:
  bool costs_frames(const ScriptCommand& c) const;
  void run_instant(const ScriptCommand& c);
  bool feed(const ScriptCommand& c);  // this frame's part of an input command
  void fail(const ScriptCommand& c, const std::string& what);
  void expect_text(const ScriptCommand& c);
  void expect_key(const ScriptCommand& c);
  void write_texts(const ScriptCommand& c);
  void shoot(const ScriptCommand& c);

  Script script_;
  World& world_;
  const RecordingCanvas& drawn_;
  ManualClock* clock_;
  Screenshooter* shooter_;
  ScriptOutputs outputs_;
  std::ostream& report_;
  std::size_t next_ = 0;  // the command running or next to run
  long sub_ = 0;          // frames the current command has used
  long total_ = 0;        // frames the current command uses in all
  bool target_found_ = false;           // tap-kind found its kind
  double target_x_ = 0, target_y_ = 0;  // and where to tap it, in view units
  int failures_ = 0;
};

}  // namespace fg
