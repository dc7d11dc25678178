#pragma once
// A field that names a sound clip. Scene and template files give it as the
// clip's name ("" or null for none); the loader refuses a name that no clip
// has, so a typo fails at load with the file, object and field.
#include <string>

#include "platform/scene/Registry.h"

namespace tarvolo {

struct AudioClipRef {
  std::string name;
  bool empty() const { return name.empty(); }
  bool operator==(const AudioClipRef&) const = default;
};

template <>
struct FieldCodec<AudioClipRef> : PlainCopy {
  static bool read(const Json& j, AudioClipRef& out, LoadContext& ctx);
};

}  // namespace tarvolo
