// The side screens' kinds: the wiki's, the spin room's and the outside services'. Their rooms
// place them; none is made by name.
#include "screens/screens_kinds.hpp"

#include <array>

#include "screens/spin_wheels.hpp"
#include "screens/wiki_pages.hpp"

namespace fg {

namespace {

constexpr auto kScreensKinds = std::to_array<KindDef>({
    {"drawtopbtnobj"}, {"drawdialogobjwiki"}, {"backwikibtnobj"}, {"wikibaseobj"},
    {"left1btnobj"},
    // The spin room.
    {"mainspintextobj"}, {"drawbgspin"}, {"drawtextbelow"}, {"spinroomfaces"}, {"wheelpointerobj"},
    {"cloveraddspinobj"}, {"backbtn"}, {"timerobj"}, {"spinbtnobj"}, {"tutorialspinobj"},
    // The social network, the adverts and the promotion prompt.
    {"obj_Social_Init"}, {"obj_Social_Init_bu"}, {"obj_WallPost"}, {"obj_WallPost_new"},
    {"oControl"}, {"oAddBanner"}, {"oLoadInterstitial"}, {"oShowInterstitial"}, {"object_promo"},
});

// The wiki's world tabs, its topic tabs and the locks over the worlds not open yet.
constexpr auto kScreensFamilies = std::to_array<FamilyDef>({
    {.family = "wikiworldtab", .before = "left", .after = "btnobj", .first = 2, .last = kWikiTabs},
    {.family = "topbtnobj", .before = "top", .after = "btnobj", .first = 1, .last = kWikiTopics},
    {.family = "wikilockobj", .before = "wikilock", .after = "obj", .first = 2, .last = kWikiTabs},
});

}  // namespace

void add_screens_kinds(KindRegistry& kinds) {
  kinds.add(kScreensKinds);
  kinds.add(kScreensFamilies);
  for (int n = 0; n < kWheels; ++n) {
    const WheelRow& row = wheel_row(static_cast<Wheel>(n));
    kinds.add(KindDef{row.kind});
    kinds.add_member(row.choice_kind, "wheelchoicebtn", n + 1);
  }
}

}  // namespace fg
