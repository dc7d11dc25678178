#pragma once
// Field kinds of the drawing components: an optional value ("pivot": null
// or absent takes the sprite's own) and the blend mode names.
#include <optional>

#include "platform/render/DrawList.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

template <typename T>
struct FieldCodec<std::optional<T>> {
  static bool read(const Json& j, std::optional<T>& out, LoadContext& ctx) {
    if (j.is_null()) {
      out.reset();
      return true;
    }
    T value{};
    if (!FieldCodec<T>::read(j, value, ctx)) return false;
    out = value;
    return true;
  }
  static void copy(std::optional<T>& dst, const std::optional<T>& src, const CloneMap&) { dst = src; }
};

TARVOLO_ENUM_NAMES(BlendMode, "Alpha", "Additive")

}  // namespace tarvolo
