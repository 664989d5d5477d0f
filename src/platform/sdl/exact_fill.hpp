// The software renderer's own fill of plain-coloured triangles, done by rows instead of one
// triangle at a time. SDL's software renderer truncates each vertex to a whole pixel, samples
// pixel centres with a top-left rule, and blends each triangle through a temporary surface of
// its own, made and freed for every triangle. This computes the very same pixels, row by row in
// integers, for a whole shape at once (a disc's fan, a line's quad), and blends them in the
// shape's colour as SDL's blit would (see pixel_blend.hpp); when the triangles of a shape would
// cover a pixel twice (and SDL would blend it twice), or a vertex lies too far out for the
// renderer's integer arithmetic, it declines and the caller draws the shape the plain way.
// The renderer takes two triangles that make an upright rectangle for that rectangle and fills
// it with its rectangle fill (other pixels, another blend): a shape of one such quad is filled
// so here too, and a shape with one among other triangles is declined.
//
// Since the vertices are whole pixels, which pixels a shape covers depends only on its vertices
// relative to its first one: a shape drawn again anywhere (a particle, a disc of the road) takes
// its rows from a bounded memory of shapes already traced, keyed by that relative outline.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace fg {

class ExactFill {
 public:
  // The memory of traced shapes: at most this many shapes, outline words and rows; when one
  // would be passed, every shape is forgotten and the memory fills again.
  static constexpr std::size_t kMaxShapes = 8192;
  static constexpr std::size_t kMaxOutlineWords = std::size_t{1} << 19;  // 1 MB
  static constexpr std::size_t kMaxRows = std::size_t{1} << 18;          // 1.5 MB
  // A shape more than this many pixels wide or tall is traced anew each time, within the clip.
  static constexpr int kMaxRememberedSide = 1024;

  // `target`: the 32-bit ARGB surface the software renderer draws into.
  explicit ExactFill(SDL_Surface* target);
  ExactFill(const ExactFill&) = delete;
  ExactFill& operator=(const ExactFill&) = delete;

  // Fills the triangles (three indices each) in one colour, blended as the renderer blends
  // with SDL_BLENDMODE_BLEND. False, with nothing drawn, when the shape must be drawn the plain
  // way. The renderer's queue must be flushed first.
  // How the triangles make the shape: a fan (vertex 0 the centre of a disc, then points of its
  // rim at equal turns, in order, the triangles 0, i, i + 1), quads (four corners each,
  // triangles 0 1 2 and 0 2 3), or any.
  enum class Layout { fan, quads, any };
  bool fill(const SDL_Vertex* vertices, int vertex_count, const int* indices, int index_count,
            SDL_Color colour, Layout layout = Layout::any);

  // A disc's triangles in the fan's own order for a rim of `rim` points (3 to kMaxFanRim), made
  // once: given as the indices, they are known to be in order without being compared.
  static constexpr int kMaxFanRim = 72;
  const std::vector<int>& fan(int rim);

  // The shapes remembered now, and how many fills found theirs there.
  std::size_t remembered() const { return shape_count_; }
  long found() const { return found_; }

 private:
  struct Span {
    int y, x0, x1;  // pixels x0 .. x1 - 1 of row y
  };
  // A remembered shape's place in the table: the hash's upper half (to pass others by without
  // reading their outlines), where its outline starts in memory_ (its box and rows follow it),
  // its size in words (0: a free place) and its rows (kTwice: it covers a pixel twice).
  struct Slot {
    std::uint32_t tag, at, words, rows;
  };
  static constexpr std::uint32_t kTwice = 0xffffffffu;
  struct Bounds {
    int x0, y0, x1, y1;  // pixels x0 .. x1 - 1 of rows y0 .. y1 - 1
  };

  // The clip, cut to the surface (SDL keeps it inside; cut all the same).
  Bounds clip() const {
    const SDL_Rect& kept = target_->clip_rect;
    const int left = std::max(kept.x, whole_.x), top = std::max(kept.y, whole_.y);
    const int right = std::max(std::min(kept.x + kept.w, whole_.x + whole_.w), left);
    const int bottom = std::max(std::min(kept.y + kept.h, whole_.y + whole_.h), top);
    return Bounds{left, top, right, bottom};
  }
  // Whether the renderer, given triangle `first` and then `second` (three indices each), takes
  // them for an upright rectangle, which it then fills as `rect`.
  static bool renderer_rectangle(const SDL_Vertex* vertices, const int* first, const int* second, SDL_FRect& rect);
  // The first rectangle the renderer finds among the triangles (its place in `indices`, with the
  // rectangle in `rect`), or -1.
  static int first_rectangle(const SDL_Vertex* vertices, const int* indices, int index_count, SDL_FRect& rect);
  // The renderer's fill of `rect` in `colour` (blend mode blend).
  void fill_rectangle(const SDL_FRect& rect, SDL_Color colour);
  // The spans of the triangles of `points` (whole pixels in half pixels, x then y) within
  // `bounds_`, into spans_; false when a pixel is covered twice.
  bool trace(const int* points, int vertex_count, const int* indices, int index_count, Layout layout);
  void add_triangle(const int* a, const int* b, const int* c);
  void add_convex(const int* const* corners, int count, bool clockwise);
  static int convex_fan(const int* centre, const int* const* corners, int count);  // 1, -1; 0: not so
  bool in_order(const int* indices, int index_count, int vertex_count, Layout layout);
  // points_ from outline_, the first vertex at (ox, oy).
  void unpack(int ox, int oy);
  // The remembered shape of outline_, traced and kept when new; null when it cannot be kept.
  std::uint64_t outline_hash() const;
  const Slot* recall(std::uint64_t hash, int vertex_count, const int* indices, int index_count, Layout layout);
  void forget_all();

  SDL_Surface* target_;
  SDL_Rect whole_{};
  Bounds bounds_{};
  std::vector<Span> spans_;
  std::vector<const int*> corners_;
  std::vector<int> lo_, hi_;    // a convex polygon's span in each row
  std::vector<int> points_;     // vertices in half pixels, x then y
  std::vector<int> relative_;   // the same, less the first vertex
  std::vector<std::uint16_t> outline_;  // the key of the shape being filled
  std::vector<int> fan_order_, quad_order_;  // the layouts' own indices
  std::vector<std::vector<int>> fans_ = std::vector<std::vector<int>>(kMaxFanRim + 1);  // by rim
  // Each remembered shape's outline followed by its box (its vertices' least x and y, then
  // greatest) and its rows (y, x0, x1 each), all relative to its first vertex, in one run, so a
  // shape found again is read from one place.
  std::vector<std::uint16_t> memory_;
  std::vector<Slot> slots_;  // open table
  std::size_t shape_count_ = 0, outline_words_ = 0, row_count_ = 0;
  long found_ = 0;
};

}  // namespace fg
