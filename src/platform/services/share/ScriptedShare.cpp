/*
 * Takes scripted results from the front of each queue at request time and holds them back until
 * deliverPending() runs.
 */
#include "platform/services/share/ScriptedShare.h"

namespace tarvolo {

void ScriptedShare::logIn(const std::vector<std::string>& readPermissions, LoginCallback onResult) {
  loginRequests_.push_back(readPermissions);
  LoginResult result;
  result.loggedIn = true;
  if (!logins_.empty()) {
    result = logins_.front();
    logins_.pop_front();
  }
  deliveries_.push_back([this, cb = std::move(onResult), result] {
    // The login state changes on delivery, so isLoggedIn() keeps its old value until then.
    loggedIn_ = result.loggedIn;
    if (cb) cb(result);
  });
}

void ScriptedShare::shareLink(const ShareLink& link, ShareCallback onResult) {
  shared_.push_back(link);
  ShareResult result;
  if (!shares_.empty()) {
    result = shares_.front();
    shares_.pop_front();
  }
  deliveries_.push_back([cb = std::move(onResult), result] {
    if (cb) cb(result);
  });
}

void ScriptedShare::deliverPending() {
  std::vector<std::function<void()>> due;
  // Requests made by a callback land in the emptied list and wait for the next delivery.
  due.swap(deliveries_);
  for (auto& d : due) d();
}

}  // namespace tarvolo
