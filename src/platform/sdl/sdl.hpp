// The SDL2 back end as the rest of the program sees it: no SDL type crosses this header.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "platform/backend.hpp"
#include "platform/catalog.hpp"

namespace fg {

struct WindowOptions {
  bool realtime = true;
  int scale_percent = 100;  // initial window size relative to 800 x 480
};

// Opens a window with a renderer and audio. Null, with `error` set, when no display is usable.
std::unique_ptr<Backend> make_sdl_backend(const Catalog& catalog, const WindowOptions& options,
                                          std::string& error);
// The software renderer for headless screenshots (no window, no display needed).
std::unique_ptr<Screenshooter> make_software_screenshooter(const Catalog& catalog);
// The user's data folder for the game's saves; empty when SDL cannot name one.
std::filesystem::path sdl_pref_path();

}  // namespace fg
