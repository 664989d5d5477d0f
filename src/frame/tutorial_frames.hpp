// The frames of the six battle tutorials, by step: what each says, what it points at and what a
// tap on it does. Between rounds the captions keep to the top of the screen, clear of the
// bottom-bar panels; the round's frames are one line at the top edge, above the road.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "frame/tutorials.hpp"

namespace fg::tutorial_frames {

using Tap = TutorialTap;

// The caption box of the usual width holds lines of this many characters of `bigtxt` (a wider
// box as many more as its width gives room for), and three lines at most.
inline constexpr std::size_t kMaxLineChars = 27;
inline constexpr int kMaxLines = 3;
constexpr std::size_t max_line_chars(double box_width) {
  return static_cast<std::size_t>(static_cast<double>(kMaxLineChars) * box_width / kCaptionBoxWidth);
}

// Between rounds the captions stand above the band of the message boxes (y 176 to 228), whose
// texts the HUD writes over everything.
inline constexpr double kBuildBoxY = 105;
// During a round the clouds come in on the top lane (y 90), their HP bars 42 above them: the
// round's captions are one line (46 high, no tap hint) in a wider box at the view's top edge,
// clear of the bars and the road, between the pause and speed buttons and the top right bar.
inline constexpr double kRoundBoxY = 23;
inline constexpr double kRoundBoxWidth = 560;

// clang-format off
inline constexpr std::array<TutorialFrame, 9> kIntro{{
    {.caption = "", .target = {}, .tap = Tap::next, .shown = false},
    // Shown by the first tap, which is most often the one that closes the briefing: it asks
    // nothing of the briefing and points at nothing.
    {.caption = "Welcome to your farm!#Each day's briefing tells#what clouds will come.",
     .target = {}, .tap = Tap::next, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "Clouds walk this road to#break the farm's gate.#Keep them off!",
     .target = "lifebox", .tap = Tap::next, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "Tap the field to fire#the cannon at the clouds.",
     .target = "player", .tap = Tap::next, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "Sheep in their pens shoot#too. Tap a pen between#rounds to hire a sheep.",
     .target = "sheepbase", .tap = Tap::next, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "CLOVER builds elements#that give sheep and the#cannon their powers.",
     .target = "bigclover1", .tap = Tap::next, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "LEAF upgrades the cannon:#damage, bullets, reload#and critical hits.",
     .target = "button_on1", .tap = Tap::next, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "Each round costs energy.#Tap START to begin#your first round!",
     .target = "startbtnobj", .tap = Tap::none, .box_x = 590, .box_y = kBuildBoxY},
    {.caption = "Tap the field to fire at the clouds!",
     .target = {}, .tap = Tap::none, .box_x = 400, .box_y = kRoundBoxY, .box_width = kRoundBoxWidth},
}};

inline constexpr std::array<TutorialFrame, 5> kUpgrade{{
    {.caption = "", .target = {}, .tap = Tap::next, .shown = false},
    {.caption = "Day cleared! Now make#the cannon stronger.#Tap LEAF.",
     .target = "button_on1", .tap = Tap::none, .box_y = kBuildBoxY},
    {.caption = "These are the cannon's#four stats. Tap DAMAGE#to choose it.",
     .target = "damage1", .tap = Tap::next, .box_y = kBuildBoxY},
    {.caption = "UPGRADE pays LEAF and#may fail. JELLY keeps#a failed stat's level.",
     .target = "upgradebtn", .tap = Tap::next, .box_y = kBuildBoxY},
    {.caption = "Upgrade here whenever#you have LEAF.#Next: the elements!",
     .target = {}, .tap = Tap::finish, .box_y = kBuildBoxY},
}};

inline constexpr std::array<TutorialFrame, 6> kElement{{
    {.caption = "Elements give your sheep#and cannon new powers.#Tap CLOVER.",
     .target = "bigclover1", .tap = Tap::none, .box_y = kBuildBoxY},
    {.caption = "Tap FIRE to choose#the fire element.",
     .target = "firebtn1", .tap = Tap::none, .box_y = kBuildBoxY},
    {.caption = "A build costs clovers#and gold. Fire's first#takes 3 SPICY CLOVERS.",
     .target = {}, .tap = Tap::next_in_two, .box_y = kBuildBoxY},
    {.caption = "A build may fail: the#panel shows its chance#of success.",
     .target = {}, .tap = Tap::next_in_two, .box_y = kBuildBoxY},
    {.caption = "Tap JELLY: 10 jelly make#the build sure.",
     .target = "jelly2", .tap = Tap::none, .box_y = kBuildBoxY},
    {.caption = "Tap BUILD to build#the fire element!",
     .target = "buildbtn1", .tap = Tap::none, .box_y = kBuildBoxY},
}};

inline constexpr std::array<TutorialFrame, 4> kSheep{{
    {.caption = "Hire your first sheep:#tap the empty pen.",
     .target = "sheepbase", .tap = Tap::none, .box_y = kBuildBoxY},
    // Under the hire question, which stands in the middle of the screen.
    {.caption = "Tap Yes: your first#sheep is free!",
     .target = "yesobj", .tap = Tap::none, .box_y = 370},
    {.caption = "Tap your sheep to give#it an element.",
     .target = "sheepbase", .tap = Tap::none, .box_y = kBuildBoxY},
    {.caption = "Tap the i beside your#sheep to see its info.",
     .target = "info1_on", .tap = Tap::none, .box_y = kBuildBoxY},
}};

inline constexpr std::array<TutorialFrame, 1> kSpell{{
    {.caption = "Spells: tap one, then the field.",
     .target = "firespellobj", .tap = Tap::none, .box_x = 400, .box_y = kRoundBoxY, .box_width = kRoundBoxWidth},
}};

inline constexpr std::array<TutorialFrame, 2> kSheepInfo{{
    {.caption = "Your sheep reached#level 5! Tap its i to#see its talent.",
     .target = "info1_on", .tap = Tap::none, .box_y = kBuildBoxY},
    {.caption = "Its grade, level and#talent show below. Grade#it up at its level cap.",
     .target = "upgradesheepbtn", .tap = Tap::finish, .box_y = kBuildBoxY},
}};
// clang-format on

// Every caption fits its box.
constexpr bool captions_fit(std::span<const TutorialFrame> frames) {
  for (const TutorialFrame& f : frames) {
    int lines = 1;
    std::size_t run = 0;
    for (char c : f.caption) {
      if (c == '#') {
        ++lines;
        run = 0;
      } else if (++run > max_line_chars(f.box_width)) {
        return false;
      }
    }
    if (lines > kMaxLines) return false;
  }
  return true;
}
static_assert(captions_fit(kIntro) && captions_fit(kUpgrade) && captions_fit(kElement) &&
              captions_fit(kSheep) && captions_fit(kSpell) && captions_fit(kSheepInfo));

}  // namespace fg::tutorial_frames
