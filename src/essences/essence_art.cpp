// Pictures of the essences, drawn in code.
#include "essences/essence_art.hpp"

#include <array>

#include "essences/essence_layout.hpp"
#include "essences/essence_table.hpp"
#include "essences/essitemobj.hpp"
#include "platform/canvas.hpp"
#include "platform/catalog.hpp"
#include "platform/world.hpp"

namespace fg {

namespace {

using namespace essences;

constexpr Colour kLine = rgb(60, 40, 20);
constexpr Colour kPaper = rgb(246, 238, 214);
constexpr Colour kSelectedLine = rgb(255, 200, 0);

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    {.name = kButtonPicture, .width = 130, .height = 80, .origin_x = 65, .origin_y = 40, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(236, 150, 190), .line = kLine, .label = "ESSENCE"},
    // The screen over the whole view; the status bar stays over its bottom.
    {.name = kBackdropPicture, .width = 800, .height = 480, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = kPaper, .line = kLine, .label = {}},
    // Six frames: locked, empty, selected, damage, rush, the three special kinds. White, so the
    // kind's tint colours it; the stock is written under it.
    {.name = kSlotPicture, .width = 60, .height = 42, .frames = 6, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = colours::white, .line = kLine},
    {.name = kKindPicture, .width = static_cast<int>(kKindTileSize), .height = static_cast<int>(kKindTileSize),
     .origin_x = 0, .origin_y = 0, .mask = Mask::box, .shape = Shape::blank},
    {.name = kKindUpgradePicture, .width = 110, .height = 40, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(120, 200, 120), .line = kLine, .label = "UPGRADE"},
    {.name = kVaultUpgradePicture, .width = 172, .height = 50, .origin_x = 0, .origin_y = 0, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(120, 200, 120), .line = kLine, .label = "UPGRADE VAULT"},
    {.name = kEmblems[0], .width = 26, .height = 26, .origin_x = 13, .origin_y = 13, .mask = Mask::none,
     .shape = Shape::star, .fill = colours::white, .line = kLine},
    {.name = kEmblems[1], .width = 26, .height = 22, .origin_x = 13, .origin_y = 11, .mask = Mask::none,
     .shape = Shape::arrow, .fill = colours::white, .line = kLine},
    {.name = kEmblems[2], .width = 26, .height = 26, .origin_x = 13, .origin_y = 13, .mask = Mask::none,
     .shape = Shape::diamond, .fill = colours::white, .line = kLine},
    {.name = kLockEmblem, .width = 22, .height = 22, .origin_x = 11, .origin_y = 11, .mask = Mask::none,
     .shape = Shape::cross, .fill = colours::grey, .line = colours::dark_grey},
});
// clang-format on

void emblem(World& w, Canvas& canvas, int frame, double x, double y, Colour tint, double alpha) {
  // Frames 3, 4 and 5 index the emblems from 0, so frame 5 takes kEmblems[2], the diamond. The
  // frame must be 3 to 5: at() throws on a larger one, and on a smaller one too, because the
  // negative difference becomes a huge index. The slot art tests the range before it calls, and
  // the table's static_assert holds it for the kind tiles.
  const PictureId pic = w.catalog().picture(kEmblems.at(static_cast<std::size_t>(frame - 3)));
  canvas.picture(pic, 0, x, y, 1, 1, 0, tint, alpha);
}

}  // namespace

void add_essences_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

// The slot's own picture goes down first and one mark over it, chosen by frame. An empty slot,
// frame 1, matches no branch and stays plain.
void draw_essence_slot_art(World& world, Canvas& canvas, const essitemobj& slot) {
  slot.draw_self(canvas);
  // The cast drops any fraction of image_index, so the comparisons below work on a whole frame
  // number.
  const int frame = static_cast<int>(slot.image_index);
  // The slot picture is 60 wide with its origin at the top left, so x + 30 is its middle. An
  // emblem sits at y + 24, 3 below the middle of the 42 high picture.
  const double cx = slot.x + 30, cy = slot.y + 24;
  if (frame == kLockedFrame) {
    // The lock uses y + 21, the exact half of the height, and fades with the slot through its
    // image_alpha.
    canvas.picture(world.catalog().picture(kLockEmblem), 0, cx, slot.y + 21, 1, 1, 0, colours::white, slot.image_alpha);
  } else if (frame == kSelectedFrame) {
    // The frame runs 3 pixels outside the 60 by 42 picture on each side, hence 63 and 45. A change
    // of the slot picture's size has to be carried over here.
    canvas.rectangle(slot.x - 3, slot.y - 3, slot.x + 63, slot.y + 45, kSelectedLine, 1, true);
  } else if (frame >= 3 && frame <= 5) {
    // The emblem stays white here because the slot's picture already carries the kind's tint; on
    // the pale kind tiles it is the other way round, and the emblem takes the tint.
    emblem(world, canvas, frame, cx, cy, colours::white, slot.image_alpha);
  }
}

void draw_essence_kind_tiles(World& world, Canvas& canvas) {
  // The tile places are measured from the top of the view, so the view's top is added to each y; x
  // is used as it stands.
  const double top = world.view().top;
  for (int k = 1; k <= kEssenceKinds; ++k) {
    const Place at = kind_place(k);
    const double x = at.x, y = top + at.y;
    // The order matters: the translucent fill first, then the opaque outline, then the emblem, so
    // neither of the later two is dimmed by the fill.
    canvas.rectangle(x, y, x + kKindTileSize, y + kKindTileSize, colours::white, 0.6, false);
    canvas.rectangle(x, y, x + kKindTileSize, y + kKindTileSize, kLine, 1, true);
    emblem(world, canvas, kind(k).frame, x + kKindTileSize / 2, y + 22, kind(k).tint, 1);
  }
}

}  // namespace fg
