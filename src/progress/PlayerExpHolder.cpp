/*
 * Grants ranks and skill points for completed levels and shows the progress on the top bar.
 * calculateRank compares the rank earned by the saved stars with the stored one, pays out the
 * difference and keeps the leftover experience in levelsRemaining. updateNinjaSlider then draws
 * from that field, the stored rank and the waiting points, so it has to run after calculateRank to
 * show fresh figures.
 */
#include "progress/PlayerExpHolder.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progress/ExperienceLadder.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

// Starts with the default ladder; the field is also reflected, so its length, and with it topRank,
// need not stay at 25.
PlayerExpHolder::PlayerExpHolder() : amtToReachRank(experience::defaultThresholds()) {}

void PlayerExpHolder::start() {
  calculateRank();
  updateNinjaRank();
  updateNinjaSlider();
  // Taken after calculateRank, so it includes ranks granted during this start; later calls of
  // calculateRank leave it as it is.
  ourNinjaRank = getNinjaRank();
}

void PlayerExpHolder::calculateRank() {
  const int xp = experience::countExperience(prefs());
  const experience::Climb reached = experience::climb(xp, amtToReachRank);
  // A jump of several ranks is one write: every rank and point, or none.
  PreferenceBatch batch(prefs());
  // The stored rank is what stops a point from being paid twice. With rank 1 stored and 15
  // experience on the default ladder, the climb reaches rank 2 and the loop runs once; on the next
  // call it does not run at all. A stored rank above the climbed one is left alone.
  for (int rank = getNinjaRank() + 1; rank <= reached.rank; ++rank) {
    setNinjaRank(rank);
    addNinjaSkillPoint();
    updateNinjaRank();
    // levelsRemaining still holds its old value here, but the point just added makes the bar show
    // "Rank Up!" instead of the figures.
    updateNinjaSlider();
    log::info("PlayerExpHolder: rank {} reached, skill point added", rank);
  }
  batch.commit();
  // Set even when no rank was gained, without redrawing the bar; the caller follows up with
  // updateNinjaSlider.
  levelsRemaining = reached.remaining;
}

void PlayerExpHolder::updateNinjaRank() {
  if (Text* label = playerNinjaRank.get()) label->setText(fmt::format("{} {}", translate("Ninja Rank"), getNinjaRank()));
}

void PlayerExpHolder::updateNinjaSlider() {
  // A waiting point takes precedence over both the progress figures and the top rank text, so
  // those return only once the points are spent.
  const bool waiting = getNinjaSkillPoint() > 0;
  showPointWaiting(waiting);
  Slider* bar = ourXP_Slider.get();
  Text* counter = expCounter.get();
  if (waiting) {
    if (counter) counter->setText(translate("Rank Up!"));
    if (bar) bar->setValue(1);
    if (inLv) {
      if (Text* label = plusOneXPText.get()) label->setText(translate("Unlock New Ability!"));
    }
    return;
  }
  if (inLv) {
    if (Text* label = plusOneXPText.get()) label->setText(translate("+1 XP"));
  }
  const int rank = getNinjaRank();
  if (rank >= topRank()) {
    // The ladder ends here: no next threshold to count towards.
    if (counter) counter->setText(translate("Top Rank"));
    if (bar) bar->setValue(1);
    return;
  }
  // The index is in range: getNinjaRank gives at least 0, and the check above has ruled out
  // topRank and beyond.
  const std::int32_t next = amtToReachRank[static_cast<std::size_t>(rank)];
  if (counter) counter->setText(fmt::format("{}/{} {}", levelsRemaining, next, translate("XP")));
  // 2 of 8 fills a quarter of the bar. A threshold of 0 or less shows a full bar, which avoids
  // dividing by zero.
  if (bar) bar->setValue(next > 0 ? std::clamp(static_cast<float>(levelsRemaining) / static_cast<float>(next), 0.0f, 1.0f) : 1.0f);
}

// Finger and highlight are switched both ways, so this also clears them when the last point is
// gone.
void PlayerExpHolder::showPointWaiting(bool waiting) {
  if (GameObject* f = finger.get()) f->setActive(waiting);
  if (Animator* glow = sliderAnimator.get()) {
    glow->setEnabled(waiting);
    // The highlight is drawn by the animator's own object; it goes with it.
    if (&glow->gameObject() != &gameObject()) glow->gameObject().setActive(waiting);
  }
}

// Although const, this can write: readStoredRank replaces an out-of-range stored rank.
int PlayerExpHolder::getNinjaRank() const { return experience::readStoredRank(prefs(), topRank()); }

void PlayerExpHolder::setNinjaRank(int newRank) { prefs().setInt(keys::NinjaRank, std::clamp(newRank, 0, topRank())); }

int PlayerExpHolder::getNinjaSkillPoint() const { return wallet::readBalance(prefs(), keys::NinjaSkillPoints); }

void PlayerExpHolder::addNinjaSkillPoint() {
  // Adds to the balance as stored now, so points left unspent from earlier ranks accumulate.
  prefs().setInt(keys::NinjaSkillPoints, wallet::clampedSum(getNinjaSkillPoint(), 1));
}

void PlayerExpHolder::subNinjaSkillPoint() {
  const int before = getNinjaSkillPoint();
  // Only a warning: the code below still runs, stores 0 and, in a level, hides the label.
  if (before <= 0) log::warn("PlayerExpHolder: a skill point was spent with none left; the points stay at 0");
  const std::int32_t left = wallet::clampedSum(before, -1);
  prefs().setInt(keys::NinjaSkillPoints, left);
  if (inLv && left <= 0) {
    if (GameObject* label = plusOneXPLabel()) label->setActive(false);
  }
}

// Returns the object that carries the text, so callers can show or hide the label as a whole.
GameObject* PlayerExpHolder::plusOneXPLabel() const {
  Text* label = plusOneXPText.get();
  return label ? &label->gameObject() : nullptr;
}

std::string PlayerExpHolder::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

// These six wrappers differ only in the star family; the key format itself is left to
// keys::levelStars, which countExperience uses too.
std::string PlayerExpHolder::GetLevelKey(int n) { return keys::levelStars(n, keys::StarFamily::Regular); }
std::string PlayerExpHolder::GetLevelKeyNGP(int n) { return keys::levelStars(n, keys::StarFamily::NewGamePlus); }
std::string PlayerExpHolder::GetLevelKeyCyber(int n) { return keys::levelStars(n, keys::StarFamily::Cyber); }
std::string PlayerExpHolder::GetLevelKeyCyber_NGP(int n) { return keys::levelStars(n, keys::StarFamily::CyberNewGamePlus); }
std::string PlayerExpHolder::GetLevelKeyALIEN(int n) { return keys::levelStars(n, keys::StarFamily::Alien); }
std::string PlayerExpHolder::GetLevelKeyALIEN_NGP(int n) { return keys::levelStars(n, keys::StarFamily::AlienNewGamePlus); }

void PlayerExpHolder::reflect(TypeBuilder<PlayerExpHolder>& t) {
  t.field("amtToReachRank", &PlayerExpHolder::amtToReachRank)
      .field("expCounter", &PlayerExpHolder::expCounter)
      .field("levelsRemaining", &PlayerExpHolder::levelsRemaining)
      .field("ourNinjaRank", &PlayerExpHolder::ourNinjaRank)
      .field("playerNinjaRank", &PlayerExpHolder::playerNinjaRank)
      .field("ourXP_Slider", &PlayerExpHolder::ourXP_Slider)
      .field("sliderAnimator", &PlayerExpHolder::sliderAnimator)
      .field("finger", &PlayerExpHolder::finger)
      .field("inLv", &PlayerExpHolder::inLv)
      .field("plusOneXPText", &PlayerExpHolder::plusOneXPText)
      .op("calculateRank", &PlayerExpHolder::calculateRank)
      .op("updateNinjaRank", &PlayerExpHolder::updateNinjaRank)
      .op("updateNinjaSlider", &PlayerExpHolder::updateNinjaSlider)
      .op("addNinjaSkillPoint", &PlayerExpHolder::addNinjaSkillPoint)
      .op("subNinjaSkillPoint", &PlayerExpHolder::subNinjaSkillPoint);
}

TARVOLO_COMPONENT(PlayerExpHolder);

}  // namespace tarvolo
