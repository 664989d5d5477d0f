// The window back end: an SDL window scaled to fit with a renderer, sound, the finger from mouse
// or touch, keys, the browser and real-time frame pacing.
#include "platform/sdl/sdl.hpp"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

#include "platform/sdl/sdl_audio.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/web_address.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

class SdlWebOpener final : public WebOpener {
 public:
  void open(const std::string& url) override {
    if (!is_web_address(url)) {
      std::fprintf(stderr, "flockgate: not a web address, not opened: %s\n", url.c_str());
      return;
    }
    if (SDL_OpenURL(url.c_str()) != 0) {
      std::fprintf(stderr, "flockgate: cannot open %s: %s\n", url.c_str(), SDL_GetError());
    }
  }
};

// SDL subsystems held for the back end's life; SDL counts each subsystem's users.
class Subsystems {
 public:
  explicit Subsystems(Uint32 flags) : flags_(init(flags)) {}
  ~Subsystems() {
    if (flags_ != 0) SDL_QuitSubSystem(flags_);
  }
  Subsystems(const Subsystems&) = delete;
  Subsystems& operator=(const Subsystems&) = delete;
  bool ok() const { return flags_ != 0; }

 private:
  static Uint32 init(Uint32 flags) {
    const QuietStderr quiet;  // drivers that find no device say so at length
    return SDL_InitSubSystem(flags) == 0 ? flags : 0;
  }
  Uint32 flags_;
};

// Letters and digits by their upper-case character; nothing for other keys.
std::optional<int> key_code(SDL_Keycode sym) {
  if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
  if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
  return std::nullopt;
}

// SDL falls back to drivers that draw nowhere when no display answers; a window there is only
// wanted when the user asks for that driver by name.
bool real_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string_view name(driver);
  if (name != "offscreen" && name != "dummy") return true;
  const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);  // also set from the environment
  return asked != nullptr && *asked != '\0';
}

double view_x(double x) { return std::clamp(x, 0.0, View::kWidth); }
double view_y(double y) { return std::clamp(y, 0.0, View::kHeight); }

class SdlBackend final : public Backend {
 public:
  SdlBackend(const Catalog& catalog, const WindowOptions& options, std::string& error);
  ~SdlBackend() override;
  bool ok() const { return canvas_ != nullptr; }

  void poll(World& world) override;
  Canvas& canvas() override { return *canvas_; }
  void present() override { SDL_RenderPresent(renderer_.get()); }
  Audio& audio() override { return *audio_; }
  WebOpener& web() override { return web_; }
  void sleep_until_next_frame(int frames_per_second) override;

 private:
  void handle(const SDL_Event& e, World& world);

  Subsystems video_{SDL_INIT_VIDEO | SDL_INIT_EVENTS};
  Subsystems sound_{SDL_INIT_AUDIO};
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SdlCanvas> canvas_;
  std::unique_ptr<SdlAudio> audio_;
  SdlWebOpener web_;
  bool realtime_;
  Uint64 next_frame_ = 0;  // performance-counter time the next frame is due
  bool mouse_down_ = false;
  std::optional<SDL_FingerID> finger_;  // the one touch that acts as the finger
};

SdlBackend::SdlBackend(const Catalog& catalog, const WindowOptions& options, std::string& error)
    : realtime_(options.realtime) {
  if (!video_.ok()) {
    error = std::string("no display: ") + SDL_GetError();
    return;
  }
  if (!real_display()) {
    error = "no display";
    return;
  }
  const int percent = std::clamp(options.scale_percent, 25, 400);
  window_.reset(SDL_CreateWindow("flockgate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 static_cast<int>(View::kWidth) * percent / 100,
                                 static_cast<int>(View::kHeight) * percent / 100, SDL_WINDOW_RESIZABLE));
  if (!window_) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return;
  }
  renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    return;
  }
  // The view is scaled to the window keeping its proportions, with bars where they differ.
  // SDL then also gives mouse positions in view units, and touches relative to the view.
  SDL_RenderSetLogicalSize(renderer_.get(), static_cast<int>(View::kWidth), static_cast<int>(View::kHeight));
  canvas_ = std::make_unique<SdlCanvas>(renderer_.get(), catalog, SdlCanvas::Target::window);
  audio_ = std::make_unique<SdlAudio>(catalog);  // silent when there is no sound device
}

SdlBackend::~SdlBackend() {
  audio_.reset();
  canvas_.reset();  // its textures belong to the renderer
  renderer_.reset();
  window_.reset();
}

void SdlBackend::poll(World& world) {
  SDL_Event e;
  while (SDL_PollEvent(&e) != 0) handle(e, world);
}

void SdlBackend::handle(const SDL_Event& e, World& world) {
  using Type = InputEvent::Type;
  auto finger = [&](Type type, double x, double y) {
    world.push_event(InputEvent{type, view_x(x), view_y(y), 0});
  };
  switch (e.type) {
    case SDL_QUIT:
      world.end_game();
      break;
    // The mouse acts as the finger while its left button is down. Mouse events that SDL makes
    // from touches are dropped: the touch itself is handled below.
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      mouse_down_ = true;
      finger(Type::press, e.button.x, e.button.y);
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID || !mouse_down_) break;
      finger(Type::move, e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouse_down_) break;
      mouse_down_ = false;
      finger(Type::release, e.button.x, e.button.y);
      break;
    // Touches come from 0 to 1 across the view; the first finger down is the one followed.
    case SDL_FINGERDOWN:
      if (e.tfinger.touchId == SDL_MOUSE_TOUCHID || finger_) break;
      finger_ = e.tfinger.fingerId;
      finger(Type::press, e.tfinger.x * View::kWidth, e.tfinger.y * View::kHeight);
      break;
    case SDL_FINGERMOTION:
      if (!finger_ || *finger_ != e.tfinger.fingerId || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      finger(Type::move, e.tfinger.x * View::kWidth, e.tfinger.y * View::kHeight);
      break;
    case SDL_FINGERUP:
      if (!finger_ || *finger_ != e.tfinger.fingerId || e.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      finger_.reset();
      finger(Type::release, e.tfinger.x * View::kWidth, e.tfinger.y * View::kHeight);
      break;
    case SDL_KEYDOWN: {
      if (e.key.repeat != 0) break;
      const SDL_Scancode scan = e.key.keysym.scancode;
      if (scan == SDL_SCANCODE_ESCAPE || scan == SDL_SCANCODE_AC_BACK) {
        world.push_event(InputEvent{Type::back, 0, 0, 0});
      } else if (const auto code = key_code(e.key.keysym.sym)) {
        world.push_event(InputEvent{Type::key, 0, 0, *code});
      }
      break;
    }
    default:
      break;
  }
}

void SdlBackend::sleep_until_next_frame(int frames_per_second) {
  if (!realtime_) return;
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  const Uint64 period = frequency / static_cast<Uint64>(std::clamp(frames_per_second, 1, 1000));
  Uint64 now = SDL_GetPerformanceCounter();
  // After a long stall (or at the start) the pace starts again from now, with no rush to catch up.
  if (next_frame_ == 0 || now > next_frame_ + 4 * period) next_frame_ = now;
  next_frame_ += period;
  while ((now = SDL_GetPerformanceCounter()) < next_frame_) {
    const Uint64 ms = (next_frame_ - now) * 1000 / frequency;
    // Sleep while more than a millisecond is left, then wait out the rest precisely.
    if (ms > 1) SDL_Delay(static_cast<Uint32>(ms - 1));
  }
}

}  // namespace

std::unique_ptr<Backend> make_sdl_backend(const Catalog& catalog, const WindowOptions& options,
                                          std::string& error) {
  // On phones the back button then arrives as a key instead of closing the game.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  auto backend = std::make_unique<SdlBackend>(catalog, options, error);
  if (!backend->ok()) return nullptr;
  return backend;
}

std::filesystem::path sdl_pref_path() {
  char* path = SDL_GetPrefPath("flockgate", "flockgate");
  if (path == nullptr) return {};
  std::filesystem::path result(path);
  SDL_free(path);
  return result;
}

}  // namespace fg
