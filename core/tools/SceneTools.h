#pragma once
// Searches and changes in the scene's object tree.
#include <string>
#include <string_view>

namespace plat {
class GameObject;
}

struct SceneTools {
  // The first object of that name depth first: the object itself, then each
  // child in order (a child before its descendants); inactive ones included.
  static plat::GameObject* findChild(plat::GameObject& object, std::string_view name);
  // "/" before each name from the root down ("/Root/Panel/Button").
  static std::string GetPath(const plat::GameObject& object);
  // The render layer of the object and of all its descendants.
  static void ChangeLayers(plat::GameObject& object, int layer);
};
