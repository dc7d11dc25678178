/*
 * Translates the label on its own object once, at start, using term as the lookup key.
 */
#include "level/LocalisedLabel.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"

namespace tarvolo {

void LocalisedLabel::start() {
  Text* label = gameObject().getComponent<Text>();
  if (!label) {
    log::warn("LocalisedLabel on '{}': no text to translate", gameObject().name());
    return;
  }
  if (term.empty()) term = label->getText();
  // A named term without a translation leaves the label's own wording.
  std::string shown = engine().services().localisation().translate(term);
  // Getting the term back is taken to mean there is no translation. An empty label is still
  // written, so it shows the term instead of nothing.
  if (shown == term && !label->getText().empty()) return;
  label->setText(std::move(shown));
}

void LocalisedLabel::reflect(TypeBuilder<LocalisedLabel>& t) { t.field("term", &LocalisedLabel::term); }

TARVOLO_COMPONENT(LocalisedLabel);

}  // namespace tarvolo
