#pragma once
// Sharing for tests: login and share results come from queues (defaults: a
// successful login; a successful share without post id), handed out at the
// next frame; every request is recorded.
#include <deque>
#include <vector>

#include "platform/services/share/SocialShare.h"

namespace tarvolo {

class ScriptedShare : public SocialShare {
 public:
  void queueLogin(LoginResult r) { logins_.push_back(std::move(r)); }
  void queueShare(ShareResult r) { shares_.push_back(std::move(r)); }

  int initialiseCount() const { return initialiseCount_; }
  int activateCount() const { return activateCount_; }
  const std::vector<std::vector<std::string>>& loginRequests() const { return loginRequests_; }
  const std::vector<ShareLink>& shared() const { return shared_; }
  void deliverPending();

  void initialise() override { ++initialiseCount_; }
  bool isInitialised() const override { return initialiseCount_ > 0; }
  void activateApp() override { ++activateCount_; }
  void logIn(const std::vector<std::string>& readPermissions, LoginCallback onResult) override;
  bool isLoggedIn() const override { return loggedIn_; }
  void shareLink(const ShareLink& link, ShareCallback onResult) override;
  void frame(double) override { deliverPending(); }

 private:
  std::deque<LoginResult> logins_;
  std::deque<ShareResult> shares_;
  int initialiseCount_ = 0, activateCount_ = 0;
  bool loggedIn_ = false;
  std::vector<std::vector<std::string>> loginRequests_;
  std::vector<ShareLink> shared_;
  std::vector<std::function<void()>> deliveries_;
};

}  // namespace tarvolo
