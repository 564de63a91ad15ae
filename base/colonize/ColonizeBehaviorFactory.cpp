#include "base/colonize/ColonizeBehaviorFactory.h"

#include "platform/core/GameObject.h"
#include "platform/core/Layers.h"
#include "platform/phys/Rigidbody.h"
#include "platform/log/Log.h"
#include "ui/services/ResourcesLoader.h"

ColonizeShipBehaviour* ColonizeBehaviorFactory::CreatePlanetColonize(const std::shared_ptr<ColonizeStation>& station,
                                                                     const plat::Ref<plat::GameObject>& parent) {
  if (!station) return nullptr;
  plat::Ref<plat::GameObject> object = ResourcesLoader::loadInstance(station->path, parent);
  if (!object) {
    plat::log::warning("no colony ship model \"" + station->path + "\"");
    return nullptr;
  }
  auto* model = object->GetComponent<ColonizeShipBehaviour>();
  if (!model) model = &object->AddComponent<ColonizeShipBehaviour>();
  model->init(station, true);
  if (planetModelMade) planetModelMade(*model);
  return model;
}

ColonizeShipBehaviour* ColonizeBehaviorFactory::Create(const std::shared_ptr<ColonizeStation>& station,
                                                       const plat::Ref<plat::GameObject>& parent) {
  if (!station) return nullptr;
  plat::Ref<plat::GameObject> object = ResourcesLoader::rentObject(station->path);
  auto* model = object ? object->GetComponent<ColonizeShipBehaviour>() : nullptr;
  if (!model) {
    plat::log::error("loadInstance is null=" + station->path);
    if (object) ResourcesLoader::returnObjectByName(station->path, object);
    return nullptr;
  }
  if (auto* body = object->GetComponent<plat::phys::Rigidbody>()) body->setConstraints(plat::phys::kFreezeAll);
  object->setName(station->path);
  object->SetParent(parent.get(), false);
  object->transform().setLocalPosition(plat::Vector3::zero);
  object->transform().setLocalRotation(plat::Quaternion::identity);
  object->transform().setLocalScale(plat::Vector3::one);
  model->init(station, false);
  model->InitState();
  ColonizeShipBehaviour::current = model;
  return model;
}

void ColonizeBehaviorFactory::DisableModel(ColonizeShipBehaviour* model) {
  if (!model) return;
  const std::string path = model->colonizeStation ? model->colonizeStation->path : model->gameObject().name();
  // The pooled copy keeps no turrets, hulks, units or record.
  model->ClearAll();
  if (ColonizeShipBehaviour::current.get() == model) ColonizeShipBehaviour::current = {};
  plat::GameObject& object = model->gameObject();
  object.SetParent(nullptr, false);
  plat::SetLayerOverTree(object, defaultLayer);
  ResourcesLoader::returnObjectByName(path, plat::Ref<plat::GameObject>(&object));
}
