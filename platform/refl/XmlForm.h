#pragma once
// The XML form of described classes: scalar fields as attributes, lists and
// objects (and fields marked Element) as child elements; list items are
// elements named by the field's item name or the item type's own name.
#include <cstddef>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "platform/refl/Fields.h"
#include "platform/refl/Scalar.h"

namespace plat::refl::xml {

// Rows written by one tool repeat their attribute order, so a reader of many
// elements of one class remembers which field each attribute position went to.
// A hit costs one comparison of the name; it is inlined into the row loop.
class ReadCache {
 public:
  const Field* attribute(const ClassInfo& info, std::size_t position, const char* name) {
    if (&info == info_ && position < entries_.size() && entries_[position].matches(name)) {
      return entries_[position].field;
    }
    return miss(info, position, name);
  }

 private:
  struct Entry {
    std::string name;
    const Field* field = nullptr;
    bool filled = false;  // positions passed over keep an empty entry until an attribute there is looked up

    // Stops at the first difference, so it never reads past the end of `name`.
    bool matches(const char* other) const {
      if (!filled) return false;
      const char* known = name.c_str();
      while (*known == *other) {
        if (*known == '\0') return true;
        ++known;
        ++other;
      }
      return false;
    }
  };
  const Field* miss(const ClassInfo& info, std::size_t position, const char* name);

  const ClassInfo* info_ = nullptr;
  std::vector<Entry> entries_;
};

// Sets the fields of `object` from the attributes and child elements of
// `element`. Unknown attributes and elements are skipped; absent ones leave
// the field as it is. Throws ReadError naming the attribute or element whose
// value does not parse.
void readObject(const pugi::xml_node& element, void* object, const ClassInfo& info, ReadCache* cache = nullptr);

// The document element must be named after the class. Throws ReadError.
void readRoot(const pugi::xml_document& document, void* object, const ClassInfo& info);

// Writes every field that has an XML form (maps and empty pointers have none).
void writeObject(pugi::xml_node& element, const void* object, const ClassInfo& info);

template <Described T>
void read(const pugi::xml_node& element, T& object, ReadCache* cache = nullptr) {
  readObject(element, &object, T::fields(), cache);
}

template <Described T>
void write(pugi::xml_node& element, const T& object) {
  writeObject(element, &object, T::fields());
}

}  // namespace plat::refl::xml
