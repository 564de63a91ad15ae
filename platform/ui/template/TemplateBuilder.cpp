/*
 * Collects a template's description as JSON and hands it to Template::FromJson in build. The
 * setters check nothing: layer(40) is stored, and refused when build parses it. A repeated setter
 * overwrites its key, while component and child append to a list.
 */
#include "platform/ui/template/TemplateBuilder.h"

#include <stdexcept>

namespace plat::ui {

namespace {
nlohmann::json vector(const Vector3& v) { return nlohmann::json::array({v.x, v.y, v.z}); }
}  // namespace

TemplateBuilder::TemplateBuilder(std::string name) : json_({{"name", std::move(name)}}) {}

TemplateBuilder& TemplateBuilder::active(bool active) {
  json_["active"] = active;
  return *this;
}

TemplateBuilder& TemplateBuilder::layer(int layer) {
  json_["layer"] = layer;
  return *this;
}

TemplateBuilder& TemplateBuilder::tag(std::string tag) {
  json_["tag"] = std::move(tag);
  return *this;
}

TemplateBuilder& TemplateBuilder::position(Vector3 position) {
  json_["position"] = vector(position);
  return *this;
}

TemplateBuilder& TemplateBuilder::rotation(Vector3 eulerDegrees) {
  json_["rotation"] = vector(eulerDegrees);
  return *this;
}

TemplateBuilder& TemplateBuilder::scale(Vector3 scale) {
  json_["scale"] = vector(scale);
  return *this;
}

// type is written last, so it replaces a "type" key in fields. push_back turns the absent list
// into an array on the first call.
TemplateBuilder& TemplateBuilder::component(std::string type, nlohmann::json fields) {
  if (!fields.is_object()) fields = nlohmann::json::object();
  fields["type"] = std::move(type);
  json_["components"].push_back(std::move(fields));
  return *this;
}

// Copies the child's JSON as it is now; later changes to the child do not show here.
TemplateBuilder& TemplateBuilder::child(const TemplateBuilder& child) {
  json_["children"].push_back(child.json_);
  return *this;
}

std::shared_ptr<const Template> TemplateBuilder::build(std::string origin) const {
  std::shared_ptr<const Template> made = Template::FromJson(json_, std::move(origin));
  if (!made) throw std::invalid_argument("template builder: the description does not parse");
  return made;
}

}  // namespace plat::ui
