// The social sign-in's status sequences, the share and like rewards with a fixed clock and their
// files, the promotion prompt that asks at most once, and the advert hooks.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "frame/fades.hpp"
#include "frame/game_state.hpp"
#include "game/game.hpp"
#include "platform/datetime.hpp"
#include "platform/services.hpp"
#include "platform/world.hpp"
#include "screens/social.hpp"
#include "support/test_world.hpp"

namespace fg {
namespace {

using Status = SocialService::Status;

// Each test gets a fresh world in which a room with nothing but a name has already run one frame,
// so the social objects seen are the ones the test makes. State, clock, saved files and services
// can all be driven or read directly.
class Social : public ::testing::Test {
 protected:
  Social() {
    register_game(t.world(), state);
    RoomDef plain;
    plain.name = "plain";
    t->add_room(plain);
    t->start("plain");
    t.steps(1);
  }
  // Opens, writes and closes in one go, so no file is still open when the object under test turns
  // to its own.
  void put(const char* file, const char* section, const char* k, double v) {
    t.store().open(file);
    t.store().write(section, k, v);
    t.store().close();
  }
  // An empty result compares unequal to every number, so an EXPECT_EQ against 0 also tells a
  // stored zero from no value.
  std::optional<double> peek(const char* file, const char* section, const char* k) {
    return t.store().peek(file, section, k);
  }
  double now() { return t.clock.now(); }

  // Declared before the world, so it is built first and destroyed last: the registered game works
  // on this very object for as long as the world lives.
  GameState state;
  testing::TestWorld t;
};

TEST_F(Social, SignInStatusSequences) {
  // Each row is one run of the sign-in object. `lines` holds one status per poll, `logins` the
  // requests those polls led to, and `polling` whether the object is still there at the end.
  struct Case {
    const char* name;
    std::optional<Status> before_first_poll;  // what the service shows at the first poll
    Status answer;                            // what a sign-in request leads to
    int frames;
    int logins;
    bool polling;
    std::vector<std::string> lines;
  };
  const std::string p = kSocialStatusLine;
  for (const Case& c : {
           // A refusal seen at the first poll still leads to one request; only a refusal that
           // follows a request ends the polling. A failure asks again at each poll, hence four
           // requests for four lines, while a sign-in under way asks for nothing. The frame counts
           // are tight: 62 frames hold three polls and 92 hold four.
           Case{"idle, then refused", std::nullopt, Status::denied, 90, 1, false, {p + "IDLE", p + "DENIED"}},
           Case{"refused before any request", Status::denied, Status::denied, 90, 1, false, {p + "DENIED", p + "DENIED"}},
           Case{"signed in", std::nullopt, Status::logged_in, 90, 1, false, {p + "IDLE", p + "AUTHORISED"}},
           Case{"failing asks again", std::nullopt, Status::failed, 92, 4, true,
                {p + "IDLE", p + "FAILED", p + "FAILED", p + "FAILED"}},
           Case{"under way waits", Status::processing, Status::denied, 62, 0, true,
                {p + "PROCESSING", p + "PROCESSING", p + "PROCESSING"}},
       }) {
    SCOPED_TRACE(c.name);
    // The world is shared by all rows, so the service and the log start afresh; otherwise requests
    // and lines of earlier rows would be counted again.
    t.social = SocialService{};
    t.social.answer_logins(c.answer);
    t.log.lines.clear();
    t->create<obj_Social_Init>(0, 0);
    if (c.before_first_poll) t.social.set_status(*c.before_first_poll);
    t.steps(c.frames);
    EXPECT_EQ(t.social.logins(), c.logins);
    EXPECT_EQ(t->exists("obj_Social_Init"), c.polling);
    EXPECT_EQ(t.log.lines, c.lines);
    // Repeated requests do not pile up permissions: after four of them the list still holds the
    // one name. The row without a request has nothing to compare.
    if (c.logins > 0) {
      EXPECT_EQ(t.social.permissions(), std::vector<std::string>{"public_profile"});
    }
    // Two rows leave the object polling, and it would add its own lines and requests to the next
    // row.
    t->each("obj_Social_Init", [](Object& o) { o.destroy(); });
  }
}

TEST_F(Social, TheShareRewardPaysAtTheFirstCreationMoreThanTenMinutesAfterTheVisit) {
  const double clovers = state.whiteclover;
  put("data.ini", "Section", "date2", datetime_add_seconds(now(), -10 * 60));
  t->create<obj_WallPost_new>(0, 0);
  t.steps(2);
  EXPECT_EQ(state.whiteclover, clovers);  // exactly ten whole minutes: not yet
  EXPECT_TRUE(t->exists("obj_WallPost_new"));
  // The wait is judged at creation, so the later stamp needs a new object, and the old one would
  // spoil the check that none is left.
  t->each("obj_WallPost_new", [](Object& o) { o.destroy(); });

  put("data.ini", "Section", "date2", datetime_add_seconds(now(), -11 * 60));
  t->create<obj_WallPost_new>(0, 0);
  EXPECT_EQ(state.whiteclover, clovers);  // paid in the next frame
  t.steps(1);
  EXPECT_EQ(state.whiteclover, clovers + 100);
  EXPECT_EQ(t.stored("whiteclover"), clovers + 100);
  // The 2 marks the share reward as paid, which is why the object made last is gone without a
  // frame having run.
  EXPECT_EQ(peek("datafb.ini", "section", "like"), 2);
  EXPECT_EQ(peek("data.ini", "Section", "date2"), 0);
  EXPECT_EQ(peek("data.ini", "Section", "currentdatetimesave"), now());
  EXPECT_EQ(state.unsaved.finfotext, "You received 100 white-clover.");
  EXPECT_FALSE(t->exists("obj_WallPost_new"));
  t->create<obj_WallPost_new>(0, 0);  // paid: gone whenever it is made
  EXPECT_FALSE(t->exists("obj_WallPost_new"));
}

TEST_F(Social, TheShareRewardShowsItsInstructionsThenOpensThePageAndStampsOnce) {
  auto& post = t->create<obj_WallPost_new>(400, 240);
  t.tap(post.x, post.y);
  EXPECT_TRUE(t->message_pending());
  EXPECT_EQ(t->message_text(), kShareInstructions);
  t->dismiss_message();
  EXPECT_TRUE(t.web.opened.empty());
  t.tap(post.x, post.y);
  t.steps(1);
  EXPECT_EQ(t.web.opened, std::vector<std::string>{t.settings.share_page_url});
  EXPECT_EQ(peek("data.ini", "Section", "date2"), now());
  const double stamp = now();
  // Moves the clock so that a second stamp would differ from the first; with the time unchanged,
  // the comparison below could not tell them apart.
  t.clock.advance_seconds(120);
  t.tap(post.x, post.y);
  t.steps(1);
  EXPECT_EQ(t.web.opened.size(), 2u);
  EXPECT_EQ(peek("data.ini", "Section", "date2"), stamp);  // later visits keep the stamp
  // Visits alone pay nothing into the save: a stored count must match the one in memory, and a key
  // not yet written passes.
  EXPECT_EQ(state.whiteclover, t.stored("whiteclover").value_or(state.whiteclover));
}

TEST_F(Social, TheLikeRewardPaysFirstWhateverItsCooldownThenOnlyAfterIt) {
  // Time still left on the cooldown, which must not hold back the very first payment.
  state.liketimer = 500;
  const double clovers = state.whiteclover;
  auto& like = t->create<obj_WallPost>(400, 240);
  t.steps(5);
  EXPECT_EQ(like.image_alpha, 1);  // never paid: available
  t->push_event({InputEvent::Type::press, like.x, like.y, 0});
  t.steps(1);
  EXPECT_EQ(t->message_text(), kLikeInstructions);
  t->dismiss_message();
  EXPECT_EQ(state.unsaved.finfotext, "Share to get 10 Whiteclovers,#1 hour Cooldown.");
  EXPECT_TRUE(t->exists("ftextbox"));
  // The page opens within 60 frames of the message going, and the payment follows within the next
  // 300.
  t.steps(60);
  EXPECT_EQ(t.web.opened.size(), 1u);
  t.steps(300);
  EXPECT_EQ(state.whiteclover, clovers + 10);
  // The payment starts the cooldown of one hour, 60 * 60 seconds, and saves it together with the
  // clovers.
  EXPECT_EQ(state.liketimer, 3600);
  EXPECT_EQ(t.stored("whiteclover"), clovers + 10);
  EXPECT_EQ(t.stored("liketimer"), 3600);
  EXPECT_EQ(peek("datafb.ini", "section", "like"), 1);
  EXPECT_EQ(state.unsaved.finfotext, "You received 10 white-clover.");
  EXPECT_FALSE(t->exists("obj_WallPost"));

  // Cooling down: dimmed, and a press ends with the page and no payment.
  auto& again = t->create<obj_WallPost>(400, 240);
  t.steps(5);
  EXPECT_EQ(again.image_alpha, 0.4);
  t->push_event({InputEvent::Type::press, again.x, again.y, 0});
  t.steps(1);
  t->dismiss_message();
  // One frame more than the 60 + 300 that brought the payment above, so a missing payment is not
  // just a late one.
  t.steps(361);
  EXPECT_EQ(t.web.opened.size(), 2u);
  EXPECT_EQ(state.whiteclover, clovers + 10);
  EXPECT_TRUE(t->exists("obj_WallPost"));
  EXPECT_EQ(again.image_alpha, 0.4);
}

TEST_F(Social, TheUnwrittenLikeKeyOfTheMainSaveCannotLiftTheCooldown) {
  put("datafb.ini", "section", "like", 1);
  state.liketimer = 100;
  const double clovers = state.whiteclover;
  auto& like = t->create<obj_WallPost>(400, 240);
  state.social.like = 0;  // what the main page's set-up loads from "datacs.ini"
  t->push_event({InputEvent::Type::press, like.x, like.y, 0});
  t.steps(1);
  t->dismiss_message();
  // Zeroed a second time because both the press and the end of the wait could consult it. A 0
  // taken as "never paid" would let the reward skip the 100 seconds left.
  state.social.like = 0;
  t.steps(361);
  EXPECT_EQ(state.whiteclover, clovers);
  EXPECT_EQ(like.image_alpha, 0.4);
}

// The like reward must leave a 2 in place. Lowered to 1, it would let the share reward pay its 100
// clovers a second time.
TEST_F(Social, AfterTheShareRewardThePostStaysPaidThroughLikeRewards) {
  put("datafb.ini", "section", "like", 2);
  state.liketimer = 0;
  auto& like = t->create<obj_WallPost>(400, 240);
  t->push_event({InputEvent::Type::press, like.x, like.y, 0});
  t.steps(1);
  t->dismiss_message();
  t.steps(361);
  EXPECT_FALSE(t->exists("obj_WallPost"));  // the like reward paid
  EXPECT_EQ(peek("datafb.ini", "section", "like"), 2);
  // An hour is well past the ten minutes, so only the stored 2 can hold the payment back. The
  // clovers are read after the like reward, whose 10 must not count here.
  put("data.ini", "Section", "date2", datetime_add_seconds(now(), -60 * 60));
  const double clovers = state.whiteclover;
  t->create<obj_WallPost_new>(0, 0);
  t.steps(2);
  EXPECT_FALSE(t->exists("obj_WallPost_new"));
  EXPECT_EQ(state.whiteclover, clovers);
}

TEST_F(Social, ThePromotionIsAskedAtMostOnce) {
  struct Case { double counter; double draw; bool asks; };
  // Only counter 0 with draw 0 asks. Counters 1 and 2 come with that same draw, so it is the
  // counter that keeps them silent. An unlucky draw leaves the counter at 0, and a later creation
  // may still ask.
  for (const Case c : {Case{0, 0, true}, Case{0, 3, false}, Case{1, 0, false}, Case{2, 0, false}}) {
    SCOPED_TRACE(::testing::Message() << c.counter << " draw " << c.draw);
    put("datafb2.ini", "section", "quorinpromo", c.counter);
    // Set beforehand so that the reset to 0 shows in the rows that do not ask.
    state.unsaved.msg2 = 1;
    t.random.push(c.draw);
    t->create<object_promo>(0, 0);
    EXPECT_EQ(t->question_pending(), c.asks);
    EXPECT_EQ(state.unsaved.msg2, c.asks ? 1 : 0);
    EXPECT_EQ(peek("datafb2.ini", "section", "quorinpromo"), c.asks ? 1 : c.counter);
    if (c.asks) {
      EXPECT_EQ(t->question_text(), kPromoQuestion);
      t->answer_question(true);
      t.steps(1);
      EXPECT_EQ(t.web.opened, std::vector<std::string>{t.settings.promotion_url});
      // The counter goes from 0 to 1 when the question is put and to 2 after a yes.
      EXPECT_EQ(peek("datafb2.ini", "section", "quorinpromo"), 2);
    }
    t->each("object_promo", [](Object& o) { o.destroy(); });
  }
}

TEST_F(Social, ThePromotionIgnoresOtherAnswersAndANo) {
  t.random.push(0);
  t->create<object_promo>(0, 0);
  const int other = t->ask_question("another question");  // takes the promotion question's place
  t->answer_question(true);
  t.steps(1);
  EXPECT_TRUE(t.web.opened.empty());
  // The yes belonged to the other question, so no page opens, but the promotion still counts as
  // asked.
  EXPECT_EQ(peek("datafb2.ini", "section", "quorinpromo"), 1);
  EXPECT_NE(other, 0);
}

TEST_F(Social, TheAdvertHooksReachTheAdsService) {
  t.ads.set_fill(true);
  t->create<oControl>(0, 0);
  EXPECT_TRUE(t.ads.started());
  EXPECT_EQ(t.ads.unit_id(), t.settings.ad_unit_id);
  // One class serves all three requests; the value passed at creation picks the request and also
  // the kind the object is registered under, as the check on `show` confirms.
  auto& banner = t->create<advertbtn>(100, 100, AdvertAsk::banner);
  auto& load = t->create<advertbtn>(300, 100, AdvertAsk::load);
  auto& show = t->create<advertbtn>(500, 100, AdvertAsk::show);
  EXPECT_EQ(show.kind(), "oShowInterstitial");
  t.tap(banner.x, banner.y);
  EXPECT_EQ(t.ads.banners(), 1);
  t.tap(show.x, show.y);
  EXPECT_EQ(t.ads.shown(), 0);  // nothing loaded yet
  t.tap(load.x, load.y);
  t.tap(show.x, show.y);
  EXPECT_EQ(t.ads.shown(), 1);
  t->create<darkonobj>(kFadeX, kFadeY);  // every fade-out asks for the next advert
  EXPECT_TRUE(t.ads.interstitial_ready());
}

}  // namespace
}  // namespace fg
