/*
 * Puts guard failure, vulnerability layers and knock-back on units. Each comes as a pair: a
 * releasing buff whose AddBuff resolves the row to give through ReleasedRow, and a held buff that
 * does the work. A repeat renews a running guard failure and adds a layer to a running
 * vulnerability. Destroy has to undo what Init did to the holder: the guard set goes back on, and
 * the onHit hook comes off under the same key.
 */
#include "battle/buffs/OnHitDebuffs.h"

#include <string_view>

#include <fmt/format.h>

#include "battle/ai/NoTargetStates.h"
#include "battle/buffs/BattleBuffMgr.h"
#include "battle/buffs/ReleaseRows.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/ShipBehaviour.h"
#include "platform/log/Log.h"

namespace {

// The parts of text between the separator, empty parts included.
std::vector<std::string_view> splitVulnerabilityText(std::string_view text, char separator) {
  // The parts are views into text, which must outlive them. "1,,3" gives "1", "" and "3"; an empty
  // text gives one empty part, so the result is never empty.
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return parts;
    start = end + 1;
  }
}

// parm3 of a vulnerability row: "thresholds|materials", both comma lists of one length.
bool readVulnerabilityLayers(std::string_view text, std::vector<std::int32_t>& layers, std::vector<std::string>& names) {
  // "1,3,5|a,b,c" gives the layers 1, 3, 5 and the names a, b, c. A threshold that does not parse
  // leaves the earlier ones in layers, so the caller has to clear both lists on failure.
  std::vector<std::string_view> halves = splitVulnerabilityText(text, '|');
  if (halves.size() != 2) return false;
  std::vector<std::string_view> thresholds = splitVulnerabilityText(halves[0], ',');
  std::vector<std::string_view> materials = splitVulnerabilityText(halves[1], ',');
  if (thresholds.size() != materials.size()) return false;
  for (std::string_view part : thresholds) {
    std::int32_t value = 0;
    if (!ParseEffectInt(part, value)) return false;
    layers.push_back(value);
  }
  for (std::string_view part : materials) names.emplace_back(part);
  return true;
}

bool materialNamed(const std::shared_ptr<plat::Material>& material, std::string_view name) {
  return material && material->baseName() == name;
}

void switchGuardSet(BattleBuffMgr* manager, bool active) {
  if (!manager) return;
  // The buffs are switched, not removed, and no earlier state is remembered: the whole set goes
  // off or on together.
  for (auto& entry : manager->guardBuffs) {
    for (const auto& buff : *entry.list) buff->IsActive(active);
  }
}

}  // namespace

// --- Guard failure -------------------------------------------------------------------

bool ReleaseGuardFailureBuff::Init() {
  BattleBuff::Init();
  m_buffSid = ReleasedRowSid(*buffData);
  return true;
}

void ReleaseGuardFailureBuff::AddBuff(FightBehavior* fb) {
  if (!fb || !buffData->IsBuffTarget(fb)) return;
  // A row once found is kept for later calls; a failed lookup leaves the cache empty and is tried
  // again next time.
  if (!m_buffCache) m_buffCache = ReleasedRow(m_buffSid, *buffData, warned_);
  if (!m_buffCache) return;
  if (GuardFailureBuff* running = fb->getBuff<GuardFailureBuff>()) {
    // Moving the start time renews the running failure. A second one beside it would switch the
    // guard set back on in its Destroy while the first still ran.
    running->CreateTime = BattleSceneBehaviour::clock().time();
    return;
  }
  fb->AddBattleBuff(m_buffCache, Holder());
}

bool GuardFailureBuff::Init() {
  BattleBuff::Init();
  m_existTime = Param(1);
  if (FightBehavior* holder = Holder()) switchGuardSet(holder->mBuffMgr.get(), false);
  return true;
}

void GuardFailureBuff::Destroy() {
  if (FightBehavior* holder = Holder()) switchGuardSet(holder->mBuffMgr.get(), true);
  BattleBuff::Destroy();
}

// --- Vulnerability -------------------------------------------------------------------

bool ReleaseVulnerabilityBuff::Init() {
  BattleBuff::Init();
  sid = ReleasedRowSid(*buffData);
  return true;
}

void ReleaseVulnerabilityBuff::AddBuff(FightBehavior* fight) {
  if (!fight || !buffData->IsBuffTarget(fight)) return;
  if (VulnerabilityBuff* layers = fight->getBuff<VulnerabilityBuff>()) {
    layers->AddLayer();
    return;
  }
  // The first layer needs no call here, because VulnerabilityBuff::Init adds it.
  if (std::shared_ptr<BattleEffect> row = ReleasedRow(sid, *buffData, warned_)) fight->AddBattleBuff(row, nullptr);
}

bool VulnerabilityBuff::Init() {
  BattleBuff::Init();
  std::int32_t most = 0;
  if (!ParseEffectInt(buffData->parm1, most)) {
    throw BattleEffectConfigError(buffData->sid, buffData->type, "parm1", buffData->parm1);
  }
  maxLayer = most;
  percent = Param(2);
  // A bad parm1 throws, but a bad parm3 only logs: the buff stays on without a hook or materials,
  // and with the lists empty AddLayer merely counts.
  if (!readVulnerabilityLayers(buffData->parm3, layerArray, effectArray)) {
    layerArray.clear();
    effectArray.clear();
    plat::log::error("VulnerabilityBuff parm3 err1");
    return true;
  }
  FightBehavior* holder = Holder();
  if (!holder) return true;
  m_render = holder->Render();
  if (plat::Renderer* renderer = m_render.get()) {
    m_origin = renderer->material();
    // Two slots are set up so that AddLayer can swap the second and leave the original in the
    // first.
    renderer->setMaterials({m_origin, m_origin});
  }
  std::weak_ptr<BattleBuff> self = weak_from_this();
  // The hook holds the buff weakly and so does not prolong its life; the key passed as this is
  // what Destroy removes it by.
  holder->onHit.Add(this, [self](float dmg, Weapon* w) {
    if (auto buff = self.lock()) static_cast<VulnerabilityBuff*>(buff.get())->OnHit(dmg, w);
  });
  hooked_ = true;
  // The first layer comes after the two slots are in place, since AddLayer leaves a shorter
  // material list alone.
  AddLayer();
  return true;
}

void VulnerabilityBuff::AddLayer() {
  ++m_layer;
  if (m_layer > maxLayer) {
    m_layer = maxLayer;
    return;
  }
  // Searches from the end for the last threshold not above m_layer, which needs them in ascending
  // order. With 1, 3, 5 and layer 4, the 5 is passed over and 3 matches, so the second name is
  // used. Below the first threshold nothing changes.
  std::size_t j = layerArray.size();
  while (j > 0 && layerArray[j - 1] > m_layer) --j;
  if (j == 0) return;
  const std::string& name = effectArray[--j];
  plat::Renderer* renderer = m_render.get();
  if (!renderer) return;
  const plat::MaterialList& present = renderer->materials();
  // The third name replaces the whole list with a single material. After that the two-slot branch
  // below no longer applies, because present has just one entry.
  if (j == 2) {
    if (!present.empty() && materialNamed(present.front(), name)) return;
    if (auto loaded = plat::MaterialLibrary::Load(name)) renderer->setMaterials({loaded});
    return;
  }
  if (present.size() < 2 || materialNamed(present[1], name)) return;
  if (auto loaded = plat::MaterialLibrary::Load(name)) renderer->setMaterials({present.front(), loaded});
}

void VulnerabilityBuff::OnHit(float dmg, Weapon* /*w*/) {
  FightBehavior* holder = Holder();
  Fightable* record = holder ? holder->GetFightable() : nullptr;
  float extra = GetDamage(dmg);
  if (record && extra > 0.0f) holder->setHp(*record, extra, false);
}

void VulnerabilityBuff::Destroy() {
  BattleBuff::Destroy();
  FightBehavior* holder = Holder();
  if (!holder) return;
  if (hooked_) holder->onHit.Remove(this);
  hooked_ = false;
  if (auto* ship = dynamic_cast<ShipBehaviour*>(holder)) ship->changeCampColor(ship->IsAttacker());
}

// --- Knock-back ----------------------------------------------------------------------

bool ReleaseConcussiveBuff::Init() {
  BattleBuff::Init();
  maxSpeed = Param(1);
  buffSid = ReleasedRowSid(*buffData);
  return true;
}

void ReleaseConcussiveBuff::AddBuff(const plat::Vector3& pos, bool isAttacker) {
  std::shared_ptr<BattleEffect> row = ReleasedRow(buffSid, *buffData, warned_);
  if (!row) return;
  // Written as "not greater than zero", the test below also stops a range that is not a number.
  const float range = row->effectRange;
  // The speed falls off as distance / range: without a range there is nothing to scale by.
  if (!(range > 0.0f)) {
    if (!rangeWarned_) plat::log::warning(fmt::format("BattleEffect id {}: knock-back range {} knocks no one", row->sid, range));
    rangeWarned_ = true;
    return;
  }
  // A snapshot: a death on the way changes the side list, not this walk.
  const std::vector<plat::Ref<FightBehavior>> side =
      isAttacker ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
  for (const plat::Ref<FightBehavior>& entry : side) {
    FightBehavior* unit = entry.get();
    if (!unit || unit->destroying() || !row->IsBuffTarget(unit)) continue;
    const plat::Vector3 offset = unit->transform().position() - pos;
    const float d = offset.magnitude();
    if (d > range) continue;
    // Each unit gets its own copy of the row instead of sharing one.
    std::shared_ptr<BattleEffect> copy = std::static_pointer_cast<BattleEffect>(row->Clone());
    if (auto* push = dynamic_cast<ConcussiveBuff*>(unit->AddBattleBuff(copy, nullptr))) {
      // The speed has to be set after the add, because Init knows nothing of the distance. With
      // maxSpeed 10 and range 4, a unit at distance 1 gets 7.5 and one at exactly 4 gets 0.
      push->SetSpeed(maxSpeed * (1.0f - d / range), offset);
    }
  }
}

bool ConcussiveBuff::Init() {
  BattleBuff::Init();
  interval = Param(1);
  reduceSpeed = Param(2);
  curSpeed = maxSpeed;
  return true;
}

void ConcussiveBuff::SetSpeed(float s, const plat::Vector3& direction) {
  FightBehavior* holder = Holder();
  // A guard is pushed at half speed, so 7.5 becomes 3.75.
  if (dynamic_cast<GuardBehaviour*>(holder)) s *= 0.5f;
  curSpeed = maxSpeed = s;
  dir = direction.normalized();
  if (auto* ship = dynamic_cast<ShipBehaviour*>(holder)) ship->SwitchState(std::make_shared<BeConcussivedState>());
}

void ConcussiveBuff::Step() {
  BattleBuff::Step();
  timing += BattleSceneBehaviour::clock().stepSeconds();
  if (timing < interval) return;
  timing -= interval;
  // The speed drops in stages, at most one per step. From 7.5 with reduceSpeed 2 it goes 5.5, 3.5,
  // 1.5, then below zero, so the buff ends at the fourth interval.
  curSpeed -= reduceSpeed;
  if (curSpeed > 0.0f) return;
  if (FightBehavior* holder = Holder()) holder->RemoveBattleBuff(this);
}
