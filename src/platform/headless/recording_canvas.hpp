// A canvas that remembers what was drawn this frame (texts with their place, font and colour,
// counts of pictures and shapes), and may pass every call on to another canvas.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/canvas.hpp"

namespace fg {

struct DrawnText {
  double x = 0, y = 0;  // room position, as passed to the canvas
  std::string text;     // "#" kept
  FontId font = 0;
  Colour colour = colours::white;
  double alpha = 1;
  HAlign halign = HAlign::left;
  double xscale = 1;  // the width it is drawn at, as a share of its own
};

class RecordingCanvas final : public Canvas {
 public:
  // With `forward`, every call is also drawn there (a window that a script watches).
  explicit RecordingCanvas(Canvas* forward = nullptr) : forward_(forward) {}

  void begin_frame(const View& view, Colour clear) override;
  void end_frame() override;
  void picture(PictureId pic, int frame, double x, double y, double xscale, double yscale,
               double angle, Colour blend, double alpha) override;
  void picture_stretched(PictureId pic, int frame, double x, double y, double width,
                         double height, Colour blend, double alpha) override;
  void rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                 bool outline) override;
  void circle(double x, double y, double radius, Colour colour, double alpha,
              bool outline) override;
  void line(double x1, double y1, double x2, double y2, Colour colour, double alpha,
            double width) override;
  void text(double x, double y, std::string_view text, const TextStyle& style) override;

  const std::vector<DrawnText>& texts() const { return texts_; }
  bool has_text(std::string_view part) const;  // some text of this frame contains `part`
  int pictures() const { return pictures_; }
  int shapes() const { return shapes_; }       // rectangles, circles and lines
  int frames() const { return frames_; }       // frames begun since creation
  const View& view() const { return view_; }

 private:
  Canvas* forward_;
  std::vector<DrawnText> texts_;
  int pictures_ = 0;
  int shapes_ = 0;
  int frames_ = 0;
  View view_;
};

}  // namespace fg
