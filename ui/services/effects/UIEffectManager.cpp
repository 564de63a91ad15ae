/*
 * Plays particle effects for the UI and puts them away for reuse. show() is the common way in: it
 * takes a unit from effectDic or loads a new one, places it under the anchor with the help of
 * convert(), and files it in the list of its kind. From there Update() ends temporary units by
 * countdown, fly() ends flying ones on arrival, and HideAllEffect() empties the three lists. These
 * endings meet in DisableModel(), which stores or destroys the copy. Init() has to run first,
 * since it finds the anchor, the pool and the effect camera.
 */
#include "ui/services/effects/UIEffectManager.h"

#include <algorithm>

#include "core/EGameEvent.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/contents/GameConst.h"
#include "core/scene/SceneReference.h"
#include "core/tools/SceneTools.h"
#include "platform/core/Engine.h"
#include "platform/math/Mathf.h"
#include "platform/text/Trim.h"
#include "platform/ui/Screen.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/SceneWalk.h"
#include "ui/services/sound/SoundKit.h"

namespace {

using plat::GameObject;
using plat::Vector3;

// Built on the first call, so the hooks can be reached even while other statics are still being
// initialised.
UIEffectManager::Hooks& effectHooks() {
  static UIEffectManager::Hooks h;
  return h;
}

constexpr float kWideScreen = 16.0f / 9.0f;
// Seconds between two moves of a flying effect.
constexpr float kFlyStep = 0.01f;

struct ResourceFlight {
  std::int32_t kind;
  std::string_view fly;
  std::string_view burst;
  std::string_view field;
};
constexpr ResourceFlight kResourceFlights[] = {
    {UIEffectManager::type_Metal, "Eff_Fly_yellow", "UI_Eff_coin_finish_yellow", UIEffectManager::StatusField::Metal},
    {UIEffectManager::type_Crystal, "Eff_Fly_bule", "UI_Eff_coin_finish_blue", UIEffectManager::StatusField::Crystal},
    {UIEffectManager::type_Coin, "Eff_Fly_violet", "UI_Eff_coin_finish_violet", UIEffectManager::StatusField::Coin},
};

// An exact test: a zero vector stands for "no place given", which show() turns into the anchor's
// centre.
bool isZero(const Vector3& v) { return v.x == 0.0f && v.y == 0.0f && v.z == 0.0f; }

// Compares pointers, not names, so other units playing the same effect stay in the list.
void eraseUnit(std::vector<UIEffectManager::Unit>& list, const UIEffectManager::Unit& unit) {
  list.erase(std::remove(list.begin(), list.end(), unit), list.end());
}

}  // namespace

UIEffectUnit::UIEffectUnit(std::string effectName, GameObject& copy) : name(std::move(effectName)), obj(copy) {
  // Tests the member, because effectName has been moved from by now. The list stays empty for this
  // effect, so DisableModel() has no particles to clear.
  if (name == kNoParticles) return;
  for (plat::ParticleSystem* system : ComponentsInActiveTree<plat::ParticleSystem>(copy)) particles.emplace_back(system);
}

// The factor is the screen's aspect over 16:9: a 2:1 screen gives 1.125, a 4:3 screen 0.75. It
// multiplies the scale already set, so a second call on the same system compounds it.
void UIEffectUnit::ChangeEffectScale(plat::ParticleSystem& particles) {
  const float aspect = static_cast<float>(plat::ui::Screen::width()) / static_cast<float>(plat::ui::Screen::height());
  if (aspect == kWideScreen) return;
  plat::Transform& transform = particles.transform();
  transform.setLocalScale(transform.localScale() * (aspect / kWideScreen));
}

void UIEffectManager::SetHooks(Hooks h) { effectHooks() = std::move(h); }

std::optional<Vector3> UIEffectManager::Status(std::string_view field) {
  if (!effectHooks().statusFieldPosition) return std::nullopt;
  return effectHooks().statusFieldPosition(field);
}

void UIEffectManager::Init() {
  GameObject& self = gameObject();
  effectAnchor_ = self.FindChild("EffectAnchor");
  pool_ = self.FindChild("Pool");
  if (GameObject* camera = self.FindChild("Camera")) effectCamera_ = camera->GetComponent<plat::ui::UiCamera>();
}

plat::ui::UiCamera* UIEffectManager::uiCamera() {
  // Looked up again while the cached reference is empty, so a SceneReference that appears later is
  // still picked up.
  if (!uiCamera_) {
    if (SceneReference* references = SceneReference::Instance()) {
      uiCamera_ = references->Get2DCamera<plat::ui::UiCamera>();
    }
  }
  return uiCamera_.get();
}

// Goes through screen space: the source camera projects the point, then the effect camera turns it
// back into a world point of its own. A zero input, a missing camera or an unset hook gives zero
// and leaves pos as it was.
Vector3 UIEffectManager::convert(const Vector3& position, bool fromScene) {
  if (isZero(position)) return Vector3::zero;
  std::optional<Vector3> screen;
  if (fromScene) {
    if (effectHooks().mainCameraWorldToScreen) screen = effectHooks().mainCameraWorldToScreen(position);
  } else if (plat::ui::UiCamera* camera = uiCamera()) {
    screen = camera->WorldToScreenPoint(position);
  }
  if (!screen || !effectCamera_) return Vector3::zero;
  pos = effectCamera_->ScreenToWorldPoint(*screen);
  return pos;
}

UIEffectManager::Unit UIEffectManager::takeUnit(const std::string& name) {
  if (auto it = effectDic.find(name); it != effectDic.end()) {
    Unit idle = it->second;
    // The unit leaves effectDic while it plays, so a second request for the name cannot get the
    // same copy. If the copy has since been destroyed, the stale entry is gone too and a new one
    // is loaded below.
    effectDic.erase(it);
    if (GameObject* copy = idle->obj.get()) {
      copy->SetActive(true);
      return idle;
    }
  }
  plat::Ref<GameObject> copy = ResourcesLoader::loadInstance(name);
  if (!copy) {
    KestrionDebug::Log("can not find effect --" + name);
    return nullptr;
  }
  copy->setName(name);
  return std::make_shared<UIEffectUnit>(name, *copy);
}

UIEffectManager::Unit UIEffectManager::show(std::string_view rawName, const Vector3& position, Kind kind) {
  if (rawName.empty()) return nullptr;
  // The trimmed name is what the loader, effectDic and E_Arrive see, so stray blanks do not make a
  // second pool entry.
  const std::string name = plat::text::Trim(rawName);
  // Undoes the deactivation that HideAllEffect() leaves behind.
  if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
  const Vector3 at = convert(position, false);
  Unit unit = takeUnit(name);
  if (!unit) return nullptr;
  GameObject& copy = *unit->obj;
  SceneTools::ChangeLayers(copy, GameConst::LAYER_UI_EFFECT);
  copy.SetParent(effectAnchor_.get(), false);
  // Tests the position passed in, not the converted one, so a failed conversion does not count as
  // a request for the centre.
  if (isZero(position)) {
    copy.transform().setLocalPosition(Vector3::zero);
  } else {
    copy.transform().setPosition(at);
  }
  // A reused copy may still carry the scale and rotation of its last use.
  copy.transform().setLocalScale(Vector3::one);
  copy.transform().setLocalRotation(plat::Quaternion::identity);
  unit->isPermanent = kind != Kind::Temporary;
  // Zero does not end permanent or flying units, because Update() counts down the temporary list
  // alone.
  unit->lastTime = kind == Kind::Temporary ? lastTime : 0.0f;
  std::vector<Unit>& list =
      kind == Kind::Temporary ? temporaryEffects : kind == Kind::Permanent ? permenantEffects : flyEffects;
  list.push_back(unit);
  return unit;
}

void UIEffectManager::ShowTemporaryEffect(std::string_view name, const Vector3& position) {
  show(name, position, Kind::Temporary);
}

void UIEffectManager::ShowOneEffect(std::string_view name, const Vector3& position) {
  show(name, position, Kind::Temporary);
}

void UIEffectManager::ShowPermenantEffect(std::string_view name, const Vector3& position) {
  show(name, position, Kind::Permanent);
}

void UIEffectManager::ShowFlyEffect(std::string_view name, const Vector3& from, const Vector3& to) {
  // If show() gives no unit there is no flight, and so no E_Arrive for a caller waiting on it.
  if (Unit unit = show(name, from, Kind::Fly)) startFlight(unit, convert(from, false), convert(to, false));
}

void UIEffectManager::ShowFlyEffect_3DToUI(std::string_view name, const Vector3& from, const Vector3& to) {
  if (Unit unit = show(name, from, Kind::Fly)) startFlight(unit, convert(from, true), convert(to, false));
}

void UIEffectManager::ShowFinishNow(const Vector3& position) {
  SoundKit::playSound("SE_button_finish");
  ShowTemporaryEffect("UI_Eff_coin_finish", position);
}

void UIEffectManager::ShowTemporaryEffectAt(std::string_view name, const GameObject* at) {
  UIEffectManager* effects = Instance();
  if (effects && at) effects->ShowTemporaryEffect(name, at->transform().position());
}

void UIEffectManager::ShowTemporaryEffectAtCentre(std::string_view name) {
  if (UIEffectManager* effects = Instance()) effects->ShowTemporaryEffect(name, {});
}

void UIEffectManager::ShowFinishNowAt(const GameObject* at) {
  UIEffectManager* effects = Instance();
  if (effects && at) effects->ShowFinishNow(at->transform().position());
}

// For kind 2 the blue burst plays at start and the flight heads for the "crystal" field. When no
// position is known for the field, the flight name is passed empty and the burst plays alone.
void UIEffectManager::ShowReceiveRes(std::int32_t kind, const GameObject& start) {
  for (const ResourceFlight& flight : kResourceFlights) {
    if (flight.kind != kind) continue;
    std::optional<Vector3> end;
    if (effectHooks().statusFieldPosition) end = effectHooks().statusFieldPosition(flight.field);
    PlayReceiveEffect(end ? flight.fly : std::string_view{}, flight.burst, start.transform().position(),
                      end.value_or(Vector3::zero));
    return;
  }
}

void UIEffectManager::PlayReceiveEffect(std::string_view flyName, std::string_view burstName, const Vector3& from,
                                        const Vector3& to) {
  if (!burstName.empty()) ShowTemporaryEffect(burstName, from);
  if (!flyName.empty()) ShowFlyEffect(flyName, from, to);
}

void UIEffectManager::ShowLeaveShip(const Vector3& position) { ShowTemporaryEffect("flame_FastSpeed_ps", position); }

void UIEffectManager::startFlight(const Unit& unit, const Vector3& from, const Vector3& to) {
  // The handle is kept in the unit so that HideAllEffect() can stop the flight.
  unit->flight = StartRoutine(fly(unit, from, to));
}

// Parameters are taken by value because the routine outlives the call that started it; references
// could dangle after the first wait.
plat::Routine UIEffectManager::fly(Unit unit, Vector3 from, Vector3 to) {
  if (unit->obj) {
    const float startTime = engine().time().time();
    const float length = Vector3::Distance(from, to);
    float progress = 0.0f;
    do {
      GameObject* copy = unit->obj.get();
      if (!copy) break;
      // A flight to its own start point arrives at once.
      progress = length > 0.0f ? (engine().time().time() - startTime) * kFlySpeed / length : 1.0f;
      copy->transform().setPosition(Vector3::Lerp(from, to, plat::Mathf::Clamp01(progress)));
      co_await plat::WaitForSeconds{kFlyStep};
    } while (progress < kArrival);
  }
  // Also reached when the copy was destroyed on the way, so listeners still hear of the arrival.
  Messenger::Broadcast(EGameEvent::E_Arrive, unit->name);
  DisableModel(unit);
  eraseUnit(flyEffects, unit);
}

void UIEffectManager::Update() {
  const float delta = engine().time().deltaTime();
  // Runs from the back so that an erase does not shift the entries still to be visited.
  for (std::size_t i = temporaryEffects.size(); i-- > 0;) {
    Unit unit = temporaryEffects[i];
    if (!unit) {
      temporaryEffects.erase(temporaryEffects.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    unit->lastTime -= delta;
    if (unit->lastTime <= 0.0f) {
      DisableModel(unit);
      temporaryEffects.erase(temporaryEffects.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
}

// Call it once per use of a unit: once stored, the unit's own name is in effectDic, and a second
// call would destroy the stored copy. A unit whose copy is gone is not stored.
void UIEffectManager::DisableModel(const Unit& unit) {
  if (!unit) return;
  if (effectDic.count(unit->name)) {
    if (GameObject* copy = unit->obj.get()) plat::Destroy(*copy);
    return;
  }
  for (const auto& particles : unit->particles) {
    if (particles) particles->Clear();
  }
  GameObject* copy = unit->obj.get();
  if (!copy) return;
  copy->SetParent(pool_.get(), false);
  copy->transform().setLocalPosition(Vector3::zero);
  copy->SetActive(false);
  unit->isPermanent = false;
  unit->lastTime = 0.0f;
  effectDic[unit->name] = unit;
}

void UIEffectManager::HideAllEffect() {
  // Flights are stopped before their units are put away; a routine left running would go on moving
  // a pooled copy and put it away again.
  for (const Unit& unit : flyEffects) {
    if (unit) StopRoutine(unit->flight);
  }
  for (std::vector<Unit>* list : {&temporaryEffects, &permenantEffects, &flyEffects}) {
    const std::vector<Unit> units = std::move(*list);
    list->clear();
    // Goes from newest to oldest: of three units with one name in a list, the last is stored if no
    // idle one exists, and the other two are destroyed.
    for (std::size_t i = units.size(); i-- > 0;) DisableModel(units[i]);
  }
  if (gameObject().activeSelf()) gameObject().SetActive(false);
}

CORVANE_HOOK_TABLE(UIEffectManager::Hooks, "UIEffectManager::Hooks", effectHooks(), mainCameraWorldToScreen, statusFieldPosition);
