#pragma once
// TemplateBuilder: writes a template in code, for test fixtures and small generated
// pop-ups; gives the same JSON a template file holds.
//
//   auto panel = TemplateBuilder("Dialog").layer(8)
//       .component("Panel", {{"depth", 5}})
//       .child(TemplateBuilder("Ok").position({0, -40, 0})
//                  .component("Sprite", {{"width", 120}, {"height", 40}})
//                  .component("Collider")
//                  .component("ClickCommandBinding", {{"path", "Confirm"}}))
//       .build();
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"
#include "platform/ui/template/Template.h"

namespace plat::ui {

class TemplateBuilder {
 public:
  explicit TemplateBuilder(std::string name);

  TemplateBuilder& active(bool active);
  TemplateBuilder& layer(int layer);
  TemplateBuilder& tag(std::string tag);
  TemplateBuilder& position(Vector3 position);
  TemplateBuilder& rotation(Vector3 eulerDegrees);
  TemplateBuilder& scale(Vector3 scale);
  TemplateBuilder& component(std::string type, nlohmann::json fields = nlohmann::json::object());
  TemplateBuilder& child(const TemplateBuilder& child);

  const nlohmann::json& json() const { return json_; }
  std::string text() const { return json_.dump(2); }
  // Throws std::invalid_argument when the description does not parse.
  std::shared_ptr<const Template> build(std::string origin = "builder") const;

 private:
  nlohmann::json json_;
};

}  // namespace plat::ui
