/*
 * Answers translations from an in-memory map.
 */
#include "platform/services/localisation/ScriptedLocalisation.h"

namespace tarvolo {

std::string ScriptedLocalisation::translate(const std::string& term) const {
  // Recorded before the lookup, so untranslated and repeated terms are listed too.
  lookups_.push_back(term);
  auto it = texts_.find(term);
  return it == texts_.end() ? term : it->second;
}

}  // namespace tarvolo
