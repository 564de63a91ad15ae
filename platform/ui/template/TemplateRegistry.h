#pragma once
// TemplateRegistry: the component classes a template may name, each with the code that
// reads its fields. The toolkit's own widgets, tweens and bindings are registered on
// first use; game code registers its classes (panel views, list cells) at start-up:
//
//   plat::ui::TemplateRegistry::Register<MainScreen_View>("MainScreen_View");
//   plat::ui::TemplateRegistry::Register<Badge>("Badge", [](Badge& b, plat::ui::FieldReader& f) {
//     f.read("count", b.count);
//   });
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/ui/template/FieldReader.h"

namespace plat::ui {

class TemplateRegistry {
 public:
  using AddFn = std::function<Component&(GameObject&)>;
  using ApplyFn = std::function<void(Component&, FieldReader&)>;

  // A second registration of a name replaces the first.
  template <class T>
  static void Register(std::string type, std::function<void(T&, FieldReader&)> apply = {}) {
    static_assert(std::is_base_of_v<Component, T>, "templates hold components");
    ApplyFn erased;
    if (apply) {
      erased = [apply = std::move(apply)](Component& component, FieldReader& fields) {
        apply(static_cast<T&>(component), fields);
      };
    }
    add(std::move(type), [](GameObject& object) -> Component& { return object.AddComponent<T>(); },
        std::move(erased), ::plat::detail::componentTypeOf<T>());
  }

  // Takes the name off: a template naming it then skips that component with a warning,
  // as for a name never registered. An unknown name changes nothing.
  static void Unregister(std::string_view type);
  static bool Has(std::string_view type);
  // Adds the named component; null when the name is not registered.
  static Component* Create(std::string_view type, GameObject& object);
  // Reads the fields into a component made by Create.
  static void Apply(std::string_view type, Component& component, FieldReader& fields);
  // Every registered name in name order, with whether an object of this process has
  // carried a component of its class (made from a template or added by code).
  static std::vector<std::pair<std::string, bool>> MadeTypes();

 private:
  static void add(std::string type, AddFn add, ApplyFn apply, const ComponentType& componentType);
};

}  // namespace plat::ui
