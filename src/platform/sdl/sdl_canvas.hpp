// The canvas over an SDL renderer, shared by the window and the software screenshots: applies
// the view, draws pictures from textures made once, shapes as triangles and cached texts.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sdl/exact_fill.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/lru_cache.hpp"
#include "platform/sdl/picture_art.hpp"
#include "platform/sdl/picture_pool.hpp"
#include "platform/sdl/pixel_blend.hpp"
#include "platform/sdl/sdl_handles.hpp"
#include "platform/sdl/shape_art.hpp"

namespace fg {

class SdlCanvas final : public Canvas {
 public:
  static constexpr std::size_t kTextCacheSize = 512;
  static constexpr std::size_t kTintCacheSize = 512;

  // The window filters scaled pictures and tints them as it copies them. The software renderer
  // samples the nearest pixel, and, since its tinted copies are several times slower than plain
  // ones, draws tinted or faded pictures from copies made once with the tint already applied.
  enum class Target { window, software };
  // `surface`: for the software target, the surface its renderer draws into. With it, the
  // canvas draws some things itself, pixel for pixel as the renderer would (see exact_fill.hpp);
  // without it, everything goes through the renderer.
  SdlCanvas(SDL_Renderer* renderer, const Catalog& catalog, Target target, SDL_Surface* surface = nullptr);

  void begin_frame(const View& view, Colour clear) override;
  // Begins a frame as begin_frame does, but over pixels put there already (a kept copy of a
  // frame begun with `clear`): nothing is cleared.
  void resume_frame(const View& view, Colour clear);
  void end_frame() override {}
  void picture(PictureId pic, int frame, double x, double y, double xscale, double yscale,
               double angle, Colour blend, double alpha) override;
  void picture_stretched(PictureId pic, int frame, double x, double y, double width, double height,
                         Colour blend, double alpha) override;
  void rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                 bool outline) override;
  void circle(double x, double y, double radius, Colour colour, double alpha, bool outline) override;
  void line(double x1, double y1, double x2, double y2, Colour colour, double alpha,
            double width) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;

 private:
  struct Frame {
    bool made = false;
    bool opaque = false;                 // every pixel covered: may be copied without blending
    bool uniform = false;                // opaque, and every pixel the same: `pixel`
    std::uint32_t pixel = 0;
    // The window's, made with the look; the software target's, the first time a copy of the
    // look goes through the renderer (the canvas blends most copies itself).
    mutable TexturePtr texture;
    std::unique_ptr<ArgbImage> image;    // kept by the software target; null: nothing to show
    BlendRuns runs;                      // of `image`, for the software target to blend it
  };
  struct TextPicture {
    TexturePtr texture;  // with `pixels`, made the first time a copy goes through the renderer
    int width = 0, height = 0;
    PoolArray<std::uint32_t> memory;  // under `pixels`, on the software target
    SurfacePtr pixels;  // kept by the software target, to blend faded copies itself
    std::optional<BlendRuns> runs;  // of `pixels`, found the first time they are blended
  };
  struct Tint {
    TexturePtr texture;  // made the first time a copy goes through the renderer
    ArgbImage image;  // its pixels, for the software target to blend itself
    BlendRuns runs;   // of `image`
  };

  // The frame's look, made the first time it is asked for; null for an unknown picture.
  const Frame* picture_frame(PictureId pic, int frame, int& slot);
  void make_picture(const PictureDef& def, int frame, Frame& out);
  // The copy to draw for a tint and alpha (`a`: the alpha as a byte), which `blend` and `alpha`
  // are then set to leave: its texture (see `texture_of`), and its own pixels and their runs when
  // the canvas keeps them, else null.
  TexturePtr& tinted(PictureId pic, int slot, const Frame& frame, Colour& blend, double& alpha, Uint8 a,
                     const ArgbImage*& pixels, const BlendRuns*& runs);
  // `texture`, made from `pixels` if it is not made yet; null when it cannot be made.
  SDL_Texture* texture_of(TexturePtr& texture, const ArgbImage* pixels);
  void draw_picture(PictureId pic, int frame, double x, double y, double off_x, double off_y, double w, double h,
                    double angle, bool flip_x, bool flip_y, Colour blend, double alpha);
  TexturePtr to_texture(SDL_Surface* surface);
  SDL_FPoint to_screen(double x, double y) const;
  // Copies a texture of w x h view units whose anchor point, before turning, lies at
  // (off_x, off_y) from its top left; turned by `angle` degrees counterclockwise about the anchor.
  // An opaque copy that stays upright replaces the pixels under it instead of blending.
  void copy(SDL_Texture* texture, double anchor_x, double anchor_y, double off_x, double off_y,
            double w, double h, double angle, bool flip_x, bool flip_y, Colour blend, double alpha,
            bool opaque);
  // A copy that stretches far past the screen (from a damaged value) is cut to what shows.
  static bool far_out(const SDL_FRect& dst);
  // The part of `rect` inside the software surface's clip; false when none is.
  bool shown_part(const SDL_Rect& rect, SDL_Rect& shown) const;
  void copy_cut(SDL_Texture* texture, const SDL_FRect& dst, int flip);
  // The renderer's own faded copy of an upright, unscaled text (`pitch` pixels a row, its runs
  // `runs`), pixel for pixel, without its slow general blitter. False when it cannot be done so.
  bool blend_faded(const std::uint32_t* pixels, int pitch, const BlendRuns& runs, const SDL_FRect& dst, Uint8 alpha);
  // The renderer's own copy (no tint, no fade) of an upright picture (`pitch` pixels a row, its
  // runs `runs`) to `dst`, blended, or copied when opaque, mirrored as asked, pixel for pixel.
  // False when it cannot be done so (the copy is scaled, or lies too far out). With a `tint` or
  // `fade`, the copy of a tinted copy made with them (not mirrored left to right).
  bool blend_copy(const std::uint32_t* pixels, int pitch, const BlendRuns& runs, const SDL_FRect& dst, bool flip_x,
                  bool flip_y, Colour tint = colours::white, Uint8 fade = 255);
  // `clear`: the vertices and indices so far are dropped (a caller that sets every vertex
  // itself may keep them).
  void begin_shape(Colour colour, double alpha, bool clear = true);
  void add_quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  void add_vertex(double x, double y);
  // Draws the shape; `exact`: it may be filled by ExactFill.
  void end_shape(bool exact = false, ExactFill::Layout layout = ExactFill::Layout::any);
  // The same with these triangles (three indices each) instead of the shape's own.
  void end_shape(const std::vector<int>& indices, bool exact, ExactFill::Layout layout);

  SDL_Renderer* renderer_;
  const Catalog& catalog_;
  Target target_;
  View view_;
  double cos_ = 1, sin_ = 0;  // of the view's angle
  // The pictures' pixels, tinted copies and run tables (made before, and so outliving, them).
  PicturePool pool_;
  PictureArt art_;  // with the fonts of the texts too
  // A picture's looks, with what drawing needs of its catalogue row read once.
  struct Looks {
    int frames = 0;         // the row's count, within 1 to kMaxFrames; 0: the row not read yet
    bool numbered = false;  // its frames differ by a numbered label (else all share the first look)
    std::vector<Frame> slots;
  };
  std::vector<Looks> pictures_;  // by picture
  LruCache<std::string, TextPicture> texts_{kTextCacheSize};
  // Each text's mask, by font, alignment and text: one text in several colours is made once.
  LruCache<std::string, TextMask> masks_{kTextCacheSize};
  LruCache<std::uint64_t, Tint> tints_{kTintCacheSize};  // by picture, frame, tint, alpha
  LruCache<std::uint64_t, bool> tints_asked_{kTintCacheSize};  // the same, asked for once
  std::string key_;
  std::string mask_key_;
  SDL_Color shape_colour_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<std::vector<std::pair<double, double>>> unit_circle_ = std::vector<std::vector<std::pair<double, double>>>(73);  // by segments
  std::vector<std::vector<int>> fan_indices_ = std::vector<std::vector<int>>(73);  // a disc's triangles, by segments
  std::unique_ptr<ExactFill> exact_;
  SDL_Surface* surface_ = nullptr;  // the software target's pixels, with exact_  // null: every shape goes through the renderer
};

}  // namespace fg
