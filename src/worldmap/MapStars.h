#pragma once
// The world map's one way to the star records (reads, and the writes of
// its test controls): the stars of a level in the
// family in force ("CurrentWorld" and "NewGamePlus" read at the moment of
// use) and the unlock rule (a level is open when the one before it has a
// star; level 1 of every family is always open).
namespace tarvolo {

class PreferenceStore;

namespace mapstars {

int stars(const PreferenceStore& prefs, int level);
// Stars of the regular family, whatever the world in force.
int regularStars(const PreferenceStore& prefs, int level);
bool isLevelLocked(const PreferenceStore& prefs, int number);
// Stores the regular family's stars of `level` (logged), replacing any earlier count.
void saveRegularStars(PreferenceStore& prefs, int level, int starsCount);
// Deletes the regular family's record of `level`; the other families keep theirs.
void clearRegular(PreferenceStore& prefs, int level);

}  // namespace mapstars
}  // namespace tarvolo
