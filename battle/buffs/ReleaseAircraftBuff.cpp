/*
 * Launches a holder's wing of craft and refills it. Set-up reads the size, ship row and wait, then
 * starts the launch routine or leaves that to the E_Creat_Fliver event; both ways meet in
 * InitCreatFliver, which starts it once. The routine's first pass makes the wing and later passes
 * call KeepWing, which compares flivvrs with count. Flivver_Die shortens that list, and this is
 * what sets off a replacement.
 */
#include "battle/buffs/ReleaseAircraftBuff.h"

#include <algorithm>
#include <iterator>

#include <fmt/format.h>

#include "battle/buffs/PathRowId.h"
#include "battle/buffs/ReleasedCraft.h"
#include "battle/factories/ShipBehaviorFactory.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "platform/log/Log.h"

bool ReleaseAircraftBuff::Init() {
  BattleBuff::Init();
  const float size = Param(1);
  // Capped while still a float, so the cast can't overflow, and the fraction is dropped: 3.7 gives
  // 3 craft, 100 gives 64 and a warning.
  count = size > 0.0f ? std::int32_t(std::min(size, float(kMaxCount))) : 0;
  if (size > float(kMaxCount)) {
    plat::log::warning(fmt::format("BattleEffect id {}: a wing of {} craft is cut to {}", buffData->sid, size, kMaxCount));
  }
  const std::optional<std::int16_t> row = PathRowId(*buffData);
  sid = row.value_or(0);
  hasRow_ = row.has_value();
  wait = Param(2);
  flivvrs.clear();
  isInitFiliver = false;
  const FightBehavior* holder = Holder();
  attacking_ = holder && holder->gameObject().layer() == 16;
  if (BattleManager::colonizeState == ColonizeAttackState::None) InitCreatFliver();
  dieListener_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_Flivver_Die, this, &ReleaseAircraftBuff::Flivver_Die));
  creatListener_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_Creat_Fliver, this, &ReleaseAircraftBuff::InitFliver));
  return true;
}

void ReleaseAircraftBuff::Destroy() {
  BattleBuff::Destroy();
  launch_.Stop();
  wait_.Stop();
  dieListener_.reset();
  creatListener_.reset();
}

// The side comes from the stored flag, not the holder, so a craft leaves the list it joined even
// when the holder is gone.
std::vector<plat::Ref<FightBehavior>>& ReleaseAircraftBuff::wingSide() const {
  return attacking_ ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
}

void ReleaseAircraftBuff::InitCreatFliver() {
  if (isInitFiliver || !hasRow_ || !Holder()) return;
  isInitFiliver = true;
  launch_ = InitFlivvers();
}

void ReleaseAircraftBuff::InitFliver(bool isAttack) {
  const FightBehavior* holder = Holder();
  if (!holder) return;
  const int layer = holder->gameObject().layer();
  if ((layer == 16 && isAttack) || (layer == 17 && !isAttack)) {
    InitCreatFliver();
    return;
  }
  plat::log::error(fmt::format("Filiver layer != bool layer:{} bool isattack{}", layer, isAttack));
}

BattleStepRoutine ReleaseAircraftBuff::InitFlivvers() {
  // Held weakly, so the routine doesn't keep a removed buff alive; first lives in the lambda and
  // lasts from pass to pass.
  std::weak_ptr<BattleBuff> self = weak_from_this();
  bool first = true;
  return BattleStepRoutines::StartRepeating(
      [self, first]() mutable {
        auto buff = self.lock();
        if (!buff) return;
        auto& wing = static_cast<ReleaseAircraftBuff&>(*buff);
        if (first) {
          first = false;
          for (std::int32_t i = 0; i < wing.count; ++i) wing.CreatFivver();
          return;
        }
        wing.KeepWing();
      },
      plat::Ref<plat::Behaviour>(Holder()));
}

void ReleaseAircraftBuff::KeepWing() {
  // One wait at a time: with two craft lost, the second wait starts only after the first is over.
  // A craft the factory failed to make at launch counts as missing too.
  if (wait_.running() || std::int32_t(flivvrs.size()) >= count) return;
  std::weak_ptr<BattleBuff> self = weak_from_this();
  // The next pass after the launch looks again, so replacements come a wait and a step apart.
  wait_ = BattleStepRoutines::StartOnce(
      wait,
      [self] {
        if (auto buff = self.lock()) static_cast<ReleaseAircraftBuff&>(*buff).Replace();
      },
      plat::Ref<plat::Behaviour>(Holder()));
}

void ReleaseAircraftBuff::Replace() {
  // An inactive buff skips this turn; the wing is still short, so the next pass starts a new wait.
  if (IsActive()) CreatFivver();
}

plat::Vector3 ReleaseAircraftBuff::GetPos(std::int32_t i) {
  static const plat::Vector3 kOffsets[] = {
      {0, 0, 1}, {0.7f, 0, 0.7f}, {1, 0, 0}, {0.7f, 0, -0.7f}, {0, 0, -1}, {-0.7f, 0, -0.7f}, {-1, 0, 0}, {-0.7f, 0, 0.7f},
  };
  // Craft from the ninth on share this one offset.
  if (i < 0 || i >= std::int32_t(std::size(kOffsets))) return {1, 1, 1};
  return kOffsets[i];
}

ShipBehaviour* ReleaseAircraftBuff::CreatFivver() {
  FightBehavior* holder = Holder();
  if (!holder) return nullptr;
  // The slot is the number of craft now listed, not the lost one's: with 2 left it is slot 2, 0.05
  // along x.
  const plat::Vector3 position = holder->transform().position() + GetPos(std::int32_t(flivvrs.size())) * kSpacing;
  ShipBehaviour* craft = ShipBehaviorFactory::CreateFlivver(holder->gameObject(), position, sid);
  if (!craft) {
    plat::log::warning(fmt::format("wing of {}: no craft of ship row {}", holder->gameObject().name(), sid));
    return nullptr;
  }
  released_craft::Join(flivvrs, wingSide(), *craft);
  return craft;
}

void ReleaseAircraftBuff::Flivver_Die(ShipBehaviour* flivver) { released_craft::Leave(flivvrs, wingSide(), flivver); }
