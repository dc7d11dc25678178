#include "platform/services/Services.h"

namespace tarvolo {

std::unique_ptr<Services> makeScriptedServices() { return std::make_unique<Services>(); }

}  // namespace tarvolo
