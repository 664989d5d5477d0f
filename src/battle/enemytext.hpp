// The day briefing between rounds: `Enemytext`, which draws what the next round brings, its
// backdrop `mobtextobj` and its close button `closeenemybtnobj`; the texts it composes from the
// selected day or vortex run, with a short quote of each day's clouds.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "platform/object.hpp"

namespace fg {

class Catalog;
class GameState;

// What the briefing draws, all in black.
struct Briefing {
  std::string heading;  // at (50, 90) in the title font: "Day 7" or "Vortex"
  std::string energy;   // right-aligned to x 220 from y 95: "Energy#1"
  std::string body;     // from (50, 130), "#" breaking lines; empty on a day without roster
  std::string element;  // a vortex run's element line, drawn from the same point as the body
};

Briefing compose_briefing(const GameState& state);

// The name the briefing gives an enemy kind (1..45, 50), and the lines of the block it shows
// under it; empty for a number that names no kind.
std::string_view shown_kind_name(int kind);
std::span<const std::string_view> shown_kind_block(int kind);

// A line of a day's quote, after `indent` spaces.
struct QuoteLine {
  int indent = 0;
  std::string_view text;
};
inline constexpr int kQuoteLines = 3;
using DayQuote = std::array<QuoteLine, kQuoteLines>;  // unused lines last, with empty text
// The quote of a day 1..100.
const DayQuote& day_quote(int day);
// The body's line (counted from 1) on which a quote begins at the earliest.
inline constexpr int kQuoteFirstLine = 10;

inline constexpr double kBriefingFadePerFrame = 0.03;
inline constexpr double kBriefingFadeFrames = 20;

// Only draws; at most one exists.
class Enemytext final : public Object {
 public:
  explicit Enemytext(World& w);
  void on_draw(Canvas& canvas) override;
};

// The briefing's backdrop: it is shown and hidden with the briefing and moved by the layouts.
class mobtextobj final : public Object {
 public:
  explicit mobtextobj(World& w);
};

// Fades the backdrop and itself out over 20 frames, then removes the briefing.
class closeenemybtnobj final : public Object {
 public:
  enum Alarm : int { faded = 0 };
  explicit closeenemybtnobj(World& w);
  void on_release() override;
  void on_step() override;
  void on_alarm(int index) override;
  double fade = 0;  // 1 while fading
};

// Where the close button and the DAY selector stand in the battle room.
inline constexpr double kCloseButtonX = 350, kCloseButtonY = 92;

// The start button's part when the battle room starts: the backdrop and the briefing.
void set_up_briefing(World& world);
// The one step by which the day clear and the DAY arrows show the briefing: a briefing is made
// when none exists, the backdrop and the close button are shown at full opacity and a fade
// under way is called off.
void show_briefing(World& world);
// The round start's part: the close button is hidden and every briefing removed; the backdrop
// stays, moved out of view by the round layout.
void remove_briefing_for_round(World& world);

// The pictures of the briefing and of the DAY selector.
void add_briefing_catalog(Catalog& catalog);

}  // namespace fg
