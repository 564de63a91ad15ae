/*
 * Gives battle units their shared behaviour: life and damage, buffs, death reports, HP bar and
 * name panel, fading and target bookkeeping. A hit enters OnAmmoHit, runs the weapon's before-hit
 * rows, changes life through setHp and GetNowHp, where a sphere or clone buff can step in, and
 * then runs the on-hit rows. If the unit is dead afterwards, it is reported and DieHandler runs;
 * SelfDie is the way without an enemy hit. Both test haveSendDie on the unit's record under
 * lockObj. Awake makes the buff manager that the tick and the buff methods rely on, so it has to
 * run before them.
 */
#include "battle/units/FightBehavior.h"

#include "battle/units/TurretBehaviour.h"

#include <algorithm>
#include <fmt/format.h>

#include "battle/buffs/BlueMapSelfBuffs.h"
#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/SelfDestruction.h"
#include "battle/buffs/SphereBuffs.h"
#include "battle/effects/BattleEffectManager.h"
#include "battle/session/AutomaticCombatStateManager.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/GuardBehaviour.h"
#include "battle/units/HitEvent.h"
#include "battle/units/RealTime.h"
#include "battle/units/ShipBehaviour.h"
#include "core/ColorDefine.h"
#include "core/Messenger.h"
#include "platform/core/Engine.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "ui/services/scene/MaterialKit.h"
#include "ui/services/sound/SoundKit.h"

namespace {

// The bind method of the anchored widget that carries the name panel.
constexpr std::string_view kBindUnitInfo = "BindUnitInfo";

// Life over full life; 0 without a full life.
float lifeFraction(float value, float life) { return life > 0.0f ? value / life : 0.0f; }

const ShipBehaviour* asShip(const FightBehavior* unit) { return dynamic_cast<const ShipBehaviour*>(unit); }

// Ships and colonize ships report kills; other units only mark their record.
bool reportsKills(const FightBehavior& unit) {
  return asShip(&unit) || unit.m_FightBehaviorType == FightBehaviorType::colonizeShip;
}

}  // namespace

FightBehavior::FightBehavior() = default;

// --- Lifecycle -------------------------------------------------------------------------

void FightBehavior::Awake() {
  // A copy made by Instantiate holds its original's manager until it wakes.
  if (!mBuffMgr || mBuffMgr->mHolder.get() != this) mBuffMgr = std::make_shared<BattleBuffMgr>(*this);
  m_tran = &transform();
  // Looked up only when empty, so a collider set beforehand or remapped by a clone is kept.
  if (!m_colider) m_colider = gameObject().GetComponent<plat::phys::Collider>();
  C_Awake();
}

// Prefers a renderer on the unit itself and otherwise takes a skinned mesh from the children,
// inactive ones included. A renderer already set is kept; without one, canHide is false and the
// fades do nothing.
void FightBehavior::C_Awake() {
  if (render) return;
  if (auto* own = gameObject().GetComponent<plat::Renderer>()) {
    render = own;
  } else {
    render = gameObject().GetComponentInChildren<plat::SkinnedMeshRenderer>(true);
  }
}

void FightBehavior::Start() { C_Start(); }

void FightBehavior::OnEnable() {
  // Joins the tick list once, when it first comes to life; it leaves it when destroyed.
  if (!joinedFight_) {
    joinedFight_ = true;
    BattleSceneBehaviour::AddFightInfo(*this, *this);
  }
  C_OnEnable();
}
void FightBehavior::OnDisable() { C_OnDisable(); }

void FightBehavior::OnDestroy() {
  C_Destroy();
  BattleSceneBehaviour::RemoveFightInfo(*this);
  if (mBuffMgr) mBuffMgr->Destroy();
  // Waiting blueprint skills stop listening for releases with their holder.
  for (const auto& buff : mSelfAttrib) {
    if (auto* skill = dynamic_cast<BlueMapBuff*>(buff.get())) skill->RemoveListener();
  }
  // Listeners get the object's name, not a pointer, so nothing they keep refers to the destroyed
  // unit.
  Messenger::Broadcast(EGameEvent::E_Ship_Destroy, gameObject().name());
}

// Points the copy's collider and renderer at its own components instead of the original's.
// joinedFight_ is reset because a copy of a joined unit would otherwise skip AddFightInfo in
// OnEnable and never be ticked.
void FightBehavior::RemapReferences(const plat::CloneMap& map) {
  map.Remap(m_colider);
  map.Remap(render);
  joinedFight_ = false;
}

void FightBehavior::C_Destroy() {
  if (plat::GameObject* bar = hpTag.get()) plat::Destroy(*bar);
  if (plat::GameObject* info = unitInfo.get()) plat::Destroy(*info);
}

// Hides a bar that setHp showed once its time has run out. needShowHp, set by SetFightInfo, keeps
// the bar up regardless of time.
void FightBehavior::FixedUpdate() {
  if (!hpTag || needShowHp || !hpBarVisible()) return;
  if (RealNow() > hideHpBarTime) hpTag->SetActive(false);
}

void FightBehavior::C_FixedUpdate() {
  mBuffMgr->Step();
  // The battle's arena keeps a buff that leaves the list during its own step.
  for (std::size_t i = 0; i < mSelfAttrib.size(); ++i) mSelfAttrib[i]->Step();
}

// Works only for units whose record is a Ship. The unit is both holder and releaser of these
// buffs, and rows for which create returns nothing are skipped.
void FightBehavior::InitSelfAttriAndBuff() {
  auto* ship = dynamic_cast<Ship*>(GetFightable());
  if (!ship) return;
  for (const auto& row : ship->SelfAttribs()) {
    if (auto buff = BattleBuff::create(mBuffMgr.get(), row, this, this)) mSelfAttrib.push_back(std::move(buff));
  }
}

// --- Camp --------------------------------------------------------------------------------

void FightBehavior::setBattleCamp(BattleCamp camp) {
  m_camp = camp;
  // Has no effect while no bar is bound; bindHpbar colours the bar later from the stored m_camp.
  SetHPColor(camp);
  gameObject().setLayer(IsAttacker() ? 16 : 17);
  gameObject().setTag(IsAttacker() ? "0" : "1");
}

// A unit without a record counts as dead here and as not alive in IsAlive. In replay IsAlive is
// true regardless of the record, so the two are not opposites there.
bool FightBehavior::IsDead() const {
  const Fightable* unit = GetFightable();
  return !unit || unit->IsDead();
}

bool FightBehavior::IsAlive() const {
  if (BattleSceneBehaviour::inReplayMode) return true;
  const Fightable* unit = GetFightable();
  return unit && unit->IsAlive();
}

plat::phys::BoxCollider* FightBehavior::boxCollider() const { return dynamic_cast<plat::phys::BoxCollider*>(m_colider.get()); }

plat::Vector3 FightBehavior::colliderSize() const {
  // One liveness check: the target search reads this for every unit it looks at.
  const plat::phys::Collider* collider = m_colider.get();
  return collider ? collider->bounds().size() : plat::Vector3::zero;
}

// --- Hits --------------------------------------------------------------------------------

float FightBehavior::ArmourDivisor(std::int32_t attackType) const {
  const Fightable* unit = GetFightable();
  if (!unit || attackType < 1 || attackType > 3) return 1.0f;
  float divisor = unit->armorArgs[std::size_t(attackType - 1)];
  if (divisor > 0.0f) return divisor;
  if (!armourWarned_) {
    armourWarned_ = true;
    plat::log::warning(fmt::format("armour divisor {} of unit {} counts as 1", divisor, unit->sid));
  }
  return 1.0f;
}

void FightBehavior::OnAmmoHit(HitEvent* hit) {
  if (!hit || HasBuff<SpecializedBuff>()) return;
  Fightable* unit = GetFightable();
  if (!unit) return;
  if (unit->IsAlive()) {
    // May replace the damage before the weapon's rows and the onHit listeners see it.
    if (!onHitFunc.empty()) hit->m_damageData = onHitFunc.Invoke(hit->m_damageData);
    AddEffectBeforeHit(*unit, *hit);
    onHit.Invoke(hit->m_damageData, hit->m_weapon.get());
    float damage = hit->m_damageData;
    // Divides after the callbacks, so onHit hears the damage before armour, while the hit passed
    // to AddEffect carries the divided value.
    if (hit->m_weapon) damage /= ArmourDivisor(hit->m_weapon->attackType);
    setHp(*unit, damage, false);
    hit->m_damageData = damage;
    AddEffect(*unit, *hit);
  }
  // Outside the alive branch, so a hit on a unit that was already dead gets here too; haveSendDie
  // then stops a second report, except for guard satellites.
  if (!unit->IsDead()) return;
  if (!BattleSceneBehaviour::inReplayMode) {
    // SelfDie takes the same lock, so testing the flag and reporting can't interleave with a
    // self-inflicted death.
    std::lock_guard<UnitLock> hold(lockObj);
    // A guard satellite reports every lethal hit; its own handler keeps it to once.
    if (!unit->haveSendDie || dynamic_cast<GuardBehaviour*>(this)) {
      SendBattleData(*hit);
      DieHandler();
    }
    return;
  }
  // In replay nothing is reported from here, and flivvers are the only units this method removes.
  if (const ShipBehaviour* ship = asShip(this); ship && ship->isFlivver) {
    Messenger::Broadcast(EGameEvent::E_Flivver_Die, const_cast<ShipBehaviour*>(ship));
    Die();
  }
}

void FightBehavior::AddEffectBeforeHit(Fightable& unit, HitEvent& hit) {
  if (!hit.m_weapon) return;
  for (const auto& row : hit.m_weapon->BeforeHitBuff) row->ExecuteBeforeBuff(*this, unit, hit);
}

void FightBehavior::AddEffect(Fightable& unit, HitEvent& hit) {
  if (!hit.m_weapon) return;
  for (const auto& row : hit.m_weapon->HitBuff) {
    // GetDamage runs for every row, even when its result isn't used. Extra damage goes straight to
    // setHp without armour, and only if the hit itself did damage.
    float extra = row->GetDamage(*this, unit, hit);
    if (extra > 0.0f && hit.m_damageData > 0.0f) setHp(unit, extra, false);
  }
}

// An inactive unit keeps its life unchanged. The new life is stored before the bar is looked at,
// so units without a bar still take damage.
void FightBehavior::setHp(Fightable& unit, float amount, bool add) {
  if (!gameObject().activeInHierarchy()) return;
  float value = GetNowHp(unit, amount, add);
  unit.setCurrentLife(value);
  if (!hpTag) return;
  float fraction = lifeFraction(value, unit.life);
  if (value > 0.0f) {
    hpTag->SetActive(true);
    if (hpProgress) hpProgress->setValue(fraction);
    hideHpBarTime = RealNow() + kHpBarSeconds;
  } else {
    hpTag->SetActive(false);
  }
  // Reached only with a bar bound. An attacker brought to 500 of 1000 (0.5) asks for healing; one
  // at 50 (0.05) doesn't, and gaining life never asks.
  if (IsAttacker() && !add && fraction > 0.1f && fraction < 0.8f) AutomaticCombatStateManager::Need_Add_Hp(fraction, *this);
}

float FightBehavior::GetNowHp(Fightable& unit, float amount, bool add) {
  // Reads the current life on each call, so the second call below works from the refilled life.
  auto next = [&unit, amount, add] { return add ? unit.CurrentLife() + amount : unit.CurrentLife() - amount; };
  float result = next();
  if (result > 0.0f) return result;
  if (auto* sphere = getBuff<SphereShipBuff>()) {
    std::lock_guard<UnitLock> hold(lockObj);
    auto* ship = dynamic_cast<ShipBehaviour*>(this);
    // An undivided ship starts again from full life and takes the same hit from there. With 50 of
    // 1000 left, a hit of 200 gives -150 at first and 800 after the refill; a hit of 1200 gives
    // -200, which is raised to 1.
    if (ship && !ship->divided) {
      unit.ResetLife();
      unit.setCurrentLife(unit.life);
      sphere->ReleaseSphereBuff();
    }
    float rescued = next();
    result = rescued < 0.0f ? 1.0f : rescued;
  }
  if (auto* clone = getBuff<BlueMapCloneBuff>()) {
    std::lock_guard<UnitLock> hold(lockObj);
    FightBehavior* copy = clone->cloneShip.get();
    // The unit goes on with the life of its active clone, which is read before Self_Die is called.
    if (clone->IsActive() && copy && copy->GetFightable()) {
      result = copy->GetFightable()->CurrentLife();
      clone->Self_Die();
    }
  }
  return result;
}

void FightBehavior::AddHp(float amount, const std::shared_ptr<Weapon>& weapon) {
  Fightable* unit = GetFightable();
  if (!unit) return;
  // The add flag also keeps healing from reaching Need_Add_Hp.
  setHp(*unit, amount, true);
  if (!weapon) return;
  // The same on-hit effects as a hit's: extra damage they give is taken.
  HitEvent hit(transform().position(), amount, nullptr, weapon);
  AddEffect(*unit, hit);
}

// Ships are tested first and split by isFlivver. Units that are neither ship, colonize ship nor
// turret give kKindNone, as null does.
std::int32_t FightBehavior::GetKind(const FightBehavior* unit) {
  if (!unit) return kKindNone;
  if (const ShipBehaviour* ship = asShip(unit)) return ship->isFlivver ? kKindFlivver : kKindShip;
  if (unit->m_FightBehaviorType == FightBehaviorType::colonizeShip) return kKindColonizeShip;
  if (dynamic_cast<const TurretBehaviour*>(unit)) return kKindTurret;
  return kKindNone;
}

void FightBehavior::SendBattleData(HitEvent& hit) {
  Fightable* unit = GetFightable();
  // Marked before the kind of unit is checked, so that units which send no report are also known
  // to have died.
  if (unit) unit->haveSendDie = true;
  if (!reportsKills(*this)) return;
  FightBehavior* releaser = hit.m_releaser.get();
  // The report is ordered by side, not by who died: if an attacker falls, it comes first and the
  // releaser of the hit is the defender; if a defender falls, the two swap.
  FightBehavior* atk = IsAttacker() ? this : releaser;
  FightBehavior* def = IsAttacker() ? releaser : this;
  std::int32_t atkKind = GetKind(atk);
  // A tactics weapon may have no releasing unit of a known kind, so the weapon decides, and the
  // report then carries it in place of a ship.
  if (atkKind == kKindNone && hit.m_weapon && hit.m_weapon->isTacticsWeapon) atkKind = kKindTactics;
  std::shared_ptr<Ship> atkShip = atk ? std::dynamic_pointer_cast<Ship>(atk->record) : nullptr;
  std::int32_t defKind = GetKind(def);
  std::shared_ptr<Fightable> defRecord = def ? def->record : nullptr;
  // A flivver lost on the defending side sends nothing, though its record is already marked.
  if (defKind == kKindFlivver && !IsAttacker()) return;
  if (atkKind == kKindTactics) {
    BattleManager::SendBattleData(kKindTactics, hit.m_weapon, defKind, defRecord);
  } else {
    BattleManager::SendBattleData(atkKind, atkShip, defKind, defRecord, IsAttacker());
  }
}

void FightBehavior::SendBattleData(HitEvent& /*hit*/, bool /*selfDeath*/) {
  if (!reportsKills(*this)) return;
  BattleManager::SendBattleData(kKindShip, std::dynamic_pointer_cast<Ship>(record), IsAttacker());
}

void FightBehavior::Die() {
  // Comes before the destruction because the sound and the effect use the unit's position and
  // rotation.
  DestroyHandler();
  plat::Destroy(gameObject());
}

// Does nothing without a record or after a report. In replay the unit is just removed; otherwise
// the death is reported without an opponent, life goes to 0 and DieHandler runs.
void FightBehavior::SelfDie() {
  std::lock_guard<UnitLock> hold(lockObj);
  Fightable* unit = GetFightable();
  if (!unit || unit->haveSendDie) return;
  if (BattleSceneBehaviour::inReplayMode) {
    Die();
    return;
  }
  HitEvent hit(transform().position(), unit->CurrentLife(), this, nullptr);
  SendBattleData(hit, true);
  unit->setCurrentLife(0.0f);
  DieHandler();
}

// --- HP bar and name panel ---------------------------------------------------------------

void FightBehavior::bindHpbar(const plat::Ref<plat::GameObject>& widget) {
  plat::GameObject* bar = widget.get();
  if (!bar) return;
  hpTag = widget;
  bar->SetActive(false);
  plat::GameObject* hp = bar->FindChild("hp");
  hpBar = hp ? hp->GetComponent<plat::ui::Sprite>() : nullptr;
  hpProgress = bar->GetComponent<plat::ui::ProgressBar>();
  // Needs hpBar, so it follows the lookup above. The bar starts hidden, and SetFightInfo shows it
  // if the battle's setting asks for that.
  SetHPColor(m_camp);
  SetFightInfo(BattleSceneBehaviour::isShowHP, false);
}

void FightBehavior::BindUnitInfo(const plat::Ref<plat::GameObject>& widget) {
  plat::GameObject* info = widget.get();
  if (!info) return;
  unitInfo = widget;
  SetFightInfo(BattleSceneBehaviour::isShowHP, false);
  plat::GameObject* name = info->FindChild("name");
  plat::GameObject* lv = info->FindChild("level");
  nameLabel = name ? name->GetComponent<plat::ui::Label>() : nullptr;
  level = lv ? lv->GetComponent<plat::ui::Label>() : nullptr;
  const Fightable* unit = GetFightable();
  // The panel is bound and shown or hidden even without a record; only its texts need one.
  if (!unit) return;
  if (nameLabel) nameLabel->text = plat::ui::Localization::Get(unit->name);
  if (level) level->text = fmt::format("{0}{1}", plat::ui::Localization::Get("LV"), unit->level);
}

// Matches the method name exactly, including case, and returns false for other names so that the
// caller knows they weren't handled.
bool FightBehavior::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method == "bindHpbar") {
    bindHpbar(adapter.uiObj);
  } else if (method == kBindUnitInfo) {
    BindUnitInfo(adapter.uiObj);
  } else {
    return false;
  }
  return true;
}

DUIAdapter* FightBehavior::unitInfoAdapter() const {
  for (DUIAdapter* adapter : gameObject().GetComponents<DUIAdapter>()) {
    if (adapter->bindMethod == kBindUnitInfo) return adapter;
  }
  return nullptr;
}

void FightBehavior::SetFightInfo(bool show, bool attackFormation) {
  bool evp = BattleManager::battleMode == BattleType::EVP;
  if (plat::GameObject* info = unitInfo.get()) {
    // An attacker's panel follows show only in EVP, any other unit's only outside the attack
    // formation. When the condition fails the panel keeps its present state and is not hidden.
    if (IsAttacker() ? evp : !attackFormation) info->SetActive(show);
  }
  if (plat::GameObject* bar = hpTag.get(); bar && BattleManager::CanShowHp()) {
    // Remembered so that FixedUpdate doesn't hide a bar that is meant to stay up.
    needShowHp = show;
    bar->SetActive(show);
  }
}

void FightBehavior::SetHPColor(BattleCamp camp) {
  plat::ui::Sprite* sprite = hpBar.get();
  if (!sprite) return;
  bool evp = BattleManager::battleMode == BattleType::EVP;
  std::string_view hex = "#fa141b";
  switch (camp) {
    // EVP swaps the two sides: the attacker is green in other modes and red in EVP, the defender
    // the reverse. Reinforcements are yellow in both.
    case BattleCamp::Attacker: hex = evp ? "#fa141b" : "#07ff02"; break;
    case BattleCamp::Defender: hex = evp ? "#07ff02" : "#fa141b"; break;
    case BattleCamp::Reinforcement: hex = "#ffd200"; break;
    case BattleCamp::None: break;
  }
  RgbaColor colour = ColorDefine::HexToColor(hex);
  sprite->color = plat::Color(colour.r, colour.g, colour.b, colour.a);
}

void FightBehavior::HideHp() {
  if (gameObject().activeInHierarchy() && hpBarVisible()) hpTag->SetActive(false);
}

bool FightBehavior::hpBarVisible() const {
  plat::GameObject* bar = hpTag.get();
  return bar && bar->activeSelf();
}

// --- Hiding and looks --------------------------------------------------------------------

bool FightBehavior::canHide() const { return render && gameObject().activeInHierarchy(); }

void FightBehavior::MaterialKitHide(float alpha) {
  if (plat::Renderer* renderer = render.get()) Corvane::Utils::MaterialKit::Hide(*renderer, alpha);
}

void FightBehavior::AddHideEffect(bool show) {
  ReplaceMaterial(show);
  if (!canHide()) return;
  float remain = BattleManager::battleRemainTime;
  // The gradual fade is used only in a running battle with less than kFadeStartRemain left;
  // otherwise the unit changes at once. The material is replaced before this, even for a unit that
  // can't be hidden.
  if (remain > 0.0f && remain < kFadeStartRemain && BattleManager::InBattle()) {
    Hide(show);
  } else {
    MaterialKitHide(show ? 1.0f : 0.0f);
  }
}

void FightBehavior::AddAttackerHideEffect(bool show) {
  ReplaceMaterial(show);
  // A hidden attacker stays faintly visible at 0.1, and AddEditHideEffect uses 0.3, whereas
  // AddHideEffect goes down to 0.
  if (canHide()) MaterialKitHide(show ? 1.0f : 0.1f);
}

void FightBehavior::AddEditHideEffect(bool show) {
  ReplaceMaterial(show);
  if (canHide()) MaterialKitHide(show ? 1.0f : 0.3f);
}

void FightBehavior::Hide(bool show) {
  // Stops a fade still under way, or the two routines would set opposite alphas on the same
  // renderer.
  StopRoutine(fade_);
  fade_ = StartRoutine(FadeRoutine(show));
}

// Alpha changes by the frame time, so a full fade takes about a second: at 0.02 s per frame, some
// 50 frames. The loop ends once alpha has left the range 0 to 1.
plat::Routine FightBehavior::FadeRoutine(bool show) {
  float alpha = show ? 0.0f : 1.0f;
  while (alpha >= 0.0f && alpha <= 1.0f) {
    float step = plat::Engine::current().time().deltaTime();
    alpha += show ? step : -step;
    MaterialKitHide(alpha);
    co_await plat::NextFrame{};
  }
}

void FightBehavior::DestroyHandler() {
  const Fightable* unit = GetFightable();
  if (!unit) return;
  plat::Vector3 position = transform().position();
  // Played before the effect is checked, so a unit without a destroy effect is still heard.
  SoundKit::playSound(position, unit->destroySound);
  if (unit->destroyEffect.empty()) {
    plat::log::info(fmt::format("Fightable.sid: {} destroyEffect 未填写", unit->sid));
    return;
  }
  plat::Ref<plat::GameObject> effect =
      BattleEffectManager::InitEffect(unit->destroyEffect, position, transform().rotation(), nullptr);
  if (!effect) return;
  // A unit with this buff scales its effect evenly on all axes by the buff's zoom.
  if (auto* ram = getBuff<SelfDestruction>(); ram && ram->buffData) {
    float zoom = ram->buffData->zoom;
    effect->transform().setLocalScale({zoom, zoom, zoom});
  }
}

bool FightBehavior::CanBeFind() const {
  auto* hiding = getBuff<HidingBuff>();
  return !(hiding && !hiding->canBeFind);
}

// --- Selection and bookkeeping -----------------------------------------------------------

bool FightBehavior::CanBeSelected(const Ship* ship) const {
  if (!ship || !ship->lockTarget) return true;
  // One slot per ship type, for ships with lockTarget only. If a ship of type 3 holds the slot,
  // another of type 3 is refused while one of type 4 can still select this unit. A null entry
  // counts as free.
  const Ship* const* slot = beSelectedDic.find(ship->type);
  return !slot || !*slot || *slot == ship;
}

void FightBehavior::AddBeSelected(const Ship* ship) {
  if (!ship || !ship->lockTarget) return;
  const Ship* const* slot = beSelectedDic.find(ship->type);
  // The first ship keeps the slot; a later one of the same type doesn't replace it.
  if (!slot || !*slot) beSelectedDic.insert_or_assign(ship->type, ship);
}

void FightBehavior::RemoveBeselected(const Ship* ship) {
  if (!ship || !ship->lockTarget) return;
  const Ship* const* slot = beSelectedDic.find(ship->type);
  // Only the ship that holds the slot can free it, so a late call from another ship changes
  // nothing. The entry stays with a null value.
  if (slot && *slot == ship) beSelectedDic.insert_or_assign(ship->type, nullptr);
}

void FightBehavior::AddSelectedCureWeapon(const WeaponBehaviour& weapon) {
  if (std::find(beCureWeaponSelected.begin(), beCureWeaponSelected.end(), &weapon) == beCureWeaponSelected.end()) {
    beCureWeaponSelected.push_back(&weapon);
  }
}

void FightBehavior::RemoveSelectedCureWeapon(const WeaponBehaviour& weapon) {
  std::erase(beCureWeaponSelected, &weapon);
}

void FightBehavior::AddTauntTarget(FightBehavior& unit) {
  mTauntedTarget.emplace_back(unit);
  auto* hiding = getBuff<HidingBuff>();
  // Taking a taunt target ends hiding. The buff may sit in the manager or among the unit's own
  // attributes, so the manager is tried first.
  if (hiding && !RemoveBattleBuff(hiding)) RemoveSelfAttrib(hiding);
}

void FightBehavior::RemoveTauntTarget(FightBehavior& unit) {
  // Removes one entry only. AddTauntTarget doesn't check for duplicates, so a unit added twice has
  // to be removed twice.
  auto it = std::find_if(mTauntedTarget.begin(), mTauntedTarget.end(), [&unit](const auto& held) { return held.get() == &unit; });
  if (it != mTauntedTarget.end()) mTauntedTarget.erase(it);
}

// --- Buffs -------------------------------------------------------------------------------

BattleBuff* FightBehavior::AddBattleBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser) {
  // Without a releaser the unit counts as its own; AddGuardBuff passes a null releaser on
  // unchanged.
  return mBuffMgr->AddBattleBuff(row, releaser ? releaser : this);
}

BattleBuff* FightBehavior::AddGuardBuff(const std::shared_ptr<BattleEffect>& row, FightBehavior* releaser) {
  return mBuffMgr->AddGuardBuff(row, releaser, this);
}

bool FightBehavior::RemoveBattleBuff(BattleBuff* buff) {
  // The guard list is searched only if the first removal fails, so the result is true when either
  // list held the buff.
  return mBuffMgr->RemoveBattleBuff(buff) || mBuffMgr->RemoveGuardBuff(buff);
}

void FightBehavior::RemoveSelfAttrib(BattleBuff* buff) {
  if (!buff) return;
  auto it = std::find_if(mSelfAttrib.begin(), mSelfAttrib.end(), [buff](const auto& held) { return held.get() == buff; });
  // Keeps the buff alive through the erase, which may drop its last other owner before Destroy is
  // called. A buff that isn't in the list is still destroyed.
  std::shared_ptr<BattleBuff> keep = it != mSelfAttrib.end() ? *it : buff->shared_from_this();
  if (it != mSelfAttrib.end()) mSelfAttrib.erase(it);
  keep->Destroy();
}
