#pragma once
// What every platform service shares: it is attached once to the engine's
// parts it may need, and it is advanced once per engine frame. Results of
// asynchronous requests (an advert closing, a share confirmed) are handed to
// their callbacks from frame(), never from inside the request itself, so game
// code can rely on a callback running after the call that asked for it.

namespace tarvolo {

class Assets;
class Clock;
class PreferenceStore;

struct ServiceContext {
  PreferenceStore& prefs;
  const Assets& assets;
  const Clock& clock;
};

class Service {
 public:
  virtual ~Service() = default;
  // Called once by the engine when it is built.
  virtual void attach(const ServiceContext& context) { (void)context; }
  // Called every engine frame with the real (unscaled) frame time in seconds.
  virtual void frame(double realDeltaSeconds) { (void)realDeltaSeconds; }
};

}  // namespace tarvolo
