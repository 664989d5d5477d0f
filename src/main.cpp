// The program: reads the command line, picks the back end, builds the platform and the world,
// and runs the one loop. Exit codes: 0 all well, 1 an expectation failed or progress could not
// be saved, 2 a bad command line or script, or a save folder in use by another copy.
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/catalog.hpp"
#include "platform/datetime.hpp"
#include "platform/headless/headless_backend.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/headless/script.hpp"
#include "platform/ini_store.hpp"
#include "platform/main_loop.hpp"
#include "platform/random.hpp"
#include "platform/sdl/sdl.hpp"
#include "platform/services.hpp"
#include "platform/world.hpp"

namespace {

constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr long kDemoFrames = 300;  // a headless run with no script: ten seconds of game

constexpr std::string_view kUsage =
    "usage: flockgate [options]\n"
    "  --headless                 run without a window (also chosen when no display is found)\n"
    "  --data-dir DIR             where the save files are (default: the user's data folder)\n"
    "  --seed N                   random seed (default: from the clock)\n"
    "  --clock DATETIME           fixed start of the clock (ISO 8601), for tests\n"
    "  --script FILE              feed input from FILE; exits when it ends\n"
    "  --frames N                 stop after N frames\n"
    "  --screenshot-dir DIR       where the script's shot command writes PNGs\n"
    "  --text-log FILE            write the texts the script asks for\n"
    "  --speed {realtime,fast}    headless default: fast\n"
    "  --help, --version\n";

struct Options {
  bool headless = false;
  bool help = false;
  bool version = false;
  std::filesystem::path data_dir;
  std::optional<std::uint64_t> seed;
  std::optional<double> clock;
  std::filesystem::path script;
  long frames = -1;  // no limit
  std::filesystem::path screenshot_dir;
  std::filesystem::path text_log;
  std::optional<bool> realtime;
};

template <class T>
bool parse_number(std::string_view s, T& out) {
  const char* end = s.data() + s.size();
  auto [p, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && p == end;
}

// Empty when the command line is good, else what is wrong with it.
std::string parse_options(int argc, char** argv, Options& opt) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string_view& out) {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string_view v;
    if (arg == "--headless") {
      opt.headless = true;
    } else if (arg == "--help" || arg == "-h") {
      opt.help = true;
    } else if (arg == "--version") {
      opt.version = true;
    } else if (arg == "--data-dir" || arg == "--script" || arg == "--screenshot-dir" ||
               arg == "--text-log") {
      if (!value(v) || v.empty()) return std::string(arg) + " needs a path";
      std::filesystem::path& dest = arg == "--data-dir"         ? opt.data_dir
                                    : arg == "--script"         ? opt.script
                                    : arg == "--screenshot-dir" ? opt.screenshot_dir
                                                                : opt.text_log;
      dest = std::filesystem::path(std::string(v));
    } else if (arg == "--seed") {
      std::uint64_t seed = 0;
      if (!value(v) || !parse_number(v, seed)) return "--seed needs a whole number from 0";
      opt.seed = seed;
    } else if (arg == "--clock") {
      if (!value(v)) return "--clock needs a date-time";
      opt.clock = fg::datetime_parse_iso8601(v);
      if (!opt.clock) return "--clock: not an ISO 8601 date-time: " + std::string(v);
    } else if (arg == "--frames") {
      if (!value(v) || !parse_number(v, opt.frames) || opt.frames < 0) {
        return "--frames needs a whole number from 0";
      }
    } else if (arg == "--speed") {
      if (!value(v) || (v != "realtime" && v != "fast")) return "--speed needs realtime or fast";
      opt.realtime = v == "realtime";
    } else {
      return "unknown option " + std::string(arg);
    }
  }
  return {};
}

std::filesystem::path default_data_dir() {
  std::filesystem::path dir = fg::sdl_pref_path();
  if (!dir.empty()) return dir;
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return std::filesystem::path(xdg) / "flockgate";
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return std::filesystem::path(home) / ".local" / "share" / "flockgate";
  }
  return "flockgate-data";
}

std::uint64_t seed_from_clock() {
  return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

int run(const Options& opt) {
  std::optional<fg::Script> script;
  if (!opt.script.empty()) {
    script = fg::load_script(opt.script, std::cerr);
    if (!script) return kExitUsage;
    if (script->uses(fg::ScriptCommand::Op::shot) && opt.screenshot_dir.empty()) {
      std::cerr << "flockgate: " << opt.script.string() << " takes shots: give --screenshot-dir\n";
      return kExitUsage;
    }
    if (script->uses(fg::ScriptCommand::Op::texts) && opt.text_log.empty()) {
      std::cerr << "flockgate: " << opt.script.string() << " logs texts: give --text-log\n";
      return kExitUsage;
    }
  }

  // The store makes the folder; one that cannot be made is a bad command line, said at once
  // rather than as failed saves later. Two copies of the game on one folder would overwrite
  // each other's progress: the second one stops before it opens a window.
  const std::filesystem::path data_dir = opt.data_dir.empty() ? default_data_dir() : opt.data_dir;
  fg::IniStore store(data_dir);
  if (std::error_code ec; !std::filesystem::is_directory(data_dir, ec)) {
    std::cerr << "flockgate: cannot use the data folder " << data_dir.string() << '\n';
    return kExitUsage;
  }
  if (store.folder_in_use()) {
    std::cerr << "flockgate: the data folder " << data_dir.string()
              << " is in use by another copy of the game\n";
    return kExitUsage;
  }

  fg::Catalog catalog;

  // A script that moves the clock needs a clock it can move; it then starts at the
  // machine's time unless --clock fixes it.
  fg::SystemClock system_clock;
  std::unique_ptr<fg::ManualClock> manual_clock;
  if (opt.clock || (script && script->uses(fg::ScriptCommand::Op::clock))) {
    manual_clock = std::make_unique<fg::ManualClock>(opt.clock.value_or(system_clock.now()));
  }
  fg::Clock& clock = manual_clock ? static_cast<fg::Clock&>(*manual_clock) : system_clock;

  std::unique_ptr<fg::Backend> backend;
  fg::HeadlessBackend* headless = nullptr;
  if (!opt.headless) {
    std::string error;
    backend = fg::make_sdl_backend(
        catalog, fg::WindowOptions{.realtime = opt.realtime.value_or(true)}, error);
    if (!backend) std::cerr << "flockgate: " << error << ", running headless\n";
  }
  if (!backend) {
    auto made = std::make_unique<fg::HeadlessBackend>(opt.realtime.value_or(false));
    headless = made.get();
    backend = std::move(made);
  }
  // Scripts read back what was drawn: in a window, a recording canvas sits in front of it.
  std::unique_ptr<fg::RecordingCanvas> tee;
  if (!headless && script) tee = std::make_unique<fg::RecordingCanvas>(&backend->canvas());
  fg::Canvas& canvas = headless ? backend->canvas() : tee ? *tee : backend->canvas();
  const fg::RecordingCanvas* drawn = headless ? &headless->recording() : tee.get();

  fg::SeededRandom random(opt.seed.value_or(seed_from_clock()));
  fg::DebugLog log;
  fg::SocialService social;
  fg::AdsService ads;
  fg::Settings settings;
  fg::GameState state;  // outlives the world, which reaches it
  fg::World world(fg::Platform{catalog, random, clock, store, backend->audio(), backend->web(),
                               log, social, ads, settings});
  const std::string first_room = fg::register_game(world, state);
  // A script naming a kind the game does not have would pass or wait for nothing.
  if (script) {
    const std::vector<fg::ScriptError> unknown = fg::unknown_kinds(*script, world.kinds());
    for (const fg::ScriptError& e : unknown) std::cerr << script->file << ':' << e.line << ": " << e.message << '\n';
    if (!unknown.empty()) return kExitUsage;
  }
  world.start(first_room);

  std::unique_ptr<fg::Screenshooter> shooter;
  std::unique_ptr<fg::ScriptRunner> runner;
  if (script) {
    if (script->uses(fg::ScriptCommand::Op::shot))
      shooter = fg::make_software_screenshooter(catalog);
    runner = std::make_unique<fg::ScriptRunner>(
        std::move(*script), world, *drawn, manual_clock.get(), shooter.get(),
        fg::ScriptOutputs{.screenshot_dir = opt.screenshot_dir, .text_log = opt.text_log},
        std::cerr);
  }

  long frames = opt.frames;
  if (headless && !runner && frames < 0) frames = kDemoFrames;
  fg::run_loop(world, *backend, canvas, runner.get(), frames);
  if (runner) runner->finish();
  // A clean exit waits for every save; progress that is not on disk is said and fails the run.
  const bool saved = store.finish();
  if (runner && runner->failures() > 0) {
    std::cerr << "flockgate: " << opt.script.string() << ": " << runner->failures() << " failed\n";
  }
  const int status = runner ? runner->exit_code() : 0;
  return status == 0 && !saved ? kExitFailed : status;
}

}  // namespace

int main(int argc, char** argv) {
  Options opt;
  if (const std::string error = parse_options(argc, argv, opt); !error.empty()) {
    std::cerr << "flockgate: " << error << "\n" << kUsage;
    return kExitUsage;
  }
  if (opt.help) {
    std::cout << kUsage;
    return 0;
  }
  if (opt.version) {
    std::cout << "flockgate " << FLOCKGATE_VERSION << '\n';
    return 0;
  }
  try {
    return run(opt);
  } catch (const std::exception& e) {
    std::cerr << "flockgate: " << e.what() << '\n';
    return kExitFailed;
  }
}
