#pragma once
// What the ninja asks of the launch station it waits at, so the ninja's
// folder needs no level object's header (level objects depend on the ninja,
// not the other way round). ShootStation implements it.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class LaunchStation : public Component {
 public:
  // Where the camera frames the waiting ninja.
  virtual Vec2 framedPosition() const = 0;
  // The ninja was launched from this station.
  virtual void markShotFrom() = 0;
};

}  // namespace tarvolo
