#include "base/colonize/ColonizeBehaviorFactory.h"

#include "platform/core/GameObject.h"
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
