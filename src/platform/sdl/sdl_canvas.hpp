// The canvas over an SDL renderer, shared by the window and the software screenshots: applies
// the view, draws pictures from textures made once, shapes as triangles and cached texts.
#pragma once

#include <string>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sdl/fonts.hpp"
#include "platform/sdl/lru_cache.hpp"
#include "platform/sdl/sdl_handles.hpp"

namespace fg {

class SdlCanvas final : public Canvas {
 public:
  static constexpr std::size_t kTextCacheSize = 512;

  // `smooth`: scaled pictures are filtered (the window); the software path draws unscaled and
  // keeps the faster nearest sampling.
  SdlCanvas(SDL_Renderer* renderer, const Catalog& catalog, bool smooth);

  void begin_frame(const View& view, Colour clear) override;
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
    TexturePtr texture;  // null for a look with nothing to show
  };
  struct TextPicture {
    TexturePtr texture;
    int width = 0, height = 0;
  };

  SDL_Texture* picture_texture(PictureId pic, int frame);
  TexturePtr make_picture(const PictureDef& def, int frame);
  TexturePtr to_texture(SDL_Surface* surface);
  SDL_FPoint to_screen(double x, double y) const;
  // Copies a texture of w x h view units whose anchor point, before turning, lies at
  // (off_x, off_y) from its top left; turned by `angle` degrees counterclockwise about the anchor.
  void copy(SDL_Texture* texture, double anchor_x, double anchor_y, double off_x, double off_y,
            double w, double h, double angle, bool flip_x, bool flip_y, Colour blend, double alpha);
  void begin_shape(Colour colour, double alpha);
  void add_quad(double x1, double y1, double x2, double y2, double x3, double y3, double x4, double y4);
  void add_vertex(double x, double y);
  void end_shape();

  SDL_Renderer* renderer_;
  const Catalog& catalog_;
  bool smooth_;
  View view_;
  double cos_ = 1, sin_ = 0;  // of the view's angle
  FontSet fonts_;
  std::vector<std::vector<Frame>> pictures_;  // by picture, then frame
  LruCache<TextPicture> texts_{kTextCacheSize};
  std::string key_;
  SDL_Color shape_colour_{};
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace fg
