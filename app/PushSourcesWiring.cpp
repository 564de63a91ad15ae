/*
 * Takes one snapshot of the timers that background notifications are built from, reading the
 * worker, map, war, shipyard and ammunition managers in turn. The small helpers each turn one
 * feature's records into plain values, and GatherPushSources puts them together. Nothing is
 * cached, so the result ages as soon as it is returned and has to be gathered again for fresh
 * times.
 */
#include "app/PushSourcesWiring.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/shipyard/ShipFactoryManager.h"
#include "base/workers/SCVManager.h"
#include "battle/ammo/AmmoManager.h"
#include "core/boot/ProcessServices.h"
#include "core/tables/rows/ColonizeStation.h"
#include "platform/text/Format.h"
#include "player/Player.h"
#include "player/map/FleetMarch.h"
#include "player/map/Slg.h"
#include "strategy/war/GalaxyBattleManager.h"

namespace {

std::vector<PushSources::Job> workerJobs() {
  std::vector<PushSources::Job> jobs;
  for (const auto& [key, job] : SCVManager::workingSCVs()) {
    // A job may be empty or have no timer; both are passed over, since the remaining time is read
    // through the timer.
    if (!job || !job->m_event) continue;
    jobs.push_back({SCVManager::GetStateText(true, job->m_type, job.get()), job->m_event->RemainTime()});
  }
  return jobs;
}

std::optional<float> protectionRemaining() {
  const Player* player = Player::player.get();
  const auto& protection = player ? player->safeTimeEvent() : nullptr;
  // No player, no protection timer and a timer that has run out all give the same empty answer.
  if (!protection || protection->isOver()) return std::nullopt;
  return protection->RemainTime();
}

// Every shipyard type the manager keeps a queue entry for; a type without a queue counts 0.
std::optional<std::map<std::int8_t, float>> shipQueues() {
  const ShipFactoryManager* shipyards = ShipFactoryManager::Find();
  // No manager gives no map at all, which differs from a manager with no queues, whose map is
  // empty.
  if (!shipyards) return std::nullopt;
  std::map<std::int8_t, float> remaining;
  for (const auto& [type, queue] : shipyards->Pipelines()) remaining[type] = queue ? queue->GetRemainTime() : 0.0f;
  return remaining;
}

// The march's station named by its type and its map name, after "Manage".
std::string colonizeArgument(const FleetMarch& march) {
  // Either link may be missing; the station's type and map name then become empty texts and only
  // the "Manage" text is left.
  const ColonizeStation* station = march.slgColonize ? march.slgColonize->colonieStation.get() : nullptr;
  return plat::text::Format("{0}{1}{2}", localizedText("Manage"), station ? station->GetTypeName() : std::string(),
                            station ? station->GetSlgName() : std::string());
}

// Shared by both march tables; the caller's function words each march. It is called only after the
// null check, so it can take a reference. A table of three entries, one of them null, gives two
// results.
template <class Argument>
std::vector<PushSources::March> marches(const Slg::MarchMap& table, Argument argument) {
  std::vector<PushSources::March> out;
  for (const auto& [uid, march] : table) {
    if (!march) continue;
    out.push_back({argument(*march), static_cast<float>(march->totalTime()), static_cast<float>(march->lastedTime())});
  }
  return out;
}

}  // namespace

PushSources GatherPushSources() {
  PushSources s;
  s.workerJobs = workerJobs();
  const Slg& map = Slg::instance();
  s.mapWarBegin = static_cast<float>(map.PushBegintime);
  s.galaxyBattleOpen = static_cast<float>(GalaxyBattleManager::nextOpenTime);
  s.protectionRemaining = protectionRemaining();
  s.shipQueues = shipQueues();
  s.ammoRemaining = AmmoManager::ammoPipeline().GetRemainTime();
  s.colonizeMarches = marches(map.slgColonMarth, colonizeArgument);
  s.attackMarches = marches(map.slgAtkMarth, [](const FleetMarch& march) {
    return plat::text::Format("{0}{1}", localizedText("Fleet"), march.fname);
  });
  return s;
}
