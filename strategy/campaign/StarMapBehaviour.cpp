/*
 * Shows one campaign's stars at a time and finds the star the camera or a marker should go to.
 * Awake publishes the map and its camera for the stars to use, and hides both groups. SetStar then
 * reads the current campaign into p, collects that group's stars in m_allStars and aims the
 * camera. The searches and the choice by number work on that list, so they find nothing before
 * SetStar has run.
 */
#include "strategy/campaign/StarMapBehaviour.h"

#include "platform/core/CloneMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/gesture/PanCamera.h"
#include "player/Player.h"
#include "strategy/campaign/SceneSwitches.h"
#include "strategy/campaign/StarBehaviour.h"
#include "strategy/campaign/StarMapManager.h"

namespace {

PveType shownCampaign() {
  const StarMapManager* manager = StarMapManager::Find();
  // Without a manager the campaign is None, for which SetStar leaves both groups hidden.
  return manager ? manager->CurPveType : PveType::None;
}

// The player's owned record of the star in that list; none without one.
FieldStar* owned(const Player::StarMap& list, std::int16_t sid) {
  const auto found = list.find(sid);
  return found == list.end() ? nullptr : found->second.get();
}

// Every object from the star up to the group is switched on itself; the map and the
// root may still be hidden (the screen shows the root after choosing).
bool switchedOnBelow(const plat::GameObject& star, const plat::GameObject& group) {
  // The star itself is tested but the group is not.
  for (const plat::GameObject* node = &star; node && node != &group; node = node->parent()) {
    if (!node->activeSelf()) return false;
  }
  return true;
}

}  // namespace

void StarMapBehaviour::Awake() {
  instance = plat::Ref<StarMapBehaviour>(this);
  plat::GameObject* camera = gameObject().FindChild("starMapCamera");
  // Stays empty when the child or its component is missing; the stars' label routine then ends at
  // once.
  starmapCamera = plat::Ref<plat::PanCamera>(camera ? camera->GetComponent<plat::PanCamera>() : nullptr);
  HideStar();
}

void StarMapBehaviour::RemapReferences(const plat::CloneMap& map) {
  for (plat::Ref<plat::GameObject>* object : {&Star1, &Star2, &target1, &target2, &stars1, &stars2}) map.Remap(*object);
  map.Remap(panCamera);
}

void StarMapBehaviour::HideStar() {
  SetActiveWhenChanged(Star1.get(), false);
  SetActiveWhenChanged(Star2.get(), false);
}

void StarMapBehaviour::SetStar() {
  p = shownCampaign();
  const bool normal = p == PveType::LaiEn;
  m_allStars.clear();
  if (plat::GameObject* parent = (normal ? stars1 : stars2).get()) {
    for (StarBehaviour* star : parent->GetComponentsInChildren<StarBehaviour>(true)) {
      // The filter looks at the objects' own switches, so it does not depend on Star1 and Star2,
      // which are switched only further down.
      if (switchedOnBelow(star->gameObject(), *parent)) m_allStars.emplace_back(star);
    }
  }
  if (plat::PanCamera* camera = panCamera.get()) camera->target = normal ? target1 : target2;
  SetActiveWhenChanged(Star1.get(), normal);
  SetActiveWhenChanged(Star2.get(), p == PveType::SaiNa);
  // Comes last because it reads both p and the list just built.
  resetCamera();
}

void StarMapBehaviour::SelectStar(std::int16_t sid) {
  for (const plat::Ref<StarBehaviour>& ref : m_allStars) {
    if (StarBehaviour* star = ref.get(); star && star->sid == sid) star->selectStar();
  }
}

plat::GameObject* StarMapBehaviour::Getinfopos(std::int16_t sid) const {
  for (const plat::Ref<StarBehaviour>& ref : m_allStars) {
    if (StarBehaviour* star = ref.get(); star && star->sid == sid) return &star->gameObject();
  }
  return nullptr;
}

// Flies to the furthest attackable star, or to the first in the list when there is no better one
// or no player. If the first entry is gone, the camera stays where it is.
void StarMapBehaviour::resetCamera() {
  StarBehaviour* best = m_allStars.empty() ? nullptr : m_allStars.front().get();
  if (!best) return;
  if (const Player* player = Player::player.get()) {
    std::int16_t bestSid = 0;
    for (const plat::Ref<StarBehaviour>& ref : m_allStars) {
      StarBehaviour* star = ref.get();
      if (!star) continue;
      if (p == PveType::SaiNa) {
        FieldStar* record = owned(player->fieldStars2, star->sid);
        // Takes the highest number among owned, attackable stars: with 12, 15 and 14 where 15
        // cannot be attacked, 14 wins.
        if (record && star->sid > bestSid && record->canAttack()) {
          best = star;
          bestSid = star->sid;
        }
      } else if (p == PveType::LaiEn) {
        FieldStar* record = owned(player->fieldStars, star->sid);
        const std::shared_ptr<FieldStar>& bestContext = best->starContext();
        // Here showsid decides, and the first star sets the mark even if it cannot be attacked. If
        // it has 5, an attackable star with 3 is ignored and one with 8 wins.
        const std::int32_t bestShown = bestContext ? bestContext->showsid : 0;
        if (record && record->showsid > bestShown && record->canAttack()) best = star;
      }
    }
  }
  if (plat::PanCamera* camera = panCamera.get()) camera->FlyTo(best->transform().position());
}

// Tries the tests in order of priority, each over the whole list before the next. In the normal
// campaign a re-occupied star late in the list therefore beats an unowned one at the front.
StarBehaviour* StarMapBehaviour::GetStarMaskPos() const {
  const Player* player = Player::player.get();
  if (!player) return nullptr;
  const bool elite = p == PveType::SaiNa;
  const Player::StarMap& list = elite ? player->fieldStars2 : player->fieldStars;
  using Test = bool (*)(const FieldStar* record);
  static constexpr Test kElitePasses[] = {
      [](const FieldStar* r) { return r && r->score == 0; },
      [](const FieldStar* r) { return r == nullptr; },
  };
  static constexpr Test kNormalPasses[] = {
      [](const FieldStar* r) { return r && r->reoccupy; },
      [](const FieldStar* r) { return r && r->type == FieldStar::EVP && r->score == 0; },
      [](const FieldStar* r) { return r == nullptr; },
  };
  auto firstMatch = [&](Test test) -> StarBehaviour* {
    for (const plat::Ref<StarBehaviour>& ref : m_allStars) {
      StarBehaviour* star = ref.get();
      // An unowned star reaches the test as null, so each test handles null itself.
      if (star && test(owned(list, star->sid))) return star;
    }
    return nullptr;
  };
  if (elite) {
    for (Test test : kElitePasses) {
      if (StarBehaviour* star = firstMatch(test)) return star;
    }
  } else {
    for (Test test : kNormalPasses) {
      if (StarBehaviour* star = firstMatch(test)) return star;
    }
  }
  return nullptr;
}
