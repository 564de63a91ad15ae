/*
 * Turns JSON into a tree of nodes, and that tree into live objects. Load and Parse read text
 * through parseText, FromJson starts from JSON already parsed, and all three end in Build, where
 * parseNode checks and copies the tree and a failure becomes a warning and a null. Instantiate
 * works in passes under a sleeping root: buildNode creates the objects and queues their
 * components, the queue is read into fields, and the root wakes last.
 */
#include "platform/ui/template/Template.h"

#include <atomic>
#include <cmath>
#include <exception>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/LookupMisses.h"
#include "platform/log/Log.h"
#include "platform/math/Quaternion.h"
#include "platform/res/Package.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace plat::ui {

namespace {

using nlohmann::json;

struct ParseState {
  std::string origin;
  std::size_t objects = 0;
};

// Throws std::invalid_argument naming what is wrong.
Vector3 readVector(const json& node, const char* key, Vector3 fallback) {
  auto it = node.find(key);
  if (it == node.end()) return fallback;
  if (!it->is_array() || it->size() != 3) throw std::invalid_argument(fmt::format("\"{}\" is not a list of 3 numbers", key));
  float v[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const json& item = (*it)[i];
    if (!item.is_number() || !std::isfinite(item.get<double>())) {
      throw std::invalid_argument(fmt::format("\"{}\" is not a list of 3 numbers", key));
    }
    v[i] = static_cast<float>(item.get<double>());
  }
  return {v[0], v[1], v[2]};
}

// Depth counts from 0 at the root, so 64 is still accepted and 65 is refused. path is the
// parent's: it is empty for a root "Dialog", whose child "Ok" then reports its bad fields under
// "Dialog/Ok".
TemplateNode parseNode(const json& node, ParseState& state, std::size_t depth, const std::string& path) {
  if (depth > kMaxTemplateDepth) throw std::invalid_argument(fmt::format("nested deeper than {}", kMaxTemplateDepth));
  // The count is shared by the whole recursion, so object 20001 of the tree is refused whichever
  // branch holds it.
  if (++state.objects > kMaxTemplateObjects) throw std::invalid_argument(fmt::format("more than {} objects", kMaxTemplateObjects));
  if (!node.is_object()) throw std::invalid_argument(fmt::format("{}: an object is not a JSON object", path));
  TemplateNode out;
  auto name = node.find("name");
  if (name == node.end() || !name->is_string()) throw std::invalid_argument(fmt::format("{}: an object has no \"name\"", path));
  out.name = name->get<std::string>();
  const std::string here = path.empty() ? out.name : path + "/" + out.name;
  // The children are parsed after this try, not inside it, because their failures already carry a
  // full path and would otherwise gain another prefix at each level.
  try {
    if (auto it = node.find("active"); it != node.end()) {
      if (!it->is_boolean()) throw std::invalid_argument("\"active\" is not true or false");
      out.active = it->get<bool>();
    }
    if (auto it = node.find("layer"); it != node.end()) {
      // An unsigned value too large for int64 wraps on conversion: 18446744073709551615 becomes
      // -1, which the lower bound refuses. The range is checked before the narrowing to int.
      if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31) {
        throw std::invalid_argument("\"layer\" is not a layer from 0 to 31");
      }
      out.layer = it->get<int>();
    }
    if (auto it = node.find("tag"); it != node.end()) {
      if (!it->is_string()) throw std::invalid_argument("\"tag\" is not a text");
      out.tag = it->get<std::string>();
    }
    out.position = readVector(node, "position", out.position);
    out.rotation = readVector(node, "rotation", out.rotation);
    out.scale = readVector(node, "scale", out.scale);
    if (auto it = node.find("components"); it != node.end()) {
      if (!it->is_array()) throw std::invalid_argument("\"components\" is not a list");
      for (const json& component : *it) {
        auto type = component.is_object() ? component.find("type") : component.end();
        if (!component.is_object() || type == component.end() || !type->is_string()) {
          throw std::invalid_argument("a component has no \"type\"");
        }
        // The object is kept whole and its other keys are not checked here, so a bad field shows
        // up at Instantiate and does not refuse the template.
        out.components.push_back({type->get<std::string>(), component});
      }
    }
  } catch (const std::invalid_argument& failure) {
    throw std::invalid_argument(fmt::format("{}: {}", here, failure.what()));
  }
  if (auto it = node.find("children"); it != node.end()) {
    if (!it->is_array()) throw std::invalid_argument(fmt::format("{}: \"children\" is not a list", here));
    for (const json& child : *it) out.children.push_back(parseNode(child, state, depth + 1, here));
  }
  return out;
}

// A component waiting for its fields. description points into the template's own node tree, so an
// entry must not outlive the template.
struct Pending {
  GameObject* object;
  Component* component;
  const TemplateComponent* description;
  std::string path;
};

// Fills pending parents first, each object's components in list order. The root's active flag is
// not applied here, since Instantiate must hold the root asleep; a child's can be set at once
// because it sits under that sleeping root.
void buildNode(Engine& engine, GameObject& object, const TemplateNode& node, const std::string& path,
               const std::string* origin, std::vector<Pending>& pending) {
  object.markTemplateMade(origin, false);
  object.setLayer(node.layer);
  object.setTag(node.tag);
  Transform& t = object.transform();
  t.setLocalPosition(node.position);
  t.setLocalRotation(Quaternion::Euler(node.rotation));
  t.setLocalScale(node.scale);
  for (const TemplateComponent& description : node.components) {
    Component* component = TemplateRegistry::Create(description.type, object);
    if (!component) {
      log::warning(fmt::format("Template {}: unknown component type '{}' skipped", path, description.type));
      continue;
    }
    pending.push_back({&object, component, &description, path});
  }
  for (const TemplateNode& child : node.children) {
    GameObject& made = engine.CreateObject(child.name, &object);
    if (!child.active) made.SetActive(false);
    buildNode(engine, made, child, path + "/" + child.name, origin, pending);
  }
}

// Starts at 1, so 0 stays the mark of a Template that Build has not finished. Being atomic, it
// gives distinct ids to builds on different threads.
std::atomic<std::uint64_t> nextId{1};

}  // namespace

std::shared_ptr<Template> Template::Build(const nlohmann::json& json, std::string origin) {
  // Holds a copy of origin, since the parameter is moved from below while the warning still needs
  // the name.
  ParseState state{origin, 0};
  try {
    std::shared_ptr<Template> made(new Template());
    made->root_ = parseNode(json, state, 0, "");
    made->origin_ = std::move(origin);
    made->objectCount_ = state.objects;
    made->id_ = nextId++;
    return made;
  } catch (const std::exception& failure) {
    log::warning(fmt::format("Template '{}' refused: {}", state.origin, failure.what()));
    return nullptr;
  }
}

std::shared_ptr<const Template> Template::FromJson(const nlohmann::json& json, std::string origin) {
  return Build(json, std::move(origin));
}

namespace {
// The JSON of a template file's text; nothing, with a warning naming origin, when it is not JSON.
std::optional<json> parseText(std::string_view text, const std::string& origin) {
  // With exceptions turned off, bad text comes back as a discarded value.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    log::warning(fmt::format("Template '{}' refused: not valid JSON", origin));
    return std::nullopt;
  }
  return parsed;
}
}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string origin) {
  std::optional<json> parsed = parseText(text, origin);
  return parsed ? Build(*parsed, std::move(origin)) : nullptr;
}

std::shared_ptr<const Template> Template::Load(const Package& package, std::string_view path) {
  if (!package.contains(path)) return nullptr;
  std::optional<std::string> bytes = package.readBytes(path);
  if (!bytes) return nullptr;
  std::string origin(path);
  std::optional<json> parsed = parseText(*bytes, origin);
  std::shared_ptr<Template> made = parsed ? Build(*parsed, std::move(origin)) : nullptr;
  // The objects built from a package file name it, for the lookups they miss.
  if (made) made->internedOrigin_ = lookups::InternOrigin(made->origin_);
  return made;
}

GameObject& Template::Instantiate(Engine& engine, GameObject* parent,
                                  const std::function<void(GameObject&)>& beforeWake) const {
  GameObject& root = engine.CreateObject(root_.name, parent);
  // Nothing wakes until every object has its components and fields.
  root.SetActive(false);
  std::vector<Pending> pending;
  buildNode(engine, root, root_, origin_ + ":" + root_.name, internedOrigin_, pending);
  root.markTemplateMade(internedOrigin_, true);
  // Runs after the whole tree exists, because a reference field may name an object that comes
  // later in it.
  for (const Pending& item : pending) {
    const nlohmann::json& fields = item.description->fields;
    FieldReader reader(fields, item.path + " " + item.description->type, *item.object, root);
    // A throw costs this component its remaining fields; those already read stay, and the loop
    // goes on to the next component.
    try {
      if (auto* behaviour = dynamic_cast<Behaviour*>(item.component)) {
        // Seeded with the current value, which an absent or mistyped field keeps.
        bool enabled = behaviour->enabled();
        reader.read("enabled", enabled);
        behaviour->setEnabled(enabled);
      }
      TemplateRegistry::Apply(item.description->type, *item.component, reader);
    } catch (const std::exception& failure) {
      log::warning(fmt::format("Template {} {}: fields not read: {}", item.path, item.description->type, failure.what()));
    }
  }
  if (beforeWake) beforeWake(root);
  // A root described as inactive is returned asleep, and waking it is left to the caller.
  if (root_.active) root.SetActive(true);
  return root;
}

}  // namespace plat::ui
