/*
 * Drops a chest onto the stage, notices when it has landed and reports back after a short delay,
 * reusing chest objects by name. SpawnChest parks the current chest, takes the next and starts the
 * fall; FixedUpdate counts slow physics steps and Update decides on the landing, plays the effects
 * and finally calls the drop callback. isDroping spans the fall and the delay, isShowing the fall
 * alone. Init must run first, as it sets the anchor, the pool and the two heights. A chest is
 * either in curModel or parked in ChestDic, unless a caller took it with GetChest.
 */
#include "commerce/chest/ChestStageBehavior.h"

#include <array>
#include <cmath>
#include <utility>

#include "core/scene/SceneReference.h"
#include "platform/core/Engine.h"
#include "platform/core/Layers.h"
#include "platform/log/Log.h"
#include "platform/math/Random.h"
#include "platform/sim/BattleRandom.h"
#include "platform/ui/UiCamera.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"

namespace {

plat::Ref<plat::GameObject> childRef(plat::GameObject& root, const char* name) {
  plat::GameObject* found = root.FindChild(name);
  return found ? plat::Ref<plat::GameObject>(*found) : plat::Ref<plat::GameObject>();
}

// The tilt is whole degrees 0-4 about x and z: its 25 rotations, each made once by
// the same Euler call a spawn would make.
constexpr int kTiltSteps = 5;

// Both arguments must be 0 to 4, as nothing checks them here. The x step selects the row: tilt(2,
// 3) reads entry 2 × 5 + 3 = 13. The table is built on the first call.
const plat::Quaternion& tilt(int x, int z) {
  static const auto table = [] {
    std::array<plat::Quaternion, kTiltSteps * kTiltSteps> made{};
    for (int i = 0; i < kTiltSteps; ++i) {
      for (int k = 0; k < kTiltSteps; ++k) {
        made[i * kTiltSteps + k] =
            plat::Quaternion::Euler(plat::Vector3{static_cast<float>(i), 0.0f, static_cast<float>(k)});
      }
    }
    return made;
  }();
  return table[x * kTiltSteps + z];
}

}  // namespace

void ChestStageBehavior::Init() {
  endPoint = childRef(gameObject(), "EndPoint");
  anchor = childRef(gameObject(), "Anchor");
  pool = childRef(gameObject(), "Pool");
  beginPos = {0.0f, 3.0f, 0.0f};
  if (plat::GameObject* end = endPoint.get()) endPos = end->transform().localPosition();
  plat::ui::Viewport* port = gameObject().GetComponentInChildren<plat::ui::Viewport>(true);
  m_port = port ? plat::Ref<plat::ui::Viewport>(*port) : plat::Ref<plat::ui::Viewport>();
}

void ChestStageBehavior::PointViewport(const plat::Ref<plat::GameObject>& topLeft,
                                       const plat::Ref<plat::GameObject>& bottomRight) {
  plat::ui::Viewport* port = m_port.get();
  if (!port) return;
  const SceneReference* scene = SceneReference::Instance();
  plat::ui::UiCamera* camera = scene ? scene->Get2DCamera<plat::ui::UiCamera>() : nullptr;
  port->sourceCamera = camera ? plat::Ref<plat::ui::UiCamera>(*camera) : plat::Ref<plat::ui::UiCamera>();
  port->topLeft = topLeft;
  port->bottomRight = bottomRight;
}

void ChestStageBehavior::ShowStage() {
  if (!gameObject().activeInHierarchy()) gameObject().SetActive(true);
}

// Ends a running drop without calling its callback. Chests are destroyed rather than parked, so
// the next spawn loads them anew.
void ChestStageBehavior::HideStage() {
  isOpening = false;
  isDroping = false;
  isShowing = false;
  delayCount = 0.0f;
  dropCallback = {};
  ClearStage();
  gameObject().SetActive(false);
}

// The chest leaves the pool's dictionary, so the caller has to hand it back through DisableChest
// for ClearStage to find it again.
ChestBehavior* ChestStageBehavior::GetChest(const std::string& name) { return take(name).get(); }

plat::Ref<ChestBehavior> ChestStageBehavior::take(const std::string& name) {
  if (plat::Ref<ChestBehavior>* parked = ChestDic.find(name)) {
    plat::Ref<ChestBehavior> chest = std::move(*parked);
    // The entry is removed even if its object has been destroyed; in that case the code falls
    // through and loads a new instance.
    ChestDic.erase(name);
    if (ChestBehavior* alive = chest.get()) {
      // Reactivating runs the chest's OnEnable, which makes its body movable again.
      alive->gameObject().SetActive(true);
      return chest;
    }
  }
  plat::Ref<plat::GameObject> made = ResourcesLoader::loadInstance(name);
  plat::GameObject* object = made.get();
  if (!object) {
    plat::log::info("chest is null--" + name);
    return {};
  }
  // park files a chest under its object name, so the name must equal the one asked for, or the
  // chest would not be found for reuse.
  object->setName(name);
  ChestBehavior* chest = object->GetComponent<ChestBehavior>();
  if (!chest) chest = &object->AddComponent<ChestBehavior>();
  return plat::Ref<ChestBehavior>(chest);
}

void ChestStageBehavior::SpawnChest(const std::string& name, std::function<void()> callback) {
  if (name.empty()) return;
  // Parking comes before the take below, so spawning the same name again reuses this very object
  // instead of loading a second one.
  if (curModel.get()) park(std::move(curModel));
  curModel = {};
  plat::Ref<ChestBehavior> taken = take(name);
  ChestBehavior* chest = taken.get();
  if (!chest) return;
  dropCallback = std::move(callback);
  plat::GameObject& object = chest->gameObject();
  plat::SetLayerOverTree(object, chestLayer);
  object.SetParent(anchor.get(), false);
  object.transform().setLocalScale({1.0f, 1.0f, 1.0f});
  object.transform().setLocalPosition(beginPos);
  // Upright, then tilted: the tilt is what the player sees only, from the engine's
  // source, never a battle's. One rotation write.
  plat::Random& random = plat::sim::EngineRandom();
  const int x = random.Range(0, kTiltSteps);
  const int z = random.Range(0, kTiltSteps);
  object.transform().setLocalRotation(tilt(x, z));
  // Clears any speed left over from the chest's earlier use, which would otherwise add to the new
  // fall.
  if (plat::phys::Rigidbody* body = chest->mrigidBody.get()) body->setVelocity({0.0f, 0.0f, 0.0f});
  curModel = std::move(taken);
  isDroping = true;
  isShowing = true;
  // The landing measures start from zero for each drop; old rest steps or fall time could end the
  // new fall at once.
  delayCount = 0.0f;
  dis = 0.0f;
  restSteps_ = 0;
  fallTime_ = 0.0f;
}

// Setting the open state starts the animation; the callback runs when the chest's OnOpened is
// called. With no chest on stage the callback is dropped uncalled.
void ChestStageBehavior::OpendChest(std::function<void()> callback) {
  ChestBehavior* chest = curModel.get();
  if (!chest) return;
  chest->openCallback = std::move(callback);
  chest->State(ChestBehavior::STATE_OPEN);
  isOpening = true;
  SoundKit::playSound("SE_BoxOpen");
}

void ChestStageBehavior::SetBox(std::int32_t state, bool showNormal) {
  ChestBehavior* chest = curModel.get();
  if (!chest) return;
  chest->State(state);
  chest->SetNormalEffect(showNormal);
}

void ChestStageBehavior::OnShowDrop() {
  ChestBehavior* chest = curModel.get();
  if (!chest) return;
  chest->PlayNormalEff();
  chest->PlayFallEff();
}

void ChestStageBehavior::OnDroped() {
  // Emptied before the call, because the callback may spawn the next chest and store a new drop
  // callback, which must survive.
  if (auto callback = std::exchange(dropCallback, {})) callback();
}

void ChestStageBehavior::DisableChest(ChestBehavior* chest) {
  if (chest) park(plat::Ref<ChestBehavior>(chest));
}

void ChestStageBehavior::park(plat::Ref<ChestBehavior> handle) {
  ChestBehavior* chest = handle.get();
  if (!chest) return;
  chest->gameObject().SetParent(pool.get(), false);
  chest->DisableChest();
  ChestDic.insert_or_assign(chest->gameObject().name(), std::move(handle));
}

void ChestStageBehavior::ClearStage() {
  if (ChestBehavior* chest = curModel.get()) {
    // Destroying the chest alone would leave its fall effect behind, since that hangs beside the
    // chest and not under it; DisableChest removes it first.
    chest->DisableChest();
    plat::Destroy(chest->gameObject());
  }
  curModel = {};
  for (const auto& [name, parked] : ChestDic) {
    if (ChestBehavior* chest = parked.get()) {
      chest->DisableChest();
      plat::Destroy(chest->gameObject());
    }
  }
  ChestDic.clear();
}

void ChestStageBehavior::FixedUpdate() {
  if (!isDroping || !isShowing) return;
  const ChestBehavior* chest = curModel.get();
  const plat::phys::Rigidbody* body = chest ? chest->mrigidBody.get() : nullptr;
  if (!body) return;
  const plat::Vector3 v = body->velocity();
  // Counts slow steps in a row; a single faster one starts again from 0, so a brief stop at the
  // top of a bounce does not pass for rest.
  restSteps_ = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z) < kRestSpeed ? restSteps_ + 1 : 0;
}

void ChestStageBehavior::land() {
  dis = 0.0f;
  isShowing = false;
  OnShowDrop();
}

// Works in two phases: while isShowing it watches the fall, and after land() it counts the delay
// until the callback. land() leaves isDroping set, which is what lets the second phase run.
void ChestStageBehavior::Update() {
  if (!isDroping) return;
  if (isShowing) {
    const ChestBehavior* chest = curModel.get();
    if (!chest) return;
    fallTime_ += engine().time().deltaTime();
    dis = chest->gameObject().transform().localPosition().y - endPos.y;
    // Any one of three signs ends the fall: being within 0.1 of the end height (with the end at
    // 0.5, a y of 0.6 or less), lying still for enough steps, or falling too long. The last two
    // cover a chest that comes to rest higher up or keeps moving.
    if (dis <= 0.1f || restSteps_ >= kRestSteps || fallTime_ >= kLongestFall) land();
    return;
  }
  delayCount += engine().time().deltaTime();
  if (delayCount >= dropDelay) {
    // Reset before OnDroped, as a callback that spawns another chest sets isDroping again and a
    // later reset would cancel that drop.
    isDroping = false;
    delayCount = 0.0f;
    OnDroped();
  }
}
