/*
 * Edits the referenced text in place on each press, so that text holds the number typed so far and
 * the key keeps none of it.
 */
#include "worldmap/DebugDigitKey.h"

#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

void DebugDigitKey::press() {
  Text* text = field.get();
  if (!text) {
    log::warn("DebugDigitKey '{}': no text field to type into", gameObject().name());
    return;
  }
  std::string value = text->getText();
  if (digit == "<") {
    // pop_back on an empty string is undefined, hence the test.
    if (!value.empty()) value.pop_back();
  } else if (value.size() < kMaxLength) {
    value += digit;
  }
  text->setText(std::move(value));
}

void DebugDigitKey::reflect(TypeBuilder<DebugDigitKey>& t) {
  t.field("digit", &DebugDigitKey::digit).field("field", &DebugDigitKey::field).op("press", &DebugDigitKey::press);
}

TARVOLO_COMPONENT(DebugDigitKey);

}  // namespace tarvolo
