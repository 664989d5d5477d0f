// The catalogue of pictures, fonts and sounds: data rows that each game folder adds, looked up
// by the names the game uses. There are no asset files: a picture's look and a sound's tone are
// described here and made in code by the back ends.
#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.hpp"

namespace fg {

using PictureId = int;
using FontId = int;
using SoundId = int;
inline constexpr int kNone = -1;

// What part of a picture takes part in overlaps and taps.
enum class Mask { none, box, ellipse };

// The look of a picture, drawn in code. Back ends render each frame of a picture once and
// reuse it; a label's "{n}" becomes the frame number counted from 1.
enum class Shape {
  blank,     // nothing drawn (an invisible controller or a pure tap region)
  box,       // filled rectangle with an outline
  rounded,   // rounded rectangle (buttons, panels)
  ellipse,   // filled ellipse
  ring,      // outline of an ellipse (range circles)
  cloud,     // three overlapping puffs
  sheep,     // woolly body with a dark head
  star,      // five-pointed star
  diamond,   // crystal
  triangle,  // pointing up
  arrow,     // pointing right
  cross,     // an X
  heart,
  gate,      // a wooden farm gate
  tower,     // a tower with a roof
  bar,       // a flat bar (progress, HP)
};

struct PictureDef {
  std::string_view name;
  int width = 32;            // one frame, in view units
  int height = 32;
  int frames = 1;
  double origin_x = 16;      // where the object's position sits in the picture
  double origin_y = 16;
  Mask mask = Mask::box;
  Shape shape = Shape::box;
  Colour fill = colours::white;
  Colour line = colours::black;
  std::string_view label = {};
};

struct FontDef {
  std::string_view name;
  int size_px = 16;          // line height in view units
  bool bold = false;
};

enum class SoundShape { tone, sweep, noise, chord, music };

struct SoundDef {
  std::string_view name;
  SoundShape shape = SoundShape::tone;
  double frequency_hz = 440;  // start frequency (music: the key note)
  double end_hz = 440;        // sweep: frequency at the end
  double seconds = 0.15;      // length of one play (music: of one loop)
  double volume = 0.5;        // 0..1
};

// Rows are added once at start-up; lookups by name are hashed, lookups by id are indexed.
// Strings are copied, so rows may come from any storage.
class Catalog {
 public:
  Catalog();

  void add_pictures(std::span<const PictureDef> rows);
  void add_fonts(std::span<const FontDef> rows);
  void add_sounds(std::span<const SoundDef> rows);

  PictureId picture(std::string_view name) const;  // kNone when unknown
  FontId font(std::string_view name) const;        // the default font when unknown
  SoundId sound(std::string_view name) const;      // kNone when unknown

  const PictureDef& picture_def(PictureId id) const { return pictures_[static_cast<std::size_t>(id)].def; }
  const FontDef& font_def(FontId id) const { return fonts_[static_cast<std::size_t>(id)].def; }
  const SoundDef& sound_def(SoundId id) const { return sounds_[static_cast<std::size_t>(id)].def; }
  int picture_count() const { return static_cast<int>(pictures_.size()); }
  int font_count() const { return static_cast<int>(fonts_.size()); }
  int sound_count() const { return static_cast<int>(sounds_.size()); }

 private:
  template <class Def>
  struct Row {
    Def def;
    std::string name, label;
  };
  std::vector<Row<PictureDef>> pictures_;
  std::vector<Row<FontDef>> fonts_;
  std::vector<Row<SoundDef>> sounds_;
  std::unordered_map<std::string, int> picture_ids_, font_ids_, sound_ids_;
};

}  // namespace fg
