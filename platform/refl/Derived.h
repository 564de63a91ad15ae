#pragma once
// Pointers to a polymorphic described base: a std::shared_ptr<B> field or list
// element holds any class registered as derived from B, is written under that
// class's name and read back into it. A base opts in through
// StoredPolymorphic, declared next to the base, so every unit that names the
// pointer sees the same description:
//   template <> struct plat::refl::StoredPolymorphic<Action> : std::true_type {};
// Features register their classes (DerivedClasses<B>::add<D>()) before such a
// field is read; a reader accepts exactly the registered classes, and B itself
// only when it is not abstract.
#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/refl/Fields.h"

namespace plat::refl {

template <class B>
struct StoredPolymorphic : std::false_type {};

template <class B>
concept PolymorphicBase = Described<B> && std::is_polymorphic_v<B> && StoredPolymorphic<B>::value;

// What the object-file form asks of such a pointer's type.
class PolymorphicPointer {
 public:
  virtual ~PolymorphicPointer() = default;
  // The description of the target's class as it is (the base's for an unregistered class).
  virtual const ClassInfo* targetClass(const void* pointer) const = 0;
  // Replaces the target by a fresh object of the class of that name; null (and
  // `info` untouched) when the pointer cannot hold it.
  virtual void* makeNamed(void* pointer, std::string_view name, const ClassInfo*& info) const = 0;
  // Every class the pointer may hold.
  virtual void forEachClass(const std::function<void(const ClassInfo&)>& visit) const = 0;
};

template <class B>
class DerivedClasses {
 public:
  struct Entry {
    const ClassInfo* (*info)();
    std::shared_ptr<B> (*make)();
    std::type_index type;
  };

  // D describes itself: its own field table, not only its base's.
  template <class D>
  static void add() {
    static_assert(std::is_base_of_v<B, D> && !std::is_abstract_v<D>);
    static_assert(std::is_same_v<decltype(D::fields()), const Fields<D>&>, "a registered class has its own field table");
    if (find(typeid(D))) return;
    entries().push_back(Entry{[]() -> const ClassInfo* { return &D::fields(); },
                              []() -> std::shared_ptr<B> { return std::make_shared<D>(); }, std::type_index(typeid(D))});
  }
  static const Entry* find(const std::type_info& type) {
    for (const Entry& e : entries())
      if (e.type == std::type_index(type)) return &e;
    return nullptr;
  }
  static const std::vector<Entry>& all() { return entries(); }

 private:
  static std::vector<Entry>& entries() {
    static std::vector<Entry> list;
    return list;
  }
};

namespace detail {

template <PolymorphicBase X>
class PolymorphicPointerType final : public Type, public PolymorphicPointer {
 public:
  PolymorphicPointerType() : Type(Kind::Pointer) {}
  const ClassInfo* classInfo() const override { return &X::fields(); }
  const void* target(const void* p) const override { return held(p).get(); }
  void* make(void* p) const override {
    if constexpr (std::is_abstract_v<X>) {
      held(p).reset();
    } else {
      held(p) = std::make_shared<X>();
    }
    return held(p).get();
  }
  void reset(void* p) const override { held(p).reset(); }

  const ClassInfo* targetClass(const void* p) const override {
    const X* object = held(p).get();
    if (!object) return nullptr;
    const auto* entry = DerivedClasses<X>::find(typeid(*object));
    return entry ? entry->info() : classInfo();
  }
  void* makeNamed(void* p, std::string_view name, const ClassInfo*& info) const override {
    if constexpr (!std::is_abstract_v<X>) {
      if (classInfo()->name() == name) {
        info = classInfo();
        return make(p);
      }
    }
    for (const auto& e : DerivedClasses<X>::all()) {
      if (e.info()->name() != name) continue;
      held(p) = e.make();
      info = e.info();
      return held(p).get();
    }
    return nullptr;
  }
  void forEachClass(const std::function<void(const ClassInfo&)>& visit) const override {
    if constexpr (!std::is_abstract_v<X>) visit(*classInfo());
    for (const auto& e : DerivedClasses<X>::all()) visit(*e.info());
  }

 private:
  static const std::shared_ptr<X>& held(const void* p) { return *static_cast<const std::shared_ptr<X>*>(p); }
  static std::shared_ptr<X>& held(void* p) { return *static_cast<std::shared_ptr<X>*>(p); }
};

template <PolymorphicBase X>
struct TypeFor<std::shared_ptr<X>> {
  using type = PolymorphicPointerType<X>;
};

}  // namespace detail
}  // namespace plat::refl
