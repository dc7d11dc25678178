#pragma once
// Names the game already uses (in data or in calls by name) whose component
// is not built yet, each with the component that will provide it. The names
// check accepts them until that component is registered, and then fails
// until the entry is removed here: the list only shrinks.
#include <span>

namespace tarvolo {

struct NameToCome {
  const char* component;  // the component type that will provide the name
  const char* member;     // its field or operation; empty for the type itself
  const char* usedBy;     // who names it today
};

std::span<const NameToCome> namesToCome();

}  // namespace tarvolo
