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
  label->setText(engine().services().localisation().translate(term));
}

void LocalisedLabel::reflect(TypeBuilder<LocalisedLabel>& t) { t.field("term", &LocalisedLabel::term); }

TARVOLO_COMPONENT(LocalisedLabel);

}  // namespace tarvolo
