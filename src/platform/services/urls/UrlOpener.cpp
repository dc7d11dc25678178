/*
 * Both public calls meet in open, which runs isOpenableUrl and goes on to launch, supplied by a
 * subclass, only when the check passes. A refusal is logged with its reason and returned as false.
 */
#include "platform/services/urls/UrlOpener.h"

#include <cctype>

#include "platform/Log.h"

namespace tarvolo {

namespace {

constexpr size_t kMaxUrlLength = 2048;

// `prefix` has to be lower case, because only the characters of `s` are lowered. tolower is
// undefined for negative values, hence the cast.
bool startsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

bool refuse(std::string* reason, const char* why) {
  if (reason) *reason = why;
  return false;
}

}  // namespace

bool isOpenableUrl(std::string_view url, std::string* reason) {
  if (url.empty()) return refuse(reason, "empty address");
  if (url.size() > kMaxUrlLength) return refuse(reason, "address too long");
  for (char c : url) {
    const auto u = static_cast<unsigned char>(c);
    // Compared as unsigned, bytes from 0x80 up pass; as a signed char they would be negative and
    // count as control characters.
    if (u <= 0x20 || u == 0x7F) return refuse(reason, "space or control character in the address");
  }
  size_t hostStart;
  if (startsWithNoCase(url, "https://")) {
    hostStart = 8;
  } else if (startsWithNoCase(url, "http://")) {
    hostStart = 7;
  } else {
    return refuse(reason, "only http and https addresses are opened");
  }
  const size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string_view authority = url.substr(hostStart, hostEnd == std::string_view::npos ? std::string_view::npos : hostEnd - hostStart);
  // User info ends at the last '@'. The authority me@host:80 leaves host:80, while me@ and :80
  // leave no host and are refused.
  const size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  if (host.empty() || host.front() == ':') return refuse(reason, "no host in the address");
  return true;
}

bool UrlOpener::openUrl(const std::string& url) { return open(url, Target::Browser); }
bool UrlOpener::openStorePage(const std::string& storeUrl) { return open(storeUrl, Target::Store); }

bool UrlOpener::open(const std::string& url, Target target) {
  std::string reason;
  if (!isOpenableUrl(url, &reason)) {
    log::warn("url: refused to open '{}': {}", url, reason);
    return false;
  }
  return launch(url, target);
}

}  // namespace tarvolo
