#pragma once
// The screens the desktop platform services draw in the game: the house
// advert and the share confirmation. One object carries them for the whole
// run: in awake it is kept across scene loads and builds both overlays from
// their templates as its children, which offer themselves to the services.
// Only one may exist; a second one removes its object again.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class HouseAdvertOverlay;
class ShareConfirmOverlay;

class PlatformOverlays : public Component {
 public:
  std::string advertTemplate = "ui/HouseAdvert";
  std::string shareTemplate = "ui/ShareConfirm";

  void awake() override;

  HouseAdvertOverlay* advertOverlay() const { return advert_.get(); }
  ShareConfirmOverlay* shareOverlay() const { return share_.get(); }

  static void reflect(TypeBuilder<PlatformOverlays>& t);

 private:
  template <typename T>
  T* build(const std::string& templateName, const char* typeName);
  Ref<HouseAdvertOverlay> advert_;
  Ref<ShareConfirmOverlay> share_;
  bool duplicate_ = false;
};

}  // namespace tarvolo
