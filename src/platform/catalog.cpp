// The catalogue of pictures, fonts and sounds.
#include "platform/catalog.hpp"

namespace fg {

namespace {
constexpr FontDef kDefaultFont{.name = "default", .size_px = 16, .bold = false};
}

// Must stay the first font added: that gives it id 0, which font() returns for an unknown name and
// TextStyle starts with.
Catalog::Catalog() { add_fonts(std::span<const FontDef>(&kDefaultFont, 1)); }

void Catalog::add_pictures(std::span<const PictureDef> rows) {
  for (const PictureDef& def : rows) {
    Row<PictureDef> row{def, std::string(def.name), std::string(def.label)};
    // The size before the push is the new row's index, so ids stay valid only while rows are never
    // removed or reordered.
    const int id = static_cast<int>(pictures_.size());
    pictures_.push_back(std::move(row));
    Row<PictureDef>& stored = pictures_.back();
    stored.def.name = stored.name;
    stored.def.label = stored.label;
    // A repeated name now finds the newer row; the older one keeps its id.
    picture_ids_[stored.name] = id;
  }
  // Pointers into the strings may have moved with the vector: point them again.
  for (auto& row : pictures_) { row.def.name = row.name; row.def.label = row.label; }
}

void Catalog::add_fonts(std::span<const FontDef> rows) {
  for (const FontDef& def : rows) {
    const int id = static_cast<int>(fonts_.size());
    fonts_.push_back({def, std::string(def.name), {}});
    font_ids_[fonts_.back().name] = id;
  }
  // Until here a new row's name still views the caller's characters. Older rows need it too, since
  // growth may have moved their strings.
  for (auto& row : fonts_) row.def.name = row.name;
}

void Catalog::add_sounds(std::span<const SoundDef> rows) {
  for (const SoundDef& def : rows) {
    const int id = static_cast<int>(sounds_.size());
    sounds_.push_back({def, std::string(def.name), {}});
    sound_ids_[sounds_.back().name] = id;
  }
  for (auto& row : sounds_) row.def.name = row.name;
}

PictureId Catalog::picture(std::string_view name) const {
  auto it = picture_ids_.find(std::string(name));
  return it == picture_ids_.end() ? kNone : it->second;
}

FontId Catalog::font(std::string_view name) const {
  auto it = font_ids_.find(std::string(name));
  // Falling back to 0 lets the result index font_def directly, whereas kNone is -1 and must be
  // tested before picture_def or sound_def.
  return it == font_ids_.end() ? 0 : it->second;
}

SoundId Catalog::sound(std::string_view name) const {
  auto it = sound_ids_.find(std::string(name));
  return it == sound_ids_.end() ? kNone : it->second;
}

}  // namespace fg
