// The social sign-in, the share and like rewards, the advert hooks and the promotion prompt.
#include "screens/social.hpp"

#include <algorithm>
#include <array>

#include "frame/checked_values.hpp"
#include "frame/game.hpp"
#include "frame/game_state.hpp"
#include "frame/key_group.hpp"
#include "frame/loaders.hpp"
#include "frame/messages.hpp"
#include "frame/savers.hpp"
#include "platform/catalog.hpp"
#include "platform/datetime.hpp"
#include "platform/random.hpp"
#include "platform/services.hpp"
#include "platform/world.hpp"

namespace fg {
namespace {

// The wait's start stamp, saved alone when the maker's page is first opened; zero stands for no
// wait begun.
constexpr KeyGroup kShareStamp{key("date2", SaveFile::data)};
constexpr KeyGroup kSharePaidTimes{key("currentdatetimesave", SaveFile::data), key("date2", SaveFile::data)};
constexpr KeyGroup kWhiteclover{key("whiteclover")};
// The mark shared by both rewards: 0 for unpaid, 1 once the like reward has paid, 2 once the share
// reward has. The share reward tests for exactly 2, so a 1 leaves it open.
constexpr KeyGroup kRewardMark{key("like", SaveFile::datafb)};
constexpr KeyGroup kLikePaid{key("whiteclover"), key("liketimer")};
// The cool-down goes into `datafb` beside the mark as well as into the group above, so a payment
// takes two saves.
constexpr KeyGroup kLikePaidMark{key("like", SaveFile::datafb), key("liketimer", SaveFile::datafb)};
constexpr KeyGroup kPromoCounter{key("quorinpromo", SaveFile::datafb2)};

constexpr double kLikePaidMarkValue = 1;
constexpr double kSharePaidMarkValue = 2;
constexpr double kDimmed = 0.4;

GameState& state_of(World& w) { return game_state(w); }
double now(World& w) { return w.clock().now(); }

}  // namespace

// --- sign-in ---------------------------------------------------------------------------------

obj_Social_Init::obj_Social_Init(World& w) : Object(w, "obj_Social_Init") {}

// Clearing the flag gives this object its one request after a refusal. The first poll comes a
// frame later through the alarm, which from then on is re-armed by `ask` or by the waiting branch.
void obj_Social_Init::on_create() {
  world().social().start();
  state_of(world()).unsaved.AskedForLogin = 0;
  permissions_ = {"public_profile"};
  alarm[poll] = 1;
}

// Sets the flag that tells a refusal before asking from one after it, and re-arms the poll so the
// answer gets read.
void obj_Social_Init::ask() {
  world().social().login(permissions_);
  state_of(world()).unsaved.AskedForLogin = 1;
  alarm[poll] = kPollFrames;
}

void obj_Social_Init::on_alarm(int index) {
  if (index != poll) return;
  using Status = SocialService::Status;
  const Status status = world().social().status();
  world().log().line(kSocialStatusLine + world().social().status_text());
  switch (status) {
    case Status::logged_in:
      destroy();
      break;
    // A failed sign-in is asked for again at each poll, with no limit on the tries; just a sign-in
    // or a refusal after asking ends the polling.
    case Status::idle:
    case Status::failed:
      ask();
      break;
    case Status::denied:
      // One request after a refusal, never more: a second refusal ends the polling.
      if (state_of(world()).unsaved.AskedForLogin == 0) {
        ask();
      } else {
        destroy();
      }
      break;
    default:
      alarm[poll] = kPollFrames;  // a sign-in under way
      break;
  }
}

void obj_Social_Init::on_destroy() { permissions_.clear(); }

obj_Social_Init_bu::obj_Social_Init_bu(World& w) : Object(w, "obj_Social_Init_bu") {}

void obj_Social_Init_bu::on_create() {
  world().social().start();
  state_of(world()).unsaved.AskedForLogin = 0;
}

// --- the share reward ------------------------------------------------------------------------

obj_WallPost_new::obj_WallPost_new(World& w) : Object(w, "obj_WallPost_new") {
  set_picture("obj_WallPost_new");
}

// The wait is judged here and nowhere else, so a player who stays in the room past it is paid at
// the next creation, not on the spot.
void obj_WallPost_new::on_create() {
  World& w = world();
  GameState& s = state_of(w);
  s.unsaved.clickcount = 0;
  load(loaders::kObjWallPostNew, w.store(), s, now(w));
  // The mark is tested before the times are loaded: once the share reward has been paid, the
  // object removes itself and no stamp can pay again.
  if (s.social.like == kSharePaidMarkValue) {
    destroy();
    return;
  }
  load(loaders::kObjWallPostNewTimes, w.store(), s, now(w));
  // The zero test comes first because an unset stamp would otherwise count as a very old date and
  // pay at once. The comparison is strict: a span of 10 does not pay, 11 does.
  if (s.social.date2 != 0 && datetime_minute_span(s.social.date2, now(w)) > kWaitMinutes) {
    alarm[pay] = 1;
  }
}

// The first tap after creation shows the instructions; the second and later ones open the page
// through the `visit` alarm one frame on.
void obj_WallPost_new::on_release() {
  Unsaved& u = state_of(world()).unsaved;
  if (u.clickcount == 0) {
    u.clickcount = 1;
    world().show_message(kShareInstructions);
  } else {
    alarm[visit] = 1;
  }
}

void obj_WallPost_new::on_alarm(int index) {
  World& w = world();
  GameState& s = state_of(w);
  if (index == visit) {
    w.web().open(w.settings().share_page_url);
    // Only the first visit since the last payment starts the wait.
    if (s.social.date2 == 0) {
      s.social.date2 = now(w);
      save(kShareStamp, w.store(), s);
    }
  } else if (index == pay) {
    // The stamp is cleared and saved before the clovers are added, and the mark comes last. One
    // finished wait therefore cannot serve for two payments, even if the steps after it do not
    // complete.
    s.social.date2 = 0;
    s.social.currentdatetimesave = now(w);
    save(kSharePaidTimes, w.store(), s);
    add_amount(s.whiteclover, kReward);
    save(kWhiteclover, w.store(), s);
    s.social.like = kSharePaidMarkValue;
    save(kRewardMark, w.store(), s);
    show_finfo(w, "You received 100 white-clover.");
    destroy();
  }
}

// --- the like reward -------------------------------------------------------------------------

obj_WallPost::obj_WallPost(World& w) : Object(w, "obj_WallPost") { set_picture("obj_WallPost"); }

void obj_WallPost::on_create() {
  World& w = world();
  state_of(w).unsaved.clickcount = 0;
  load(loaders::kObjWallPost, w.store(), state_of(w), now(w));
  alarm[look] = 5;
}

// A mark of 0 pays whatever the timer holds; with 1 or 2 the timer must have run down. So mark 1
// with 3600 ticks left gives false, and mark 2 with 0 ticks gives true. Calling it also overwrites
// the loaded values in the game state.
bool obj_WallPost::available() {
  // The mark is read back from its own file, so no other copy of it (the main page loads an
  // unwritten key of the same name) can lift the cool-down.
  World& w = world();
  GameState& s = state_of(w);
  load(loaders::kObjWallPost, w.store(), s, now(w));
  return s.social.like == 0 || s.liketimer <= 0;
}

// The cool-down is not tested here: a press during it still shows the message and opens the page,
// and the `test` alarm then pays nothing. A further press sets the visit alarm back to its full 60
// frames.
void obj_WallPost::on_press() {
  if (!visible) return;
  World& w = world();
  state_of(w).unsaved.finfotext = "Share to get 10 Whiteclovers,#1 hour Cooldown.";
  // The message holds the game until it is closed; the box starts counting after that.
  w.show_message(kLikeInstructions);
  w.create<ftextbox>(kFtextboxRow.x, kFtextboxRow.y);
  alarm[visit] = kVisitFrames;
}

void obj_WallPost::on_alarm(int index) {
  World& w = world();
  GameState& s = state_of(w);
  switch (index) {
    case look:
      image_alpha = available() ? 1 : kDimmed;
      break;
    case visit:
      w.web().open(w.settings().share_page_url);
      alarm[test] = kTestFrames;
      break;
    case test:
      // Tested again at the moment of payment, 360 frames after the press, since the look of the
      // button was settled back at creation. When it fails the button stays and nothing is saved.
      if (!available()) break;
      add_amount(s.whiteclover, kReward);
      // Starts the next cool-down. Both saves below must follow, because `available` reads the
      // mark from `datafb` and would take a mark left at 0 as free to pay.
      s.liketimer = kCooldownTicks;
      // A paid share reward stays paid: the like reward never offers it again.
      s.social.like = std::max(s.social.like, kLikePaidMarkValue);
      save(kLikePaid, w.store(), s);
      save(kLikePaidMark, w.store(), s);
      show_finfo(w, "You received 10 white-clover.");
      destroy();
      break;
    default:
      break;
  }
}

// --- adverts ---------------------------------------------------------------------------------

oControl::oControl(World& w) : Object(w, "oControl") {}

void oControl::on_create() { world().ads().start(world().settings().ad_unit_id); }

namespace {
struct AdvertButtonRow {
  AdvertAsk ask;
  const char* kind;  // its kind and its picture
};
// Indexed by the enum's value, so the rows must stand in the order of `AdvertAsk`.
constexpr std::array<AdvertButtonRow, 3> kAdvertButtons{{
    {AdvertAsk::banner, "oAddBanner"},
    {AdvertAsk::load, "oLoadInterstitial"},
    {AdvertAsk::show, "oShowInterstitial"},
}};
const char* advert_kind(AdvertAsk ask) { return kAdvertButtons[static_cast<std::size_t>(ask)].kind; }
// Stops the build if a row is out of order, for example with `load` and `show` swapped. It checks
// the rows present, so a new enumerator needs its row added by hand.
static_assert([] {
  for (std::size_t i = 0; i < kAdvertButtons.size(); ++i) {
    if (static_cast<std::size_t>(kAdvertButtons[i].ask) != i) return false;
  }
  return true;
}());
}  // namespace

// One class serves three kinds; the row's name is both the object's kind and its picture, so it
// must match the names in the kinds table and in `kSocialPictures`.
advertbtn::advertbtn(World& w, AdvertAsk ask) : Object(w, advert_kind(ask)), ask_(ask) {
  set_picture(advert_kind(ask));
}

void advertbtn::on_release() {
  AdsService& ads = world().ads();
  switch (ask_) {
    case AdvertAsk::banner: ads.add_banner(world().settings().ad_unit_id, 0); break;
    case AdvertAsk::load: ads.load_interstitial(); break;
    case AdvertAsk::show: ads.show_interstitial(); break;
  }
}

// --- the promotion prompt --------------------------------------------------------------------

object_promo::object_promo(World& w) : Object(w, "object_promo") {}

// The counter is 0 until the question is asked, 1 once asked and 2 once the page was opened;
// anything from 1 up ends the offer. It is zeroed before the load, and `msg2` marks a question
// asked by this creation.
void object_promo::on_create() {
  World& w = world();
  GameState& s = state_of(w);
  s.social.quorinpromo = 0;
  s.unsaved.msg2 = 0;
  load(loaders::kObjectPromo, w.store(), s, now(w));
  // The draw runs from 0 to 5 inclusive, hence one chance in six. Once the counter has reached 1
  // no number is drawn.
  if (s.social.quorinpromo < 1 && w.random().irandom(kOneIn) == 0) {
    s.unsaved.msg2 = 1;
    msg = w.ask_question(kPromoQuestion);
    // Counted as asked at once: closing the game on the question ends the offer too.
    s.social.quorinpromo += 1;
    save(kPromoCounter, w.store(), s);
  }
}

void object_promo::on_question_answer(int question, bool yes) {
  World& w = world();
  GameState& s = state_of(w);
  // Answers to other questions are dropped by the identifier, and `msg` is still 0 if this object
  // never asked. A "no" also leaves here, with the counter staying at the 1 already saved.
  if (s.unsaved.msg2 != 1 || question != msg || msg == 0 || !yes) return;
  w.web().open(w.settings().promotion_url);
  s.social.quorinpromo = 2;
  save(kPromoCounter, w.store(), s);
}

// --- pictures --------------------------------------------------------------------------------

namespace {
// clang-format off
constexpr auto kSocialPictures = std::to_array<PictureDef>({
    {.name = "obj_WallPost", .width = 120, .height = 34, .origin_x = 60, .origin_y = 17,
     .shape = Shape::rounded, .fill = rgb(70, 110, 200), .line = rgb(20, 40, 90), .label = "LIKE +10"},
    {.name = "obj_WallPost_new", .width = 120, .height = 34, .origin_x = 60, .origin_y = 17,
     .shape = Shape::rounded, .fill = rgb(70, 110, 200), .line = rgb(20, 40, 90), .label = "SHARE +100"},
    {.name = "oAddBanner", .width = 100, .height = 34, .origin_x = 50, .origin_y = 17,
     .shape = Shape::rounded, .fill = rgb(200, 200, 200), .line = colours::black, .label = "BANNER"},
    {.name = "oLoadInterstitial", .width = 100, .height = 34, .origin_x = 50, .origin_y = 17,
     .shape = Shape::rounded, .fill = rgb(200, 200, 200), .line = colours::black, .label = "LOAD AD"},
    {.name = "oShowInterstitial", .width = 100, .height = 34, .origin_x = 50, .origin_y = 17,
     .shape = Shape::rounded, .fill = rgb(200, 200, 200), .line = colours::black, .label = "SHOW AD"},
});
// clang-format on
}  // namespace

// The names registered here are the ones the constructors pass to `set_picture`, so a rename has
// to be made in both places.
void add_social_catalog(Catalog& catalog) { catalog.add_pictures(kSocialPictures); }

}  // namespace fg
