// The social network's sign-in and its two rewards for visiting the maker's page, the advert
// hooks on the ads service and the one-time promotion prompt.
#pragma once

#include <string>
#include <vector>

#include "platform/object.hpp"

namespace fg {

class Catalog;

inline constexpr const char* kSocialStatusLine = "social status: ";

// Starts the social network and asks for a sign-in, polling its status until the player is
// signed in or has refused after being asked.
class obj_Social_Init final : public Object {
 public:
  enum Alarm : int { poll = 0 };
  static constexpr double kPollFrames = 30;
  explicit obj_Social_Init(World& w);
  void on_create() override;
  void on_alarm(int index) override;
  void on_destroy() override;

 private:
  void ask();
  std::vector<std::string> permissions_;
};

// A second sign-in object: it only starts the service.
class obj_Social_Init_bu final : public Object {
 public:
  explicit obj_Social_Init_bu(World& w);
  void on_create() override;
};

// The share reward: 100 white clovers once, at the first creation more than 10 whole minutes
// after the player first opened the maker's page through it.
class obj_WallPost_new final : public Object {
 public:
  enum Alarm : int { pay = 0, visit = 1 };
  static constexpr double kReward = 100;
  static constexpr double kWaitMinutes = 10;
  explicit obj_WallPost_new(World& w);
  void on_create() override;
  void on_release() override;
  void on_alarm(int index) override;
};

// The like reward: opens the maker's page 60 frames after a press and pays 10 white clovers
// 300 frames later, then again after each cool-down.
class obj_WallPost final : public Object {
 public:
  enum Alarm : int { look = 0, visit = 1, test = 2 };
  static constexpr double kReward = 10;
  static constexpr double kCooldownTicks = 3600;
  static constexpr double kVisitFrames = 60;
  static constexpr double kTestFrames = 300;
  explicit obj_WallPost(World& w);
  void on_create() override;
  void on_press() override;
  void on_alarm(int index) override;

 private:
  bool available();  // reads the mark from its own file first
};

// The advert hooks.
class oControl final : public Object {
 public:
  explicit oControl(World& w);
  void on_create() override;
};
// The three advert buttons, `oAddBanner`, `oLoadInterstitial` and `oShowInterstitial`: each
// asks the ads service for one thing on a tap released over it.
enum class AdvertAsk { banner, load, show };
class advertbtn final : public Object {
 public:
  advertbtn(World& w, AdvertAsk ask);
  void on_release() override;

 private:
  AdvertAsk ask_;
};

// Asks once in the life of a save, on one creation in six, whether to look at another app.
class object_promo final : public Object {
 public:
  static constexpr double kOneIn = 5;  // a whole number 0 .. 5 that is 0 asks
  explicit object_promo(World& w);
  void on_create() override;
  void on_question_answer(int question, bool yes) override;

 private:
  int msg = 0;  // the question's identifier
};
inline constexpr const char* kPromoQuestion =
    "Meet Glowleaf, the skin guide that keeps acne and dry patches away! Free for today only!";

inline constexpr const char* kShareInstructions =
    "Get 100 Whiteclovers: Please Like, Share and Tag 5 Friends on 2 of our SOCIAL latest post! "
    "Install the app in the latest post. Click SOCIAL button again to visit our page, once you "
    "have share and tag our SOCIAL post, please wait 10 mins for verification.";
inline constexpr const char* kLikeInstructions =
    "Get Free Whiteclovers: Please Like, Share and Tag 5 Friends on 2 of our SOCIAL latest post! "
    "Install the app in the latest post. Once you have share and tag our SOCIAL post, please wait "
    "10 mins for verification.";

void add_social_catalog(Catalog& catalog);

}  // namespace fg
