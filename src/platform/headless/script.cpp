// The input script: its parser (every line checked before the run) and its runner.
#include "platform/headless/script.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <ostream>
#include <sstream>
#include <system_error>

#include "platform/backend.hpp"
#include "platform/datetime.hpp"
#include "platform/files.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/input.hpp"
#include "platform/kinds.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

using Op = ScriptCommand::Op;

// Also the highest MIN and MAX of expect-count. It fits a 32-bit long with room for the two frames
// that a drag adds to its count.
constexpr long kMaxFrames = 100'000'000;  // about five weeks at 30 frames a second
constexpr std::size_t kTextsShown = 12;   // texts listed when expect-text fails
// A script is typed by hand; anything larger is not a script, and reading it whole would only
// fill memory.
constexpr std::size_t kMaxScriptBytes = std::size_t{16} << 20;
// Repeat blocks are unrolled when the script is read; past this many commands a script is refused.
constexpr std::size_t kMaxCommands = 200'000;
constexpr long kMaxRepeat = 100'000;

// Both the value and the place in the line are kept, because an unquoted expect-text takes its
// text from the line as written and not from the separate words.
struct Token {
  std::string value;      // unquoted
  std::size_t begin = 0;  // where it starts in the line, quotes included
  std::size_t end = 0;
  bool quoted = false;
};

// The carriage return counts as a blank so that lines ending in CR LF give the same words as lines
// ending in LF.
bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits a line into words. A word starting with '#' begins a comment; a word in double quotes
// may hold blanks and '#', with \" and \\ for a quote and a backslash.
bool tokenize(std::string_view line, std::vector<Token>& out, std::string& error) {
  std::size_t i = 0;
  while (true) {
    while (i < line.size() && blank(line[i])) ++i;
    // Tested only where a word begins, so a#b stays one word.
    if (i >= line.size() || line[i] == '#') return true;
    Token t;
    t.begin = i;
    if (line[i] == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char c = line[i++];
        if (c == '"') {
          closed = true;
          break;
        }
        // Before any other character the backslash is kept as it stands. An escaped quote does not
        // close the word, so a line ending in \" is reported as not closed.
        if (c == '\\' && i < line.size() && (line[i] == '"' || line[i] == '\\')) {
          t.value += line[i++];
        } else {
          t.value += c;
        }
      }
      if (!closed) {
        error = "a quote is not closed";
        return false;
      }
      if (i < line.size() && !blank(line[i])) {
        error = "text follows a closing quote";
        return false;
      }
    } else {
      while (i < line.size() && !blank(line[i])) t.value += line[i++];
    }
    t.end = i;
    out.push_back(std::move(t));
  }
}

// The whole word must be a number: 12x is refused because the parse stops before the end.
// from_chars takes no leading plus, so one is removed first, and it does accept inf and nan, which
// the isfinite test turns away.
bool parse_real(std::string_view s, double& out) {
  if (!s.empty() && s.front() == '+') s.remove_prefix(1);
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && p == end && std::isfinite(out);
}

// Both limits are included. `out` is written before the range is tested, so after a false result
// it may hold a number out of range and must not be used.
bool parse_whole(std::string_view s, long lo, long hi, long& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && p == end && out >= lo && out <= hi;
}

// Parses one command from its words; an empty string means it is good.
std::string parse_command(std::string_view line, const std::vector<Token>& t, ScriptCommand& c) {
  // There must be at least one word; parse_script skips empty lines before it calls this.
  const std::string& name = t[0].value;
  const std::size_t args = t.size() - 1;
  auto want = [&](std::size_t n, const char* form) -> std::string {
    return args == n ? std::string() : name + " takes " + form;
  };
  // Reads the word at `at` and the one after it, so the number of words has to be checked before
  // this is called.
  auto point = [&](std::size_t at, double& x, double& y) {
    return parse_real(t[at].value, x) && parse_real(t[at + 1].value, y);
  };

  if (name == "wait") {
    c.op = Op::wait;
    if (auto e = want(1, "a number of frames"); !e.empty()) return e;
    // Zero is allowed: feed then finds no frame to use and the runner goes straight on to the next
    // command.
    if (!parse_whole(t[1].value, 0, kMaxFrames, c.count))
      return "wait: not a whole number of frames from 0: " + shown_token(t[1].value);
    return {};
  }
  if (name == "tap" || name == "press" || name == "move" || name == "release") {
    c.op = name == "tap"     ? Op::tap
           : name == "press" ? Op::press
           : name == "move"  ? Op::move
                             : Op::release;
    if (auto e = want(2, "X Y"); !e.empty()) return e;
    if (!point(1, c.x1, c.y1)) return name + ": X and Y must be numbers";
    return {};
  }
  if (name == "tap-kind") {
    c.op = Op::tap_kind;
    if (auto e = want(1, "a kind"); !e.empty()) return e;
    c.text = t[1].value;
    return {};
  }
  if (name == "drag") {
    c.op = Op::drag;
    if (auto e = want(5, "X1 Y1 X2 Y2 N"); !e.empty()) return e;
    if (!point(1, c.x1, c.y1) || !point(3, c.x2, c.y2))
      return "drag: the positions must be numbers";
    // N starts at 1 because feed divides by it to place the moves.
    if (!parse_whole(t[5].value, 1, kMaxFrames, c.count))
      return "drag: N must be a whole number of frames from 1: " + shown_token(t[5].value);
    return {};
  }
  if (name == "key") {
    if (auto e = want(1, "back or a key name"); !e.empty()) return e;
    if (t[1].value == "back") {
      c.op = Op::back;
      return {};
    }
    c.op = Op::key;
    const auto code = key_code(t[1].value);
    if (!code) return "key: unknown key " + shown_token(t[1].value) + " (a letter, a digit or back)";
    c.key = *code;
    return {};
  }
  if (name == "clock") {
    c.op = Op::clock;
    if (auto e = want(1, "+SECONDS"); !e.empty()) return e;
    const std::string& s = t[1].value;
    // parse_real drops one plus, so +-5 would come out as -5 and turn the clock back; the test of
    // the second character prevents that. A plus alone is too short.
    if (s.size() < 2 || s[0] != '+' || s[1] == '+' || s[1] == '-' || !parse_real(s, c.value)) {
      return "clock: expected +SECONDS, got " + shown_token(s);
    }
    return {};
  }
  if (name == "answer") {
    c.op = Op::answer;
    if (auto e = want(1, "yes or no"); !e.empty()) return e;
    if (t[1].value != "yes" && t[1].value != "no")
      return "answer: expected yes or no, got " + shown_token(t[1].value);
    c.yes = t[1].value == "yes";
    return {};
  }
  if (name == "shot") {
    c.op = Op::shot;
    if (auto e = want(1, "a file name"); !e.empty()) return e;
    // Checked here so that a bad name stops the script before it runs; shoot later adds .png and
    // the screenshot folder.
    if (!plain_file_name(t[1].value)) return "shot: not a plain file name: " + shown_token(t[1].value);
    c.text = t[1].value;
    return {};
  }
  if (name == "texts") {
    c.op = Op::texts;
    return want(0, "nothing");
  }
  if (name == "expect-text") {
    c.op = Op::expect_text;
    if (args == 0) return "expect-text takes a text";
    if (t[1].quoted) {
      if (args != 1) return "expect-text: text follows the quoted text";
      c.text = t[1].value;
    } else {
      // Unquoted, the text is the rest of the line as written, blanks and '#' inside kept.
      c.text = std::string(line.substr(t[1].begin, t.back().end - t[1].begin));
    }
    // An empty text is contained in every text, so the check would pass as soon as anything was
    // drawn.
    if (c.text.empty()) return "expect-text: the text is empty";
    return {};
  }
  if (name == "expect-room") {
    c.op = Op::expect_room;
    if (auto e = want(1, "a room name"); !e.empty()) return e;
    c.text = t[1].value;
    return {};
  }
  if (name == "expect-count") {
    c.op = Op::expect_count;
    if (args != 2 && args != 3) return "expect-count takes KIND MIN [MAX]";
    c.text = t[1].value;
    if (!parse_whole(t[2].value, 0, kMaxFrames, c.count))
      return "expect-count: MIN must be a whole number from 0: " + shown_token(t[2].value);
    // Without MAX the count must be exactly MIN: "expect-count KIND 3" accepts only 3, while
    // "expect-count KIND 3 5" accepts 3, 4 and 5.
    c.count_max = c.count;
    if (args == 3 && !parse_whole(t[3].value, c.count, kMaxFrames, c.count_max)) {
      return "expect-count: MAX must be a whole number from MIN: " + shown_token(t[3].value);
    }
    return {};
  }
  if (name == "expect-key") {
    c.op = Op::expect_key;
    if (auto e = want(2, "KEY VALUE"); !e.empty()) return e;
    const std::string& k = t[1].value;
    // The first colon parts file from key: a.ini:b:c means key b:c in a.ini. Without a colon the
    // whole word is the key, looked up in datacs.ini.
    const std::size_t colon = k.find(':');
    c.file = colon == std::string::npos ? "datacs.ini" : k.substr(0, colon);
    c.text = colon == std::string::npos ? k : k.substr(colon + 1);
    // Catches an empty file name too, as in :score.
    if (!plain_file_name(c.file)) return "expect-key: not a plain file name: " + shown_token(c.file);
    if (c.text.empty()) return "expect-key: the key is empty";
    c.section = std::string(section_for(c.file));
    if (!parse_real(t[2].value, c.value))
      return "expect-key: VALUE must be a number: " + shown_token(t[2].value);
    return {};
  }
  return "unknown command " + shown_token(name);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "\"" + std::string.
std::string in_quotes(std::string_view s) {
  std::string quoted(1, '"');
  quoted.append(s).append(1, '"');
  return quoted;
}

}  // namespace

bool Script::uses(ScriptCommand::Op op) const {
  return std::any_of(commands.begin(), commands.end(),
                     [op](const ScriptCommand& c) { return c.op == op; });
}

// Small letters give the code of the capital, so a and A are both 65. Digits give their own
// character code, and a name longer than one character gives nullopt.
std::optional<int> key_code(std::string_view name) {
  if (name.size() != 1) return std::nullopt;
  const char c = name[0];
  if (c >= 'a' && c <= 'z') return c - 'a' + 'A';
  if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return c;
  return std::nullopt;
}

// The names are compared exactly, case included; every other file gets the capitalised section.
std::string_view section_for(std::string_view file) {
  return file == "datafb.ini" || file == "datafb2.ini" ? "section" : "Section";
}

// No slash passes the character test and two dots in a row are refused, so the name cannot lead
// into another folder. This also turns away a harmless a..b.
bool plain_file_name(std::string_view name) {
  if (name.empty() || name.find("..") != std::string_view::npos) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.';
  });
}

namespace {

// The repeat blocks of a script being read: each `end` copies the commands of its block so that
// they run the block's number of times in all.
class Unroller {
 public:
  // Only references are kept: both lists must outlive this object, and parse_script goes on adding
  // to the same lists between calls.
  Unroller(std::vector<ScriptCommand>& commands, std::vector<ScriptError>& errors)
      : commands_(commands), errors_(errors) {}

  // Takes a `repeat` or `end` line; false for any other line.
  bool take(const std::vector<Token>& t, int line) {
    // A quoted "repeat" is left to parse_command, which reports it as an unknown command.
    if (t[0].quoted || (t[0].value != "repeat" && t[0].value != "end")) return false;
    if (t[0].value == "repeat") {
      long times = 1;
      if (t.size() != 2 || !parse_whole(t[1].value, 1, kMaxRepeat, times)) {
        errors_.push_back({line, "repeat takes a whole number of times from 1 to " + std::to_string(kMaxRepeat)});
        // parse_whole may have left a number out of range here, and close divides by this value,
        // so it must not stay 0. With 1 the block is kept as it is, without copies.
        times = 1;
      }
      // A bad count still opens its block, so that its end is not reported as well.
      open_.push_back({commands_.size(), times, line});
    } else if (t.size() != 1) {
      errors_.push_back({line, "end takes nothing"});
    } else if (open_.empty()) {
      errors_.push_back({line, "end without repeat"});
    } else {
      // Inner blocks close first, so their copies are already part of the outer block: a tap in a
      // repeat 2 inside a repeat 3 becomes two commands, then six.
      close(open_.back());
      open_.pop_back();
    }
    return true;
  }

  // To be called once after the last line, when the blocks still open are those that lack an end.
  // Each is reported at the line of its repeat.
  void finish() {
    // Built in place: copying a braced temporary here trips a false -Wstringop-overread in GCC 12
    // once the whole program is optimised together.
    for (const Block& b : open_) {
      ScriptError& e = errors_.emplace_back();
      e.line = b.line;
      e.message = "repeat without end";
    }
  }

 private:
  struct Block {
    // An index and not a pointer, because the list may move in memory as it grows.
    std::size_t first = 0;  // the block's first command
    long times = 1;
    int line = 0;
  };

  void close(const Block& b) {
    const std::size_t size = commands_.size() - b.first;
    const auto times = static_cast<std::size_t>(b.times);
    // After one refusal nothing more is unrolled, so the blocks around the refused one do not each
    // add an error of their own.
    if (refused_) return;
    // Dividing the room left avoids a product that could overflow: with 50000 commands before the
    // block and 3 times, (200000 - 50000) / 3 allows a block of 50000. The test of b.first comes
    // first because the unsigned subtraction would otherwise wrap round.
    if (size > 0 && (b.first > kMaxCommands || size > (kMaxCommands - b.first) / times)) {
      // Unrolled, it would fill memory: the script is refused whole.
      errors_.push_back({b.line, "repeat: the script would run more than " + std::to_string(kMaxCommands) +
                                     " commands"});
      refused_ = true;
      return;
    }
    commands_.reserve(b.first + size * times);
    // Starts at 1 because the block itself is already the first run: 3 times needs two copies. The
    // copies keep their line numbers, so a failure in any round points to the line in the script.
    for (std::size_t k = 1; k < times; ++k) {
      for (std::size_t i = 0; i < size; ++i) commands_.push_back(commands_[b.first + i]);
    }
  }

  std::vector<ScriptCommand>& commands_;
  std::vector<ScriptError>& errors_;
  std::vector<Block> open_;  // innermost last
  bool refused_ = false;
};

}  // namespace

ParsedScript parse_script(std::string_view text, std::string file_name) {
  ParsedScript out;
  out.script.file = std::move(file_name);
  Unroller blocks(out.script.commands, out.errors);
  int number = 0;
  std::size_t at = 0;
  // The condition lets `at` equal the size: text that ends in a newline then gives one last empty
  // line, which the break below drops. Without a final newline, `at` goes one past the size and
  // the loop ends.
  while (at <= text.size()) {
    const std::size_t eol = std::min(text.find('\n', at), text.size());
    const std::string_view line = text.substr(at, eol - at);
    at = eol + 1;
    ++number;
    if (eol == text.size() && line.empty()) break;  // the end of the last line
    std::vector<Token> tokens;
    std::string error;
    if (!tokenize(line, tokens, error)) {
      // A bad line is noted and reading goes on, so one run reports all the bad lines.
      out.errors.push_back({number, error});
      continue;
    }
    // The empty test must come first, since take looks at the first word.
    if (tokens.empty() || blocks.take(tokens, number)) continue;
    ScriptCommand c;
    c.line = number;
    error = parse_command(line, tokens, c);
    if (!error.empty()) {
      out.errors.push_back({number, error});
      continue;
    }
    out.script.commands.push_back(std::move(c));
  }
  blocks.finish();
  // Errors about a block carry the line of its repeat but are found later, at its end or the end
  // of the script. The stable sort puts them in line order and leaves errors of the same line as
  // they were found.
  std::ranges::stable_sort(out.errors, {}, &ScriptError::line);
  return out;
}

std::optional<Script> load_script(const std::filesystem::path& path, std::ostream& err) {
  std::string why;
  const std::optional<std::string> text = read_regular_file(path, kMaxScriptBytes, why);
  if (!text) {
    err << path.string() << ": cannot read the script (" << why << ")\n";
    return std::nullopt;
  }
  ParsedScript parsed = parse_script(*text, path.string());
  for (const ScriptError& e : parsed.errors) {
    err << parsed.script.file << ':' << e.line << ": " << e.message << '\n';
  }
  // One error is enough to refuse the script, so it never runs in part.
  if (!parsed.errors.empty()) return std::nullopt;
  return std::move(parsed.script);
}

std::vector<ScriptError> unknown_kinds(const Script& script, const KindRegistry& kinds) {
  std::vector<ScriptError> out;
  for (const ScriptCommand& c : script.commands) {
    // In the other commands `text` is empty or holds something else, such as a room, a file name
    // or a key.
    if ((c.op == ScriptCommand::Op::tap_kind || c.op == ScriptCommand::Op::expect_count) && !kinds.known(c.text)) {
      out.push_back({c.line, "no kind is named " + c.text});
    }
  }
  return out;
}

// --- the runner --------------------------------------------------------------------------------

ScriptRunner::ScriptRunner(Script script, World& world, const RecordingCanvas& drawn,
                           ManualClock* clock, Screenshooter* shooter, ScriptOutputs outputs,
                           std::ostream& report)
    : script_(std::move(script)),
      world_(world),
      drawn_(drawn),
      clock_(clock),
      shooter_(shooter),
      outputs_(std::move(outputs)),
      report_(report) {
  // Empties the log of an earlier run once, so that write_texts can append to it for each texts
  // command.
  if (!outputs_.text_log.empty()) {
    std::ofstream(outputs_.text_log, std::ios::trunc);
  }
}

// False means that the command runs between frames and sees the state the last frame left. A wait
// of 0 still counts as true here; feed is what finds that it needs no frame.
bool ScriptRunner::costs_frames(const ScriptCommand& c) const {
  switch (c.op) {
    case Op::clock:
    case Op::shot:
    case Op::texts:
    case Op::expect_text:
    case Op::expect_room:
    case Op::expect_count:
    case Op::expect_key: return false;
    default: return true;
  }
}

// Goes through the script until a command takes the coming frame, and then returns true; false
// means the script is over. A check placed after a tap therefore runs only after the frame that
// handled the release: the tap takes two calls, and the third moves on to the check.
bool ScriptRunner::before_frame() {
  while (!done()) {
    const ScriptCommand& c = script_.commands[next_];
    if (!costs_frames(c)) {
      run_instant(c);
      ++next_;
      continue;
    }
    if (feed(c)) return true;
    ++next_;  // it used all its frames (or needs none, as wait 0)
    // Zero tells feed to set up the next command afresh.
    sub_ = 0;
  }
  return false;
}

bool ScriptRunner::feed(const ScriptCommand& c) {
  // Set-up happens once, in the command's first frame; total_ and the target then hold until
  // before_frame or finish resets sub_.
  if (sub_ == 0) {
    target_found_ = false;
    switch (c.op) {
      case Op::wait: total_ = c.count; break;
      case Op::tap: total_ = 2; break;
      // One frame for the press, N for the moves and one for the release: N = 5 takes 7 frames.
      case Op::drag: total_ = c.count + 2; break;
      case Op::tap_kind: {
        // The object is looked up only for the press. The release uses the same point, even if the
        // object has moved or gone by then.
        const Object* o = world_.first(c.text);
        if (o == nullptr) {
          report_ << script_.file << ':' << c.line << ": tap-kind " << c.text << ": none in room "
                  << world_.room_name() << ", a frame passes\n";
          // Reported but not counted as a failure. One frame passes without input, since
          // target_found_ stays false.
          total_ = 1;
          break;
        }
        target_found_ = true;
        const Box b = o->bbox();
        // An object with an empty box is tapped at its own position instead.
        const double cx = b.empty() ? o->x : (b.left + b.right) / 2;
        const double cy = b.empty() ? o->y : (b.top + b.bottom) / 2;
        // Input positions count from the corner of the view, objects from that of the room: a
        // centre at y 500 with the view's top at 300 is tapped at 200.
        target_x_ = cx - world_.view().left;
        target_y_ = cy - world_.view().top;
        total_ = 2;
        break;
      }
      default: total_ = 1; break;
    }
  }
  // All frames are used up, so nothing is pushed. For wait 0 this is so at once.
  if (sub_ >= total_) return false;

  using Type = InputEvent::Type;
  auto push = [&](Type type, double x, double y, int key = 0) {
    world_.push_event(InputEvent{.type = type, .x = x, .y = y, .key = key});
  };
  switch (c.op) {
    case Op::wait: break;
    case Op::tap: push(sub_ == 0 ? Type::press : Type::release, c.x1, c.y1); break;
    case Op::tap_kind:
      if (target_found_) push(sub_ == 0 ? Type::press : Type::release, target_x_, target_y_);
      break;
    case Op::press: push(Type::press, c.x1, c.y1); break;
    case Op::move: push(Type::move, c.x1, c.y1); break;
    case Op::release: push(Type::release, c.x1, c.y1); break;
    case Op::drag:
      if (sub_ == 0) {
        push(Type::press, c.x1, c.y1);
      } else if (sub_ <= c.count) {
        // Runs from 1/N to 1, so the last move lands on the end point: from 0 to 100 with N = 4
        // the moves are at 25, 50, 75 and 100.
        const double f = static_cast<double>(sub_) / static_cast<double>(c.count);
        push(Type::move, c.x1 + (c.x2 - c.x1) * f, c.y1 + (c.y2 - c.y1) * f);
      } else {
        push(Type::release, c.x2, c.y2);
      }
      break;
    case Op::key: push(Type::key, 0, 0, c.key); break;
    case Op::back: push(Type::back, 0, 0); break;
    case Op::answer:
      // A question goes before a message when both are open. A message is only dismissed, whether
      // the script says yes or no.
      if (world_.question_pending()) {
        world_.answer_question(c.yes);
      } else if (world_.message_pending()) {
        world_.dismiss_message();
      } else {
        fail(c, "answer: no question or message is open");
      }
      break;
    default: break;
  }
  ++sub_;
  return true;
}

void ScriptRunner::run_instant(const ScriptCommand& c) {
  switch (c.op) {
    case Op::clock:
      // Runs without a movable clock pass null; the command then fails instead of being passed
      // over, since later steps may rely on the new time.
      if (clock_ == nullptr) {
        fail(c, "clock: the clock cannot be moved in this run");
        break;
      }
      clock_->advance_seconds(c.value);
      break;
    case Op::shot: shoot(c); break;
    case Op::texts: write_texts(c); break;
    case Op::expect_text: expect_text(c); break;
    case Op::expect_room:
      if (world_.room_name() != c.text) {
        fail(c, "expect-room " + shown_token(c.text) + ": the room is " + in_quotes(world_.room_name()));
      }
      break;
    case Op::expect_count: {
      const long n = world_.count(c.text);
      if (n < c.count || n > c.count_max) {
        std::string want = std::to_string(c.count);
        if (c.count_max != c.count) want += " to " + std::to_string(c.count_max);
        fail(c, "expect-count " + shown_token(c.text) + " " + want + ": there are " + std::to_string(n));
      }
      break;
    }
    case Op::expect_key: expect_key(c); break;
    default: break;
  }
}

// Counts the failure and returns: the script goes on, so one run can report several.
void ScriptRunner::fail(const ScriptCommand& c, const std::string& what) {
  ++failures_;
  report_ << script_.file << ':' << c.line << ": failed: " << what << " (frame " << world_.frame()
          << ")\n";
}

void ScriptRunner::expect_text(const ScriptCommand& c) {
  if (drawn_.has_text(c.text)) return;
  const auto& texts = drawn_.texts();
  std::string seen =
      texts.empty() ? "no text was drawn" : std::to_string(texts.size()) + " texts drawn:";
  // Only the first texts are listed, but the number before them counts them all.
  for (std::size_t i = 0; i < texts.size() && i < kTextsShown; ++i)
    seen += " " + in_quotes(texts[i].text);
  if (texts.size() > kTextsShown) seen += " ...";
  fail(c, "expect-text " + in_quotes(shown_token(c.text)) + ": " + seen);
}

void ScriptRunner::expect_key(const ScriptCommand& c) {
  const std::optional<double> held = world_.store().peek(c.file, c.section, c.text);
  const std::string what = "expect-key " + c.file + ":" + shown_token(c.text) + " " + std::to_string(c.value);
  if (!held) {
    fail(c, what + ": no such key in [" + c.section + "]");
    return;
  }
  // Values pass through text in the files; allow for the last digits.
  const double tolerance = 1e-9 * std::max(1.0, std::abs(c.value));
  if (std::abs(*held - c.value) > tolerance) {
    std::ostringstream s;
    // Seventeen digits tell any two doubles apart, so a small difference that caused the failure
    // is visible in the message.
    s.precision(17);
    s << *held;
    fail(c, what + ": the store holds " + s.str());
  }
}

void ScriptRunner::write_texts(const ScriptCommand& c) {
  std::ofstream log(outputs_.text_log, std::ios::app);
  log << "# frame " << world_.frame() << ", room " << world_.room_name() << " (" << script_.file
      << ':' << c.line << ")\n";
  const Catalog& catalog = world_.catalog();
  for (const DrawnText& t : drawn_.texts()) {
    // The font's number is checked before it is looked up in the catalog; one out of range is
    // logged as "?".
    const bool known = t.font >= 0 && t.font < catalog.font_count();
    log << t.x << ' ' << t.y << ' ' << (known ? catalog.font_def(t.font).name : "?") << ' '
        << t.colour << ' ' << in_quotes(t.text) << '\n';
  }
  // A stream that failed to open stays failed through the writes above, so this test reports that
  // case as well.
  if (!log) fail(c, "texts: cannot write " + outputs_.text_log.string());
}

void ScriptRunner::shoot(const ScriptCommand& c) {
  const std::filesystem::path png = outputs_.screenshot_dir / (c.text + ".png");
  std::error_code ec;
  // The form with an error code does not throw; whether the shot worked is judged by the result of
  // shoot below.
  std::filesystem::create_directories(outputs_.screenshot_dir, ec);
  if (shooter_ == nullptr) {
    fail(c, "shot: this run cannot draw screenshots");
  } else if (!shooter_->shoot(world_, png)) {
    fail(c, "shot: cannot write " + png.string());
  }
}

// For the end of the run, when before_frame will not be called again. Checks that follow the last
// command with frames have not run yet and run here: after "tap" and "expect-room", the tap is
// found used up and the room is then checked.
void ScriptRunner::finish() {
  while (!done()) {
    const ScriptCommand& c = script_.commands[next_];
    const bool used_up = sub_ > 0 && sub_ >= total_;  // its last frame has run
    // A command that still needs a frame ends the loop, since no more frames come; wait 0 needs
    // none and is passed.
    if (!used_up && (costs_frames(c) && !(c.op == Op::wait && c.count == 0))) break;
    if (!used_up && !costs_frames(c)) run_instant(c);
    ++next_;
    sub_ = 0;
  }
  if (done()) return;
  const ScriptCommand& stop = script_.commands[next_];
  report_ << script_.file << ':' << stop.line << ": the run stopped here, after frame "
          << world_.frame() << '\n';
  // Every expectation left counts as a failure, so a run that stops early cannot pass by leaving
  // its checks out. Other commands left over are not listed one by one.
  for (std::size_t i = next_; i < script_.commands.size(); ++i) {
    const ScriptCommand& c = script_.commands[i];
    if (c.op == Op::expect_text || c.op == Op::expect_room || c.op == Op::expect_count ||
        c.op == Op::expect_key) {
      fail(c, "not reached");
    }
  }
  // Leaves the position where a completed script would have it, so the same expectations are not
  // counted twice.
  next_ = script_.commands.size();
}

}  // namespace fg
