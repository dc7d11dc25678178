#pragma once
// Keeps the screen from dimming and locking while a level is played.
#include "platform/services/Service.h"

namespace tarvolo {

class ScreenAwake : public Service {
 public:
  virtual void setKeepAwake(bool keepAwake) = 0;
  virtual bool keepAwake() const = 0;
};

// Desktop: SDL's screen-saver switch.
class SdlScreenAwake : public ScreenAwake {
 public:
  void setKeepAwake(bool keepAwake) override;
  bool keepAwake() const override { return keepAwake_; }

 private:
  bool keepAwake_ = false;
};

// Tests: a recorded flag and the number of changes asked for.
class ScriptedScreenAwake : public ScreenAwake {
 public:
  void setKeepAwake(bool keepAwake) override {
    keepAwake_ = keepAwake;
    ++requests_;
  }
  bool keepAwake() const override { return keepAwake_; }
  int requests() const { return requests_; }

 private:
  bool keepAwake_ = false;
  int requests_ = 0;
};

}  // namespace tarvolo
