/*
 * Tracks which timed jobs occupy the process-wide worker pool and how many workers are free. Each
 * Use method goes through sendSCV and its Back twin through backSCV; the two must build the same
 * key, or the job stays and its worker is not returned. Finishing for coin picks the job with the
 * least time left, checks its price and dispatches by kind to the building service or to a hook.
 * The worker refresh throws the jobs away and rebuilds the counts from the message.
 */
#include "base/workers/SCVManager.h"

#include <fmt/format.h>

#include "base/buildings/BuildingManager.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerTimers.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

using Corvane::Net::ByteBuffer;
using Corvane::UI::UiTag;
using Corvane::UI::UiTagName;

// These names are part of the job keys built by GetEventKey. A value outside the enum matches no
// case and falls through to the empty string.
std::string SCVEventTypeName(SCVEventType type) {
  switch (type) {
    case SCVEventType::FREE: return "FREE";
    case SCVEventType::BUILD_BUILDING: return "BUILD_BUILDING";
    case SCVEventType::COLONIZESHIP_UP: return "COLONIZESHIP_UP";
    case SCVEventType::REFINEBUILDING_UP: return "REFINEBUILDING_UP";
    case SCVEventType::REFINESHIP_UP: return "REFINESHIP_UP";
    case SCVEventType::TECH_RESEARCH: return "TECH_RESEARCH";
    case SCVEventType::TURRET_BUILD: return "TURRET_BUILD";
    case SCVEventType::TURRET_UP: return "TURRET_UP";
    case SCVEventType::GUARD_BUILD: return "GUARD_BUILD";
    case SCVEventType::GUARD_UP: return "GUARD_UP";
    case SCVEventType::END: return "END";
  }
  return {};
}

ScvData::ScvData(SCVEventType type, std::shared_ptr<TimeEvent> event, const std::string& panelName,
                 std::int32_t parm1, std::int32_t parm2, std::int32_t parm3)
    : m_type(type), m_event(std::move(event)), m_parm1(parm1), m_parm2(parm2), m_parm3(parm3),
      m_jumpLink(fmt::format("{}:{}:{}:{}", panelName, parm1, parm2, parm3)) {}

void SCVManager::UnInitialize() { jobs_.clear(); }

void SCVManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(REFRESH_SCV_EVENT, [](std::int16_t, ByteBuffer& b) { RefreshScvEvent(b); });
}

void SCVManager::broadcast() { Messenger::Broadcast(EGameEvent::E_SCVChange, free_, total_); }

void SCVManager::TotalCount(std::int32_t total) {
  // A total of 0 becomes 1 and 6 becomes 4. The free count is not adjusted here, and
  // AvaliableCount clamps against this total, so set the total first and the free count after it.
  total_ = std::clamp(total, 1, SCV_MAX);
  broadcast();
}

void SCVManager::AvaliableCount(std::int32_t free) {
  free_ = std::clamp(free, 0, total_);
  broadcast();
}

// Not a silent query: with all four workers owned it also pops the warning.
std::int32_t SCVManager::GetSCVCost(bool /*isInStore*/) {
  if (IsGetAllScv()) {
    Corvane::UI::UITopManager::popWarning("scv_full");
    return 0;
  }
  // The owned count is the index of the next price: two workers read prices[2], or prices[1] when
  // m_isAlreadyBuyScv is set. An index outside the table gives 0.
  const std::int32_t at = total_ - (m_isAlreadyBuyScv ? 1 : 0);
  const auto& prices = GameContents::scvCost;
  if (at < 0 || static_cast<std::size_t>(at) >= prices.size()) return 0;
  return prices[static_cast<std::size_t>(at)];
}

bool SCVManager::CanBuySCVWithCoin() {
  const auto length = static_cast<std::int32_t>(GameContents::scvCost.size());
  // Agrees with the index used by GetSCVCost. With three prices, a total of 2 passes, a total of 3
  // passes only with the flag set (index 2 is still in the table), and 4 fails.
  return total_ < length || (total_ == length && m_isAlreadyBuyScv);
}

std::string SCVManager::GetEventKey(SCVEventType type, std::int32_t parm1, std::int32_t parm2, std::int32_t parm3) {
  return fmt::format("{}_{}_{}_{}", SCVEventTypeName(type), parm1, parm2, parm3);
}

void SCVManager::sendSCV(SCVEventType type, std::shared_ptr<TimeEvent> event, const std::string& panel,
                         std::int32_t parm1, std::int32_t parm2, std::int32_t parm3) {
  const std::string key = GetEventKey(type, parm1, parm2, parm3);
  // Must be tested before the insert, which would make the key present every time. A key already
  // running holds its worker, so replacing its job takes no other. The job is recorded even when
  // no worker is free.
  if (!jobs_.contains(key)) free_ = std::max(0, free_ - 1);
  jobs_.insert_or_assign(key, std::make_shared<ScvData>(type, std::move(event), panel, parm1, parm2, parm3));
  broadcast();
}

void SCVManager::backSCV(SCVEventType type, std::int32_t parm1, std::int32_t parm2, std::int32_t parm3) {
  // The erase result tells whether the job was running; a repeated release therefore cannot free a
  // second worker.
  if (!jobs_.erase(GetEventKey(type, parm1, parm2, parm3))) return;
  // The cap matters because jobs can outnumber workers: with one worker and two jobs the free
  // count stops at 0, the first release brings it to 1 and the second leaves it at 1.
  free_ = std::min(total_, free_ + 1);
  broadcast();
}

void SCVManager::UseBuilding(std::shared_ptr<TimeEvent> event, std::int32_t buildingType) {
  // The page decides only the jump link; the key is the same for both, so BackBuilding need not
  // know which was chosen.
  const UiTag panel = Building::IsTransportTrack(buildingType) ? UiTag::Formation : UiTag::Building;
  sendSCV(SCVEventType::BUILD_BUILDING, std::move(event), UiTagName(panel), buildingType, 0, 0);
}
void SCVManager::BackBuilding(std::int32_t buildingType) { backSCV(SCVEventType::BUILD_BUILDING, buildingType, 0, 0); }

void SCVManager::UseColonizeShipUp(std::shared_ptr<TimeEvent> event, std::int32_t stationUid) {
  sendSCV(SCVEventType::COLONIZESHIP_UP, std::move(event), UiTagName(UiTag::ColonizeFactory), stationUid, 0, 0);
}
void SCVManager::BackColonizeShipUp(std::int32_t stationUid) { backSCV(SCVEventType::COLONIZESHIP_UP, stationUid, 0, 0); }

void SCVManager::UseRefineBuildingUp(std::shared_ptr<TimeEvent> event, std::int32_t stationUid,
                                     std::int32_t buildingType) {
  sendSCV(SCVEventType::REFINEBUILDING_UP, std::move(event), UiTagName(UiTag::ColonizeFactory), stationUid,
          buildingType, 0);
}
void SCVManager::BackRefineBuildingUp(std::int32_t stationUid, std::int32_t buildingType) {
  backSCV(SCVEventType::REFINEBUILDING_UP, stationUid, buildingType, 0);
}

void SCVManager::UseRefineShipUp(std::shared_ptr<TimeEvent> event, std::int32_t shipUid, std::int32_t stationUid,
                                 std::int32_t buildingType) {
  // The ship comes first, then its station and building type; BackRefineShipUp must keep this
  // order for the keys to match.
  sendSCV(SCVEventType::REFINESHIP_UP, std::move(event), UiTagName(UiTag::RefineBuilding), shipUid, stationUid,
          buildingType);
}
void SCVManager::BackRefineShipUp(std::int32_t shipUid, std::int32_t stationUid, std::int32_t buildingType) {
  backSCV(SCVEventType::REFINESHIP_UP, shipUid, stationUid, buildingType);
}

void SCVManager::UseTechUp(std::shared_ptr<TimeEvent> event, std::int32_t techSid) {
  sendSCV(SCVEventType::TECH_RESEARCH, std::move(event), "123", techSid, 0, 0);
}
void SCVManager::BackTechUp(std::int32_t techSid) { backSCV(SCVEventType::TECH_RESEARCH, techSid, 0, 0); }

// Turret and guard jobs carry the uid in the second number, where FinishNow and GetStateText read
// it. The first is a constant per kind that the Back twin must repeat: uid 7 gives
// "TURRET_BUILD_0_7_0" here.
void SCVManager::UseTurretBuild(std::shared_ptr<TimeEvent> event, std::int32_t uid) {
  sendSCV(SCVEventType::TURRET_BUILD, std::move(event), UiTagName(UiTag::TurretFactory), 0, uid, 0);
}
void SCVManager::BackTurretBuild(std::int32_t uid) { backSCV(SCVEventType::TURRET_BUILD, 0, uid, 0); }

void SCVManager::UseGuardBuild(std::shared_ptr<TimeEvent> event, std::int32_t uid) {
  sendSCV(SCVEventType::GUARD_BUILD, std::move(event), UiTagName(UiTag::TurretFactory), 1, uid, 0);
}
void SCVManager::BackGuardBuild(std::int32_t uid) { backSCV(SCVEventType::GUARD_BUILD, 1, uid, 0); }

void SCVManager::UseTurretUp(std::shared_ptr<TimeEvent> event, std::int32_t uid) {
  sendSCV(SCVEventType::TURRET_UP, std::move(event), UiTagName(UiTag::EquipStorage), 2, uid, 0);
}
void SCVManager::BackTurretUp(std::int32_t uid) { backSCV(SCVEventType::TURRET_UP, 2, uid, 0); }

// The constant here is 6, so uid 7 gives "GUARD_UP_6_7_0".
void SCVManager::UseGuardUp(std::shared_ptr<TimeEvent> event, std::int32_t uid) {
  sendSCV(SCVEventType::GUARD_UP, std::move(event), UiTagName(UiTag::EquipStorage), 6, uid, 0);
}
void SCVManager::BackGuardUp(std::int32_t uid) { backSCV(SCVEventType::GUARD_UP, 6, uid, 0); }

std::shared_ptr<ScvData> SCVManager::GetQuickestSCV() {
  std::shared_ptr<ScvData> quickest;
  float best = 0.0f;
  for (const auto& [key, job] : jobs_) {
    // Jobs without a timer cannot be ranked; skipping them also lets FinishQuickestSCV use the
    // event of the result unchecked.
    if (!job || !job->m_event) continue;
    const float left = job->m_event->RemainTime();
    // The null test admits the first job, since best starts at 0 and no positive time would be
    // below it. The strict comparison keeps the earlier of two equal times.
    if (!quickest || left < best) {
      quickest = job;
      best = left;
    }
  }
  return quickest;
}

// Only the quickest job is tried. If the player cannot pay, or its kind has no finish-now request,
// the answer is false and no other job is considered.
bool SCVManager::FinishQuickestSCV() {
  const auto job = GetQuickestSCV();
  if (!job) return false;
  const std::int32_t price = Player::getTimeCost(job->m_event->RemainTime());
  if (!Player::CheckPlayerRes(PlayerResType::Coin, price)) return false;
  return FinishNow(*job);
}

namespace {

template <class Hook>
bool callHook(const Hook& hook, std::int32_t value) {
  // Calling an empty std::function would throw, so an unset hook is logged and reported as not
  // sent.
  if (!hook) {
    plat::log::warning(fmt::format("worker finish-now: no service takes uid {}", value));
    return false;
  }
  hook(value);
  return true;
}

}  // namespace

bool SCVManager::FinishNow(const ScvData& job) {
  switch (job.m_type) {
    case SCVEventType::BUILD_BUILDING: {
      const auto* event = dynamic_cast<const BuildingEvent*>(job.m_event.get());
      // The timer's own building type wins; a null event or one of another class makes the cast
      // null, and the job's first number is used instead.
      BuildingManager::SendBuildingFinishNow(event ? event->buildingType : static_cast<std::int8_t>(job.m_parm1));
      return true;
    }
    case SCVEventType::COLONIZESHIP_UP: return callHook(hooks.colonizeFinishUpgrade, job.m_parm1);
    case SCVEventType::REFINEBUILDING_UP:
      BuildingManager::SendRefineFinishNow(job.m_parm1, static_cast<std::int8_t>(job.m_parm2));
      return true;
    case SCVEventType::TECH_RESEARCH: return false;  // research has no finish-now request
    case SCVEventType::TURRET_BUILD: return callHook(hooks.turretFinishBuild, job.m_parm2);
    case SCVEventType::TURRET_UP: return callHook(hooks.turretFinishUpgrade, job.m_parm2);
    case SCVEventType::GUARD_BUILD: return callHook(hooks.guardFinishBuild, job.m_parm2);
    case SCVEventType::GUARD_UP: return callHook(hooks.guardFinishUpgrade, job.m_parm2);
    // Refinery-ship upgrades end here too, along with the kinds that are not jobs.
    default: return false;
  }
}

namespace {

std::string withName(const std::string& key, const std::string& name) {
  // The pattern comes from localised text and is known only at run time, so a malformed one throws
  // format_error; safeFormat catches it.
  return fmt::format(fmt::runtime(localizedKey(key)), name);
}

std::string localizedName(const std::string& key) { return localizedKey(key); }

// Gives the player's own building, or null when there is no player, no building map or no entry of
// that type; callers then fall back to the first sample row.
std::shared_ptr<Building> buildingOfType(std::int32_t type) {
  if (Player::player && Player::player->Buildings()) {
    const auto& owned = *Player::player->Buildings();
    const auto it = owned.find(static_cast<std::int8_t>(type));
    if (it != owned.end() && it->second) return it->second;
  }
  return nullptr;
}

// A broken translation, such as one with an unclosed brace, costs only the inserted name: the raw
// text is shown instead of the exception reaching the caller.
std::string safeFormat(const std::string& key, const std::string& name) {
  try {
    return withName(key, name);
  } catch (const fmt::format_error&) {
    plat::log::warning("state text: the text of " + key + " is no format");
    return localizedKey(key);
  }
}

}  // namespace

// Works in three stages: kinds whose text is the same in both modes, then the slot text, then the
// end notice. An empty string means there is nothing to say, for example when a needed job or
// table row is absent.
std::string SCVManager::GetStateText(bool push, SCVEventType type, const ScvData* job) {
  const auto simple = [](int n) { return localizedKey(fmt::format("scv_tip_{}", n)); };
  switch (type) {
    case SCVEventType::FREE: return simple(0);
    case SCVEventType::END: return localizedKey("scv_tip");
    case SCVEventType::REFINESHIP_UP: return simple(4);
    case SCVEventType::TECH_RESEARCH: return simple(5);
    default: break;
  }
  if (!push) {
    switch (type) {
      case SCVEventType::BUILD_BUILDING: {
        if (!job) return {};
        auto owned = buildingOfType(job->m_parm1);
        auto row = owned ? owned : BuildingManager::GetFirstSample(static_cast<std::int8_t>(job->m_parm1));
        if (!row) return {};
        // An owned building and one known only from the sample table use different texts.
        return safeFormat(owned ? "scv_tip_1_1" : "scv_tip_1_0", localizedName(row->name));
      }
      case SCVEventType::COLONIZESHIP_UP: return simple(2);
      case SCVEventType::REFINEBUILDING_UP: return simple(3);
      case SCVEventType::TURRET_BUILD: return simple(6);
      case SCVEventType::TURRET_UP: return simple(7);
      case SCVEventType::GUARD_BUILD: return simple(8);
      case SCVEventType::GUARD_UP: return simple(9);
      default: return {};
    }
  }
  if (!job) return {};
  switch (type) {
    case SCVEventType::BUILD_BUILDING: {
      auto owned = buildingOfType(job->m_parm1);
      auto row = owned ? owned : BuildingManager::GetFirstSample(static_cast<std::int8_t>(job->m_parm1));
      if (!row) return {};
      const auto* event = dynamic_cast<const BuildingEvent*>(job->m_event.get());
      // Only a building timer marked isBorn reads as a construction; anything else, a missing
      // timer included, reads as an update.
      return safeFormat(event && event->isBorn ? "ConstructionCompleted" : "UpdateCompleted", localizedName(row->name));
    }
    case SCVEventType::COLONIZESHIP_UP: {
      auto station = Player::player ? Player::player->getColonizeStationByUID(job->m_parm1) : nullptr;
      return station ? safeFormat("UpdateCompleted", localizedName(station->name)) : std::string();
    }
    case SCVEventType::REFINEBUILDING_UP: return safeFormat("UpdateCompleted", localizedKey("Refine"));
    case SCVEventType::TURRET_BUILD:
    case SCVEventType::GUARD_BUILD:
    case SCVEventType::TURRET_UP:
    case SCVEventType::GUARD_UP: {
      // The name comes from the hook, and without one there is no notice at all rather than a text
      // with a gap.
      const std::string name = hooks.unitName ? hooks.unitName(type, job->m_parm2) : std::string();
      if (name.empty()) return {};
      const bool built = type == SCVEventType::TURRET_BUILD || type == SCVEventType::GUARD_BUILD;
      return safeFormat(built ? "ConstructionCompleted" : "UpdateCompleted", name);
    }
    default: return {};
  }
}

void SCVManager::RefreshScvEvent(ByteBuffer& buffer) {
  if (!Player::player) throw Corvane::Net::BufferFormatError("worker refresh before the first snapshot");
  Player& p = *Player::player;
  // Sent before the body is read, so its listeners still see the old jobs and counts, and it goes
  // out even if the body then proves short.
  Messenger::Broadcast(EGameEvent::E_REFRESH_SCV_EVENT);
  // The whole body is read before anything changes: a short one leaves the
  // jobs, counts, timers, stations and buildings as they were.
  const std::uint8_t total = buffer.readByte_();
  ScvEventBlock block = Player::readScvEventBlock(buffer);
  auto stations = p.readColonizeStationList(buffer, true);
  const auto buildings = Player::readBuildingRecords(buffer);
  // The reset has to come before the apply steps below: a job registered through a Use method
  // takes from the free count, and clearing later would lose it.
  jobs_.clear();
  TotalCount(total);
  // Uses the clamped total, not the byte read: a byte of 6 gives four workers, all free.
  AvaliableCount(total_);
  p.applyScvEventBlock(block);
  auto stationList = Player::commitColonizeStationList(stations);
  auto buildingMap = Player::applyBuildingRecords(buildings);
  p.ColonizeStationList(std::move(stationList));
  p.Buildings(std::move(buildingMap));
}

// Writes the counts directly, so no E_SCVChange goes out. The hooks are emptied as well and must
// be set again by a test that needs them.
void SCVManager::ResetForTests() {
  total_ = free_ = 1;
  m_isAlreadyBuyScv = false;
  jobs_.clear();
  hooks = {};
}

// The pool's state is static, so the instance made here holds no jobs or counts of its own; it
// serves to bind the manager's lifecycle and message handler.
bool InstallSCVManager() {
  return GeneralManager::SetFactory("SCVManager", [] { return std::make_unique<SCVManager>(); });
}

CORVANE_HOOK_TABLE(SCVManager::Hooks, "SCVManager::hooks", SCVManager::hooks, turretFinishBuild, turretFinishUpgrade, guardFinishBuild, guardFinishUpgrade, colonizeFinishUpgrade, unitName);
