#pragma once
// Debug controls of the level select's hidden panel (on "LevelInfoCanvas"
// with LevelSelectUI): forget the coins taken in the chosen level or in the
// first `maxLevelNum` level numbers, and reset their personal bests. Each
// control is one store write, so a crash leaves all of it or none.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class ClearStarsDebug : public Component {
 public:
  int maxLevelNum = 10;

  // "Level.{0:0000}.CoinArray" of the level chosen on the level select.
  std::string GetLevelKey();
  void clearSavedCoins();
  // Level numbers 0 to maxLevelNum - 1: their coin memories and coin counts.
  void clearAllSavedCoins();
  // Level numbers 0 to maxLevelNum - 1: their five personal bests set to 0.
  void clearAllHighScores();

  static void reflect(TypeBuilder<ClearStarsDebug>& t);
};

}  // namespace tarvolo
