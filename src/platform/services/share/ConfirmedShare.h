#pragma once
// The desktop sharing: there is no social account on a desktop, so logging
// in always succeeds as the local player, and a share is a confirmation step
// in the game's own overlay (SharePresenter): confirming reports a success
// without a post id, cancelling reports cancelled. Without an overlay a
// share fails with an error text, as it does before initialise or login.
//
// A desktop has no share sheet, so a confirmed share also hands the link's
// text (title, description and address) to the clipboard it was given, for
// the player to paste where they like, and logs whether that worked.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/services/share/SocialShare.h"

namespace tarvolo {

class ConfirmedShare : public SocialShare {
 public:
  // Puts a text on the system clipboard; false when it could not.
  using Clipboard = std::function<bool(const std::string& text)>;
  explicit ConfirmedShare(Clipboard clipboard = {}) : clipboard_(std::move(clipboard)) {}

  void initialise() override;
  bool isInitialised() const override { return initialised_; }
  void activateApp() override;
  void logIn(const std::vector<std::string>& readPermissions, LoginCallback onResult) override;
  bool isLoggedIn() const override { return loggedIn_; }
  void shareLink(const ShareLink& link, ShareCallback onResult) override;
  void setPresenter(SharePresenter* presenter) override;
  void frame(double realDeltaSeconds) override;

  bool confirming() const { return confirming_; }
  // The overlay's answer (also reached through the `answer` function).
  void answer(bool share);

 private:
  void finish(ShareResult result, bool hideOverlay);
  void copyToClipboard() const;
  Clipboard clipboard_;
  ShareLink asked_;  // the link waiting for the player's answer
  bool initialised_ = false;
  bool loggedIn_ = false;
  SharePresenter* presenter_ = nullptr;
  bool confirming_ = false;
  std::uint64_t session_ = 0;
  ShareCallback shareCallback_;
  std::vector<std::function<void()>> deliveries_;
};

}  // namespace tarvolo
