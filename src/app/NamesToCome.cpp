#include "app/NamesToCome.h"

namespace tarvolo {

// Every name the game uses is built; a name used before its component is
// written goes into an array here, e.g.
//   constexpr NameToCome kNamesToCome[] = {{"Component", "operation", "who calls it"}};
// returned by namesToCome().
std::span<const NameToCome> namesToCome() { return {}; }

}  // namespace tarvolo
