// The software renderer's own fill of plain-coloured triangles, done by rows instead of one
// triangle at a time. SDL's software renderer truncates each vertex to a whole pixel, samples
// pixel centres with a top-left rule, and blends each triangle through a temporary surface of
// its own, made and freed for every triangle. This computes the very same pixels, row by row in
// integers, for a whole shape at once (a disc's fan, a line's quad), and blends them as SDL's
// blit would (see pixel_blend.hpp); when the triangles of a shape would cover a pixel twice (and SDL would blend it
// twice), or a vertex lies too far out for the renderer's integer arithmetic, it declines and
// the caller draws the shape the plain way.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <SDL.h>

namespace fg {

class ExactFill {
 public:
  // `target`: the 32-bit ARGB surface the software renderer draws into.
  explicit ExactFill(SDL_Surface* target);
  ~ExactFill();
  ExactFill(const ExactFill&) = delete;
  ExactFill& operator=(const ExactFill&) = delete;

  // Fills the triangles (three indices each) in one colour, blended as the renderer blends
  // with SDL_BLENDMODE_BLEND. False, with nothing drawn, when the shape must be drawn the plain
  // way. The renderer's queue must be flushed first.
  // How the triangles make the shape: a fan (vertex 0 the centre, then the rim in order, the
  // triangles 0, i, i + 1), quads (four corners each, triangles 0 1 2 and 0 2 3), or any.
  enum class Layout { fan, quads, any };
  bool fill(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
            SDL_Color colour, Layout layout = Layout::any);

 private:
  struct Span {
    int y, x0, x1;  // pixels x0 .. x1 - 1 of row y
  };
  // False when the triangle covers a pixel the shape already covers.
  bool add_triangle(const int* a, const int* b, const int* c);
  bool add_convex(const int* const* corners, int count, bool clockwise);
  static std::optional<bool> convex_fan(const int* centre, const int* const* corners, int count);
  bool put_span(int y, int x0, int x1);

  SDL_Surface* target_;
  SDL_Surface* scratch_ = nullptr;  // the shape's pixels, blended onto the target span by span
  std::vector<Span> spans_;
  std::vector<const int*> corners_;
  std::vector<int> lo_, hi_;  // a convex polygon's span in each row
  std::vector<int> points_;  // vertices in half pixels, x then y
  SDL_Rect whole_{}, clip_{};
  Uint32 pixel_ = 0;                   // the shape's colour as the renderer maps it
};

}  // namespace fg
