#pragma once
// A message the player must see before the game goes on, in a system dialog
// (it needs no game window). False when no dialog could be shown.
#include <string>

namespace tarvolo {

bool showErrorMessage(const std::string& title, const std::string& text);

}  // namespace tarvolo
