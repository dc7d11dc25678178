#pragma once
// Numbers out of parsed JSON without undefined behaviour. nlohmann-json's
// get<float>() and get<int>() cast whatever the file holds: a double past a
// float's range, or a whole number past an int's, is undefined or wraps.
// These refuse such values instead, so readers can name the field.
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

namespace tarvolo::jsonnum {

// A finite number within a float's range (a tiny one rounds, as any float).
inline bool toFloat(const nlohmann::json& j, float& out) {
  if (!j.is_number()) return false;
  const double d = j.get<double>();
  if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

// A whole number within T's range; a float value is taken when it is whole.
template <std::integral T>
bool toInteger(const nlohmann::json& j, T& out) {
  using L = std::numeric_limits<T>;
  if (j.is_number_unsigned()) {
    const std::uint64_t u = j.get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(L::max())) return false;
    out = static_cast<T>(u);
    return true;
  }
  if (j.is_number_integer()) {
    const std::int64_t i = j.get<std::int64_t>();
    if constexpr (std::is_signed_v<T>) {
      if (i < static_cast<std::int64_t>(L::min()) || i > static_cast<std::int64_t>(L::max())) return false;
    } else {
      if (i < 0 || static_cast<std::uint64_t>(i) > static_cast<std::uint64_t>(L::max())) return false;
    }
    out = static_cast<T>(i);
    return true;
  }
  if (j.is_number_float()) {
    const double d = j.get<double>();
    // Compared as doubles against powers of two, which are exact: the top of
    // a 64-bit range is not.
    const double below = std::is_signed_v<T> ? -std::ldexp(1.0, L::digits) : 0.0;
    const double above = std::ldexp(1.0, L::digits);
    if (!std::isfinite(d) || d != std::trunc(d) || d < below || d >= above) return false;
    out = static_cast<T>(d);
    return true;
  }
  return false;
}

// The range of T as a text, for messages.
template <std::integral T>
std::string rangeText() {
  return std::to_string(std::numeric_limits<T>::min()) + " .. " + std::to_string(std::numeric_limits<T>::max());
}

// For readers that take every number as a float: the JSON pointer (such as
// "/clips/boom/layers/0/length") of the first number a float cannot hold,
// or nothing. Walks without recursion, so any depth is safe.
inline bool findOversized(const nlohmann::json& root, std::string& where) {
  std::vector<std::pair<const nlohmann::json*, std::string>> stack{{&root, ""}};
  float unused = 0;
  while (!stack.empty()) {
    auto [j, path] = stack.back();
    stack.pop_back();
    if (j->is_number_float() && !toFloat(*j, unused)) {
      where = path.empty() ? "/" : path;
      return true;
    }
    if (j->is_object()) {
      for (auto it = j->begin(); it != j->end(); ++it) stack.emplace_back(&it.value(), path + "/" + it.key());
    } else if (j->is_array()) {
      for (size_t i = j->size(); i-- > 0;) stack.emplace_back(&(*j)[i], path + "/" + std::to_string(i));
    }
  }
  return false;
}

}  // namespace tarvolo::jsonnum
