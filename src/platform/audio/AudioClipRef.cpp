/*
 * Reads a sound clip field from JSON, accepting only names the engine's audio system knows.
 */
#include "platform/audio/AudioClipRef.h"

#include "platform/Engine.h"
#include "platform/audio/AudioSystem.h"

namespace tarvolo {

bool FieldCodec<AudioClipRef>::read(const Json& j, AudioClipRef& out, LoadContext& ctx) {
  if (j.is_null()) {
    out.name.clear();
    return true;
  }
  if (!j.is_string()) return ctx.fail("expected the name of a sound clip");
  std::string name = j.get<std::string>();
  // An empty string skips the lookup and, like null, leaves the field with no clip.
  if (!name.empty() && !ctx.engine.audio().hasClip(name)) {
    return ctx.fail("no sound clip is named '" + name + "' (see assets/" + ClipLibrary::kBankFile + ")");
  }
  out.name = std::move(name);
  return true;
}

}  // namespace tarvolo
