#pragma once
// The field table of a class: each stored field by name, with its type and
// how it is written in XML. A described class T offers
//   static const plat::refl::Fields<T>& fields();
// built once, e.g.
//   static const auto f = plat::refl::Fields<Ammo>("Ammo").base<Sample>()
//       .field("damage", &Ammo::damage)
//       .field("attack", &Blueprint::attack, {.xml = "atkRange"});
// Base fields come first, so rows derived from a base inherit its fields.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/refl/Type.h"

namespace plat::refl {

// How a field appears in XML: Auto is an attribute for scalars and enums and a
// child element for lists and objects; Skip keeps it out of XML entirely.
enum class Xml : std::uint8_t { Auto, Attribute, Element, Skip };

struct FieldOptions {
  std::string_view xml{};   // XML name when it differs from the field name
  Xml role = Xml::Auto;
  std::string_view item{};  // XML element name of list items, when not the item type's own
  bool array = false;       // a list kept as a plain array in object files, not as a generic list
};

class Access {
 public:
  virtual ~Access() = default;
  virtual void* address(void* owner) const = 0;
};

struct Field {
  std::string name;
  std::string xmlName;
  Xml xml = Xml::Attribute;  // never Auto once resolved
  std::string itemName;      // empty: the item type's own name
  bool array = false;
  const Type* type = nullptr;
  std::shared_ptr<const Access> access;

  void* address(void* owner) const { return access->address(owner); }
  const void* address(const void* owner) const { return access->address(const_cast<void*>(owner)); }
};

class ClassInfo {
 public:
  // The name of the class in object files and of its element in XML.
  const std::string& name() const { return name_; }
  const std::string& library() const { return library_; }
  const std::vector<Field>& fields() const { return fields_; }
  bool hasElements() const { return hasElements_; }

  const Field* find(std::string_view name) const;
  const Field* findXml(std::string_view xmlName, Xml role) const;
  // False when no attribute field's XML name starts as `name` does: most
  // attributes a row class does not take are turned away by one look-up.
  bool mayBeAttribute(const char* name) const {
    const auto c = static_cast<unsigned char>(name[0]);
    return (attributeStarts_[c >> 6] >> (c & 63)) & 1;
  }

 protected:
  ClassInfo(std::string name, std::string library) : name_(std::move(name)), library_(std::move(library)) {}
  void add(Field field);

 private:
  std::string name_;
  std::string library_;
  std::vector<Field> fields_;
  bool hasElements_ = false;
  std::array<std::uint64_t, 4> attributeStarts_{};  // a bit for each first byte of an attribute field's XML name
};

namespace detail {

template <class T, class C, class M>
class MemberAccess final : public Access {
 public:
  explicit MemberAccess(M C::*member) : member_(member) {}
  void* address(void* owner) const override { return &(static_cast<C&>(*static_cast<T*>(owner)).*member_); }

 private:
  M C::*member_;
};

// A base class's field seen from a derived class: the owner is converted first,
// which stays right whatever the layout of the two classes.
template <class T, class B>
class BaseAccess final : public Access {
 public:
  explicit BaseAccess(std::shared_ptr<const Access> inner) : inner_(std::move(inner)) {}
  void* address(void* owner) const override {
    return inner_->address(static_cast<B*>(static_cast<T*>(owner)));
  }

 private:
  std::shared_ptr<const Access> inner_;
};

}  // namespace detail

template <class T>
class Fields : public ClassInfo {
 public:
  explicit Fields(std::string name, std::string library = std::string(kDefaultLibrary))
      : ClassInfo(std::move(name), std::move(library)) {}

  template <Described B>
  Fields& base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
    for (const Field& f : B::fields().fields()) {
      Field copy = f;
      copy.access = std::make_shared<detail::BaseAccess<T, B>>(f.access);
      add(std::move(copy));
    }
    return *this;
  }

  template <class C, class M>
  Fields& field(std::string name, M C::*member, FieldOptions options = {}) {
    static_assert(std::is_base_of_v<C, T>, "the member belongs to another class");
    add(describe(std::move(name), typeOf<M>(), options, std::make_shared<detail::MemberAccess<T, C, M>>(member)));
    return *this;
  }

 protected:
  // A field read as a value of `type` through `access`, named and placed by `options`.
  static Field describe(std::string name, const Type& type, const FieldOptions& options,
                        std::shared_ptr<const Access> access) {
    Field f;
    f.xmlName = options.xml.empty() ? name : std::string(options.xml);
    f.name = std::move(name);
    f.itemName = std::string(options.item);
    f.array = options.array;
    f.type = &type;
    f.xml = options.role != Xml::Auto ? options.role
            : (isScalar(f.type->kind) || f.type->kind == Kind::Enum) ? Xml::Attribute
                                                                      : Xml::Element;
    f.access = std::move(access);
    return f;
  }
};

}  // namespace plat::refl
