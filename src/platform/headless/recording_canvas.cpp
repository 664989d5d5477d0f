// The recording canvas: keeps this frame's texts and counts, and forwards when asked to.
#include "platform/headless/recording_canvas.hpp"

namespace fg {

// The records are cleared here and not in end_frame, so the finished frame's texts and counts can
// be read until the next one begins. Only frames_ carries on from frame to frame.
void RecordingCanvas::begin_frame(const View& view, Colour clear) {
  texts_.clear();
  pictures_ = 0;
  shapes_ = 0;
  ++frames_;
  view_ = view;
  if (forward_) forward_->begin_frame(view, clear);
}

void RecordingCanvas::end_frame() {
  if (forward_) forward_->end_frame();
}

void RecordingCanvas::picture(PictureId pic, int frame, double x, double y, double xscale,
                              double yscale, double angle, Colour blend, double alpha) {
  // Calls are counted, not results: a picture with alpha 0 or outside the view counts as well. The
  // count does not depend on there being a canvas to forward to.
  ++pictures_;
  if (forward_) forward_->picture(pic, frame, x, y, xscale, yscale, angle, blend, alpha);
}

void RecordingCanvas::picture_stretched(PictureId pic, int frame, double x, double y,
                                        double width, double height, Colour blend,
                                        double alpha) {
  ++pictures_;
  if (forward_) forward_->picture_stretched(pic, frame, x, y, width, height, blend, alpha);
}

void RecordingCanvas::rectangle(double x1, double y1, double x2, double y2, Colour colour,
                                double alpha, bool outline) {
  ++shapes_;
  if (forward_) forward_->rectangle(x1, y1, x2, y2, colour, alpha, outline);
}

void RecordingCanvas::circle(double x, double y, double radius, Colour colour, double alpha,
                             bool outline) {
  ++shapes_;
  if (forward_) forward_->circle(x, y, radius, colour, alpha, outline);
}

void RecordingCanvas::line(double x1, double y1, double x2, double y2, Colour colour,
                           double alpha, double width) {
  ++shapes_;
  if (forward_) forward_->line(x1, y1, x2, y2, colour, alpha, width);
}

void RecordingCanvas::text(double x, double y, std::string_view text, const TextStyle& style) {
  // The text is copied, since the view passed in need not outlive this call while the record is
  // read after the frame.
  texts_.push_back({x, y, std::string(text), style.font, style.colour, style.alpha, style.halign, style.xscale});
  if (forward_) forward_->text(x, y, text, style);
}

// The search is exact, upper and lower case apart, and within one text: words drawn by two calls
// do not match as one phrase.
bool RecordingCanvas::has_text(std::string_view part) const {
  for (const DrawnText& t : texts_) {
    if (t.text.find(part) != std::string::npos) return true;
  }
  return false;
}

}  // namespace fg
