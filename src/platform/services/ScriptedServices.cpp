/*
 * Creates the scripted parts so that each has two handles: the base class owns it through its
 * interface, and ScriptedServices keeps a raw pointer of the full type.
 */
#include "platform/services/ScriptedServices.h"

namespace tarvolo {

namespace {

// Notes the address before ownership is handed over; moving the unique_ptr later leaves the object
// where it is, so keep stays valid.
template <typename T>
std::unique_ptr<T> make(T*& keep) {
  auto p = std::make_unique<T>();
  keep = p.get();
  return p;
}

}  // namespace

ServiceSet ScriptedServices::build(Parts& p) {
  ServiceSet set;
  set.clock = make(p.clock);
  set.localisation = make(p.localisation);
  set.adverts = make(p.adverts);
  set.notifications = make(p.notifications);
  set.share = make(p.share);
  set.urls = make(p.urls);
  set.stats = make(p.stats);
  set.screen = make(p.screen);
  return set;
}

// The base is built first, from build(p), which fills p for the members.
ScriptedServices::ScriptedServices(Parts p)
    : Services(build(p)),
      clock_(p.clock),
      localisation_(p.localisation),
      adverts_(p.adverts),
      notifications_(p.notifications),
      share_(p.share),
      urls_(p.urls),
      stats_(p.stats),
      screen_(p.screen) {}

std::unique_ptr<Services> makeScriptedServices() { return std::make_unique<ScriptedServices>(); }

}  // namespace tarvolo
