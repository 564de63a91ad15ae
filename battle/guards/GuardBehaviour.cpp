/*
 * Runs one guard satellite from binding to death. Set-up ties it to its row and gathers renderers,
 * trails, rings and body as references that may be empty, so later methods test each before use.
 * In battle every fixed step looks for an enemy within alert range; the first one found sets
 * isStopMove, which ends both the advance and the search. The editor's glide and the red warning
 * pulse run in the plain fixed update. Death goes through the side's list, which also keeps it
 * from being reported twice.
 */
#include "battle/units/GuardBehaviour.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "battle/buffs/ControlBuffs.h"
#include "battle/buffs/OnHitDebuffs.h"
#include "battle/effects/LocationMark.h"
#include "battle/guards/GuardDestoryAction.h"
#include "battle/session/BattleManager.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "battle/units/FleetServices.h"
#include "battle/units/UnitSeparation.h"
#include "core/boot/CommonSetting.h"
#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/log/Log.h"
#include "platform/math/Mathf.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/scene/MaterialKit.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"

using plat::Vector3;

namespace {

// The glide ends once this near its goal (strict).
constexpr float kGlideArrival = 0.1f;

// Without a UI manager this answers false, so SetGuard then leaves the effect off.
bool onTurretFactory() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == Corvane::UI::UiTag::TurretFactory;
}

}  // namespace

// Splits guards by who drives their effect object. Types up to 62 and type 65 have it switched by
// AddHideEffect; the others, such as 63, 64 and 66, have it set once in SetGuard, according to the
// current screen.
bool GuardBehaviour::battleHideguardEffect(const GuardSatellite& row) { return row.type <= 62 || row.type == 65; }

// --- Set-up ------------------------------------------------------------------------------

void GuardBehaviour::SetGuard(std::shared_ptr<GuardSatellite> row) {
  m_guard = std::move(row);
  // Copied from m_guard because row has just been moved from; both fields then share one row.
  record = m_guard;
  if (!m_guard || battleHideguardEffect(*m_guard)) return;
  if (plat::GameObject* effect = m_guardEffect.get()) effect->SetActive(onTurretFactory());
}

void GuardBehaviour::setEngineEffect(bool on) {
  for (const auto& trail : engines) {
    if (plat::TrailRenderer* live = trail.get()) live->setEnabled(on);
  }
}

void GuardBehaviour::InitEngine() {
  // Trails are gathered only into an empty list, so a second call adds no duplicates and a list
  // that is already filled is kept.
  if (!engines.empty()) return;
  for (auto* trail : gameObject().GetComponentsInChildren<plat::TrailRenderer>(true)) engines.emplace_back(trail);
}

void GuardBehaviour::InitLinker() {
  if (plat::GameObject* link = ResourcesLoader::loadInstance("targetLink").get()) {
    link->SetParent(&gameObject(), false);
    link->transform().setPosition(Vector3::zero);
    targetLinker = link->GetComponent<plat::LineRenderer>();
  }
  // With no row bound both rings get radius 0 instead of failing.
  float effectRange = m_guard ? m_guard->effectRanges : 0.0f;
  float alert = m_guard ? m_guard->alert : 0.0f;
  guardRangeMark = CreateMark("ShipRangeMark", effectRange);
  guardAlertMark = CreateMark("ShipAlertMark", alert);
}

// The ring starts hidden and stays so until setGuardInfoVisible shows it. A ring that fails to
// load gives an empty reference, which that method skips.
plat::Ref<plat::GameObject> GuardBehaviour::CreateMark(std::string_view path, float radius) {
  plat::Ref<plat::GameObject> mark = ResourcesLoader::loadInstance(path, transform().position(),
                                                                   plat::Quaternion::identity, gameObject());
  if (plat::GameObject* ring = mark.get()) {
    if (auto* location = ring->GetComponent<LocationMark>()) location->Radius(radius);
    ring->SetActive(false);
  }
  return mark;
}

// --- Editor ------------------------------------------------------------------------------

void GuardBehaviour::playJumpInEffect(const Vector3& start, const Vector3& goal) {
  setEngineEffect(true);
  transform().setPosition(start);
  gotoPos = goal;
  startJumpInEffect = true;
}

// A panel lacking either child leaves that label empty, and updateGuardProperty then skips it.
void GuardBehaviour::shipPropertyBind(DUIAdapter& adapter) {
  property = adapter;
  plat::GameObject* range = adapter.gameObject().FindChild("range");
  plat::GameObject* alert = adapter.gameObject().FindChild("alert");
  guardRange = range ? range->GetComponent<plat::ui::Label>() : nullptr;
  guardAlert = alert ? alert->GetComponent<plat::ui::Label>() : nullptr;
}

void GuardBehaviour::setGuardInfoVisible(bool visible) {
  for (plat::GameObject* ring : {guardRangeMark.get(), guardAlertMark.get()}) {
    if (!ring) continue;
    ring->SetActive(visible);
    // The rings are centred again at each showing, since the guard may have moved while they were
    // hidden.
    if (visible) ring->transform().setPosition(transform().position());
  }
  if (DUIAdapter* label = property.get()) {
    // The text is filled in before the label is shown, so it never appears with the numbers of an
    // earlier state.
    updateGuardProperty();
    label->IsVisiable(visible);
  }
}

void GuardBehaviour::updateGuardProperty() {
  if (!m_guard) return;
  if (plat::ui::Label* range = guardRange.get()) range->text = fmt::format("{}", m_guard->effectRanges);
  if (plat::ui::Label* alert = guardAlert.get()) alert->text = fmt::format("{}", m_guard->alert);
}

void GuardBehaviour::PlayWarningEffect(bool on) {
  // Switching on only raises the flag; the colour changes in FixedUpdate, which holds the pulse
  // back while a HidingBuff is on.
  playWarningEffect_ = on;
  if (!on) setWarningColour(gameObject().GetComponentInParent<plat::Renderer>(true), 0.0f);
}

// The second argument is the share of red: 0 gives white, 1 full red, and 0.25 leaves green and
// blue at 0.75.
void GuardBehaviour::setWarningColour(plat::Renderer* renderer, float toRed) {
  if (!renderer) return;
  plat::Color colour = plat::Color::Lerp(plat::Color::white, plat::Color::red, toRed);
  for (const auto& material : renderer->materials()) {
    if (material) material->setColor(colour);
  }
}

// A tap has two meanings. While the defence is edited in any mode but 1, it takes this guard into
// edit mode and stops there; otherwise it may mark the guard as a fire target. Hooks that are not
// set count as not editing and as mode 0.
void GuardBehaviour::OnTap(const plat::Gesture& gesture) {
  if (BattleManager::isTranslating) return;
  if (gesture.selection.get() != &gameObject()) return;
  const FleetServices& fleet = fleetServices();
  bool editing = fleet.inDefendEditMode && fleet.inDefendEditMode();
  std::int32_t mode = fleet.editModeIndex ? fleet.editModeIndex() : 0;
  if (editing && mode != 1) {
    if (fleet.enterEditMode) fleet.enterEditMode(*this);
    SoundKit::playSound("SE_Circle");
    return;
  }
  // Tag "1" is what CreateGuard gives the defending side, so attacking guards, tagged "0", cannot
  // be picked here.
  if (CanBeSetFireTar() && gameObject().tag() == "1") {
    PlayWarningEffect(true);
    BattleSceneBehaviour::PointFirePre(*this, uid);
  }
}

// This class's own table is tried first; the base sees a gesture only when the table did not take
// it.
bool GuardBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  static const plat::MessageTable<GuardBehaviour> table{{"OnTap", &GuardBehaviour::OnTap}};
  return table.Invoke(*this, method, gesture) || ArmerBehavior::ReceiveGesture(method, gesture);
}

// --- Battle ------------------------------------------------------------------------------

void GuardBehaviour::StartMove() {
  if (isStopMove) return;
  // A guard on its way out raises the stop flag, so later calls return at the first test.
  if (gameObject().destroying()) {
    isStopMove = true;
    return;
  }
  const float charge = CommonSetting::Tuning().殖民舰对冲飞行速度;
  Vector3 position = transform().position();
  // The camps move in opposite directions along z, by the whole tuning value at each call: with a
  // value of 0.5, an attacker at z 120 goes to 119.5 and a defender at z 80 to 80.5.
  if (battleCamp() == BattleCamp::Attacker) {
    position.z -= charge;
  } else if (battleCamp() == BattleCamp::Defender) {
    position.z += charge;
  } else {
    plat::log::error("m_camp is error m_camp:" + std::to_string(int(battleCamp())));
    return;
  }
  transform().setPosition(position);
}

void GuardBehaviour::HasEnemy() {
  if (isStopMove) return;
  const std::vector<plat::Ref<FightBehavior>>* list = nullptr;
  if (battleCamp() == BattleCamp::Defender) {
    list = &BattleSceneBehaviour::Attackers;
  } else if (battleCamp() == BattleCamp::Attacker) {
    list = &BattleSceneBehaviour::Defenders;
  } else {
    plat::log::error("gurad  m_camp is error :" + std::to_string(int(battleCamp())));
    return;
  }
  // Without an Attacker row the alert range is 0, and since the distance test is strict no enemy
  // can pass it.
  const auto* row = dynamic_cast<const Attacker*>(GetFightable());
  float alert = row ? row->alert : 0.0f;
  // The test comes before the decrement, so the body sees size-1 down to 0 and an empty list is
  // never indexed, although the counter is unsigned.
  for (std::size_t i = list->size(); i-- > 0;) {
    FightBehavior* enemy = (*list)[i].get();
    if (!enemy || enemy->gameObject().destroying()) continue;
    if (AIState::Distance(*enemy, *this) < alert) {
      // The flag is raised before the broadcast, so a listener that leads back here finds the
      // guard already stopped and the event goes out once.
      isStopMove = true;
      Messenger::Broadcast(EGameEvent::E_Creat_Fliver, battleCamp() == BattleCamp::Attacker);
      return;
    }
  }
}

void GuardBehaviour::SoftTouch() {
  for (FightBehavior* unit : UnitSeparation::Neighbours(*this)) HandleSoftTouch(*unit, 1.0f);
}

// The push is added to the present velocity, so the pushes of several neighbours sum up.
void GuardBehaviour::HandleSoftTouch(FightBehavior& unit, float multiple) {
  if (plat::phys::Rigidbody* body = m_rig.get()) body->setVelocity(body->velocity() + UnitSeparation::Push(*this, unit, multiple));
}

const std::vector<plat::Ref<FightBehavior>>& GuardBehaviour::FriendsBehavior() const {
  return BattleSceneBehaviour::Defenders;
}

const std::vector<std::shared_ptr<BattleEffect>>& GuardBehaviour::BattleBuffList() const {
  // The method returns a reference, so a guard without a row needs an empty list that outlives the
  // call.
  static const std::vector<std::shared_ptr<BattleEffect>> none;
  return m_guard ? m_guard->BattleEffects() : none;
}

// Adds one half of the row's effects: with hide true only those of kHidingEffectType, with false
// all the others. The two halves never overlap, so one call of each kind covers the list without
// repeats.
void GuardBehaviour::Addbuff(bool hide) {
  // A copy of the list: a new buff may rebuild nothing here, but its hooks may run code.
  std::vector<std::shared_ptr<BattleEffect>> effects = BattleBuffList();
  for (const auto& effect : effects) {
    if (!effect) continue;
    bool hiding = effect->type == kHidingEffectType;
    if (hiding == hide) AddGuardBuff(effect, this);
  }
}

void GuardBehaviour::AddBattleListener() {
  // Registering twice would run each buff handler twice per event. C_OnDisable empties the list,
  // after which a new call registers afresh.
  if (!buffListeners_.subscriptions.empty()) return;
  buffListeners_.subscriptions.emplace_back(
      Messenger::AddListener(EGameEvent::E_Guard_InitBuff, this, &GuardBehaviour::InitBuff));
  buffListeners_.subscriptions.emplace_back(
      Messenger::AddListener(EGameEvent::E_AddBuff_Hide, this, &GuardBehaviour::AddBuff_Hide));
}

void GuardBehaviour::RemoveBattleListener() { buffListeners_.subscriptions.clear(); }

// --- Overrides ---------------------------------------------------------------------------

bool GuardBehaviour::canHide() const { return gameObject().activeInHierarchy() && !renders.empty(); }

void GuardBehaviour::C_Awake() {
  ArmerBehavior::C_Awake();
  // Emptied first so that waking again does not list a renderer twice.
  renders.clear();
  for (auto* renderer : gameObject().GetComponentsInChildren<plat::Renderer>(true)) renders.emplace_back(renderer);
  // Taken before any hiding swap; ReplaceMaterial later puts this material back and reads the main
  // texture from it.
  if (plat::Renderer* own = render.get()) originMaterial = own->sharedMaterial();
  m_guardEffect = gameObject().FindChild(kGuardEffect);
  isStopMove = false;
  m_rig = gameObject().GetComponent<plat::phys::Rigidbody>();
}

void GuardBehaviour::C_Start() {
  ArmerBehavior::C_Start();
  m_FightBehaviorType = FightBehaviorType::guard;
  // With no colonize attack under way the guard counts as stopped from the start, so it neither
  // advances nor searches for enemies.
  if (BattleManager::colonizeState == ColonizeAttackState::None) isStopMove = true;
}

void GuardBehaviour::C_OnEnable() { ArmerBehavior::C_OnEnable(); }

void GuardBehaviour::C_OnDisable() {
  // The listeners go before the base is disabled, so a disabled guard takes no more buff events.
  RemoveBattleListener();
  ArmerBehavior::C_OnDisable();
}

void GuardBehaviour::FixedUpdate() {
  ArmerBehavior::FixedUpdate();
  // PingPong runs the red share from 0 up to 1 and back over two units of time: at 0.25 it is
  // 0.25, at 1.25 it is 0.75.
  if (playWarningEffect_ && !HasBuff<HidingBuff>()) {
    setWarningColour(gameObject().GetComponentInChildren<plat::Renderer>(true),
                     plat::Mathf::PingPong(plat::Engine::current().time().time(), 1.0f));
  }
  if (startJumpInEffect) {
    float step = plat::Engine::current().time().fixedDeltaTime();
    // Each step closes the same share of the remaining way, so the guard slows down and would
    // never quite arrive. With jumpSpeed 5 and a step of 0.02 the share is 0.1, and a distance of
    // 10 becomes 9, then 8.1. The arrival threshold ends the glide, leaving the guard where it is,
    // just short of the goal.
    Vector3 position = Vector3::Lerp(transform().position(), gotoPos, step * jumpSpeed);
    transform().setPosition(position);
    if (Vector3::Distance(position, gotoPos) < kGlideArrival) startJumpInEffect = false;
  }
}

void GuardBehaviour::C_FixedUpdate() {
  ArmerBehavior::C_FixedUpdate();
  // The order matters: KeepMove overwrites the velocity with the buff's, and SoftTouch then adds
  // the neighbours' pushes. The other way round, the pushes would be lost.
  if (HasBuff<ConcussiveBuff>()) {
    KeepMove(false, false);
    SoftTouch();
  }
  HasEnemy();
}

// Both arguments are ignored. The velocity follows the buff's direction and current speed, and is
// left alone when either the buff or the body is missing.
void GuardBehaviour::KeepMove(bool /*immediately*/, bool /*ignoreOrigin*/) {
  auto* push = getBuff<ConcussiveBuff>();
  plat::phys::Rigidbody* body = m_rig.get();
  if (push && body) body->setVelocity(push->dir * push->GetCurSpeed());
}

void GuardBehaviour::AddHideEffect(bool show) {
  ArmerBehavior::AddHideEffect(show);
  // Covers exactly the types SetGuard passes over, so the two do not fight over one effect object.
  if (!m_guard || !battleHideguardEffect(*m_guard)) return;
  if (plat::GameObject* effect = m_guardEffect.get()) effect->SetActive(show);
}

Fightable* GuardBehaviour::GetFightable() const {
  return m_guard ? static_cast<Fightable*>(m_guard.get()) : ArmerBehavior::GetFightable();
}

void GuardBehaviour::DieHandler() {
  if (BattleSceneBehaviour::inReplayMode) return;
  std::vector<plat::Ref<FightBehavior>>& side = BattleSceneBehaviour::SideOf(*this);
  auto it = std::find_if(side.begin(), side.end(), [this](const plat::Ref<FightBehavior>& u) { return u.get() == this; });
  // Being on the side's list is the mark of a death not yet handled. A second call finds no entry
  // and returns, so the record and the message go out once per guard.
  if (it == side.end()) return;
  side.erase(it);
  BattleSceneBehaviour::AddAndRecord(std::make_shared<GuardDestoryAction>(uid, IsAttacker()));
  BattleManager::sendGuardDie(uid, IsAttacker());
}

// Each test is a veto: outside battle, while firing is barred, while a tactical weapon is aimed,
// in the two excluded battle modes and in replay the answer is no. An unset hook counts as no
// weapon aimed.
bool GuardBehaviour::CanBeSetFireTar() const {
  if (!BattleManager::InBattle() || !BattleManager::canSetFire) return false;
  const FleetServices& fleet = fleetServices();
  if (fleet.tacticalWeaponAimed && fleet.tacticalWeaponAimed()) return false;
  if (BattleManager::InAtkFleet() || BattleManager::battleMode == BattleType::EVP) return false;
  if (BattleSceneBehaviour::inReplayMode) return false;
  return CanBeFind();
}

// A hiding guard can still be found if its buff allows it; one with no such buff always can.
bool GuardBehaviour::CanBeFind() const {
  auto* hiding = getBuff<HidingBuff>();
  return !hiding || hiding->canBeFind;
}

void GuardBehaviour::ReplaceMaterial(bool show) {
  ArmerBehavior::ReplaceMaterial(show);
  // A template without a hiding material never swaps: the renderers keep their own.
  if (!canHide() || !hideMaterial) return;
  std::shared_ptr<plat::Material> chosen = show ? originMaterial : hideMaterial;
  // The hiding material is given the guard's own main texture. It is read once up front, and stays
  // empty when there is no original material or texture, in which case nothing is copied.
  std::optional<std::string> originTexture = originMaterial ? originMaterial->GetTexture("_MainTex") : std::nullopt;
  for (const auto& entry : renders) {
    plat::Renderer* renderer = entry.get();
    if (!renderer) continue;
    plat::GameObject* parent = renderer->gameObject().parent();
    // Renderers directly under the effect object keep their own material, as they are not part of
    // the body being swapped.
    if (parent && parent->name() == kGuardEffect) continue;
    renderer->setSharedMaterial(chosen);
    // Writing only on a difference means the first renderer sets the texture on the shared
    // material and the rest find it already right.
    if (chosen && originTexture && chosen->GetTexture("_MainTex") != originTexture) {
      chosen->SetTexture("_MainTex", *originTexture);
    }
  }
}

void GuardBehaviour::MaterialKitHide(float alpha) {
  for (const auto& entry : renders) {
    if (plat::Renderer* renderer = entry.get()) Corvane::Utils::MaterialKit::Hide(*renderer, alpha);
  }
}

// A copied guard's references must point at its own parts rather than the source's, or it would
// move the other's body and show the other's rings. A new field that refers to part of the guard
// needs a line here too.
void GuardBehaviour::RemapReferences(const plat::CloneMap& map) {
  ArmerBehavior::RemapReferences(map);
  map.Remap(m_rig);
  map.Remap(targetLinker);
  map.Remap(guardRangeMark);
  map.Remap(guardAlertMark);
  map.Remap(m_guardEffect);
  for (auto& trail : engines) map.Remap(trail);
  for (auto& renderer : renders) map.Remap(renderer);
}
