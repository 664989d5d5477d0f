// The clouds' pictures and fonts for the catalogue, and the drawing depths of their objects.
#pragma once

#include <span>

#include "platform/catalog.hpp"

namespace fg {

namespace cloud_depths {
// Over the battle room's road, stones and gate, under its bottom bar and buttons.
inline constexpr double kBloodPool = 580;   // on the ground, under everything of the field
inline constexpr double kGore = 560;
inline constexpr double kFieldObject = 540; // tombs, skins, totems and companions
inline constexpr double kCloud = 500;
inline constexpr double kRisingText = 400;  // damage numbers and the rising texts
}  // namespace cloud_depths

inline constexpr int kCloudFrames = 8;  // the body, the kind pictures and the faces share them
inline constexpr int kGoreFrames = 12;  // a gore piece shows one of its first 11
inline constexpr int kBloodPoolFrames = 15;

// The font of the rising texts; the damage number uses `bigtxt`.
inline constexpr const char* kPopupFont = "popupfont";

std::span<const PictureDef> cloud_pictures();
std::span<const FontDef> cloud_fonts();

// Adds the clouds' rows to the catalogue.
void add_clouds_catalog(Catalog& catalog);

}  // namespace fg
