// The local stand-ins for the outside services: web opener, debug log, social network and ads.
#include "platform/services.hpp"

#include <cctype>
#include <iostream>
#include <string_view>

namespace fg {
namespace {

// Whether the address starts with an http or https scheme (the scheme in any case).
bool web_address(std::string_view url) {
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (url.size() <= scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace

void LoggingWebOpener::open(const std::string& url) {
  if (!web_address(url)) {
    std::cerr << "open url refused, not an http or https address: " << url << '\n';
    return;
  }
  std::cerr << "open url: " << url << '\n';
  opened.push_back(url);
}

void DebugLog::line(const std::string& text) {
  std::cerr << text << '\n';
  lines.push_back(text);
}

void SocialService::start() {
  if (status_ == Status::not_started) status_ = Status::idle;
}

std::string SocialService::status_text() const {
  switch (status_) {
    case Status::not_started: return "NOT STARTED";
    case Status::idle: return "IDLE";
    case Status::processing: return "PROCESSING";
    case Status::logged_in: return "AUTHORISED";
    case Status::failed: return "FAILED";
    case Status::denied: return "DENIED";
  }
  return "NOT STARTED";
}

void SocialService::login(const std::vector<std::string>& permissions) {
  // A service that was never started answers nothing, as a real one would.
  if (status_ == Status::not_started) return;
  permissions_ = permissions;
  ++logins_;
  // There is no network to wait for, so the request is answered at once and PROCESSING is
  // never seen from outside.
  status_ = answer_;
}

void AdsService::start(const std::string& unit_id) {
  started_ = true;
  unit_id_ = unit_id;
}

void AdsService::display_on(double x, double y, int advert) {
  // The display is switched on; with no advert to fill it nothing appears on a desktop.
  if (started_) displaying_ = true;
}

void AdsService::add_banner(const std::string& unit_id, int kind) {
  if (started_) ++banners_;
}

void AdsService::load_interstitial() {
  if (started_ && fill_) ready_ = true;
}

bool AdsService::show_interstitial() {
  if (!ready_) return false;
  ready_ = false;  // an advert is shown once, then a new one must be loaded
  ++shown_;
  return true;
}

}  // namespace fg
