/*
 * Takes a unit model from the pool or as a fresh copy, and attaches a model to a parent. Placing
 * takes a reference, so a caller must first check that taking gave a model.
 */
#include "battle/factories/UnitModel.h"

#include <string>

#include "platform/math/Quaternion.h"
#include "ui/services/ResourcesLoader.h"

plat::Ref<plat::GameObject> TakeUnitModel(std::string_view path, ModelSource source) {
  plat::Ref<plat::GameObject> object = source == ModelSource::Pool
                                           ? ResourcesLoader::rentObject(path, plat::Vector3::zero, plat::Quaternion::identity)
                                           : ResourcesLoader::loadInstance(path);
  if (plat::GameObject* live = object.get()) live->setName(std::string(path));
  return object;
}

void PlaceUnitModel(plat::GameObject& model, const plat::Ref<plat::GameObject>& parent) {
  // The parent is set first, as the local pose below is relative to it.
  model.SetParent(parent.get(), false);
  model.transform().setLocalPosition(plat::Vector3::zero);
  model.transform().setLocalRotation(plat::Quaternion::identity);
}
