#pragma once
// The desktop's share confirmation: a dialog over everything that shows what
// is about to be shared (the link's title, description and picture name)
// with "Share" and "Cancel" buttons. The desktop sharing service drives it
// (SharePresenter) and receives the answer.
//
// The component sits on the root of the template ui/ShareConfirm (its own
// overlay canvas) and shows or hides the `panel` child; it offers itself to
// the sharing service while it is enabled.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/share/SocialShare.h"

namespace tarvolo {

class Text;

class ShareConfirmOverlay : public Component, public SharePresenter {
 public:
  Ref<GameObject> panel;
  Ref<Text> titleLabel;
  Ref<Text> descriptionLabel;
  Ref<Text> pictureLabel;
  // Longer texts are cut with an ellipsis so they stay inside the card
  // (in characters; 0: no limit).
  int maxTitleLength = 24;
  int maxDescriptionLength = 110;
  int maxPictureNameLength = 24;

  void onEnable() override;
  void onDisable() override;

  void showShareConfirmation(const ShareLink& link, std::function<void(bool share)> answer) override;
  void hideShareConfirmation() override;

  bool asking() const { return static_cast<bool>(answer_); }
  // The buttons' operations.
  void sharePressed() { reply(true); }
  void cancelPressed() { reply(false); }

  static void reflect(TypeBuilder<ShareConfirmOverlay>& t);

 private:
  void reply(bool share);
  void setPanelActive(bool on);
  std::function<void(bool)> answer_;
  bool registered_ = false;
};

// The file name of a picture address, without folders, query or fragment:
// "https://example.com/art/promo.png?v=2" -> "promo.png".
std::string pictureNameOf(const std::string& pictureUrl);
// The text cut to at most maxChars characters (UTF-8 code points), the last
// one an ellipsis when it was cut; maxChars 0 keeps it whole.
std::string shortenedText(const std::string& text, int maxChars);

}  // namespace tarvolo
