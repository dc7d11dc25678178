#pragma once
// The check of the game's vocabulary: every component type, field, operation
// and tag named in data files (scenes, templates, animations: buttons and
// animation events) or in C++ calls by name with a written-out name must be
// registered (a component type with its fields and operations, a tag of
// level/Tags.h) or listed in namesToCome().
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/NamesToCome.h"

namespace tarvolo {

enum class NameKind { Component, Field, Operation, Tag };

struct NameUse {
  NameKind kind;
  std::string component;  // the owner type of a field or operation; empty when the caller does not say
  std::string name;
  std::string where;      // file and what names it
};

// The names a data file uses: component types and their fields, tags, the
// operations of buttons ("operation") and animation events ("call").
void collectDataNames(const nlohmann::json& document, const std::string& file, std::vector<NameUse>& out);
// The names of calls by name with a literal argument: findComponent,
// addComponent, callOperation, invokeOperation, referencedObject,
// sendMessage, compareTag, findWithTag, findGameObjectsWithTag, setTag.
void collectSourceNames(std::string_view source, const std::string& file, std::vector<NameUse>& out);

// One message per use that is neither registered nor listed as to come.
std::vector<std::string> unresolvedNames(const std::vector<NameUse>& uses,
                                         std::span<const NameToCome> toCome = namesToCome());
// One message per listed name that is registered by now.
std::vector<std::string> namesNowRegistered(std::span<const NameToCome> toCome = namesToCome());

}  // namespace tarvolo
