// Texts are made from faces of the canvas's own (each glyph hinted once per size, each text
// shaped once, one mask whatever its colour), and must come out byte for byte as SDL_ttf's
// blended rendering makes them through render_block: the same size, the same alpha, and the
// same colour under every pixel, clear ones included (a scaled copy through the renderer reads
// them). Checked over every text the battle and the farm show, and over sizes, weights, colours,
// alignments and line breaks they do not use.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/headless/recording_canvas.hpp"
#include "platform/sdl/fonts.hpp"
#include "support/heaviest_battle_world.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

// How the two pictures differ; empty when alike.
std::string differences(const SDL_Surface* reference, const SDL_Surface* made) {
  if (reference == nullptr || made == nullptr) {
    return reference == made ? std::string() : reference == nullptr ? "a picture SDL_ttf does not make" : "no picture";
  }
  if (reference->w != made->w || reference->h != made->h) {
    return "made " + std::to_string(made->w) + " x " + std::to_string(made->h) + ", SDL_ttf " +
           std::to_string(reference->w) + " x " + std::to_string(reference->h);
  }
  if (reference->format->format != made->format->format) return "another pixel format";
  long count = 0;
  std::ostringstream first;
  for (int y = 0; y < made->h; ++y) {
    const auto* want = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(reference->pixels) + y * reference->pitch);
    const auto* got = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(made->pixels) + y * made->pitch);
    for (int x = 0; x < made->w; ++x) {
      if (want[x] == got[x]) continue;
      if (count++ == 0) first << " first at (" << x << ", " << y << "): " << std::hex << want[x] << " made as " << got[x];
    }
  }
  return count == 0 ? std::string() : std::to_string(count) + " pixels differ;" + first.str();
}

// The text as the canvas makes it, against render_block with the catalogue's SDL_ttf font.
std::string compare(FontSet& fonts, FontId font, std::string_view text, Colour colour, HAlign align) {
  TextMask mask;
  const bool made = fonts.mask(font, text, align, mask);
  const SurfacePtr reference = render_block(fonts.font(font), text, colour, align);
  if (made != (reference != nullptr)) return made ? "a picture SDL_ttf does not make" : "no picture";
  const std::string heap = differences(reference.get(), coloured(mask, colour).get());
  if (!heap.empty()) return heap;
  // Made in a pool's block, as the software canvas keeps its texts: a block used before (here
  // filled with another colour at full alpha) holds old pixels, which must not show through.
  static PicturePool pool;
  PoolArray<std::uint32_t> memory(static_cast<std::size_t>(mask.width) * static_cast<std::size_t>(mask.height), &pool);
  std::fill_n(memory.data(), memory.size(), 0xff3366ccu);
  const std::string pooled = differences(reference.get(), coloured(mask, colour, &memory).get());
  return pooled.empty() ? pooled : "made in a pool: " + pooled;
}

// Every text of the frames drawn, by font, text, colour and alignment.
class TextLog {
 public:
  void draw(World& world) {
    RecordingCanvas canvas;
    world.draw(canvas);
    for (const DrawnText& d : canvas.texts()) seen.emplace(d.font, d.text, d.colour, static_cast<int>(d.halign));
  }
  std::set<std::tuple<FontId, std::string, Colour, int>> seen;
};

void check_all(FontSet& fonts, const TextLog& log) {
  for (const auto& [font, text, colour, align] : log.seen) {
    EXPECT_EQ(compare(fonts, font, text, colour, static_cast<HAlign>(align)), "")
        << "\"" << text << "\" in font " << font << ", colour " << std::hex << colour << ", alignment " << align;
  }
}

TEST(TextMasks, EveryTextOfTheHeaviestBattleIsMadeAsSdlTtfMakesIt) {
  testing::HeaviestBattleWorld b(true);
  TextLog log;
  for (int frame = 1; frame <= 90; ++frame) {
    b.battle.step();
    if (frame % 3 == 0) log.draw(b.t.world());
  }
  ASSERT_GT(log.seen.size(), 15u) << "the HUD's texts and the damage numbers are in the comparison";
  FontSet fonts(b.t.catalog);
  check_all(fonts, log);
}

TEST(TextMasks, EveryTextOfTheFarmIsMadeAsSdlTtfMakesIt) {
  testing::TestWorld t;
  GameState state;
  register_game(t.world(), state);
  TextLog log;
  t.enter("farmroom");  // a new player's farm, with its first hint
  for (int i = 0; i < 5; ++i) {
    t.steps(1);
    log.draw(t.world());
  }
  state.newtutorial = 3;  // past the hint, with every button's text
  t.put("gold", 123456);
  t.enter("farmroom");
  for (int i = 0; i < 5; ++i) {
    t.steps(1);
    log.draw(t.world());
  }
  ASSERT_GT(log.seen.size(), 10u);
  FontSet fonts(t.catalog);
  check_all(fonts, log);
}

// Sizes, weights, colours, alignments and blocks of lines the game does not show, against
// fonts made for them: the catalogue of this test has one font of each size and weight.
TEST(TextMasks, TextsOfEverySizeWeightColourAlignmentAndLayoutAreMadeAsSdlTtfMakesThem) {
  std::vector<FontDef> defs;
  for (int px : {4, 6, 7, 9, 10, 11, 13, 16, 18, 21, 24, 30, 37, 48, 64, 90}) {
    defs.push_back({.name = "regular", .size_px = px, .bold = false});
    defs.push_back({.name = "bold", .size_px = px, .bold = true});
  }
  Catalog catalog;
  catalog.add_fonts(defs);
  FontSet fonts(catalog);
  constexpr std::array<const char*, 18> kTexts{
      "Wave 12",
      "AVAWAY Typo fj ff fi ,.;:!?",
      "0123456789 +-%/ x10",
      "ONE#TWO LINES#3",        // lines of different widths
      "A##B#",                  // empty lines, and a break at the end
      "#lead",                  // a break first
      "   ",                    // spaces only
      " padded ",
      "caf\xc3\xa9 na\xc3\xafve \xc3\x9f \xe2\x86\x92 \xe2\x82\xac",  // accents, an arrow, the euro
      "\xe6\xbc\xa2\xe5\xad\x97",                                     // glyphs the font lacks
      "bad \xff\xfe bytes \xc3",                                      // broken UTF-8
      "gjpqy ascend descend \xc3\x85",                                 // past the line's top and bottom
      "a long line of text that runs on and on, far wider than the others#short",
      "Tab\there",
      "W",
      ".",
      "end\n",
      "one#two#three#four#five#six",
  };
  constexpr std::array<Colour, 5> kColours{colours::white, colours::black, rgb(255, 0, 0), rgb(12, 200, 97),
                                           rgb(1, 2, 254)};
  constexpr std::array<HAlign, 3> kAligns{HAlign::left, HAlign::center, HAlign::right};
  for (FontId font = 1; font < catalog.font_count(); ++font) {
    for (std::size_t i = 0; i < kTexts.size(); ++i) {
      // Every text in every alignment; the colours taken in turn (one mask serves them all).
      for (HAlign align : kAligns) {
        const Colour colour = kColours[(i + static_cast<std::size_t>(align) + static_cast<std::size_t>(font)) % kColours.size()];
        EXPECT_EQ(compare(fonts, font, kTexts[i], colour, align), "")
            << "\"" << kTexts[i] << "\" at " << catalog.font_def(font).size_px << " px"
            << (catalog.font_def(font).bold ? " bold" : "") << ", alignment " << static_cast<int>(align);
      }
    }
  }
  // A text with a NUL in it ends there, as SDL_ttf reads a C string; an empty text makes nothing.
  using namespace std::string_view_literals;
  EXPECT_EQ(compare(fonts, 3, "before\0after#next"sv, colours::white, HAlign::center), "");
  TextMask mask;
  EXPECT_FALSE(fonts.mask(3, "", HAlign::left, mask));
  EXPECT_FALSE(fonts.mask(3, "#", HAlign::left, mask));
  EXPECT_EQ(mask.width, 0);
}

// One mask gives the text in any colour: the colours only change the colour channels.
TEST(TextMasks, OneMaskGivesEveryColourOfItsText) {
  Catalog catalog;
  FontSet fonts(catalog);
  TextMask mask;
  ASSERT_TRUE(fonts.mask(0, "Mixed#colours", HAlign::right, mask));
  for (Colour colour : {colours::white, rgb(200, 30, 40), rgb(0, 0, 1)}) {
    EXPECT_EQ(differences(render_block(fonts.font(0), "Mixed#colours", colour, HAlign::right).get(),
                          coloured(mask, colour).get()),
              "");
  }
}

// The labels' faces, one per size and weight, against a font opened at that size.
TEST(TextMasks, LabelsAtEverySizeAreMadeAsAFontOfTheirOwnSizeMakesThem) {
  Catalog catalog;
  FontSet fonts(catalog);
  for (int round = 0; round < 2; ++round) {  // the second with every size's glyphs kept
    for (bool bold : {true, false}) {
      for (int px = 4; px <= 66; ++px) {
        for (const char* label : {"Lv {n}", "BOSS#WAVE", "x"}) {
          TextMask mask;
          const bool made = fonts.mask_sized(px, bold, label, HAlign::center, mask);
          const SurfacePtr reference = render_block(fonts.sized(px, bold, true), label, colours::white, HAlign::center);
          ASSERT_EQ(made, reference != nullptr);
          EXPECT_EQ(differences(reference.get(), coloured(mask, colours::white).get()), "")
              << "\"" << label << "\" at " << px << " px" << (bold ? " bold" : "") << ", round " << round;
        }
      }
    }
  }
}

}  // namespace
}  // namespace fg
