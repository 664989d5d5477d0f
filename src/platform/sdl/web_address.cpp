// The check on web addresses before they reach the browser.
#include "platform/sdl/web_address.hpp"

#include <algorithm>
#include <cctype>

namespace fg {

namespace {

bool starts_with_nocase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool is_web_address(std::string_view url) {
  std::string_view rest;
  if (starts_with_nocase(url, "https://")) rest = url.substr(8);
  else if (starts_with_nocase(url, "http://")) rest = url.substr(7);
  else return false;
  // A host must follow, and spaces or control characters have no place in an address.
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u <= 32 || u == 127;
  });
}

}  // namespace fg
