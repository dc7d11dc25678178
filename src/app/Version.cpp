/*
 * Holds the version as a literal, so the pointer stays valid throughout.
 */
#include "app/Version.h"

namespace tarvolo {
const char* gameVersion() { return "0.1.0"; }
}  // namespace tarvolo
