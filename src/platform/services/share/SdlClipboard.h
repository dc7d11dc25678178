#pragma once
// The system clipboard through SDL, for the desktop's share (ConfirmedShare).
#include <string>

namespace tarvolo {

// Puts `text` on the clipboard; false (logged) without a video subsystem or
// when the system refuses.
bool copyToSdlClipboard(const std::string& text);

}  // namespace tarvolo
