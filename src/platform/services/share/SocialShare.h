#pragma once
// Social sharing: initialise, log the player in (read permissions only) and
// share a link with a title, a description and a picture. Results arrive in
// a later engine frame than the request.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/Service.h"

namespace tarvolo {

struct LoginResult {
  bool loggedIn = false;
  bool cancelled = false;
  std::string error;  // empty: no error
};

struct ShareLink {
  std::string url;
  std::string title;
  std::string description;
  std::string pictureUrl;
};

struct ShareResult {
  bool cancelled = false;
  std::string error;   // empty: no error
  std::string postId;  // empty when the service gives none
};

using LoginCallback = std::function<void(const LoginResult&)>;
using ShareCallback = std::function<void(const ShareResult&)>;

// The in-game confirmation overlay of a share (implemented by the UI). It
// calls `answer(true)` to share, `answer(false)` to cancel.
class SharePresenter {
 public:
  virtual ~SharePresenter() = default;
  virtual void showShareConfirmation(const ShareLink& link, std::function<void(bool share)> answer) = 0;
  virtual void hideShareConfirmation() = 0;
};

class SocialShare : public Service {
 public:
  virtual void initialise() = 0;
  virtual bool isInitialised() const = 0;
  // Tells the service the game came to the front (when already initialised).
  virtual void activateApp() = 0;
  virtual void logIn(const std::vector<std::string>& readPermissions, LoginCallback onResult) = 0;
  virtual bool isLoggedIn() const = 0;
  virtual void shareLink(const ShareLink& link, ShareCallback onResult) = 0;
  // The confirmation overlay, for services that ask in the game; others
  // ignore it. Pass null before the presenter goes away.
  virtual void setPresenter(SharePresenter* presenter) { (void)presenter; }
};

}  // namespace tarvolo
