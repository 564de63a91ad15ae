/*
 * Converts described objects to and from pugixml trees by walking the fields that ClassInfo lists.
 * readObject fills fields from attributes, then hands child elements to readValue, which picks a
 * path by the type's kind and goes back through readList or readObject for nested data.
 * writeObject, writeValue and writeList mirror that path. Both directions take default list item
 * names from itemName, so a change there also changes which documents read back. ReadCache::miss
 * is the slow path of the attribute lookup and fills the cache's positions.
 */
#include "platform/refl/XmlForm.h"

#include <cctype>

#include <fmt/format.h>

namespace plat::refl::xml {
namespace {

// Keeps what follows the last dot or plus sign: "Game.Data+Item" gives "Item", and a name with
// neither comes back whole.
std::string lastPart(const std::string& name) {
  auto cut = name.find_last_of(".+");
  return cut == std::string::npos ? name : name.substr(cut + 1);
}

// The element name of a list item of this type when the field names none.
std::string itemName(const Type& type) {
  switch (type.kind) {
    case Kind::Bool: return "boolean";
    case Kind::Int8: return "byte";
    case Kind::UInt8: return "unsignedByte";
    case Kind::Int16: return "short";
    case Kind::UInt16: return "unsignedShort";
    case Kind::Int32: return "int";
    case Kind::UInt32: return "unsignedInt";
    case Kind::Int64: return "long";
    case Kind::UInt64: return "unsignedLong";
    case Kind::Float: return "float";
    case Kind::Double: return "double";
    case Kind::Text: return "string";
    case Kind::Enum: return lastPart(type.enumInfo()->name);
    case Kind::Object:
    case Kind::Pointer: return lastPart(type.classInfo()->name());
    // A nested list is named recursively: a list of Int32 is "ArrayOfInt", a list of those
    // "ArrayOfArrayOfInt". The element name is empty for a map, hence the test before inner[0].
    // The cast to unsigned char matters because toupper is undefined for negative values.
    case Kind::List: {
      std::string inner = itemName(*type.element());
      if (!inner.empty()) inner[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(inner[0])));
      return "ArrayOf" + inner;
    }
    case Kind::Map: return {};
  }
  return {};
}

void readValue(const pugi::xml_node& element, void* value, const Type& type, const std::string& listItem);

void readList(const pugi::xml_node& element, void* list, const Type& type, const std::string& listItem) {
  const Type& item = *type.element();
  std::string name = listItem.empty() ? itemName(item) : listItem;
  // Clearing first makes a list element replace the old contents. If the element occurs twice in
  // its parent, the later one wins.
  type.clear(list);
  // Each item is filled before the next append, so no item address has to outlive a growth of the
  // list. The empty item name makes an inner list fall back on its type's name.
  for (pugi::xml_node child : element.children(name.c_str())) readValue(child, type.append(list), item, {});
}

void readValue(const pugi::xml_node& element, void* value, const Type& type, const std::string& listItem) {
  switch (type.kind) {
    case Kind::List: return readList(element, value, type, listItem);
    case Kind::Object: return readObject(element, value, *type.classInfo());
    // make supplies the object that the pointer field will hold, and the element is then read into
    // it.
    case Kind::Pointer: return readObject(element, type.make(value), *type.classInfo());
    case Kind::Map: return;  // no XML form
    default:
      // The catch surrounds just the scalar parse, so the message names the innermost element and
      // outer levels add nothing to it.
      try {
        parseText(type, element.text().get(), value);
      } catch (const ReadError& e) {
        throw ReadError(fmt::format("element {}: {}", element.name(), e.what()));
      }
  }
}

void writeValue(pugi::xml_node& element, const void* value, const Type& type, const std::string& listItem);

void writeList(pugi::xml_node& element, const void* list, const Type& type, const std::string& listItem) {
  const Type& item = *type.element();
  std::string name = listItem.empty() ? itemName(item) : listItem;
  for (std::size_t i = 0, n = type.size(list); i < n; ++i) {
    const void* v = type.item(list, i);
    // Empty pointers are left out, so a list with some of them reads back shorter.
    if (item.kind == Kind::Pointer && !item.target(v)) continue;
    pugi::xml_node child = element.append_child(name.c_str());
    writeValue(child, v, item, {});
  }
}

void writeValue(pugi::xml_node& element, const void* value, const Type& type, const std::string& listItem) {
  switch (type.kind) {
    case Kind::List: return writeList(element, value, type, listItem);
    case Kind::Object: return writeObject(element, value, *type.classInfo());
    // The target must not be null here: writeList skips empty pointers and writeObject filters
    // them through hasXmlForm.
    case Kind::Pointer: return writeObject(element, type.target(value), *type.classInfo());
    case Kind::Map: return;
    default: element.text().set(formatText(type, value).c_str());
  }
}

bool hasXmlForm(const Field& f, const void* object) {
  if (f.xml == Xml::Skip || f.type->kind == Kind::Map) return false;
  return f.type->kind != Kind::Pointer || f.type->target(f.address(object));
}

}  // namespace

// Looks the name up and remembers the result for this position, including a null result, so an
// unknown attribute that repeats is also a hit. Entries belong to one class, so a different
// ClassInfo empties them first.
const Field* ReadCache::miss(const ClassInfo& info, std::size_t position, const char* name) {
  if (&info != info_) {
    info_ = &info;
    entries_.clear();
  }
  const Field* field = info.findXml(name, Xml::Attribute);
  // Rows have a few dozen attributes at most; a longer element is looked up without the cache.
  constexpr std::size_t kMaxPositions = 256;
  if (position < kMaxPositions) {
    // Growing may leave gaps: if positions 0 and 3 are looked up, 1 and 2 stay unfilled and cannot
    // match.
    if (position >= entries_.size()) entries_.resize(position + 1);
    entries_[position] = {name, field, true};
  }
  return field;
}

void readObject(const pugi::xml_node& element, void* object, const ClassInfo& info, ReadCache* cache) {
  std::size_t position = 0;
  for (pugi::xml_attribute attr = element.first_attribute(); attr; attr = attr.next_attribute()) {
    const char* name = attr.name();
    // Counted before any skip, so a position means the same place in the element whether or not
    // earlier attributes were looked up.
    const std::size_t at = position++;
    if (!info.mayBeAttribute(name)) continue;
    const Field* f = cache ? cache->attribute(info, at, name) : info.findXml(name, Xml::Attribute);
    if (!f) continue;
    try {
      parseText(*f->type, attr.value(), f->address(object));
    } catch (const ReadError& e) {
      throw ReadError(fmt::format("attribute {}: {}", attr.name(), e.what()));
    }
  }
  // The cache is not passed on to children, whose classes would otherwise keep emptying it.
  if (!info.hasElements()) return;
  for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
    if (child.type() != pugi::node_element) continue;
    const Field* f = info.findXml(child.name(), Xml::Element);
    if (f) readValue(child, f->address(object), *f->type, f->itemName);
  }
}

void readRoot(const pugi::xml_document& document, void* object, const ClassInfo& info) {
  pugi::xml_node root = document.document_element();
  if (!root) throw ReadError("the document has no element");
  if (info.name() != root.name()) {
    throw ReadError(fmt::format("<{}> was not expected, the document element must be <{}>", root.name(), info.name()));
  }
  readObject(root, object, info);
}

// Attributes and child elements are written in two passes, each in field order. An empty list
// still gets its element, so reading it back clears the list; an empty pointer gets none, so
// reading leaves that field untouched.
void writeObject(pugi::xml_node& element, const void* object, const ClassInfo& info) {
  for (const Field& f : info.fields()) {
    if (f.xml != Xml::Attribute || !hasXmlForm(f, object)) continue;
    element.append_attribute(f.xmlName.c_str()).set_value(formatText(*f.type, f.address(object)).c_str());
  }
  for (const Field& f : info.fields()) {
    if (f.xml != Xml::Element || !hasXmlForm(f, object)) continue;
    pugi::xml_node child = element.append_child(f.xmlName.c_str());
    writeValue(child, f.address(object), *f.type, f.itemName);
  }
}

}  // namespace plat::refl::xml
