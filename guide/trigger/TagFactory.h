#pragma once
// The kind table of one family of the trigger engine (events, conditions or
// actions): for each kind number its class, which makes a fresh object with the
// default field values and which the triggers file may name. Features register
// their classes from their folder's wiring; the file's reader accepts exactly
// the registered classes.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <type_traits>

#include "platform/refl/Derived.h"

namespace Corvane::Trigger {

template <class Base>
class TagFactory {
 public:
  struct Kind {
    std::string className;
    std::shared_ptr<Base> (*make)() = nullptr;
    const plat::refl::ClassInfo* fields = nullptr;
  };

  // D describes itself (its own field table) and is made with its defaults.
  template <class D>
  static void Register(std::int32_t kind) {
    static_assert(std::is_same_v<decltype(D::fields()), const plat::refl::Fields<D>&>,
                  "a registered class has its own field table");
    plat::refl::DerivedClasses<Base>::template add<D>();
    kinds()[kind] = Kind{D::fields().name(), [] { return std::static_pointer_cast<Base>(std::make_shared<D>()); },
                         &D::fields()};
  }
  // Null for a kind without a registered class.
  static std::shared_ptr<Base> Create(std::int32_t kind) {
    const auto it = kinds().find(kind);
    return it == kinds().end() ? nullptr : it->second.make();
  }
  static const std::map<std::int32_t, Kind>& Table() { return kinds(); }
  // The start of a class's field table: its name, then the family base's fields.
  template <class D>
  static plat::refl::Fields<D> FieldsOf(const char* name) {
    return std::move(plat::refl::Fields<D>(name).template base<Base>());
  }

 private:
  static std::map<std::int32_t, Kind>& kinds() {
    static std::map<std::int32_t, Kind> table;
    return table;
  }
};

}  // namespace Corvane::Trigger
