/*
 * Turns a station record into a pooled ship model, set up for one screen, and takes it back
 * afterwards. Create does the shared work of renting, placing, binding and focusing; the screen
 * builders start from it, directly or through createArmed or another builder, and add their own
 * choice of thrusters, turrets, colliders and camera. DisableModel is the way back to the pool.
 * They share ColonizeShipBehaviour::current, the main orbit camera and the pool key, which is the
 * station's path.
 */
#include "base/colonize/ColonizeBehaviorFactory.h"

#include "core/WiringInventory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/phys/Rigidbody.h"
#include "scene/camera/TBOrbit.h"
#include "scene/camera/TBOrbitAdapter.h"
#include "ui/services/ResourcesLoader.h"

namespace {

// Null when the model's object carries no adapter, so callers test the result before using it.
Corvane::Camera::TBOrbitAdapter* orbitSettings(ColonizeShipBehaviour& model) {
  return model.gameObject().GetComponent<Corvane::Camera::TBOrbitAdapter>();
}

}  // namespace

void ColonizeBehaviorFactory::TargetCamera(ColonizeShipBehaviour& model) {
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->Target(&model.gameObject());
}

void ColonizeBehaviorFactory::SetTBObit(ColonizeShipBehaviour& model, bool on) {
  if (auto* settings = orbitSettings(model)) settings->setEnabled(on);
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::Create(const std::shared_ptr<ColonizeStation>& station,
                                                       const plat::Ref<plat::GameObject>& parent) {
  if (!station) return nullptr;
  plat::Ref<plat::GameObject> object = ResourcesLoader::rentObject(station->path);
  auto* model = object ? object->GetComponent<ColonizeShipBehaviour>() : nullptr;
  // Covers two failures: nothing was rented, or the rented object has no ship component. In the
  // second case the object goes back to the pool, so a failed Create keeps nothing.
  if (!model) {
    plat::log::error("loadInstance is null=" + station->path);
    if (object) ResourcesLoader::returnObjectByName(station->path, object);
    return nullptr;
  }
  if (auto* body = object->GetComponent<plat::phys::Rigidbody>()) body->setConstraints(plat::phys::kFreezeAll);
  // The name doubles as the pool key: DisableModel falls back on it when no station is bound to
  // the model.
  object->setName(station->path);
  object->SetParent(parent.get(), false);
  // A rented object may still hold the pose of its last use, so the whole local pose is written,
  // and only after parenting, since it is relative to the new parent.
  object->transform().setLocalPosition(plat::Vector3::zero);
  object->transform().setLocalRotation(plat::Quaternion::identity);
  object->transform().setLocalScale(plat::Vector3::one);
  // Bound only: each use prepares the content it shows.
  model->colonizeStation = station;
  model->InitState();
  // The range marker shows only in the defence editor, which turns it on itself.
  model->DefendMode(false);
  model->ChangeSkin(station->m_skinSid);
  // Takes the focus from whichever model had it; that model is not released here.
  ColonizeShipBehaviour::current = model;
  if (auto* settings = orbitSettings(*model)) {
    settings->usePersetView = true;
    settings->useLastView = false;
  }
  return model;
}

void ColonizeBehaviorFactory::DisableModel(ColonizeShipBehaviour* model) {
  if (!model) return;
  // Copied before ClearAll, which drops the station record the path is read from; the last line
  // still needs it as the pool key.
  const std::string path = model->colonizeStation ? model->colonizeStation->path : model->gameObject().name();
  model->RecoverTBObitDistance();
  SetTBObit(*model, true);
  // The pooled copy keeps no turrets, hulks, units or record.
  model->ClearAll();
  // Another model may hold the focus by now. In an orbit change the arriving ship is created, and
  // focused, before the leaving one is released, and must keep it.
  if (ColonizeShipBehaviour::current.get() == model) ColonizeShipBehaviour::current = {};
  plat::GameObject& object = model->gameObject();
  object.SetParent(nullptr, false);
  model->ShowInstallTurretDUI(false);
  model->DefendMode(false);
  // ChangeModelWithSelfCamera moves the whole tree to another layer and Create sets none, so
  // without this the next user would get a model on the wrong layer.
  plat::SetLayerOverTree(object, defaultLayer);
  ResourcesLoader::returnObjectByName(path, plat::Ref<plat::GameObject>(&object));
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreatePlanetChangeColonize(
    const std::shared_ptr<ColonizeStation>& station, const plat::Ref<plat::GameObject>& parent) {
  ColonizeShipBehaviour* model = Create(station, parent);
  if (!model) return nullptr;
  model->init(station, true);
  model->ShowInstallTurretDUI(false);
  model->startThruster(false);
  // Called last, so the listener receives a model that is already bound and has its thrusters off.
  // An empty hook is skipped.
  if (planetModelMade) planetModelMade(*model);
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreatePlanetColonize(const std::shared_ptr<ColonizeStation>& station,
                                                                     const plat::Ref<plat::GameObject>& parent) {
  // The camera is left out of this call because the orbit change uses it too, and there the camera
  // must not turn to the new ship until the flight ends.
  ColonizeShipBehaviour* model = CreatePlanetChangeColonize(station, parent);
  if (model) TargetCamera(*model);
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::createArmed(const std::shared_ptr<ColonizeStation>& station,
                                                            const plat::Ref<plat::GameObject>& parent) {
  ColonizeShipBehaviour* model = Create(station, parent);
  if (!model) return nullptr;
  model->startThruster(false);
  model->initTurrets();
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreateForTurretDeploy(const std::shared_ptr<ColonizeStation>& station,
                                                                      const plat::Ref<plat::GameObject>& parent) {
  ColonizeShipBehaviour* model = createArmed(station, parent);
  if (!model) return nullptr;
  model->setColliderEnable(true);
  TargetCamera(*model);
  // Has to follow setColliderEnable(true), which would otherwise switch the main collider on
  // again.
  if (plat::phys::Collider* collider = model->m_colider.get()) collider->setEnabled(false);
  model->ShowInstallTurretDUI(true);
  // Locked only after TargetCamera, as a locked camera refuses a new target.
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) orbit->IsLockCamera(true);
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreateForDefendEdit(const std::shared_ptr<ColonizeStation>& station,
                                                                    const plat::Ref<plat::GameObject>& parent) {
  ColonizeShipBehaviour* model = createArmed(station, parent);
  if (!model) return nullptr;
  if (model->defendEdit) model->defendEdit->ShowStationUnits(false);
  model->setColliderEnable(true);
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    // The camera may still be locked by an earlier use and would then refuse the target, hence
    // unlock, target, lock.
    orbit->IsLockCamera(false);
    orbit->Target(&model->gameObject());
    orbit->IsLockCamera(true);
  }
  model->resetALlShipPosition();
  // Create switched defend mode off; this turns it on for the editor alone.
  model->DefendMode(true);
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreateForEquip(const std::shared_ptr<ColonizeStation>& station,
                                                               const plat::Ref<plat::GameObject>& parent) {
  ColonizeShipBehaviour* model = Create(station, parent);
  if (!model) return nullptr;
  model->startThruster(false);
  // Must come before SetTBObit(false): the camera refuses a model whose orbit settings are
  // disabled.
  TargetCamera(*model);
  model->setColliderEnable(false);
  SetTBObit(*model, false);
  if (TBOrbit* orbit = TBOrbit::mainOrbit.get()) {
    // The limits go in before the ideal distance, so 3.75 is set with the range 2.5 to 5.0 already
    // in place.
    orbit->minDistance = kEquipMinDistance;
    orbit->maxDistance = kEquipMaxDistance;
    orbit->IdealDistance(kEquipIdealDistance);
  }
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreateForRefine(const std::shared_ptr<ColonizeStation>& station,
                                                                const plat::Ref<plat::GameObject>& parent) {
  ColonizeShipBehaviour* model = Create(station, parent);
  if (!model) return nullptr;
  model->startThruster(false);
  if (model->defendEdit) model->defendEdit->InitBuildings(false);
  model->setColliderEnable(false);
  return model;
}

CORVANE_HOOK_SLOT("ColonizeBehaviorFactory", planetModelMade, ColonizeBehaviorFactory::planetModelMade);
