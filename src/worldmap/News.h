#pragma once
// The news button's badge on the level select: lit until the current news
// edition has been opened once. A new edition is announced by giving
// `currentNewsVersion` a new key.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class Image;

class News : public Component {
 public:
  Ref<GameObject> notificationObj;  // the badge
  Ref<Image> newsIconHolder;        // the news button's picture
  std::string newsIconActive;
  std::string newsIconInactive;
  // The preference key of the current edition (1 = opened).
  std::string currentNewsVersion = "notificationRdy_12_02_19";

  void awake() override;

  // The news page was opened: this edition is read.
  void setOpen();
  // Puts the badge out.
  void setClosed();
  // Lights the badge again at the next visit.
  void refreshNewsNotification();

  static void reflect(TypeBuilder<News>& t);
};

}  // namespace tarvolo
