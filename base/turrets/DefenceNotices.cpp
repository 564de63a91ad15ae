/*
 * Routes warnings, server texts and sounds through one process-wide set of replaceable hooks. The
 * three helpers look their hook up again on each call, so a swapped hook takes effect from the
 * next call on.
 */
#include "base/turrets/DefenceNotices.h"

#include "core/tables/rows/Buildings.h"
#include "player/Player.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/ServerText.h"
#include "ui/shell/UITopManager.h"

DefenceNotices defaultDefenceNotices() {
  DefenceNotices n;
  n.warning = [](const std::string& key) { Corvane::UI::UITopManager::popWarning(key); };
  n.serverWarning = PopServerWarning;
  n.sound = [](const std::string& sound) { SoundKit::playSound(sound); };
  return n;
}

DefenceNotices& defenceNotices() {
  static DefenceNotices notices = defaultDefenceNotices();
  return notices;
}

void WarnKey(const std::string& key) {
  if (auto& f = defenceNotices().warning) f(key);
}

void WarnServerText(const std::string& text) {
  if (auto& f = defenceNotices().serverWarning) f(text);
}

void PlayDefenceSound(const std::string& sound) {
  if (auto& f = defenceNotices().sound) f(sound);
}

bool ColonizeFactoryAtTop() {
  if (!Player::player || !Player::player->Buildings()) return false;
  const auto& buildings = *Player::player->Buildings();
  auto it = buildings.find(Building::BLD_COLONIZE_FACTORY);
  // A null row counts as not at the top, just like a missing player, building list or factory.
  return it != buildings.end() && it->second && it->second->IsMax();
}
