// The software canvas and the screenshooter made from it.
#include "platform/sdl/software_canvas.hpp"

#include <png.h>
#include <sys/mman.h>

#include <cstddef>
#include <cstdio>

#include "platform/sdl/sdl.hpp"
#include "platform/sdl/sdl_canvas.hpp"
#include "platform/sdl/still_layer.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

// Draws nothing: stands in when the software renderer cannot be made.
class NullCanvas final : public Canvas {
 public:
  void begin_frame(const View&, Colour) override {}
  void end_frame() override {}
  void picture(PictureId, int, double, double, double, double, double, Colour, double) override {}
  void picture_stretched(PictureId, int, double, double, double, double, Colour, double) override {}
  void rectangle(double, double, double, double, Colour, double, bool) override {}
  void circle(double, double, double, Colour, double, bool) override {}
  void line(double, double, double, double, Colour, double, double) override {}
  void text(double, double, std::string_view, const TextStyle&) override {}
};

// The canvas's pixels, in pages of their own brought in all at once. SDL would allocate the
// surface and then zero it, taking a page fault for each of its 375 fresh pages one at a time
// (the kernel's pages are zero already); the first frame clears them anyway.
#ifndef MAP_POPULATE
#define MAP_POPULATE 0
#endif
class PixelPages {
 public:
  explicit PixelPages(std::size_t bytes) : bytes_(bytes) {
    void* at = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (at != MAP_FAILED) data_ = at;
  }
  ~PixelPages() {
    if (data_ != nullptr) ::munmap(data_, bytes_);
  }
  PixelPages(const PixelPages&) = delete;
  PixelPages& operator=(const PixelPages&) = delete;
  void* data() const { return data_; }

 private:
  void* data_ = nullptr;
  std::size_t bytes_;
};

constexpr int kWidth = static_cast<int>(View::kWidth), kHeight = static_cast<int>(View::kHeight);

}  // namespace

struct SoftwareCanvas::Impl {
  PixelPages pages{static_cast<std::size_t>(kWidth) * kHeight * 4};  // outlives `surface`
  SurfacePtr surface;
  RendererPtr renderer;
  std::unique_ptr<SdlCanvas> canvas;
  std::unique_ptr<StillLayer> still;  // over `canvas`, drawing fast
  NullCanvas none;
};

SoftwareCanvas::SoftwareCanvas(const Catalog& catalog, Drawing drawing) : impl_(std::make_unique<Impl>()) {
  // The software renderer needs no video subsystem, so this works with no display at all.
  // ARGB8888 is also the format the renderer makes its textures in, so copies are plain blits.
  if (impl_->pages.data() != nullptr) {
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormatFrom(impl_->pages.data(), kWidth, kHeight, 32, kWidth * 4,
                                                            SDL_PIXELFORMAT_ARGB8888));
  } else {
    impl_->surface.reset(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888));
  }
  if (impl_->surface) impl_->renderer.reset(SDL_CreateSoftwareRenderer(impl_->surface.get()));
  if (!impl_->renderer) {
    std::fprintf(stderr, "flockgate: no software renderer: %s\n", SDL_GetError());
    return;
  }
  impl_->canvas = std::make_unique<SdlCanvas>(impl_->renderer.get(), catalog, SdlCanvas::Target::software,
                                              drawing == Drawing::plain ? nullptr : impl_->surface.get());
  if (drawing == Drawing::fast) {
    impl_->still = std::make_unique<StillLayer>(*impl_->canvas, impl_->renderer.get(), impl_->surface.get(), catalog);
  }
}

SoftwareCanvas::~SoftwareCanvas() {
  impl_->still.reset();
  impl_->canvas.reset();  // its textures belong to the renderer
  impl_->renderer.reset();
}

bool SoftwareCanvas::ok() const { return impl_->canvas != nullptr; }

long SoftwareCanvas::frames_put_back() const { return impl_->still ? impl_->still->restored() : 0; }
long SoftwareCanvas::copies_kept() const { return impl_->still ? impl_->still->copies_made() : 0; }

Canvas& SoftwareCanvas::canvas() {
  if (impl_->still) return *impl_->still;
  if (impl_->canvas) return *impl_->canvas;
  return impl_->none;
}

void SoftwareCanvas::finish() {
  if (impl_->still) impl_->still->settle();
  if (impl_->renderer) SDL_RenderFlush(impl_->renderer.get());
}

std::vector<std::uint32_t> SoftwareCanvas::pixels() {
  std::vector<std::uint32_t> out;
  if (!ok()) return out;
  finish();
  const SDL_Surface* s = impl_->surface.get();
  out.reserve(static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h));
  for (int y = 0; y < s->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    out.insert(out.end(), row, row + s->w);
  }
  return out;
}

bool SoftwareCanvas::save_png(const std::filesystem::path& png) {
  if (!ok()) return false;
  finish();
  // Written by libpng itself (which the font library loads anyway), not through an image
  // library that would bring its other formats' libraries into every start of the game.
  // ARGB8888 lies in memory as blue, green, red, alpha on a little-endian machine. The rows'
  // stride is given in channels, which are a byte each here.
  const SDL_Surface* s = impl_->surface.get();
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(s->w);
  image.height = static_cast<png_uint_32>(s->h);
  image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
  const bool written = png_image_write_to_file(&image, png.string().c_str(), 0, s->pixels, s->pitch, nullptr) != 0;
  if (!written) std::fprintf(stderr, "flockgate: cannot write %s: %s\n", png.string().c_str(), image.message);
  png_image_free(&image);
  return written;
}

namespace {

class SoftwareScreenshooter final : public Screenshooter {
 public:
  explicit SoftwareScreenshooter(const Catalog& catalog) : canvas_(catalog) {}
  bool shoot(World& world, const std::filesystem::path& png) override {
    if (!canvas_.ok()) return false;
    world.draw(canvas_.canvas());
    return canvas_.save_png(png);
  }

 private:
  SoftwareCanvas canvas_;
};

}  // namespace

std::unique_ptr<Screenshooter> make_software_screenshooter(const Catalog& catalog) {
  return std::make_unique<SoftwareScreenshooter>(catalog);
}

}  // namespace fg
