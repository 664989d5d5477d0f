// Drawing with an SDL renderer in view units: room positions go through the view (its offset and
// its turn about the view's centre); pictures and texts are textures made once and tinted.
#include "platform/sdl/sdl_canvas.hpp"

#include "platform/sdl/pixel_blend.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <tuple>
#include <utility>

namespace fg {

namespace {

constexpr double kCentreX = View::kWidth / 2;
constexpr double kCentreY = View::kHeight / 2;
constexpr int kMaxFrames = 4096;  // a frame number fits in 12 bits of a tinted copy's key

Uint8 alpha_byte(double alpha) {
  if (alpha >= 1) return 255;  // most copies: the rounding call is not needed for it
  return static_cast<Uint8>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

bool numbered(std::string_view label) { return label.find("{n}") != std::string_view::npos; }

// The place of pixel (x, y) of a 32-bit surface.
std::uint32_t* pixel_at(SDL_Surface& surface, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch) + x;
}

// A tinted copy's key: its picture, frame, tint and alpha.
std::uint64_t tint_key(PictureId pic, int slot, Colour blend, Uint8 a) {
  return static_cast<std::uint64_t>(pic) << 44 | static_cast<std::uint64_t>(slot & 0xfff) << 32 |
         static_cast<std::uint64_t>(blend & 0xffffffu) << 8 | a;
}

}  // namespace

SdlCanvas::SdlCanvas(SDL_Renderer* renderer, const Catalog& catalog, Target target, SDL_Surface* surface)
    : renderer_(renderer), catalog_(catalog), target_(target), art_(catalog, &pool_) {
  if (target_ == Target::software && surface != nullptr && surface->format->format == SDL_PIXELFORMAT_ARGB8888) {
    exact_ = std::make_unique<ExactFill>(surface);
    surface_ = surface;
  }
}

SDL_FPoint SdlCanvas::to_screen(double x, double y) const {
  const double dx = x - view_.left - kCentreX, dy = y - view_.top - kCentreY;
  // Counterclockwise on a screen whose y grows downwards.
  return SDL_FPoint{static_cast<float>(kCentreX + dx * cos_ + dy * sin_),
                    static_cast<float>(kCentreY - dx * sin_ + dy * cos_)};
}

void SdlCanvas::begin_frame(const View& view, Colour clear) {
  // The letterbox bars stay black; the room's clear colour fills the view. The software target
  // is the view, with no bars: one clear in the room's colour.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  if (surface_ != nullptr && surface_->w == static_cast<int>(View::kWidth) &&
      surface_->h == static_cast<int>(View::kHeight)) {
    // The renderer's clear of the whole surface (its clip aside), written here: see fill_rows.
    SDL_RenderFlush(renderer_);
    fill_rows(pixel_at(*surface_, 0, 0), surface_->pitch / 4, surface_->w, surface_->h,
              SDL_MapRGBA(surface_->format, static_cast<Uint8>(colour_red(clear)),
                          static_cast<Uint8>(colour_green(clear)), static_cast<Uint8>(colour_blue(clear)), 255));
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(colour_red(clear)), static_cast<Uint8>(colour_green(clear)),
                           static_cast<Uint8>(colour_blue(clear)), 255);
    const SDL_FRect all{0, 0, static_cast<float>(View::kWidth), static_cast<float>(View::kHeight)};
    SDL_RenderFillRectF(renderer_, &all);
  }
  resume_frame(view, clear);
}

void SdlCanvas::resume_frame(const View& view, Colour clear) {
  view_ = view;
  const double radians = std::isfinite(view.angle) ? view.angle * std::numbers::pi / 180 : 0;
  cos_ = std::cos(radians);
  sin_ = std::sin(radians);
  SDL_SetRenderDrawColor(renderer_, static_cast<Uint8>(colour_red(clear)), static_cast<Uint8>(colour_green(clear)),
                         static_cast<Uint8>(colour_blue(clear)), 255);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

// --- pictures --------------------------------------------------------------------------------

TexturePtr SdlCanvas::to_texture(SDL_Surface* surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer_, surface));
  if (!texture) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), target_ == Target::window ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
  return texture;
}

void SdlCanvas::make_picture(const PictureDef& def, int frame, Frame& out) {
  std::unique_ptr<ArgbImage> image = art_.paint(def, frame);
  if (!image) return;
  const int w = image->width(), h = image->height();
  out.opaque = std::all_of(image->data(), image->data() + static_cast<std::ptrdiff_t>(w) * h,
                           [](std::uint32_t px) { return px >> 24 == 255; });
  const std::uint32_t first = *image->data();
  out.uniform = out.opaque && std::all_of(image->data(), image->data() + static_cast<std::ptrdiff_t>(w) * h,
                                          [first](std::uint32_t px) { return px == first; });
  out.pixel = first;
  if (target_ == Target::software) {
    out.image = std::move(image);  // its texture waits until a copy needs one
  } else {
    texture_of(out.texture, image.get());
  }
}

SDL_Texture* SdlCanvas::texture_of(TexturePtr& texture, const ArgbImage* pixels) {
  if (texture || pixels == nullptr) return texture.get();
  // const_cast: SDL takes the pixels of a surface it only reads from here.
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(pixels->data()), pixels->width(),
                                                        pixels->height(), 32, pixels->width() * 4,
                                                        SDL_PIXELFORMAT_ARGB8888));
  if (surface) texture = to_texture(surface.get());
  return texture.get();
}

const SdlCanvas::Frame* SdlCanvas::picture_frame(PictureId pic, int frame, int& slot) {
  if (pic < 0 || pic >= catalog_.picture_count()) return nullptr;
  if (pictures_.size() < static_cast<std::size_t>(catalog_.picture_count())) {
    pictures_.resize(static_cast<std::size_t>(catalog_.picture_count()));
  }
  Looks& looks = pictures_[static_cast<std::size_t>(pic)];
  if (looks.frames == 0) {  // a row never changes once added
    const PictureDef& def = catalog_.picture_def(pic);
    looks.frames = std::clamp(def.frames, 1, kMaxFrames);
    looks.numbered = numbered(def.label);
  }
  const auto wrapped = [&] {
    if (frame >= 0 && frame < looks.frames) return frame;
    const int f = frame % looks.frames;
    return f < 0 ? f + looks.frames : f;
  };
  // Frames differ only by a numbered label; otherwise they all share the first one's look.
  slot = looks.numbered ? wrapped() : 0;
  auto& list = looks.slots;
  if (list.size() <= static_cast<std::size_t>(slot)) list.resize(static_cast<std::size_t>(slot) + 1);
  Frame& f = list[static_cast<std::size_t>(slot)];
  if (!f.made) {
    make_picture(catalog_.picture_def(pic), wrapped(), f);
    if (f.image) f.runs = BlendRuns(f.image->data(), f.image->width(), f.image->height(), f.image->width(), &pool_);
    f.made = true;
  }
  return &f;
}

TexturePtr& SdlCanvas::tinted(PictureId pic, int slot, const Frame& frame, Colour& blend, double& alpha, Uint8 a,
                              const ArgbImage*& pixels, const BlendRuns*& runs) {
  const bool plain = (blend & 0xffffffu) == colours::white && a == 255;
  pixels = frame.image.get();
  runs = frame.image ? &frame.runs : nullptr;
  if (target_ != Target::software || frame.image == nullptr || plain) {
    return frame.texture;
  }
  const std::uint64_t key = tint_key(pic, slot, blend, a);
  Tint* made = tints_.find(key);
  if (made == nullptr) {
    // The same arithmetic as the renderer's own colour and alpha modulation.
    ArgbImage copy = *frame.image;
    modulate_pixels(copy.data(), static_cast<std::size_t>(copy.width()) * static_cast<std::size_t>(copy.height()), a,
                    static_cast<std::uint32_t>(colour_red(blend)), static_cast<std::uint32_t>(colour_green(blend)),
                    static_cast<std::uint32_t>(colour_blue(blend)));
    BlendRuns copy_runs(copy.data(), copy.width(), copy.height(), copy.width(), &pool_);
    made = &tints_.insert(key, Tint{nullptr, std::move(copy), std::move(copy_runs)});
  }
  blend = colours::white;
  alpha = 1;
  pixels = &made->image;
  runs = &made->runs;
  return made->texture;
}

void SdlCanvas::draw_picture(PictureId pic, int frame, double x, double y, double off_x, double off_y, double w,
                             double h, double angle, bool flip_x, bool flip_y, Colour blend, double alpha) {
  if (!(alpha > 0)) return;
  const bool upright = view_.angle == 0 && (angle == 0 || !std::isfinite(angle) || std::fmod(angle, 360.0) == 0);
  // Where an upright copy lands (a turned one is placed by `copy`).
  SDL_FRect dst{};
  if (upright) {
    const SDL_FPoint a = to_screen(x, y);
    dst = SDL_FRect{static_cast<float>(a.x + off_x), static_cast<float>(a.y + off_y), static_cast<float>(w),
                    static_cast<float>(h)};
    // Upright and wholly off the screen, a copy draws nothing whichever way it is drawn (see
    // `copy`): its look is not made for it.
    if (dst.x >= View::kWidth || dst.y >= View::kHeight || dst.x + dst.w <= 0 || dst.y + dst.h <= 0) return;
  }
  int slot = 0;
  const Frame* f = picture_frame(pic, frame, slot);
  if (f == nullptr || !(f->texture || f->image)) return;
  const Uint8 faded = alpha_byte(alpha);
  const bool opaque = f->opaque && faded == 255;
  if (surface_ != nullptr && f->uniform && opaque && !flip_x && !flip_y && (blend & 0xffffffu) == colours::white &&
      upright) {
    // One colour copied without blending, stretched or not: the renderer's copy writes that
    // colour over the rectangle it takes (each side cut to whole pixels).
    const SDL_FPoint a = to_screen(x, y);
    const float fx = static_cast<float>(a.x + off_x), fy = static_cast<float>(a.y + off_y);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    if (std::abs(fx) < kMaxPictureSide && std::abs(fy) < kMaxPictureSide && fw < kMaxPictureSide * 2 &&
        fh < kMaxPictureSide * 2) {
      SDL_Rect r{static_cast<int>(fx), static_cast<int>(fy), static_cast<int>(fw), static_cast<int>(fh)};
      if (shown_part(r, r)) {
        SDL_RenderFlush(renderer_);
        fill_rows(pixel_at(*surface_, r.x, r.y), surface_->pitch / 4, r.w, r.h, f->pixel);
      }
      return;
    }
  }
  // A tint asked for the first time is blended from the picture's own pixels, modulated on the
  // way; its tinted copy is made when it is asked for again. A fade alone never gets a copy: a
  // fading picture (a message box, a caption) asks for a new opacity every frame or two, and
  // each copy (its pixels and runs, about three times the picture's size in fresh memory) would
  // be made for a handful of draws, in the very frames where the fades begin; blended from the
  // one picture, every opacity shares its pixels in the cache.
  if (surface_ != nullptr && f->image && upright && !flip_x && ((blend & 0xffffffu) != colours::white || faded != 255)) {
    const std::uint64_t key = tint_key(pic, slot, blend, faded);
    const bool fade_only = (blend & 0xffffffu) == colours::white;
    if (fade_only || (tints_.find(key) == nullptr && tints_asked_.find(key) == nullptr)) {
      if (!fade_only) tints_asked_.insert(key, true);
      if (blend_copy(f->image->data(), f->image->width(), f->runs, dst, false, flip_y, blend, faded)) return;
    }
  }
  const ArgbImage* pixels = nullptr;
  const BlendRuns* runs = nullptr;
  TexturePtr& texture = tinted(pic, slot, *f, blend, alpha, faded, pixels, runs);
  // Upright copies without a tint or fade left to apply (a tinted copy leaves an alpha of 1),
  // blended or (opaque) copied.
  if (surface_ != nullptr && runs != nullptr && upright && (blend & 0xffffffu) == colours::white &&
      (faded == 255 || alpha == 1)) {
    if (blend_copy(pixels->data(), pixels->width(), *runs, dst, flip_x, flip_y)) return;
  }
  if (SDL_Texture* t = texture_of(texture, pixels)) {
    copy(t, x, y, off_x, off_y, w, h, angle, flip_x, flip_y, blend, alpha, opaque);
  }
}

void SdlCanvas::copy(SDL_Texture* texture, double anchor_x, double anchor_y, double off_x, double off_y,
                     double w, double h, double angle, bool flip_x, bool flip_y, Colour blend, double alpha,
                     bool opaque) {
  if (!(alpha > 0) || !(w > 0) || !(h > 0)) return;
  const SDL_FPoint a = to_screen(anchor_x, anchor_y);
  const SDL_FRect dst{static_cast<float>(a.x + off_x), static_cast<float>(a.y + off_y), static_cast<float>(w),
                      static_cast<float>(h)};
  const double turn = std::isfinite(angle) ? angle + view_.angle : view_.angle;
  const int flip = (flip_x ? SDL_FLIP_HORIZONTAL : 0) | (flip_y ? SDL_FLIP_VERTICAL : 0);
  const bool upright = std::fmod(turn, 360.0) == 0;
  const bool off_screen =
      dst.x >= View::kWidth || dst.y >= View::kHeight || dst.x + dst.w <= 0 || dst.y + dst.h <= 0;
  if (upright && off_screen) {
    return;  // wholly off the screen
  }
  SDL_SetTextureBlendMode(texture, opaque && upright ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, static_cast<Uint8>(colour_red(blend)), static_cast<Uint8>(colour_green(blend)),
                         static_cast<Uint8>(colour_blue(blend)));
  SDL_SetTextureAlphaMod(texture, alpha_byte(alpha));
  if (upright && far_out(dst)) {
    copy_cut(texture, dst, flip);
  } else if (upright && flip == SDL_FLIP_NONE) {
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
  } else {
    const SDL_FPoint centre{static_cast<float>(-off_x), static_cast<float>(-off_y)};
    // SDL turns clockwise.
    SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -turn, &centre, static_cast<SDL_RendererFlip>(flip));
  }
}

bool SdlCanvas::shown_part(const SDL_Rect& rect, SDL_Rect& shown) const {
  // As SDL_IntersectRect with the surface's clip, which a call into SDL costs more than.
  const SDL_Rect& clip = surface_->clip_rect;
  if (rect.w <= 0 || rect.h <= 0 || clip.w <= 0 || clip.h <= 0) return false;
  const int left = std::max(rect.x, clip.x), right = std::min(rect.x + rect.w, clip.x + clip.w);
  const int top = std::max(rect.y, clip.y), bottom = std::min(rect.y + rect.h, clip.y + clip.h);
  if (left >= right || top >= bottom) return false;
  shown = SDL_Rect{left, top, right - left, bottom - top};
  return true;
}

bool SdlCanvas::far_out(const SDL_FRect& dst) {
  // No picture of the game comes near this; only a size made from a damaged value does.
  constexpr float kFar = 8 * static_cast<float>(View::kWidth);
  return dst.w > kFar || dst.h > kFar || dst.x < -kFar || dst.y < -kFar;
}

void SdlCanvas::copy_cut(SDL_Texture* texture, const SDL_FRect& dst, int flip) {
  // Cut to the screen (and a pixel more on each side), with the part of the texture that lands
  // there: the renderer would otherwise stretch the texture over all of it first.
  int tw = 0, th = 0;
  if (SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th) != 0 || tw <= 0 || th <= 0) return;
  const float left = std::max(dst.x, -1.0f), right = std::min(dst.x + dst.w, static_cast<float>(View::kWidth) + 1);
  const float top = std::max(dst.y, -1.0f), bottom = std::min(dst.y + dst.h, static_cast<float>(View::kHeight) + 1);
  if (!(left < right) || !(top < bottom)) return;
  auto part = [](float from, float to, float start, float size, int texels, bool mirrored) {
    double a = (from - start) / size, b = (to - start) / size;
    if (mirrored) std::tie(a, b) = std::pair{1 - b, 1 - a};
    const int first = std::clamp(static_cast<int>(std::floor(a * texels)), 0, texels - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(b * texels)), first + 1, texels);
    return std::pair{first, last - first};
  };
  const auto [sx, sw] = part(left, right, dst.x, dst.w, tw, (flip & SDL_FLIP_HORIZONTAL) != 0);
  const auto [sy, sh] = part(top, bottom, dst.y, dst.h, th, (flip & SDL_FLIP_VERTICAL) != 0);
  const SDL_Rect from{sx, sy, sw, sh};
  const SDL_FRect to{left, top, right - left, bottom - top};
  SDL_RenderCopyExF(renderer_, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
}

void SdlCanvas::picture(PictureId pic, int frame, double x, double y, double xscale, double yscale,
                        double angle, Colour blend, double alpha) {
  if (pic < 0 || pic >= catalog_.picture_count() || !std::isfinite(xscale) || !std::isfinite(yscale)) return;
  const PictureDef& def = catalog_.picture_def(pic);
  const bool fx = xscale < 0, fy = yscale < 0;
  const double sx = std::abs(xscale), sy = std::abs(yscale);
  // Mirrored, the origin keeps its place and the picture extends to its other side.
  const double ox = fx ? def.width - def.origin_x : def.origin_x;
  const double oy = fy ? def.height - def.origin_y : def.origin_y;
  draw_picture(pic, frame, x, y, -ox * sx, -oy * sy, def.width * sx, def.height * sy, angle, fx, fy, blend, alpha);
}

void SdlCanvas::picture_stretched(PictureId pic, int frame, double x, double y, double width, double height,
                                  Colour blend, double alpha) {
  if (!std::isfinite(width) || !std::isfinite(height)) return;
  const bool fx = width < 0, fy = height < 0;
  const double w = std::abs(width), h = std::abs(height);
  draw_picture(pic, frame, x, y, fx ? -w : 0, fy ? -h : 0, w, h, 0, fx, fy, blend, alpha);
}

// --- shapes ----------------------------------------------------------------------------------

void SdlCanvas::begin_shape(Colour colour, double alpha, bool clear) {
  shape_colour_ = SDL_Color{static_cast<Uint8>(colour_red(colour)), static_cast<Uint8>(colour_green(colour)),
                            static_cast<Uint8>(colour_blue(colour)), alpha_byte(alpha)};
  if (!clear) return;
  vertices_.clear();
  indices_.clear();
}

void SdlCanvas::add_vertex(double x, double y) {
  vertices_.push_back(SDL_Vertex{to_screen(x, y), shape_colour_, SDL_FPoint{0, 0}});
}

void SdlCanvas::add_quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4) {
  const int base = static_cast<int>(vertices_.size());
  add_vertex(x1, y1);
  add_vertex(x2, y2);
  add_vertex(x3, y3);
  add_vertex(x4, y4);
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlCanvas::end_shape(bool exact, ExactFill::Layout layout) { end_shape(indices_, exact, layout); }

void SdlCanvas::end_shape(const std::vector<int>& indices, bool exact, ExactFill::Layout layout) {
  if (indices.empty()) return;
  if (exact && exact_) {
    SDL_RenderFlush(renderer_);  // what is queued lands first
    if (exact_->fill(vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                     static_cast<int>(indices.size()), shape_colour_, layout)) {
      return;
    }
  }
  SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void SdlCanvas::rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha, bool outline) {
  if (!(alpha > 0) || !std::isfinite(x1 + y1 + x2 + y2)) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  begin_shape(colour, alpha);
  constexpr double t = 1;  // an outline is one unit wide, inside the box
  if (!outline || x2 - x1 <= 2 * t || y2 - y1 <= 2 * t) {
    add_quad(x1, y1, x2, y1, x2, y2, x1, y2);
  } else {
    add_quad(x1, y1, x2, y1, x2, y1 + t, x1, y1 + t);
    add_quad(x1, y2 - t, x2, y2 - t, x2, y2, x1, y2);
    add_quad(x1, y1 + t, x1 + t, y1 + t, x1 + t, y2 - t, x1, y2 - t);
    add_quad(x2 - t, y1 + t, x2, y1 + t, x2, y2 - t, x2 - t, y2 - t);
  }
  end_shape();
}

void SdlCanvas::circle(double x, double y, double radius, Colour colour, double alpha, bool outline) {
  if (!(alpha > 0) || !(radius > 0) || !std::isfinite(x + y + radius)) return;
  const int n = std::clamp(static_cast<int>(radius * 0.8) + 8, 12, 72);
  if (outline) {
    begin_shape(colour, alpha);
  } else {
    // A disc sets each of its vertices below: they are not cleared first, so that sizing them
    // for the disc zeroes nothing when the last shape had as many or more.
    begin_shape(colour, alpha, false);
  }
  // The rim's directions, worked out once for each number of segments.
  auto& turns = unit_circle_[static_cast<std::size_t>(n)];
  if (turns.empty()) {
    for (int i = 0; i <= n; ++i) {
      const double a = 2 * std::numbers::pi * i / n;
      turns.emplace_back(std::cos(a), std::sin(a));
    }
  }
  auto rim = [&](int i, double r) {
    const auto [c, s] = turns[static_cast<std::size_t>(i)];
    return std::pair{x + r * c, y + r * s};
  };
  if (outline) {
    const double inner = std::max(radius - 0.5, 0.0), outer = radius + 0.5;
    for (int i = 0; i < n; ++i) {
      const auto [ax, ay] = rim(i, inner);
      const auto [bx, by] = rim(i, outer);
      const auto [cx, cy] = rim(i + 1, outer);
      const auto [dx, dy] = rim(i + 1, inner);
      add_quad(ax, ay, bx, by, cx, cy, dx, dy);
    }
    // A ring no wider than its line has its inner rim at the centre: the renderer fills those
    // quads its own way at times (a pixel more or less), so it draws them.
    end_shape(inner > 0, ExactFill::Layout::quads);
    return;
  } else {
    // The centre, then the rim; triangle i joins the centre to rim points i and i + 1 (the
    // same triangles for every disc of n segments, made once; ExactFill's own where it fills).
    auto& own = fan_indices_[static_cast<std::size_t>(n)];
    if (!exact_ && own.empty()) {
      for (int i = 0; i < n; ++i) own.insert(own.end(), {0, 1 + i, i + 1 < n ? 2 + i : 1});
    }
    const std::vector<int>& fan = exact_ ? exact_->fan(n) : own;
    vertices_.resize(static_cast<std::size_t>(n) + 1);
    vertices_[0] = SDL_Vertex{to_screen(x, y), shape_colour_, SDL_FPoint{0, 0}};
    for (int i = 0; i < n; ++i) {
      const auto [px, py] = rim(i, radius);
      vertices_[static_cast<std::size_t>(i) + 1] = SDL_Vertex{to_screen(px, py), shape_colour_, SDL_FPoint{0, 0}};
    }
    end_shape(fan, true, ExactFill::Layout::fan);
  }
}

void SdlCanvas::line(double x1, double y1, double x2, double y2, Colour colour, double alpha, double width) {
  const double dx = x2 - x1, dy = y2 - y1, len = std::hypot(dx, dy);
  if (!(alpha > 0) || !(len > 0) || !std::isfinite(len)) return;
  const double half = (std::isfinite(width) ? std::max(width, 1.0) : 1.0) / 2;
  const double nx = -dy / len * half, ny = dx / len * half;
  begin_shape(colour, alpha);
  add_quad(x1 + nx, y1 + ny, x2 + nx, y2 + ny, x2 - nx, y2 - ny, x1 - nx, y1 - ny);
  // ExactFill also fills the quads the renderer takes for rectangles (lines along an axis) as the
  // renderer does.
  end_shape(true, ExactFill::Layout::quads);
}

// --- text ------------------------------------------------------------------------------------

bool SdlCanvas::blend_faded(const std::uint32_t* pixels, int pitch, const BlendRuns& runs, const SDL_FRect& dst,
                            Uint8 alpha) {
  if (!(std::abs(dst.x) < kMaxPictureSide) || !(std::abs(dst.y) < kMaxPictureSide)) return false;
  // The rectangle the renderer copies to: each side cut to whole pixels, then to the clip.
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), runs.width(), runs.height()};
  SDL_Rect clip, shown;
  SDL_GetClipRect(surface_, &clip);
  if (!SDL_IntersectRect(&to, &clip, &shown)) return true;  // nothing shows
  SDL_RenderFlush(renderer_);
  // The renderer's blend of a texture faded by `alpha` (its general blitter, in integers):
  // the texel's alpha scaled by the fade, its colour by that alpha, then laid over the pixel.
  const int from = shown.x - to.x;
  auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) +
                                        static_cast<std::ptrdiff_t>(shown.y) * surface_->pitch) +
              shown.x;
  runs.blend_rows_faded(pixels, pitch, shown.y - to.y, shown.h, from, from + shown.w, out, surface_->pitch / 4, alpha);
  return true;
}

bool SdlCanvas::blend_copy(const std::uint32_t* pixels, int pitch, const BlendRuns& runs, const SDL_FRect& dst,
                           bool flip_x, bool flip_y, Colour tint, Uint8 fade) {
  if (!(std::abs(dst.x) < kMaxPictureSide) || !(std::abs(dst.y) < kMaxPictureSide) || !(dst.w < kMaxPictureSide) ||
      !(dst.h < kMaxPictureSide)) {
    return false;
  }
  // The rectangle the renderer copies to: each side cut to whole pixels; unscaled only.
  const SDL_Rect to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                    static_cast<int>(dst.h)};
  if (to.w != runs.width() || to.h != runs.height()) return false;
  SDL_Rect shown;
  if (!shown_part(to, shown)) return true;  // nothing shows
  SDL_RenderFlush(renderer_);
  // A mirrored copy is the picture reversed, laid where the unmirrored one would be.
  const int from = shown.x - to.x;
  auto screen_row = [&](int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface_->pixels) +
                                            static_cast<std::ptrdiff_t>(y) * surface_->pitch) +
           shown.x;
  };
  const int first = flip_y ? to.y + to.h - 1 - shown.y : shown.y - to.y;
  if ((tint & 0xffffffu) != colours::white || fade != 255) {
    runs.blend_rows_modulated(pixels, pitch, first, shown.h, flip_y, from, from + shown.w, screen_row(shown.y),
                              surface_->pitch / 4, fade, static_cast<std::uint32_t>(colour_red(tint)),
                              static_cast<std::uint32_t>(colour_green(tint)),
                              static_cast<std::uint32_t>(colour_blue(tint)));
    return true;
  }
  if (!flip_x) {
    runs.blend_rows(pixels, pitch, first, shown.h, flip_y, from, from + shown.w, screen_row(shown.y),
                    surface_->pitch / 4);
    return true;
  }
  for (int y = shown.y; y < shown.y + shown.h; ++y) {
    const int row = flip_y ? first - (y - shown.y) : first + (y - shown.y);
    runs.blend_row(pixels + static_cast<std::ptrdiff_t>(row) * pitch, row, from, from + shown.w, screen_row(y), flip_x);
  }
  return true;
}

void SdlCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  if (text.empty() || !(style.alpha > 0) || !std::isfinite(style.xscale) || !std::isfinite(style.yscale)) return;
  // The key: the font, colour and alignment as their bytes (a prefix of fixed length), then the text.
  const auto align = static_cast<char>(style.halign);
  key_.assign(reinterpret_cast<const char*>(&style.font), sizeof style.font)
      .append(reinterpret_cast<const char*>(&style.colour), sizeof style.colour)
      .append(1, align)
      .append(text);
  TextPicture* t = texts_.find(key_);
  if (t == nullptr) {
    TextPicture made;
    mask_key_.assign(reinterpret_cast<const char*>(&style.font), sizeof style.font).append(1, align).append(text);
    const TextMask* mask = masks_.find(mask_key_);
    if (mask == nullptr) {
      TextMask making;
      art_.fonts().mask(style.font, text, style.halign, making);
      mask = &masks_.insert(mask_key_, std::move(making));
    }
    // The software target keeps the pixels, in the pictures' pool.
    PoolArray<std::uint32_t> memory(0, &pool_);
    SurfacePtr block = coloured(*mask, style.colour, surface_ != nullptr ? &memory : nullptr);
    if (block) {
      made.width = block->w;
      made.height = block->h;
      // The software target keeps the pixels, and makes the texture when a copy needs it.
      if (surface_ != nullptr && block->format->format == SDL_PIXELFORMAT_ARGB8888) {
        made.memory = std::move(memory);
        made.pixels = std::move(block);
      } else {
        made.texture = to_texture(block.get());
      }
    }
    t = &texts_.insert(key_, std::move(made));  // a text that cannot be drawn is remembered too
  }
  if (!t->texture && !t->pixels) return;
  const double w = t->width, h = t->height;
  const double ax = style.halign == HAlign::left ? 0 : style.halign == HAlign::center ? w / 2 : w;
  const double ay = style.valign == VAlign::top ? 0 : style.valign == VAlign::middle ? h / 2 : h;
  const bool fx = style.xscale < 0, fy = style.yscale < 0;
  const double sx = std::abs(style.xscale), sy = std::abs(style.yscale);
  const double ox = fx ? w - ax : ax, oy = fy ? h - ay : ay;
  const Uint8 faded = alpha_byte(style.alpha);
  if (t->pixels && sx == 1 && sy == 1 && !fx && !fy && view_.angle == 0 &&
      (!std::isfinite(style.angle) || std::fmod(style.angle, 360.0) == 0)) {
    const SDL_FPoint a = to_screen(x, y);
    const SDL_FRect dst{static_cast<float>(a.x - ox), static_cast<float>(a.y - oy), static_cast<float>(w),
                        static_cast<float>(h)};
    const auto* pixels = static_cast<const std::uint32_t*>(t->pixels->pixels);
    const int pitch = t->pixels->pitch / 4;
    if (!t->runs) t->runs.emplace(pixels, t->pixels->w, t->pixels->h, pitch, &pool_);
    if (faded < 255 ? blend_faded(pixels, pitch, *t->runs, dst, faded)
                    : blend_copy(pixels, pitch, *t->runs, dst, false, false)) {
      return;
    }
  }
  if (!t->texture) t->texture = to_texture(t->pixels.get());
  if (!t->texture) return;
  copy(t->texture.get(), x, y, -ox * sx, -oy * sy, w * sx, h * sy, style.angle, fx, fy, colours::white, style.alpha,
       false);
}

}  // namespace fg
