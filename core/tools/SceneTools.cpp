/*
 * Walks the object tree by recursion downwards and by parent links upwards.
 */
#include "core/tools/SceneTools.h"

#include "platform/core/GameObject.h"

plat::GameObject* SceneTools::findChild(plat::GameObject& object, std::string_view name) {
  if (object.name() == name) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    // The first match ends the search, so a later object with the same name is not reached.
    if (plat::GameObject* found = findChild(*object.GetChild(i), name)) return found;
  }
  return nullptr;
}

std::string SceneTools::GetPath(const plat::GameObject& object) {
  std::string path = "/" + object.name();
  // Names are put in front while climbing: "/Button", then "/Panel/Button", then
  // "/Root/Panel/Button".
  for (const plat::GameObject* up = object.parent(); up; up = up->parent()) path = "/" + up->name() + path;
  return path;
}

void SceneTools::ChangeLayers(plat::GameObject& object, int layer) {
  object.setLayer(layer);
  for (std::size_t i = 0; i < object.childCount(); ++i) ChangeLayers(*object.GetChild(i), layer);
}
