// The software target's still layer. Most of a frame's bottom (the background, the road, the
// grid, the sheep at their bases) is drawn alike frame after frame, under the things that move.
// The layer keeps, at a few points of a frame's stream of drawing commands, a copy of the pixels
// drawn so far with the commands that drew them. When a frame's commands from its start are the
// very ones of a copy, the frame gets that copy back instead of drawing them, and draws the rest
// as it comes. The points are where recent frames parted from the frame before them.
//
// Exact by construction: a frame's pixels are a function of its commands alone (it starts with
// a clear of the whole screen, and what a command draws depends only on its arguments, the
// view, and the pixels under it). Pictures, their tinted copies and texts are made from fixed
// definitions, the same whenever they are made; the catalog only grows, so its sizes are part of
// a frame's first command. Arguments are compared bit for bit, texts byte for byte.
//
// Only the commands up to the deepest point are recorded whole; every command also leaves a
// digest, and the next frame finds where it parts from this one by the digests. That finding
// only chooses the points (a digest shared by two commands would cost a copy kept for nothing);
// what is put back is always decided by a copy's whole commands.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"
#include "platform/sdl/sdl_canvas.hpp"

namespace fg {

// A copy of a surface's pixels that keeps each long run of one value in a row as the value and
// the run's length: most of a still bottom is flat ground, so putting it back writes those runs
// without reading them, and the copy is small.
class PixelCopy {
 public:
  static constexpr int kLongRun = 64;  // shorter runs are kept pixel by pixel

  // False (and nothing kept) for a surface whose pixels are not 32 bits.
  bool keep(const SDL_Surface& surface);
  // Writes the kept pixels back into a surface of the size kept (any other is left alone).
  void put_back(SDL_Surface& surface) const;

 private:
  struct Piece {
    std::uint32_t length = 0;
    std::uint32_t value = 0;  // for a run
    bool run = false;         // else its pixels are next in `pixels_`
  };
  std::vector<Piece> pieces_;  // row by row from the left; each row's pieces fill it exactly
  std::vector<std::uint32_t> pixels_;
  int width_ = 0, height_ = 0;
};

class StillLayer final : public Canvas {
 public:
  // At most this many copies of frames' pixels are kept, at as many points or fewer: frames
  // that take turns between two looks (the towers pulse) keep a copy of each.
  static constexpr std::size_t kCopies = 4;
  // A frame's commands past this many are drawn as they come and kept from no copy.
  static constexpr std::size_t kMaxKept = 1 << 16;
  // A copy after fewer commands than this (the clear and little else) saves nothing.
  static constexpr std::size_t kShallowest = 2;
  // How many frames back the points where frames part are remembered.
  static constexpr std::size_t kRecent = 8;

  // `surface`: the pixels `canvas` draws into through `renderer`.
  StillLayer(SdlCanvas& canvas, SDL_Renderer* renderer, SDL_Surface* surface, const Catalog& catalog);

  void begin_frame(const View& view, Colour clear) override;
  void end_frame() override;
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

  // Draws what the frame holds back, so the pixels show every command given so far.
  void settle();

  // For tests: the frames so far that got a copy back, and the copies made.
  long restored() const { return restored_; }
  long copies_made() const { return copies_made_; }

 private:
  enum class Kind : std::uint64_t { begin, picture, stretched, rectangle, circle, line, text };
  // A command's kind and arguments, each in a word of its own (reals by their bits); a text's
  // characters lie in the record's `texts`, at the place and length of its last two words.
  struct Command {
    std::array<std::uint64_t, 12> words{};
    Kind kind() const { return static_cast<Kind>(words[0]); }
  };
  struct Record {
    std::vector<Command> commands;
    std::string texts;
  };
  struct Copy {
    std::size_t point = 0;  // the pixels after this many commands; 0: the slot is unused
    Record prefix;          // those commands
    PixelCopy pixels;
    bool alive = false;     // this frame's commands so far are its own
    long used = 0;          // the frame it was last kept or put back in
  };

  // Notes the next command's digest, and whether this frame still repeats the last one.
  void see(std::uint64_t digest);
  // A command by its words (`text`: a text command's characters). True for one the caller
  // draws as it comes: outside a frame, or past the deepest point (seen only); otherwise it is
  // recorded and held back or drawn here.
  template <class... W>
  bool pass(std::string_view text, Kind kind, W... words);
  // Records a command before the deepest point, and holds it back or draws it.
  void add(Command command, std::string_view text);
  // `command` is the record's command `i` (which it holds).
  bool same(const Command& command, std::string_view text, const Record& record, std::size_t i) const;
  std::string_view held_text(const Command& command) const;  // a text command's characters
  void draw(const Command& command, std::string_view text);
  // Ends the holding back: the pixels after this frame's first `count` commands, from the
  // deepest copy of them there is and then drawing.
  void resolve(std::size_t count);
  // Keeps a copy of the pixels after this frame's first `count` commands if that is one of the
  // points and no copy of the same commands is kept.
  void keep_copy(std::size_t count);
  void restore(Copy& copy);
  void close_frame();
  void choose_points();

  SdlCanvas& canvas_;
  SDL_Renderer* renderer_;
  SDL_Surface* surface_;
  const Catalog& catalog_;
  Record now_;  // this frame's commands, up to the deepest point
  std::vector<std::uint64_t> seen_, last_seen_;  // the digests of this frame's and the last one's
  std::size_t deepest_ = 0;  // the deepest point
  std::array<Copy, kCopies> copies_;
  std::array<std::size_t, kCopies> points_{};  // where copies are kept; 0: none
  std::vector<std::size_t> recent_;  // where the last frames parted from theirs, newest last
  bool in_frame_ = false;
  bool holding_ = false;   // nothing of this frame drawn yet
  bool matching_ = false;  // every command so far is the last frame's (by their digests)
  std::size_t parted_ = 0;   // else: the first that is not
  long frame_ = 0;
  long restored_ = 0, copies_made_ = 0;
};

}  // namespace fg
