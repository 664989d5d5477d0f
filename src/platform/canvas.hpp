// The narrow drawing interface that every back end implements. Positions are room positions;
// the canvas applies the view (its top, left and angle) given at the start of the frame.
#pragma once

#include <string_view>

#include "platform/catalog.hpp"
#include "platform/geometry.hpp"

namespace fg {

struct TextStyle {
  FontId font = 0;
  Colour colour = colours::white;
  double alpha = 1;
  HAlign halign = HAlign::left;
  VAlign valign = VAlign::top;
  double xscale = 1;
  double yscale = 1;
  double angle = 0;
};

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void begin_frame(const View& view, Colour clear) = 0;
  virtual void end_frame() = 0;

  // A picture's frame with its origin at (x, y); a negative xscale mirrors it.
  virtual void picture(PictureId pic, int frame, double x, double y, double xscale, double yscale,
                       double angle, Colour blend, double alpha) = 0;
  // A picture's frame stretched over the box with its top left at (x, y).
  virtual void picture_stretched(PictureId pic, int frame, double x, double y, double width,
                                 double height, Colour blend, double alpha) = 0;
  virtual void rectangle(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                         bool outline) = 0;
  virtual void circle(double x, double y, double radius, Colour colour, double alpha,
                      bool outline) = 0;
  virtual void line(double x1, double y1, double x2, double y2, Colour colour, double alpha,
                    double width) = 0;
  // "#" in the text is a line break.
  virtual void text(double x, double y, std::string_view text, const TextStyle& style) = 0;
};

}  // namespace fg
