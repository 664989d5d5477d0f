// The local services: which web addresses open, the debug log, sign-in statuses and adverts.
#include "platform/services.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace fg {
namespace {

// One opener takes every address in turn, so its list of opened addresses grows across the cases,
// while each case's message is checked on its own.
TEST(WebOpener, OpensOnlyWebAddresses) {
  struct Case { const char* url; bool opens; };
  LoggingWebOpener opener;
  std::vector<std::string> expected;
  // Capitals in the scheme are accepted; a scheme with nothing after it, a leading space or a
  // longer word that merely begins with https is not.
  for (const Case& c : {Case{"https://flockgate.example.org/store", true},
                        Case{"http://example.org/a?b=c&d", true}, Case{"HTTPS://EXAMPLE.ORG", true},
                        Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
                        Case{"ftp://example.org", false}, Case{"", false},
                        Case{"https://", false}, Case{" https://example.org", false},
                        Case{"httpsx://example.org", false}, Case{"example.org", false}}) {
    SCOPED_TRACE(c.url);
    // Capturing afresh for each address keeps earlier messages out of the exact comparison below.
    testing::internal::CaptureStderr();
    opener.open(c.url);
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.opens) {
      expected.push_back(c.url);
      EXPECT_EQ(err, std::string("open url: ") + c.url + "\n");
    } else {
      EXPECT_NE(err.find("refused"), std::string::npos) << err;
    }
  }
  // Comparing the whole list also catches a refused address that printed the right message but was
  // still recorded, and any change of order.
  EXPECT_EQ(opener.opened, expected);
}

TEST(WebOpener, EveryDefaultAddressOpens) {
  const Settings settings;
  LoggingWebOpener opener;
  testing::internal::CaptureStderr();
  for (const std::string& url :
       {settings.store_page_url, settings.share_page_url, settings.promotion_url}) {
    opener.open(url);
  }
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(opener.opened.size(), 3u);
}

// The newline is added on output only: the remembered lines are held without it.
TEST(DebugLog, WritesAndRemembersEachLine) {
  DebugLog log;
  testing::internal::CaptureStderr();
  log.line("FAILED");
  log.line("AUTHORISED");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "FAILED\nAUTHORISED\n");
  EXPECT_EQ(log.lines, (std::vector<std::string>{"FAILED", "AUTHORISED"}));
}

// One service is carried through every state, so each expectation depends on the calls before it
// and the steps cannot be reordered.
TEST(SocialService, SignInIsRefusedUnlessAccepted) {
  SocialService social;
  EXPECT_EQ(social.status_text(), "NOT STARTED");
  social.login({"public_profile"});
  EXPECT_EQ(social.status(), SocialService::Status::not_started) << "answered before a start";
  social.start();
  EXPECT_EQ(social.status_text(), "IDLE");
  social.login({"public_profile"});
  EXPECT_EQ(social.status_text(), "DENIED");
  social.answer_logins(SocialService::Status::failed);
  social.login({"public_profile"});
  EXPECT_EQ(social.status_text(), "FAILED");
  // Three logins since the start of the test, counting the one before start(), asked for this
  // permission, yet it is listed once, and it is there although none was accepted.
  EXPECT_EQ(social.permissions(), (std::vector<std::string>{"public_profile"}));
  social.accept_logins(true);
  social.login({"public_profile", "publish_actions"});
  EXPECT_EQ(social.status(), SocialService::Status::logged_in);
  EXPECT_EQ(social.status_text(), "AUTHORISED");
  EXPECT_EQ(social.permissions().size(), 2u);
  social.start();
  EXPECT_EQ(social.status_text(), "AUTHORISED") << "a second start signs nobody out";
}

TEST(AdsService, NothingHappensBeforeStart) {
  AdsService ads;
  // Fill is turned on first, so the missing start is the only reason left for no advert to show.
  ads.set_fill(true);
  ads.add_banner("unit", 0);
  ads.display_on(0, 0, 0);
  ads.load_interstitial();
  EXPECT_FALSE(ads.show_interstitial());
  EXPECT_FALSE(ads.started());
  EXPECT_EQ(ads.banners(), 0);
  EXPECT_FALSE(ads.displaying());
}

TEST(AdsService, AnAdvertShowsOnlyWhenOneWasLoaded) {
  AdsService ads;
  ads.start(Settings{}.ad_unit_id);
  EXPECT_EQ(ads.unit_id(), "flockgate-local-ad-unit");
  ads.display_on(0, 0, 0);
  ads.add_banner(ads.unit_id(), 1);
  EXPECT_TRUE(ads.displaying());
  EXPECT_EQ(ads.banners(), 1);

  ads.load_interstitial();  // a desktop finds no advert
  EXPECT_FALSE(ads.interstitial_ready());
  EXPECT_FALSE(ads.show_interstitial());

  ads.set_fill(true);
  ads.load_interstitial();
  EXPECT_TRUE(ads.interstitial_ready());
  EXPECT_TRUE(ads.show_interstitial());
  EXPECT_FALSE(ads.show_interstitial()) << "one load, one showing";
  // Of the three attempts to show, the first found nothing loaded and the last came after the
  // advert was used up, so only the middle one counts.
  EXPECT_EQ(ads.shown(), 1);
}

}  // namespace
}  // namespace fg
