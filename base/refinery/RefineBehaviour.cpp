/*
 * Ties a refinery in the scene to its data row, keeps its dredgers, shows its collect bar and
 * turns taps into collect requests. InitBuilding has to come first, since stock updates,
 * collecting and the release of dredgers do nothing until it sets m_refine. Outside battle the row
 * then reports stock changes through a callback that redraws the bar, while a tap or the bar's
 * button spreads a collect over the placed refineries of the same type. FixedUpdate plays the
 * jump-in and warning effects that other calls switch on.
 */
#include "base/refinery/RefineBehaviour.h"

#include <algorithm>
#include <string>

#include "base/refinery/RefineDeath.h"
#include "base/refinery/RefineManager.h"
#include "base/refinery/RefineRules.h"
#include "base/refinery/RefineryScene.h"
#include "battle/session/BattleSceneBehaviour.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/boot/CommonSetting.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/MessageTable.h"
#include "platform/math/Mathf.h"
#include "player/Player.h"
#include "battle/units/ColonizeShipBehaviour.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"
#include "ui/services/scene/MaterialKit.h"

namespace {

using Corvane::UI::UiTag;

constexpr float kArrivedDistance = 0.1f;
constexpr float kEditHiddenAlpha = 0.3f;

// Attack shape box; the defend shape's is the other pair.
constexpr float kAttackWidth = 0.6f, kAttackDepth = 0.8f;
constexpr float kDefendWidth = 0.26f, kDefendDepth = 0.467f;

// Null when either the child or its component is missing, so a bar without some part can still be
// bound.
template <class T>
T* partOf(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  return child ? child->GetComponent<T>() : nullptr;
}

// The station of the ship now in the scene goes before the uid stored in the row, which serves
// only when there is no such ship or station.
std::int32_t stationUidFor(const RefineBuilding& row) {
  if (ColonizeShipBehaviour* ship = ColonizeShipBehaviour::current.get()) {
    if (ship->colonizeStation) return ship->colonizeStation->uid;
  }
  return row.colonizeShipUid;
}

}  // namespace

bool RefineBehaviour::outsideBattle() const { return !RefineryScene::inBattle(); }

void RefineBehaviour::Awake() {
  FightBehavior::Awake();
  renders.clear();
  // Taken once, before ReleaseDredgers adds its craft as children. Their renderers go to
  // dredgersRenderer instead, so the warning tint and the edit fade, which walk renders, leave the
  // dredgers alone.
  for (auto* renderer : gameObject().GetComponentsInChildren<plat::Renderer>(true)) renders.emplace_back(*renderer);
  dredgerStartPoint = gameObject().FindChild(kStartPoint);
  animator = gameObject().GetComponentInChildren<plat::Animator>(true);
  collider = gameObject().GetComponent<plat::phys::BoxCollider>();
}

void RefineBehaviour::Start() { m_FightBehaviorType = FightBehaviorType::refine; }

void RefineBehaviour::OnEnable() {
  for (const auto& dredger : dredgers) {
    if (DredgerBehaviour* d = dredger.get()) d->gameObject().SetActive(true);
  }
  // refreshCollectTag does nothing while the object is inactive, so stock changes from that time
  // reach the bar's visibility here.
  refreshCollectTag();
}

void RefineBehaviour::OnDisable() {
  for (const auto& dredger : dredgers) {
    if (DredgerBehaviour* d = dredger.get()) d->gameObject().SetActive(false);
  }
}

void RefineBehaviour::OnDestroy() {
  detachStock();
  collectClick_ = {};
  FightBehavior::OnDestroy();
}

// Only the owner clears the callback. If another refinery has since bound itself to the same row,
// its callback must survive the end of this one.
void RefineBehaviour::detachStock() {
  if (!m_refine || m_refine->resCountOwner != this) return;
  m_refine->resCountChange = nullptr;
  m_refine->resCountOwner = nullptr;
}

// The first row wins: a second call does nothing until m_refine is cleared, as buidOverEvent does.
// In battle no stock callback is set.
void RefineBehaviour::InitBuilding(const std::shared_ptr<RefineBuilding>& row, bool releaseDredgers) {
  if (m_refine || !row) return;
  m_refine = row;
  record = row;
  if (outsideBattle()) {
    // The row is shared and may outlive this object, so the callback holds a Ref and checks it on
    // each change instead of capturing this.
    plat::Ref<RefineBehaviour> self(*this);
    row->resCountChange = [self](std::int32_t stock) {
      if (RefineBehaviour* refinery = self.get()) refinery->onStockChanged(stock);
    };
    row->resCountOwner = this;
  }
  if (releaseDredgers) refreshDredgers();
}

void RefineBehaviour::buidOverEvent(const std::shared_ptr<RefineBuilding>& row) {
  if (!row || !m_refine || row->type != m_refine->type) return;
  // The order matters: detachStock needs the old row, and InitBuilding refuses a new one until
  // m_refine is null. Passing false keeps the dredgers already flying.
  detachStock();
  m_refine = nullptr;
  InitBuilding(row, false);
}

void RefineBehaviour::refreshDredgers() {
  // Dead references go first; otherwise a list of destroyed dredgers would look filled and no new
  // ones would be released.
  std::erase_if(dredgers, [](const auto& held) { return !held.get(); });
  if (!dredgers.empty()) return;
  ReleaseDredgers();
  if (outsideBattle()) refreshCollectTag();
}

// Rebuilds the whole set: the present dredgers are destroyed and one is loaded for each ship that
// qualifies. Outside battle each ship gets one, in battle only those that can repair. Repair
// values of 0, 5 and 0 give three dredgers at home and one in battle.
void RefineBehaviour::ReleaseDredgers() {
  collectHulk = false;
  for (const auto& dredger : dredgers) {
    if (DredgerBehaviour* d = dredger.get()) plat::Destroy(d->gameObject());
  }
  dredgers.clear();
  dredgersRenderer.clear();
  if (!m_refine) return;
  const bool everyShip = outsideBattle();
  // A refinery without the start point child serves as home itself.
  plat::Ref<plat::GameObject> home = dredgerStartPoint.get() ? dredgerStartPoint : plat::Ref<plat::GameObject>(gameObject());
  for (const auto& ship : m_refine->refineShips) {
    if (!ship || (!everyShip && ship->repairValue == 0)) continue;
    DredgerBehaviour* dredger = DredgerBehaviour::loadDredger(home);
    if (!dredger) continue;
    dredger->fixCountPerSec = ship->repairValue;
    plat::GameObject& object = dredger->gameObject();
    // getRefineShipObj and getDredgerByUID find a dredger by this name, so its form must change in
    // all three places together.
    object.setName("Dredger_" + std::to_string(ship->uid));
    dredger->setEngineEffect(false);
    object.SetParent(&gameObject());
    // loadDredger places the craft at the origin; without this its first flight would begin there
    // instead of at home.
    object.transform().setPosition(home->transform().position());
    dredgers.emplace_back(*dredger);
    for (auto* renderer : object.GetComponentsInChildren<plat::Renderer>(true)) dredgersRenderer.emplace_back(*renderer);
    dredger->CollectHulkMode = false;
  }
}

// The orbit adapter is the reverse of the bar: it is on only while there is nothing to collect.
void RefineBehaviour::refreshCollectTag() {
  DUIAdapter* bar = refinebar.get();
  if (!gameObject().activeInHierarchy() || !enabled() || !m_refine || !bar) return;
  const bool shown = RefineRules::needCollect(*m_refine);
  bar->IsVisiable(shown);
  if (auto* orbit = gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>()) orbit->setEnabled(!shown);
}

void RefineBehaviour::BindRefinebar(DUIAdapter& adapter) {
  refinebar = adapter;
  plat::GameObject* bar = adapter.uiObj.get();
  if (!bar) return;
  tweener = bar->GetComponentInChildren<plat::ui::PlayTween>(true);
  m_resPercent = partOf<plat::ui::ProgressBar>(*bar, "bar");
  m_resIcon = partOf<plat::ui::Sprite>(*bar, "resIcon");
  // The sprite and the button sit on the same child. Parts that are not found stay null, and their
  // users check for that.
  collectSprite = partOf<plat::ui::Sprite>(*bar, "collect");
  collectButton = partOf<plat::ui::Button>(*bar, "collect");
  countEffect = partOf<plat::ui::Label>(*bar, "Count");
  if (plat::ui::Button* button = collectButton.get()) {
    plat::Ref<RefineBehaviour> self(*this);
    collectClick_ = button->onClick.connect([self] {
      if (RefineBehaviour* refinery = self.get()) refinery->CollectMyTypeRes();
    });
  }
}

// Binds by method name; names other than this one go on to the base class.
bool RefineBehaviour::OnDUIBind(std::string_view method, DUIAdapter& adapter) {
  if (method != "BindRefinebar") return FightBehavior::OnDUIBind(method, adapter);
  BindRefinebar(adapter);
  return true;
}

void RefineBehaviour::onStockChanged(std::int32_t stock) {
  if (!m_refine) return;
  const float cap = float(m_refine->resourceCap);
  // The cast comes before the division, which would otherwise round down to whole numbers. A stock
  // of 750 with a cap of 1000 gives 0.75; a cap of 0 gives an empty bar instead of a division by
  // zero.
  refreshBar(m_refine->getResIcon(), m_refine->GetResColor(), cap > 0.0f ? float(stock) / cap : 0.0f);
  refreshCollectTag();
}

void RefineBehaviour::refreshBar(const std::string& icon, const plat::Color& color, float progress) {
  plat::ui::Label* label = countEffect.get();
  if (!label) return;
  // Wipes the "+amount" text that playCollectEffect wrote at the last collect.
  label->text.clear();
  if (auto* sprite = m_resIcon.get()) sprite->setSpriteName(icon);
  if (auto* sprite = collectSprite.get()) sprite->color = color;
  if (auto* bar = m_resPercent.get()) bar->setValue(progress);
}

bool RefineBehaviour::ReceiveGesture(std::string_view method, const plat::Gesture& gesture) {
  // Built on the first gesture and shared by all refineries. Gestures it doesn't handle fall
  // through to the base class.
  static const plat::MessageTable<RefineBehaviour> table{{"OnTap", &RefineBehaviour::OnTap}};
  return table.Invoke(*this, method, gesture) || FightBehavior::ReceiveGesture(method, gesture);
}

// A tap counts only on the two panels named here and not during a scene transition. What it then
// does depends on the edit mode.
void RefineBehaviour::OnTap(const plat::Gesture& gesture) {
  RefineryScene& scene = RefineryScene::hooks();
  if (scene.isTranslating && scene.isTranslating()) return;
  const UiTag panel = RefineryScene::shownPanel();
  if (panel != UiTag::ColonizeShip && panel != UiTag::DefendEdit) return;
  if (!gesture.selection.get() || !m_refine) return;
  const bool editing = scene.defendEditShown && scene.defendEditShown();
  const std::int32_t mode = scene.editModeIndex ? scene.editModeIndex() : 0;
  // While the defence is being edited, a tap in any mode but 1 picks the refinery for editing and
  // collects nothing. A missing mode hook reads as 0 and so falls in this case.
  if (editing && mode != 1) {
    if (scene.enterEditMode) scene.enterEditMode(*this);
    SoundKit::playSound("SE_Circle");
    return;
  }
  currentSelect = *this;
  CollectMyTypeRes();
}

// One tap collects for a whole kind: tapping a crystal refinery leaves the metal ones untouched.
// Without a list of placed refineries only this one collects.
void RefineBehaviour::CollectMyTypeRes() {
  if (!m_refine) return;
  RefineryScene& scene = RefineryScene::hooks();
  std::vector<plat::Ref<RefineBehaviour>>* placed = scene.placedRefineries ? scene.placedRefineries() : nullptr;
  if (!placed) {
    collect();
    return;
  }
  // Copied: a collect may change the editor's list.
  const std::vector<plat::Ref<RefineBehaviour>> kind = *placed;
  for (const auto& held : kind) {
    RefineBehaviour* refinery = held.get();
    if (refinery && refinery->m_refine && refinery->m_refine->refineType == m_refine->refineType) refinery->collect();
  }
}

void RefineBehaviour::collect() {
  DUIAdapter* bar = refinebar.get();
  // refreshCollectTag shows the bar only when there is something to collect, so its visibility
  // serves as the test here. In a collect over a whole kind this passes over the refineries with
  // nothing ready.
  if (!bar || !bar->IsVisiable() || !m_refine) return;
  if (const auto& player = Player::player) {
    // Refused only when the store is already full: 5000 of 5000 warns, while 4999 of 5000 still
    // sends the request. Without a player the caps are not checked.
    if (m_refine->refineType == RefineBuilding::REFINE_TYPE_CRYSTAL && player->Crystal() >= player->getCrystalCap()) {
      Corvane::UI::UITopManager::popWarning("CrystalFull");
      return;
    }
    if (m_refine->refineType == RefineBuilding::REFINE_TYPE_METAL && player->Metal() >= player->getMetalCap()) {
      Corvane::UI::UITopManager::popWarning("MetalFull");
      return;
    }
  }
  // The effect starts at once, without waiting for an answer, and shows the stock as it stood
  // before the request was sent.
  playCollectEffect(m_refine->ResCount());
  RefineManager::SendCollect(stationUidFor(*m_refine), *m_refine);
}

void RefineBehaviour::playCollectEffect(std::int32_t amount) {
  if (auto* label = countEffect.get()) label->text = "+" + std::to_string(amount);
  if (auto* tween = tweener.get()) tween->Play(true);
  SoundKit::playSound("SE_CollectRes");
  if (plat::GameObject* effectObject = collectEffectObj.get()) {
    effectObject->SetActive(true);
    // Stops the wait of an earlier collect, which would otherwise hide the effect partway through
    // this one.
    StopRoutine(collectEffectWait_);
    plat::Ref<plat::GameObject> shown(*effectObject);
    // The Ref is passed as a parameter, not captured: parameters are copied into the coroutine's
    // frame, while captures would die with this temporary lambda before the wait ends.
    collectEffectWait_ = StartRoutine([](plat::Ref<plat::GameObject> shownObject) -> plat::Routine {
      co_await plat::WaitForSeconds{kCollectEffectSeconds};
      if (plat::GameObject* o = shownObject.get()) o->SetActive(false);
    }(shown));
  }
  const bool crystal = m_refine && m_refine->refineType == RefineBuilding::REFINE_TYPE_CRYSTAL;
  RefineryScene& scene = RefineryScene::hooks();
  std::optional<plat::Vector3> to;
  using Field = UIEffectManager::StatusField;
  if (scene.statusWidgetPosition) to = scene.statusWidgetPosition(crystal ? Field::Crystal : Field::Metal);
  UIEffectManager* effects = UIEffectManager::Instance();
  // The flight to the status bar needs both its end point and the effect manager; without them the
  // label, tween and sound still play.
  if (to && effects) {
    effects->ShowFlyEffect_3DToUI(crystal ? "Eff_Fly_bule" : "Eff_Fly_yellow", transform().position(), *to);
  }
}

void RefineBehaviour::collectSpaceHulk() {
  std::erase_if(dredgers, [](const auto& held) { return !held.get(); });
  if (dredgers.empty()) {
    collectHulk = true;
    return;
  }
  for (const auto& held : dredgers) {
    DredgerBehaviour* dredger = held.get();
    if (!dredger || !dredger->gameObject().activeInHierarchy()) continue;
    // Only sets the mode; each dredger chooses and locks its own hulk in its following steps.
    // Inactive ones are passed over.
    dredger->CollectHulkMode = true;
    SoundKit::playSound(dredger->transform().position(), "SE_worker");
  }
  collectHulk = false;
}

// Only places the refinery and arms the flight; FixedUpdate does the moving.
void RefineBehaviour::playJumpInEffect(const plat::Vector3& start, const plat::Vector3& end) {
  transform().setPosition(start);
  m_gotoPos = end;
  startJumpInEffect = true;
}

void RefineBehaviour::FixedUpdate() {
  const float dt = plat::Engine::current().time().deltaTime();
  if (startJumpInEffect) {
    // Each step covers a fraction of what is left, so the distance shrinks without reaching zero:
    // at a fraction of 0.1 it goes 10, 9, 8.1. Snapping to the goal within kArrivedDistance is
    // what lets the test below end the effect.
    plat::Vector3 position = plat::Vector3::Lerp(transform().position(), m_gotoPos, dt * jumpSpeed);
    if (plat::Vector3::Distance(position, m_gotoPos) < kArrivedDistance) position = m_gotoPos;
    transform().setPosition(position);
    if (position.Equals(m_gotoPos)) startJumpInEffect = false;
  }
  if (playWarningEffect_) {
    // Swings from 0 to 1 and back every two seconds; at time 3.25 it is 0.75, three quarters of
    // the way to red. It reads the shared engine time, so warned refineries pulse together.
    const float swing = plat::Mathf::PingPong(plat::Engine::current().time().time(), 1.0f);
    const plat::Color tint = plat::Color::Lerp(plat::Color::white, plat::Color::red, swing);
    for (const auto& held : renders) {
      if (plat::Renderer* renderer = held.get()) {
        for (const auto& material : renderer->materials()) material->setColor(tint);
      }
    }
  }
}

void RefineBehaviour::PlayWarningEffect(bool on) {
  playWarningEffect_ = on;
  // Switching on needs no more, since FixedUpdate does the tinting. Switching off must paint the
  // materials white, or the last tint would stay on them.
  if (on) return;
  for (const auto& held : renders) {
    if (plat::Renderer* renderer = held.get()) {
      for (const auto& material : renderer->materials()) material->setColor(plat::Color::white);
    }
  }
}

// Fits the collider's width and depth to the shape and keeps its height. Any value other than
// kAttackShape gets the defend box.
void RefineBehaviour::SetAnimator(std::string_view name, int value) {
  if (plat::phys::BoxCollider* box = collider.get()) {
    const plat::Vector3 size = box->size();
    const bool attack = value == kAttackShape;
    box->setSize({attack ? kAttackWidth : kDefendWidth, size.y, attack ? kAttackDepth : kDefendDepth});
  }
  if (plat::Animator* anim = animator.get()) anim->SetInteger(name, value);
}

// One jump per call with no time factor, the two camps moving in opposite directions along z. With
// a setting of 2, an attacker at z 10 goes to 8 and a defender there to 12. Without settings the
// jump is 0; any other camp is logged and stays put.
void RefineBehaviour::StartMove() {
  const float charge = CommonSetting::Ins() ? CommonSetting::Ins()->殖民舰对冲飞行速度 : 0.0f;
  plat::Vector3 position = transform().position();
  switch (battleCamp()) {
    case BattleCamp::Attacker:
      position.z -= charge;
      break;
    case BattleCamp::Defender:
      position.z += charge;
      break;
    default:
      KestrionDebug::LogError("m_camp is error m_camp:" + std::to_string(int(battleCamp())));
      return;
  }
  transform().setPosition(position);
}

void RefineBehaviour::SetDredgesTBOribit(bool on) {
  for (const auto& held : dredgers) {
    DredgerBehaviour* dredger = held.get();
    if (!dredger) continue;
    if (auto* orbit = dredger->gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>()) orbit->setEnabled(on);
  }
}

void RefineBehaviour::SetDredgesEngineEffect(bool on) {
  for (const auto& held : dredgers) {
    if (DredgerBehaviour* dredger = held.get()) dredger->setEngineEffect(on);
  }
}

plat::GameObject* RefineBehaviour::getRefineShipObj(std::int32_t shipUid) const {
  const std::string name = "Dredger_" + std::to_string(shipUid);
  for (const auto& held : dredgers) {
    DredgerBehaviour* dredger = held.get();
    if (dredger && dredger->gameObject().name() == name) return &dredger->gameObject();
  }
  return nullptr;
}

DredgerBehaviour* RefineBehaviour::getDredgerByUID(std::int32_t shipUid) const {
  const std::string uid = std::to_string(shipUid);
  for (const auto& held : dredgers) {
    DredgerBehaviour* dredger = held.get();
    if (dredger && dredger->gameObject().name().find(uid) != std::string::npos) return dredger;
  }
  return nullptr;
}

// True shows and false hides. The dredgers need their own two passes, because renders holds only
// the building's renderers and a dredger's effect is a game object to be switched as a whole.
void RefineBehaviour::AddHideEffect(bool show) {
  for (const auto& held : renders) {
    if (plat::Renderer* renderer = held.get()) renderer->setEnabled(show);
  }
  for (const auto& held : dredgers) {
    DredgerBehaviour* dredger = held.get();
    if (plat::GameObject* effect = dredger ? dredger->effect.get() : nullptr) effect->SetActive(show);
  }
  for (const auto& held : dredgersRenderer) {
    if (plat::Renderer* renderer = held.get()) renderer->setEnabled(show);
  }
}

// Fades the building instead of switching it off, so it stays faintly visible at kEditHiddenAlpha.
// The dredgers keep their look.
void RefineBehaviour::AddEditHideEffect(bool show) {
  for (const auto& held : renders) {
    if (plat::Renderer* renderer = held.get()) Corvane::Utils::MaterialKit::Hide(*renderer, show ? 1.0f : kEditHiddenAlpha);
  }
}

void RefineBehaviour::DieHandler() {
  RefineBattleSide side;
  side.camp = static_cast<std::int32_t>(battleCamp());
  // Both functions find this refinery in the camp lists by identity. They capture this, so they
  // must not be called once it is gone.
  side.inList = [this](bool attackers) {
    const auto& list = attackers ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
    return std::any_of(list.begin(), list.end(), [this](const auto& held) { return held.get() == this; });
  };
  side.removeFromList = [this](bool attackers) {
    auto& list = attackers ? BattleSceneBehaviour::Attackers : BattleSceneBehaviour::Defenders;
    std::erase_if(list, [this](const auto& held) { return held.get() == this; });
  };
  RefineDieHandler(m_refine.get(), side);
}
