// The outside services: web addresses, the social network, the ads service and the debug log.
// On a desktop there is no social network or ads service, so these are small local services that
// answer as a game sees them when none is present; tests drive them.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace fg {

// Addresses and identifiers that are settings, not code: defaults here, and nowhere else.
struct Settings {
  std::string store_page_url = "https://flockgate.example.org/store";
  std::string share_page_url = "https://flockgate.example.org/farm";
  std::string promotion_url = "https://flockgate.example.org/more-games";
  std::string ad_unit_id = "flockgate-local-ad-unit";
};

// Opens a web address in the device's browser. The address is passed as data to the platform,
// never through a shell. Only http and https addresses are opened.
class WebOpener {
 public:
  virtual ~WebOpener() = default;
  virtual void open(const std::string& url) = 0;
};

// Headless: writes the address to standard error and remembers it for tests.
class LoggingWebOpener final : public WebOpener {
 public:
  void open(const std::string& url) override;
  std::vector<std::string> opened;
};

class DebugLog {
 public:
  virtual ~DebugLog() = default;
  virtual void line(const std::string& text);  // default: to standard error
  std::vector<std::string> lines;               // every line written, for tests
};

// The social network as the game sees it.
class SocialService {
 public:
  enum class Status { not_started, idle, processing, logged_in, failed, denied };
  void start();
  Status status() const { return status_; }
  // "IDLE", "PROCESSING", "AUTHORISED", "FAILED", "DENIED", "NOT STARTED"
  std::string status_text() const;
  // Asks for a sign-in with the given permissions. With no account to sign in with here the
  // request is refused (DENIED), so a game asks once and stops; tests choose the answer.
  void login(const std::vector<std::string>& permissions);
  void accept_logins(bool accept) { answer_ = accept ? Status::logged_in : Status::denied; }
  void answer_logins(Status answer) { answer_ = answer; }
  void set_status(Status status) { status_ = status; }  // tests: what the next poll sees
  int logins() const { return logins_; }
  const std::vector<std::string>& permissions() const { return permissions_; }

 private:
  Status status_ = Status::not_started;
  Status answer_ = Status::denied;
  int logins_ = 0;
  std::vector<std::string> permissions_;
};

// The ads service as the game sees it: started with the ad unit, it never has an advert to show
// on a desktop; tests may make one "loaded".
class AdsService {
 public:
  void start(const std::string& unit_id);
  bool started() const { return started_; }
  const std::string& unit_id() const { return unit_id_; }
  void display_on(double x, double y, int advert);
  void add_banner(const std::string& unit_id, int kind);
  void load_interstitial();
  bool interstitial_ready() const { return ready_; }
  bool show_interstitial();  // true when an advert was shown
  void set_fill(bool fill) { fill_ = fill; }  // tests: whether a load finds an advert
  int shown() const { return shown_; }
  int banners() const { return banners_; }
  bool displaying() const { return displaying_; }

 private:
  bool started_ = false, ready_ = false, fill_ = false, displaying_ = false;
  int shown_ = 0, banners_ = 0;
  std::string unit_id_;
};

}  // namespace fg
