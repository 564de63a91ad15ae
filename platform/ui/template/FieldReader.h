#pragma once
// FieldReader: the JSON fields of one component of a template, read into the component.
// A field of the wrong type is reported once as a warning and the member keeps its
// value; a missing field leaves it alone.
//
// Field forms: numbers and booleans as JSON; texts as strings; vectors as arrays of 2,
// 3 or 4 numbers; colours as "RRGGBB", "RRGGBBAA" (optionally with "#") or [r, g, b, a];
// enumerations by name; references as a path to an object of the template: relative
// to the component's own object ("Bg/Icon", "." for itself), or from the template's root
// when it starts with "/"; lists of references as arrays of such paths; other lists
// element by element through readList.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"

namespace plat::ui {

class FieldReader {
 public:
  FieldReader(const nlohmann::json& fields, std::string where, GameObject& object, GameObject& root);

  GameObject& object() const { return *object_; }
  const nlohmann::json& json() const { return *fields_; }
  bool has(std::string_view key) const;

  void read(std::string_view key, bool& out);
  void read(std::string_view key, int& out);
  void read(std::string_view key, float& out);
  void read(std::string_view key, std::string& out);
  // A list of texts, taken whole: no list, or a list holding anything else, is reported
  // and leaves out as it was.
  void read(std::string_view key, std::vector<std::string>& out);
  void read(std::string_view key, Vector2& out);
  void read(std::string_view key, Vector3& out);
  void read(std::string_view key, Vector4& out);
  void read(std::string_view key, Color& out);

  template <class E>
    requires std::is_enum_v<E>
  void read(std::string_view key, E& out, std::initializer_list<std::pair<std::string_view, E>> names) {
    const nlohmann::json* value = find(key);
    if (!value) return;
    if (value->is_string()) {
      const std::string& name = value->template get_ref<const std::string&>();
      for (const auto& [candidate, e] : names) {
        if (candidate == name) {
          out = e;
          return;
        }
      }
    }
    mismatch(key, "one of its names");
  }

  // The object at a path, or null (with a warning) when the template has none there.
  GameObject* resolve(std::string_view key);
  template <class T>
  void read(std::string_view key, Ref<T>& out) {
    GameObject* target = resolve(key);
    if (!target) return;
    if constexpr (std::is_same_v<T, GameObject>) {
      out = Ref<GameObject>(target);
    } else {
      T* component = target->GetComponentIfAny<T>();
      if (!component) {
        mismatch(key, "an object with the component it names");
        return;
      }
      out = Ref<T>(component);
    }
  }

  // A list of paths, one reference each; an entry leading nowhere is reported and left
  // empty in its place (the list's order may carry meaning). No list: reported, out kept.
  void read(std::string_view key, std::vector<Ref<GameObject>>& out);
  // A list field, each element handed to take in order; take returns false for an element
  // it cannot use, which is reported (with its place) and skipped. A field that is no list
  // is reported and nothing is taken. expected names what an element must be. True when
  // the field is a list and take used every element; false when it is absent, no list, or
  // held a bad element (for a caller that takes the list whole or not at all).
  bool readList(std::string_view key, std::string_view expected, const std::function<bool(const nlohmann::json&)>& take);
  // A reader of a field that holds an object of fields itself (same object and root);
  // null when the field is absent or no object (reported).
  std::optional<FieldReader> nested(std::string_view key);

  // Reports a field that cannot be used.
  void mismatch(std::string_view key, std::string_view expected);

 private:
  const nlohmann::json* find(std::string_view key) const;
  // The object at a path of field key, or null (reported).
  GameObject* at(std::string_view key, const std::string& path);
  bool readNumbers(std::string_view key, float* out, std::size_t count, std::size_t minimum);

  const nlohmann::json* fields_;
  std::string where_;
  GameObject* object_;
  GameObject* root_;
};

}  // namespace plat::ui
