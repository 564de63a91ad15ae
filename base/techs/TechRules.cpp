/*
 * Works out research times and next-level needs from tech rows, and turns the end of a research
 * timer into a request to the server. InstallCompletion gives the timer an action that calls
 * ResearchDone, which looks the row up again by the event's id. The corps bonus comes through a
 * replaceable function and counts as absent until one is set.
 */
#include "base/techs/TechRules.h"

#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "core/WiringInventory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"

namespace {
constexpr std::int32_t kResearchSpeedTech = 9;
}

namespace TechRules {

std::int32_t LevelUpTime(const Tech& tech) {
  std::optional<float> corps;
  if (Player::player && corpsTechPercent) corps = corpsTechPercent(kResearchSpeedTech);
  // An effect of 0.25 turns 1000 seconds into 750; a fraction of a second left over is dropped.
  const float seconds = corps ? tech.levelUpTime * (1.0f - *corps) : tech.levelUpTime;
  return plat::Mathf::TruncateToInt(seconds);
}

std::shared_ptr<const Tech> nextTech(const Tech& tech) {
  // A row already linked wins over the table lookup. A next id of 0 marks the top level, and
  // missing tables also give none.
  if (tech.m_nextTech) return tech.m_nextTech;
  if (tech.nextLevelSid == 0) return nullptr;
  auto tables = SampleFactoryComponent::Tables();
  return tables ? tables->techSample.get(tech.nextLevelSid) : nullptr;
}

std::int32_t GetLevelUpMetal(const Tech& tech) {
  const auto next = nextTech(tech);
  // No next row gives 0, which a caller cannot tell from a level that costs no metal.
  return next ? next->levelUpMetal : 0;
}

std::int32_t GetBuildLevelLimit(const Tech& tech) {
  const auto next = nextTech(tech);
  return next ? next->needBuildingLevel : 0;
}

void ResearchDone(const TechUpgradeEvent& event) {
  auto tables = SampleFactoryComponent::Tables();
  const auto row = tables ? tables->techSample.get(event.techSid) : nullptr;
  if (!row) {
    plat::log::error(fmt::format("research over for tech {}, which has no row: nothing sent", event.techSid));
    return;
  }
  const auto type = static_cast<std::int16_t>(row->type);
  // The type is captured by value, so writing the request does not depend on the row or the event
  // still existing.
  SendGameRequest(BuildingManager::BUILD_ALL_REQ, 12, false, [type](Corvane::Net::ByteBuffer& b) { b.writeShort(type); });
}

void InstallCompletion(const std::shared_ptr<TechUpgradeEvent>& event) {
  if (!event) return;
  // The action is stored inside the event itself, so a shared pointer here would make the event
  // own itself and never be freed. If the event is gone when the action runs, nothing is sent.
  std::weak_ptr<TechUpgradeEvent> weak = event;
  event->timeOverAction = [weak] {
    if (auto held = weak.lock()) ResearchDone(*held);
  };
}

}  // namespace TechRules

CORVANE_HOOK_SLOT("TechRules", corpsTechPercent, TechRules::corpsTechPercent);
