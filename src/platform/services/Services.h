#pragma once
// The platform services the game asks for (localisation, adverts, local
// notifications, sharing, URL opener, usage statistics, device clock,
// keep-screen-awake), each behind a small interface with a desktop and a
// scripted implementation.
#include <memory>

namespace tarvolo {

class Services {
 public:
  virtual ~Services() = default;
};

// The scripted services used by tests and headless runs.
std::unique_ptr<Services> makeScriptedServices();

}  // namespace tarvolo
