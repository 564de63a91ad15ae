#pragma once
// Template: a description of an object tree (a panel, a pop-up, a list cell, a scene
// object) kept as JSON in the package and turned into live objects on demand.
//
//   {
//     "name": "POP_Warning", "active": true, "layer": 8, "tag": "Untagged",
//     "position": [0, 0, 0], "rotation": [0, 0, 0], "scale": [1, 1, 1],
//     "components": [ {"type": "Panel", "depth": 10},
//                     {"type": "TextBinding", "path": "Msg"} ],
//     "children": [ { "name": "Bg", ... } ]
//   }
//
// Everything but "name" may be left out. "rotation" is in Euler degrees. Component
// types are those of TemplateRegistry; the other keys of a component are its fields
// (FieldReader.h), "enabled" for any behaviour among them ("type" is taken: a sprite's
// type is "spriteType"). An unknown component type is skipped with a warning; the rest of
// the template still builds.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"

namespace plat {
class Engine;
class GameObject;
class Package;
}  // namespace plat

namespace plat::ui {

// Limits on template files, which come from the package.
inline constexpr std::size_t kMaxTemplateDepth = 64;
inline constexpr std::size_t kMaxTemplateObjects = 20000;

struct TemplateComponent {
  std::string type;
  nlohmann::json fields;  // the component's JSON object, "type" included
};

struct TemplateNode {
  std::string name;
  bool active = true;
  int layer = 0;
  std::string tag = "Untagged";
  Vector3 position;
  Vector3 rotation;  // Euler degrees
  Vector3 scale = Vector3::one;
  std::vector<TemplateComponent> components;
  std::vector<TemplateNode> children;
};

class Template {
 public:
  // Null, with a warning naming origin, when the JSON is malformed or passes a limit.
  static std::shared_ptr<const Template> Parse(std::string_view json, std::string origin);
  static std::shared_ptr<const Template> FromJson(const nlohmann::json& json, std::string origin);
  // The template at a package path ("ui/POP_Warning" is "ui/POP_Warning.json"). Null
  // without a log when the package has none; null with a warning when it is malformed.
  // The objects built from it carry the path (GameObject::templateOrigin).
  static std::shared_ptr<const Template> Load(const Package& package, std::string_view path);

  const std::string& origin() const { return origin_; }
  const TemplateNode& root() const { return root_; }
  // Unique per parsed template for the life of the process.
  std::uint64_t id() const { return id_; }
  std::size_t objectCount() const { return objectCount_; }

  // Builds a live copy as a child of parent, or as a root of the active scene. The whole
  // tree with every field exists before anything wakes: the root is built inactive and
  // then given its own active state, which wakes the tree parents first.
  // `beforeWake` runs on the built root while it is still asleep (a list gives a
  // row its data context there, so the row's bindings wake on it).
  GameObject& Instantiate(Engine& engine, GameObject* parent = nullptr,
                          const std::function<void(GameObject&)>& beforeWake = {}) const;

 private:
  Template() = default;
  static std::shared_ptr<Template> Build(const nlohmann::json& json, std::string origin);

  std::string origin_;
  const std::string* internedOrigin_ = nullptr;  // a package file's path, kept for good: its objects name it
  TemplateNode root_;
  std::uint64_t id_ = 0;
  std::size_t objectCount_ = 0;
};

}  // namespace plat::ui
