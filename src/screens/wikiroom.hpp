// The wiki room: its set-up and page drawer, its message drawer, the back button, the fade-in,
// the Tips tab, the nine world tabs that open or sell their world's pages, the five topic tabs
// and the lock markers over the world tabs.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "frame/world_table.hpp"
#include "platform/object.hpp"
#include "screens/wiki_pages.hpp"

namespace fg {

class Catalog;

namespace wiki {
// Where the tabs stand: the left tabs down the side, the topic tabs along the top.
inline constexpr double kLeftTabX = 120, kLeftTabTop = 28, kLeftTabStep = 38;
inline constexpr double kLeftTabWidth = 200, kLeftTabHeight = 34;
inline constexpr double kTopTabLeft = 290, kTopTabY = 40, kTopTabStep = 100;
inline constexpr double kTopTabWidth = 92, kTopTabHeight = 40;
// A locked world tab wears a "LOCKED" tag at its right end, clear of the world's name, which
// the page drawer writes in the tab's middle.
inline constexpr double kLockTagWidth = 48, kLockTagHeight = 22;
inline constexpr double kLockTagX = kLeftTabX + kLeftTabWidth / 2 - 4 - kLockTagWidth / 2;
inline constexpr double kBackX = 766, kBackY = 40;
inline constexpr double kTitleX = 120, kTitleY = 430;  // centred, its top
inline constexpr double kBodyX = 241, kBodyY = 110;    // left-aligned, its top left
inline constexpr double kInfoY = 200;
inline constexpr double kQuestionY = 140;
constexpr double left_tab_y(int tab) { return kLeftTabTop + kLeftTabStep * (tab - 1); }
constexpr double top_tab_x(int topic) { return kTopTabLeft + kTopTabStep * (topic - 1); }
}  // namespace wiki

// A world of the wiki (1 .. 9) and what its tab does with it.
struct WikiWorld {
  int k;
  int tab() const { return k + 1; }
  int code() const { return 99 + k; }             // its yes-no function code
  double free_after_day() const { return 10.0 * k; }
  // The question needs the day before the world to be passed (none for world 1).
  double question_after_day() const { return 10.0 * (k - 1); }
  std::string refusal() const;                      // "Need to reach at least DAY 21."
};

// What a tap on world k's tab does, by the state it finds.
enum class WikiTabAction { open, ask, refuse };
WikiTabAction wiki_tab_action(int k, double latestlevel, double latestwiki);
// Whether world k is open when the room starts (its lock markers are removed).
bool wiki_world_open(int k, double latestlevel, double latestwiki);

// The set-up (on every entry), the back key and the page drawer.
class drawtopbtnobj final : public Object {
 public:
  explicit drawtopbtnobj(World& w);
  void on_create() override;
  void on_back_key() override;
  void on_draw(Canvas& canvas) override;
};

// The room's message and the open question.
class drawdialogobjwiki final : public Object {
 public:
  explicit drawdialogobjwiki(World& w);
  void on_draw(Canvas& canvas) override;
};

class backwikibtnobj final : public Object {
 public:
  explicit backwikibtnobj(World& w);
  void on_release() override;
};

// Fades the room in.
class wikibaseobj final : public Object {
 public:
  explicit wikibaseobj(World& w);
  void on_create() override;
};

// The lock marker of world tab n (2 .. 10): `wikilock2obj` .. `wikilock10obj`.
class wikilockobj final : public Object {
 public:
  wikilockobj(World& w, int tab);
};

// The Tips tab `left1btnobj`.
class left1btnobj final : public Object {
 public:
  explicit left1btnobj(World& w);
  void on_create() override;
  void on_release() override;
};

// The tab of world k (1 .. 9): `left2btnobj` .. `left10btnobj`. Its timer 0 carries out a
// purchase the yes/no dialog has said Yes to.
class leftbtnobj final : public Object {
 public:
  enum Alarm : int { purchase = 0 };
  leftbtnobj(World& w, int k);
  void on_create() override;
  void on_release() override;
  void on_alarm(int index) override;
  int world_number() const { return world_.k; }

 private:
  void select();
  WikiWorld world_;
};

// Topic tab n (1 .. 5): `top1btnobj` .. `top5btnobj`.
class topbtnobj final : public Object {
 public:
  topbtnobj(World& w, int topic);
  void on_create() override;
  void on_release() override;

 private:
  int topic_;
};

void add_wiki_catalog(Catalog& catalog);

}  // namespace fg
