/*
 * Tracks whether one edition of the news has been opened, as a flag stored under the edition's own
 * name. awake() picks the icon and badge from the flag; afterwards setOpen() changes only the flag
 * and setClosed() only the display, so marking and clearing an edition takes both.
 */
#include "worldmap/News.h"

#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace tarvolo {

void News::awake() {
  // An edition with a new name has no key yet, reads as 0 and so shows as unopened.
  const int opened = prefs().getInt(currentNewsVersion, 0);
  if (opened != 0 && opened != 1) {
    log::warn("News: \"{}\" holds {}, not a flag; the edition counts as opened", currentNewsVersion, opened);
  }
  if (opened != 0) {
    setPicture(newsIconHolder, newsIconInactive);
    return;
  }
  show(notificationObj, true);
  setPicture(newsIconHolder, newsIconActive);
}

void News::setOpen() { prefs().setInt(currentNewsVersion, 1); }

void News::setClosed() {
  show(notificationObj, false);
  setPicture(newsIconHolder, newsIconInactive);
}

// Icon and badge stay as they are until awake() next reads the flag.
void News::refreshNewsNotification() { prefs().setInt(currentNewsVersion, 0); }

void News::reflect(TypeBuilder<News>& t) {
  t.field("notificationObj", &News::notificationObj)
      .field("newsIconHolder", &News::newsIconHolder)
      .field("newsIconActive", &News::newsIconActive)
      .field("newsIconInactive", &News::newsIconInactive)
      .field("currentNewsVersion", &News::currentNewsVersion)
      .op("setOpen", &News::setOpen)
      .op("setClosed", &News::setClosed)
      .op("refreshNewsNotification", &News::refreshNewsNotification);
}

TARVOLO_COMPONENT(News);

}  // namespace tarvolo
