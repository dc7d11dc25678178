/*
 * Answers the combo animation's two calls by handing the work to GameController, which owns the
 * combo figures, while this component only finds it and writes the total into the label.
 */
#include "level/ComboAnimationHelper.h"

#include "level/GameController.h"
#include "level/UIManager.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

void ComboAnimationHelper::start() { controller(); }

GameController* ComboAnimationHelper::controller() {
  // Looked up again on each call until found, so a controller that starts after this component is
  // still picked up.
  if (!gameController) gameController = GameController::Instance(engine());
  return gameController.get();
}

void ComboAnimationHelper::calculateComboTotal() {
  GameController* gc = controller();
  UIManager* ui = gc ? gc->getUIMngr() : nullptr;
  if (!gc) {
    log::warn("ComboAnimationHelper: no level controller; the combo total is not shown");
    return;
  }
  // Called even when there is no label to fill, because the call does more than return a number.
  const int total = gc->getPreviousComboTotal();  // also checks the score target
  if (Text* label = ui ? ui->scoreTotal.get() : nullptr) label->setText(std::to_string(total));
}

void ComboAnimationHelper::resetAnimComponents() {
  if (GameController* gc = controller()) {
    gc->clearComboText();
    return;
  }
  // Without a controller the labels are emptied directly; one that is not set is skipped.
  if (UIManager* ui = UIManager::Instance(engine())) {
    for (auto* label : {&ui->trickName, &ui->scoreTotal, &ui->scoreMult}) {
      if (Text* t = label->get()) t->setText("");
    }
  }
}

void ComboAnimationHelper::reflect(TypeBuilder<ComboAnimationHelper>& t) {
  t.field("gameController", &ComboAnimationHelper::gameController)
      .op("calculateComboTotal", &ComboAnimationHelper::calculateComboTotal)
      .op("resetAnimComponents", &ComboAnimationHelper::resetAnimComponents);
}

TARVOLO_COMPONENT(ComboAnimationHelper);

}  // namespace tarvolo
