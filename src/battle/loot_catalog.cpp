// The loot's and the shop's pictures. A shop button's face (drawn by the panel) and its own look
// (shown while it acts) carry the same words: the good and the price, which no text repeats.
#include "battle/loot_catalog.hpp"

#include <array>

namespace fg {

namespace {

constexpr Colour kLine = rgb(70, 50, 25);
constexpr Colour kFace = rgb(250, 226, 160);     // a shop button at rest
constexpr Colour kActing = rgb(140, 220, 110);   // a shop button that has just acted
constexpr Colour kDarkPanel = rgb(34, 40, 62);   // behind white texts

// A button of the shop's column, hanging from its top left corner; its face takes no taps.
constexpr PictureDef shop_button(std::string_view name, Colour fill, std::string_view label, Mask mask) {
  return {.name = name, .width = 104, .height = 50, .origin_x = 0, .origin_y = 0, .mask = mask,
          .shape = Shape::rounded, .fill = fill, .line = kLine, .label = label};
}
constexpr PictureDef chest_row(std::string_view name, Colour fill, Colour line, std::string_view label) {
  return {.name = name, .width = 140, .height = 34, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
          .shape = Shape::rounded, .fill = fill, .line = line, .label = label};
}

// clang-format off
constexpr auto kPictures = std::to_array<PictureDef>({
    // The dropped chest, white and tinted by its grade; its word is drawn by the chest itself, in a
    // colour that reads on the grade's tint.
    {.name = "stoneloot1", .width = 34, .height = 26, .origin_x = 17, .origin_y = 13, .mask = Mask::box,
     .shape = Shape::box, .fill = colours::white, .line = kLine},
    // The balloon, white and tinted at random.
    {.name = "bagobj", .width = 28, .height = 36, .origin_x = 14, .origin_y = 18, .mask = Mask::ellipse,
     .shape = Shape::ellipse, .fill = colours::white, .line = rgb(90, 90, 90)},
    // The ore pop-up (tinted by the ore) and the white clover pop-up.
    {.name = "lootlist1ore", .width = 20, .height = 20, .origin_x = 10, .origin_y = 10, .mask = Mask::none,
     .shape = Shape::diamond, .fill = rgb(200, 200, 200), .line = rgb(60, 60, 60)},
    {.name = "lootlist1clover", .width = 20, .height = 20, .origin_x = 10, .origin_y = 10, .mask = Mask::none,
     .shape = Shape::heart, .fill = colours::white, .line = rgb(40, 140, 40)},
    // One frame per boss soul, numbered like the soul.
    {.name = "soullootobj", .width = 26, .height = 26, .frames = 9, .origin_x = 13, .origin_y = 13,
     .mask = Mask::none, .shape = Shape::ellipse, .fill = rgb(206, 178, 244), .line = rgb(80, 40, 120),
     .label = "{n}"},
    // The shop button on the bottom bar, closed (its face) and open; its centre is its place.
    {.name = "ingameshop_face", .width = 80, .height = 40, .origin_x = 40, .origin_y = 20, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(250, 200, 110), .line = kLine, .label = "SHOP"},
    {.name = "ingameshop_btn", .width = 80, .height = 40, .origin_x = 40, .origin_y = 20, .mask = Mask::box,
     .shape = Shape::rounded, .fill = rgb(255, 236, 80), .line = kLine, .label = "CLOSE"},
    // The panel over the field, above the bottom bar.
    {.name = "ingameshop1", .width = 800, .height = 430, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::rounded, .fill = rgb(246, 236, 208), .line = kLine},
    {.name = "shop_title", .width = 260, .height = 44, .origin_x = 0, .origin_y = 0, .mask = Mask::none,
     .shape = Shape::blank, .fill = kLine, .label = "IN-GAME SHOP"},
    chest_row("shop_goldchest_row",   colours::yellow,     kLine,          "GOLD CHEST"),
    chest_row("shop_silverchest_row", rgb(230, 230, 236), kLine,           "SILVER CHEST"),
    chest_row("shop_bronzechest_row", rgb(176, 104, 52),  colours::white, "BRONZE CHEST"),
    shop_button("bronzechestbtn1_face",  kFace,   "OPEN BRONZE#1000 GOLD",          Mask::none),
    shop_button("bronzechestbtn1",       kActing, "OPEN BRONZE#1000 GOLD",          Mask::box),
    shop_button("silverchestbtn1_face",  kFace,   "OPEN SILVER#5 W.CLOVER",     Mask::none),
    shop_button("silverchestbtn1",       kActing, "OPEN SILVER#5 W.CLOVER",     Mask::box),
    shop_button("goldchestbtn1_face",    kFace,   "OPEN GOLD#10 W.CLOVER",      Mask::none),
    shop_button("goldchestbtn1",         kActing, "OPEN GOLD#10 W.CLOVER",      Mask::box),
    shop_button("buyleafbtn_face",       kFace,   "5 LEAF#15 W.CLOVER",         Mask::none),
    shop_button("buyleafbtn",            kActing, "5 LEAF#15 W.CLOVER",         Mask::box),
    shop_button("buyjellybtn_face",      kFace,   "5 JELLY#20 W.CLOVER",        Mask::none),
    shop_button("buyjellybtn",           kActing, "5 JELLY#20 W.CLOVER",        Mask::box),
    shop_button("buyredcloverbtn_face",  kFace,   "1 SPICY CLOVER#10 W.CLOVER#2000 GOLD", Mask::none),
    shop_button("buyredcloverbtn",       kActing, "1 SPICY CLOVER#10 W.CLOVER#2000 GOLD", Mask::box),
    shop_button("buygoldcloverbtn_face", kFace,   "1 GOLD CLOVER#25 W.CLOVER",  Mask::none),
    shop_button("buygoldcloverbtn",      kActing, "1 GOLD CLOVER#25 W.CLOVER",  Mask::box),
});
// clang-format on

}  // namespace

void add_loot_catalog(Catalog& catalog) { catalog.add_pictures(kPictures); }

std::span<const PictureDef> loot_pictures() { return kPictures; }

}  // namespace fg
