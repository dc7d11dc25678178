/*
 * Shows and flips the New Game Plus flag in the store. The component keeps no copy of the mode:
 * each toggle reads the stored value, writes the opposite and draws what it wrote.
 */
#include "worldmap/NGP_Toggle.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

void NGP_Toggle::start() { checkInitialNGP(); }

// The image and the text are each optional; one is still drawn when the other is missing.
void NGP_Toggle::draw(bool on) {
  if (auto* image = gameObject().getComponent<Image>()) image->color = on ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
  if (Text* t = statusText.get()) t->setText(on ? "NGP *ON*" : "NGP *OFF*");
}

void NGP_Toggle::checkInitialNGP() {
  const int stored = prefs().getInt(keys::NewGamePlus, 0);
  // The star records take any value but 0 as New Game Plus, so the switch shows it as on too.
  if (stored != 0 && stored != 1) {
    log::warn("NGP_Toggle: \"{}\" holds {}, not a flag; New Game Plus counts as on", keys::NewGamePlus, stored);
  }
  draw(stored != 0);
}

void NGP_Toggle::toggleNGP() {
  // Any value but 0 counts as on, so a stored 5 becomes 0 here and the next press writes 1.
  const bool on = prefs().getInt(keys::NewGamePlus, 0) == 0;
  prefs().setInt(keys::NewGamePlus, on ? 1 : 0);
  draw(on);
}

void NGP_Toggle::reflect(TypeBuilder<NGP_Toggle>& t) {
  t.field("statusText", &NGP_Toggle::statusText)
      .op("checkInitialNGP", &NGP_Toggle::checkInitialNGP)
      .op("toggleNGP", &NGP_Toggle::toggleNGP);
}

TARVOLO_COMPONENT(NGP_Toggle);

}  // namespace tarvolo
