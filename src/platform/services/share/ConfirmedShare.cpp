/*
 * Runs a share as a small state machine: initialise, log in, ask through the presenter, then
 * finish. One share at a time can wait for an answer. Results are not passed to the caller
 * directly but queued in deliveries_, which frame() empties, so callbacks run only while frames
 * are being run.
 */
#include "platform/services/share/ConfirmedShare.h"

#include "platform/Log.h"

namespace tarvolo {

void ConfirmedShare::initialise() {
  if (initialised_) {
    activateApp();
    return;
  }
  initialised_ = true;
  log::info("share: desktop sharing ready");
}

void ConfirmedShare::activateApp() { log::debug("share: app activated"); }

void ConfirmedShare::logIn(const std::vector<std::string>& readPermissions, LoginCallback onResult) {
  (void)readPermissions;
  LoginResult result;
  if (!initialised_) {
    result.error = "sharing is not initialised";
  } else {
    loggedIn_ = true;
    result.loggedIn = true;
  }
  deliveries_.push_back([cb = std::move(onResult), result] {
    if (cb) cb(result);
  });
}

void ConfirmedShare::shareLink(const ShareLink& link, ShareCallback onResult) {
  // The first condition that fails gives the error text, in the order the caller would have to put
  // things right.
  const char* refused = !initialised_ ? "sharing is not initialised"
                        : !loggedIn_  ? "not logged in"
                        : !presenter_ ? "no share dialog on this device"
                        : confirming_ ? "another share is waiting for an answer"
                                      : nullptr;
  if (refused) {
    log::warn("share: '{}' not shared: {}", link.url, refused);
    ShareResult result;
    result.error = refused;
    deliveries_.push_back([cb = std::move(onResult), result] {
      if (cb) cb(result);
    });
    return;
  }
  // All state is in place before the presenter is called, so it may even answer from inside that
  // call.
  confirming_ = true;
  asked_ = link;
  shareCallback_ = std::move(onResult);
  const std::uint64_t session = ++session_;
  presenter_->showShareConfirmation(link, [this, session](bool share) {
    // An answer counts only for the share it was asked for. If a share opens as session 1,
    // finish() moves the number to 2, and a late or second answer still holding 1 is ignored.
    if (session == session_) answer(share);
  });
}

void ConfirmedShare::answer(bool share) {
  if (!confirming_) return;
  ShareResult result;
  result.cancelled = !share;
  log::info("share: {}", share ? "confirmed" : "cancelled");
  // A failed copy is only logged; the share still reports success.
  if (share) copyToClipboard();
  finish(result, true);
}

void ConfirmedShare::copyToClipboard() const {
  if (!clipboard_) return;
  std::string text;
  for (const std::string* part : {&asked_.title, &asked_.description, &asked_.url}) {
    // Empty parts are skipped, so a missing description does not leave a double space between
    // title and address.
    if (part->empty()) continue;
    if (!text.empty()) text += ' ';
    text += *part;
  }
  if (clipboard_(text)) {
    log::info("share: the link is copied to the clipboard: {}", asked_.url);
  } else {
    log::warn("share: the link could not be copied to the clipboard");
  }
}

void ConfirmedShare::setPresenter(SharePresenter* presenter) {
  if (presenter == presenter_) return;
  // A waiting share ends with an error here, and the outgoing presenter is not called again.
  if (confirming_) {
    ShareResult result;
    result.error = "the share dialog was closed";
    finish(result, false);
  }
  presenter_ = presenter;
}

void ConfirmedShare::finish(ShareResult result, bool hideOverlay) {
  confirming_ = false;
  ++session_;
  if (hideOverlay && presenter_) presenter_->hideShareConfirmation();
  deliveries_.push_back([cb = std::move(shareCallback_), result] {
    if (cb) cb(result);
  });
  shareCallback_ = nullptr;
}

void ConfirmedShare::frame(double) {
  std::vector<std::function<void()>> due;
  // Swapping first lets a callback queue another request without changing the list being walked;
  // its result comes in the next frame.
  due.swap(deliveries_);
  for (auto& d : due) d();
}

}  // namespace tarvolo
