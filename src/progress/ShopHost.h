#pragma once
// What the shop and its prompt ask of the screen that hosts them (the level
// select's `LevelSelectUI` on "LevelInfoCanvas" implements it): marking a
// window as covering the map, opening the shop, and refreshing the world
// icons after a world pack was bought.
namespace tarvolo {

class Engine;

class ShopHost {
 public:
  virtual ~ShopHost() = default;
  virtual void setWindowOpen(bool open) = 0;
  virtual void openShopDetails() = 0;
  virtual void checkNGPBought() = 0;
};

// The host on the active object "LevelInfoCanvas"; null where there is none
// (in a level).
ShopHost* findShopHost(const Engine& engine);

}  // namespace tarvolo
