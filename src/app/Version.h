#pragma once

namespace tarvolo {
// The game's version text, shown in logs and the run summary.
const char* gameVersion();
}  // namespace tarvolo
