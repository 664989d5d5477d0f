// The wiki room's objects: set-up, drawers, ways out, tabs and lock markers.
#include "screens/wikiroom.hpp"

#include <array>

#include "frame/checked_values.hpp"
#include "frame/depths.hpp"
#include "frame/dialog.hpp"
#include "frame/fades.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/modal_guard.hpp"
#include "frame/savers.hpp"
#include "frame/yesno_table.hpp"
#include "platform/catalog.hpp"
#include "platform/numbers.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

constexpr KeyGroup kWikiProgress{key("latestwiki")};
// A purchase changes both values, so they share one group and go into the same save: the clovers
// spent and the world gained for them.
constexpr KeyGroup kWikiPurchase{key("latestwiki"), key("whiteclover")};

// A smaller depth is drawn over a larger one, hence 4 for the locks, 5 for the tabs and 20 for the
// page.
constexpr double kTabDepth = 5;       // over the page's picture
constexpr double kLockDepth = 4;      // over the tabs
constexpr double kPageDepth = 20;     // the tab picture and the page, under everything
constexpr double kTabGlow = 0.5;      // a marked tab's opacity over its face and word

// These names are how objects are found again: remove_locks(world, 4) looks for "wikilock4obj", so
// the constructors below build their names with the same helpers.
std::string tab_name(int n) { return "left" + std::to_string(n) + "btnobj"; }
std::string topic_name(int n) { return "top" + std::to_string(n) + "btnobj"; }
std::string lock_name(int n) { return "wikilock" + std::to_string(n) + "obj"; }

void remove_locks(World& world, int tab) {
  world.each(lock_name(tab), [](Object& o) { o.destroy(); });
}

// Marks one tab of a set and unmarks the others.
void mark_only(World& world, std::string_view family, const Object& chosen) {
  // Compares addresses, not names, so `chosen` must belong to the family; otherwise the whole
  // family ends up unmarked.
  world.each(family, [&chosen](Object& o) { o.visible = &o == &chosen; });
}

Unsaved& unsaved(World& world) { return game_state(world).unsaved; }

}  // namespace

std::string WikiWorld::refusal() const {
  // World 1 asks for DAY 11 and world 3 for DAY 31.
  return "Need to reach at least DAY " + num_text(10.0 * k + 1) + ".";
}

bool wiki_world_open(int k, double latestlevel, double latestwiki) {
  const WikiWorld w{k};
  // Either way is enough: days played past the world's limit, or wiki progress that has come as
  // far as its tab. The day test is strict, so standing exactly on free_after_day() does not open
  // it.
  return latestlevel > w.free_after_day() || latestwiki >= w.tab();
}

WikiTabAction wiki_tab_action(int k, double latestlevel, double latestwiki) {
  const WikiWorld w{k};
  if (wiki_world_open(k, latestlevel, latestwiki)) return WikiTabAction::open;
  // Only the world that latestwiki stands at can be offered, so worlds are bought in order: with
  // latestwiki at 2, a closed world 3 is refused however near its day is. World 1 is offered
  // without the day test.
  if (latestwiki == k && (k == 1 || latestlevel > w.question_after_day())) return WikiTabAction::ask;
  return WikiTabAction::refuse;
}

// --- set-up and drawers ----------------------------------------------------------------------

drawtopbtnobj::drawtopbtnobj(World& w) : Object(w, "drawtopbtnobj") {
  set_picture("wikiallbtnspr");
  depth = kPageDepth;
  // The picture must not animate, because on_draw picks the frame from the selected tab.
  image_speed = 0;
}

void drawtopbtnobj::on_create() {
  GameState& s = game_state(world());
  s.unsaved.leftbtn = 1;
  s.unsaved.topbtn = 0;
  s.unsaved.infotext.clear();
  s.unsaved.dinfotext.clear();
  // Has to come before the loop, which reads latestlevel and latestwiki. The locks must already
  // stand in the room by then, since the loop can only remove those it finds.
  load(loaders::kDrawtopbtnobj, world().store(), s, world().clock().now());
  for (int k = 1; k <= kWikiWorlds; ++k) {
    if (wiki_world_open(k, s.latestlevel, s.latestwiki)) remove_locks(world(), WikiWorld{k}.tab());
  }
}

void drawtopbtnobj::on_back_key() {
  if (!dialog_open(world())) world().goto_room("mainpage");
}

void drawtopbtnobj::on_draw(Canvas& canvas) {
  const Unsaved& u = unsaved(world());
  const Catalog& cat = world().catalog();
  // One frame of the tab picture for each selected world tab.
  const int frame = static_cast<int>(u.leftbtn) - 1;
  // Tab 1 shows frame 0 and tab 10 frame 9; a leftbtn outside the picture's frames falls back to
  // frame 0.
  image_index = frame >= 0 && frame < image_number() ? frame : 0;
  draw_self(canvas);
  // The tabs' faces and words are part of the tab picture; a marked tab lights over its face.
  TextStyle label;
  label.font = cat.font("font2");
  label.colour = colours::black;
  label.halign = HAlign::center;
  label.valign = VAlign::middle;
  const Colour face = rgb(238, 226, 196);
  const Colour edge = rgb(110, 80, 40);
  for (int n = 1; n <= kWikiTabs; ++n) {
    const double y = wiki::left_tab_y(n);
    const double x1 = wiki::kLeftTabX - wiki::kLeftTabWidth / 2, y1 = y - wiki::kLeftTabHeight / 2;
    // Filled first and outlined second, as the last argument chooses the outline; the other way
    // round the fill would cover the inner part of the edge.
    canvas.rectangle(x1, y1, x1 + wiki::kLeftTabWidth, y1 + wiki::kLeftTabHeight, face, 1, false);
    canvas.rectangle(x1, y1, x1 + wiki::kLeftTabWidth, y1 + wiki::kLeftTabHeight, edge, 1, true);
    canvas.text(wiki::kLeftTabX, y, n == 1 ? std::string_view("TIPS") : wiki_title(n), label);
  }
  for (int t = 1; t <= kWikiTopics; ++t) {
    const double x = wiki::top_tab_x(t);
    const double x1 = x - wiki::kTopTabWidth / 2, y1 = wiki::kTopTabY - wiki::kTopTabHeight / 2;
    canvas.rectangle(x1, y1, x1 + wiki::kTopTabWidth, y1 + wiki::kTopTabHeight, face, 1, false);
    canvas.rectangle(x1, y1, x1 + wiki::kTopTabWidth, y1 + wiki::kTopTabHeight, edge, 1, true);
    // With the Tips tab selected topic 5 reads "TIP 5"; on a world tab it reads "BOSS" and topic 2
    // reads "ENEMY 2".
    std::string word = u.leftbtn == 1 ? "TIP " + std::to_string(t)
                       : t == kWikiTopics ? std::string("BOSS")
                                          : "ENEMY " + std::to_string(t);
    canvas.text(x, wiki::kTopTabY, word, label);
  }
  TextStyle title;
  title.font = cat.font("med2text");
  title.colour = colours::black;
  title.halign = HAlign::center;
  canvas.text(wiki::kTitleX, wiki::kTitleY, wiki_title(u.leftbtn), title);
  TextStyle body;
  body.font = cat.font("font2");
  body.colour = colours::black;
  // The page is composed afresh at each draw from leftbtn and topbtn, so a tab only has to set its
  // number to change the text.
  canvas.text(wiki::kBodyX, wiki::kBodyY, wiki_drawn_text(wiki_body(u.leftbtn, u.topbtn)), body);
}

drawdialogobjwiki::drawdialogobjwiki(World& w) : Object(w, "drawdialogobjwiki") {
  depth = depths::kDialogText;
}

void drawdialogobjwiki::on_draw(Canvas& canvas) {
  const Unsaved& u = unsaved(world());
  // The message's box lies under an open dialog, over which only the question is written.
  if (!u.infotext.empty() && !dialog_open(world())) {
    draw_channel_text(world(), canvas, kChannelX, wiki::kInfoY, u.infotext, colours::white);
  }
  if (dialog_open(world())) {
    draw_channel_text(world(), canvas, kChannelX, wiki::kQuestionY, u.dinfotext, colours::black);
  }
}

// --- ways out --------------------------------------------------------------------------------

backwikibtnobj::backwikibtnobj(World& w) : Object(w, "backwikibtnobj") {
  set_picture("backwikibtnobj");
  depth = kTabDepth;
}

void backwikibtnobj::on_release() {
  // Leaving is held back while a question is open, and also while the shared `spin` flag is set.
  if (dialog_open(world()) || unsaved(world()).spin != 0) return;
  world().goto_room("farmroom");
}

wikibaseobj::wikibaseobj(World& w) : Object(w, "wikibaseobj") {}

void wikibaseobj::on_create() { world().create<darkoffobj>(kFadeX, kFadeY); }

// --- tabs ------------------------------------------------------------------------------------

wikilockobj::wikilockobj(World& w, int tab) : Object(w, KindName(lock_name(tab), "wikilockobj")) {
  // The lock's picture has no mask, so a tap on it is left to the tab beneath, which then asks or
  // refuses.
  set_picture("wikilockobj");
  depth = kLockDepth;
}

left1btnobj::left1btnobj(World& w) : Object(w, "left1btnobj") {
  set_picture("wikilefttab");
  depth = kTabDepth;
  image_alpha = kTabGlow;
}

// `visible` serves as the mark of a chosen tab, not as a switch for taps: a hidden tab still gets
// on_release, which is what shows it.
void left1btnobj::on_create() { visible = false; }

void left1btnobj::on_release() {
  visible = true;
  unsaved(world()).leftbtn = 1;
  // This tab is outside the "wikiworldtab" family, so it clears the world tabs itself, and
  // select() in turn hides it by name.
  world().each("wikiworldtab", [](Object& o) { o.visible = false; });
}

leftbtnobj::leftbtnobj(World& w, int k)
    : Object(w, KindName(tab_name(k + 1), "wikiworldtab")), world_{k} {
  // World k sits on tab k + 1 because tab 1 holds the tips: world 1 is "left2btnobj" and world 9
  // "left10btnobj".
  set_picture("wikilefttab");
  depth = kTabDepth;
  image_alpha = kTabGlow;
}

void leftbtnobj::on_create() { visible = false; }

void leftbtnobj::select() {
  world().each("left1btnobj", [](Object& o) { o.visible = false; });
  mark_only(world(), "wikiworldtab", *this);
  // topbtn is left alone, so a player reading topic 3 of one world lands on topic 3 of the next.
  unsaved(world()).leftbtn = world_.tab();
}

void leftbtnobj::on_release() {
  if (dialog_open(world())) return;
  GameState& s = game_state(world());
  switch (wiki_tab_action(world_.k, s.latestlevel, s.latestwiki)) {
    case WikiTabAction::open:
      select();
      remove_locks(world(), world_.tab());
      // Opening the world that the wiki's progress stands at moves the progress on.
      if (s.latestwiki == world_.k) {
        s.latestwiki = world_.k + 1;
        save(kWikiProgress, world().store(), s);
      }
      break;
    case WikiTabAction::ask:
      // Nothing is paid here; the payment is made in on_alarm, under `purchase`.
      ask_yesno(world(), world_.code());
      break;
    case WikiTabAction::refuse:
      show_info(world(), world_.refusal());
      break;
  }
}

void leftbtnobj::on_alarm(int index) {
  if (index != purchase) return;
  GameState& s = game_state(world());
  // Worked out before latestwiki moves on. The question is only asked while latestwiki equals the
  // world's number, so world 3 costs 30 White Clovers.
  const double price = 10 * s.latestwiki;
  // Progress, locks and the save all depend on the payment succeeding; a failed one leaves the
  // world closed and only shows the message. The page does not change either way, since select()
  // is called from on_release alone.
  if (pay(s.whiteclover, price)) {
    s.latestwiki = world_.k + 1;
    remove_locks(world(), world_.tab());
    save(kWikiPurchase, world().store(), s);
  } else {
    show_info(world(), "Not enough White Clover.");
  }
}

topbtnobj::topbtnobj(World& w, int topic)
    : Object(w, KindName(topic_name(topic), "topbtnobj")), topic_(topic) {
  set_picture("wikitoptab");
  depth = kTabDepth;
  image_alpha = kTabGlow;
}

void topbtnobj::on_create() { visible = false; }

void topbtnobj::on_release() {
  // In this room only drawtopbtnobj::on_create sets topbtn to 0, so the first tap on a topic puts
  // the welcome page away until the room is entered again.
  unsaved(world()).topbtn = topic_;
  mark_only(world(), "topbtnobj", *this);
}

// --- pictures --------------------------------------------------------------------------------

namespace {

constexpr std::array<FontDef, 1> kWikiFonts{{
    {.name = "med2text", .size_px = 24, .bold = true},  // the page's title
}};

// Laid at half opacity over the tab's face (238, 226, 196), it comes out near (247, 220, 143), and
// the black word below still shows through.
constexpr Colour kTabLight = rgb(255, 214, 90);

// clang-format off
constexpr auto kWikiPictures = std::to_array<PictureDef>({
    // The wiki's paper, one frame for each selected world tab.
    {.name = "wikiallbtnspr", .width = 800, .height = 480, .frames = kWikiTabs, .origin_x = 0,
     .origin_y = 0, .mask = Mask::none, .shape = Shape::box, .fill = rgb(250, 244, 226),
     .line = rgb(120, 90, 50)},
    // A marked tab glows over its face.
    {.name = "wikilefttab", .width = static_cast<int>(wiki::kLeftTabWidth),
     .height = static_cast<int>(wiki::kLeftTabHeight), .origin_x = wiki::kLeftTabWidth / 2,
     .origin_y = wiki::kLeftTabHeight / 2, .shape = Shape::rounded, .fill = kTabLight, .line = rgb(200, 120, 0)},
    {.name = "wikitoptab", .width = static_cast<int>(wiki::kTopTabWidth),
     .height = static_cast<int>(wiki::kTopTabHeight), .origin_x = wiki::kTopTabWidth / 2,
     .origin_y = wiki::kTopTabHeight / 2, .shape = Shape::rounded, .fill = kTabLight, .line = rgb(200, 120, 0)},
    {.name = "wikilockobj", .width = static_cast<int>(wiki::kLockTagWidth),
     .height = static_cast<int>(wiki::kLockTagHeight), .origin_x = wiki::kLockTagWidth / 2,
     .origin_y = wiki::kLockTagHeight / 2, .mask = Mask::none, .shape = Shape::rounded,
     .fill = rgb(70, 60, 60), .line = rgb(250, 240, 220), .label = "LOCKED"},
    {.name = "backwikibtnobj", .width = 60, .height = 40, .origin_x = 30, .origin_y = 20,
     .shape = Shape::rounded, .fill = rgb(230, 90, 50), .line = rgb(60, 40, 20), .label = "BACK"},
});
// clang-format on

}  // namespace

// Has to run before the room's objects are used, as they look up "med2text" and their pictures by
// the names registered here. The "font2" they also use is not among them.
void add_wiki_catalog(Catalog& catalog) {
  catalog.add_fonts(kWikiFonts);
  catalog.add_pictures(kWikiPictures);
}

}  // namespace fg
