/*
 * Converts between described values in memory and the tree of records that the binary format is
 * written from and read into, driven by the type description. toTree and fromTree switch on the
 * kind and reach each other's level again through the helpers for fields, items and pointer
 * targets, so nesting in the type becomes nesting in the tree. Class names come from typeName and
 * qualified; expectedClasses walks the same type graph to list the names a reader accepts, so a
 * class newly written here must be listed there too. Misfits are thrown as ReadError, and the
 * enclosing field, index or key is put in front on the way out.
 */
#include "platform/nrbf/ObjectForm.h"

#include <set>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/refl/Derived.h"

namespace plat::nrbf {
namespace {

using refl::Kind;
using refl::ReadError;
using refl::Type;

// The number after the backquote is the count of generic arguments, which typeName then appends in
// double brackets.
constexpr const char* kListClass = "System.Collections.Generic.List`1";
constexpr const char* kDictionaryClass = "System.Collections.Generic.Dictionary`2";
constexpr const char* kPairClass = "System.Collections.Generic.KeyValuePair`2";
// The comparer a dictionary with text keys records; its content is never read.
constexpr const char* kComparerClass = "System.Collections.Generic.GenericEqualityComparer`1";
// Accepted when reading a dictionary's comparer; mapOf itself writes kComparerClass.
constexpr const char* kOtherComparerClasses[] = {"System.Collections.Generic.EqualityComparer`1+DefaultComparer",
                                                 "System.Collections.Generic.NonRandomizedStringEqualityComparer"};
// toTree writes this member and enumFromTree looks it up, so both depend on the one spelling.
constexpr const char* kEnumValueMember = "value__";

// Kinds without a primitive of their own give Null, so callers sort out texts, enumerations,
// classes and containers before they ask.
PrimitiveType primitiveOf(Kind kind) {
  switch (kind) {
    case Kind::Bool: return PrimitiveType::Boolean;
    case Kind::Int8: return PrimitiveType::SByte;
    case Kind::UInt8: return PrimitiveType::Byte;
    case Kind::Int16: return PrimitiveType::Int16;
    case Kind::UInt16: return PrimitiveType::UInt16;
    case Kind::Int32: return PrimitiveType::Int32;
    case Kind::UInt32: return PrimitiveType::UInt32;
    case Kind::Int64: return PrimitiveType::Int64;
    case Kind::UInt64: return PrimitiveType::UInt64;
    case Kind::Float: return PrimitiveType::Single;
    case Kind::Double: return PrimitiveType::Double;
    default: return PrimitiveType::Null;
  }
}

// The form a type takes inside the brackets of a generic name: its name, a comma, its library.
// Enumerations and classes bring their own library, everything else counts as the system's, so a
// text gives "System.String, mscorlib, ...". It and typeName call each other for nested
// containers.
std::string qualified(const Type& type) {
  switch (type.kind) {
    case Kind::Enum: return type.enumInfo()->name + ", " + type.enumInfo()->library;
    case Kind::Object:
    case Kind::Pointer: return type.classInfo()->name() + ", " + type.classInfo()->library();
    default: return typeName(type) + ", " + std::string(kSystemLibrary);
  }
}

// Takes the map's type, not its element's; the key argument is fixed because described maps have
// text keys.
std::string pairName(const Type& map) {
  return fmt::format("{}[[{}],[{}]]", kPairClass, qualified(refl::typeOf<std::string>()), qualified(*map.element()));
}

std::string comparerName() { return fmt::format("{}[[{}]]", kComparerClass, qualified(refl::typeOf<std::string>())); }

// The declared type of a member that holds an array of these elements. Texts and primitives have
// array types of their own; the others are named by class with "[]" added, so elements of an
// enumeration Color give the class "Color[]" in Color's library.
MemberType arrayMemberType(const Type& element) {
  switch (element.kind) {
    case Kind::Text: return {BinaryType::StringArray, PrimitiveType::Int32, {}, {}};
    case Kind::Enum: return MemberType::ofClass(element.enumInfo()->name + "[]", element.enumInfo()->library);
    case Kind::Object:
    case Kind::Pointer: return MemberType::ofClass(element.classInfo()->name() + "[]", element.classInfo()->library());
    case Kind::List:
    case Kind::Map: return MemberType::ofSystemClass(typeName(element) + "[]");
    default: return {BinaryType::PrimitiveArray, primitiveOf(element.kind), {}, {}};
  }
}

// asArray changes the answer for a list only: the member is then declared as the bare array, which
// has to agree with the arrayOf value that objectOf stores beside it.
MemberType memberTypeOf(const Type& type, bool asArray) {
  switch (type.kind) {
    case Kind::Text: return MemberType::ofString();
    case Kind::Enum: return MemberType::ofClass(type.enumInfo()->name, type.enumInfo()->library);
    case Kind::Object:
    case Kind::Pointer: return MemberType::ofClass(type.classInfo()->name(), type.classInfo()->library());
    case Kind::List: return asArray ? arrayMemberType(*type.element()) : MemberType::ofSystemClass(typeName(type));
    case Kind::Map: return MemberType::ofSystemClass(typeName(type));
    default: return MemberType::ofPrimitive(primitiveOf(type.kind));
  }
}

Primitive primitiveValue(const void* value, Kind kind) {
  Primitive p;
  p.type = primitiveOf(kind);
  // Booleans are sorted out first because scalarFromTree fills a Boolean field only from the bool
  // alternative. Numbers are held as signed, unsigned or floating, and p.type keeps the width they
  // had.
  if (kind == Kind::Bool) p.value = *static_cast<const bool*>(value);
  else if (refl::isFloating(kind)) p.value = refl::getFloating(kind, value);
  else if (refl::isSigned(kind)) p.value = refl::getSigned(kind, value);
  else p.value = refl::getUnsigned(kind, value);
  return p;
}

Member member(std::string name, MemberType type, Value value) { return Member{std::move(name), std::move(type), std::move(value)}; }

Value int32Value(std::size_t n) { return Value{Primitive{PrimitiveType::Int32, std::int64_t(n)}}; }

// Builds the array for a bare array field as well as for a list's "_items". The element kind picks
// the shape: texts and primitives have their own, while classes, enumerations and containers use
// Single with the element's class declared.
Value arrayOf(const void* list, const Type& type) {
  const Type& element = *type.element();
  auto array = std::make_shared<ArrayObject>();
  std::size_t n = type.size(list);
  // Exactly one length makes the array one-dimensional, which singleArray demands when it is read
  // back.
  array->lengths = {static_cast<std::int32_t>(n)};
  switch (element.kind) {
    case Kind::Text:
      array->shape = ArrayShape::SingleString;
      array->element = MemberType::ofString();
      break;
    case Kind::Enum:
    case Kind::Object:
    case Kind::Pointer:
      array->shape = ArrayShape::Single;
      array->element = memberTypeOf(element, false);
      break;
    case Kind::List:
    case Kind::Map:
      array->shape = ArrayShape::Single;
      array->element = MemberType::ofSystemClass(typeName(element));
      break;
    default:
      array->shape = ArrayShape::SinglePrimitive;
      array->element = MemberType::ofPrimitive(primitiveOf(element.kind));
  }
  // Bytes are packed into one string instead of one Value each. The items stay empty then, and
  // listFromTree tells the packed form by that.
  if (array->holdsBytes()) {
    array->bytes.resize(n);
    for (std::size_t i = 0; i < n; ++i) array->bytes[i] = static_cast<char>(*static_cast<const std::uint8_t*>(type.item(list, i)));
    return Value{std::move(array)};
  }
  array->items.reserve(n);
  for (std::size_t i = 0; i < n; ++i) array->items.push_back(toTree(type.item(list, i), element));
  return Value{std::move(array)};
}

Value objectOf(const void* object, const refl::ClassInfo& info) {
  auto o = std::make_shared<ClassObject>();
  o->name = info.name();
  o->library = info.library();
  o->members.reserve(info.fields().size());
  for (const refl::Field& f : info.fields()) {
    const void* v = f.address(object);
    // The array mark counts on a list field only; any other kind keeps its usual form. The flag
    // steers the declared type and the value alike, so the two stay in step.
    bool asArray = f.array && f.type->kind == Kind::List;
    o->members.push_back(member(f.name, memberTypeOf(*f.type, asArray), asArray ? arrayOf(v, *f.type) : toTree(v, *f.type)));
  }
  return Value{std::move(o)};
}

// The backing array is written at its exact length: three items give an array of 3, a "_size" of 3
// and a "_version" of 3. listFromTree looks at "_items" and "_size" alone.
Value listOf(const void* list, const Type& type) {
  auto o = std::make_shared<ClassObject>();
  o->name = typeName(type);
  std::size_t n = type.size(list);
  o->members.push_back(member("_items", arrayMemberType(*type.element()), arrayOf(list, type)));
  o->members.push_back(member("_size", MemberType::ofPrimitive(PrimitiveType::Int32), int32Value(n)));
  o->members.push_back(member("_version", MemberType::ofPrimitive(PrimitiveType::Int32), int32Value(n)));
  return Value{std::move(o)};
}

// The bucket count the platform records: a prime no smaller than the entries.
std::size_t hashSize(std::size_t n) {
  if (n == 0) return 0;
  // One or two entries give 3. For 8 entries, 8, 9 and 10 are tried and 11 is returned.
  for (std::size_t p = std::max<std::size_t>(n, 3);; ++p) {
    bool prime = true;
    // The bound includes d * d == p, without which the square 9 would pass as a prime.
    for (std::size_t d = 2; d * d <= p && prime; ++d) prime = p % d != 0;
    if (prime) return p;
  }
}

Value mapOf(const void* map, const Type& type) {
  const Type& element = *type.element();
  auto pairs = std::make_shared<ArrayObject>();
  pairs->shape = ArrayShape::Single;
  pairs->element = MemberType::ofSystemClass(pairName(type));
  // The pairs are gathered before the dictionary record is begun, because their number feeds the
  // array length, "Version" and "HashSize" and decides whether "KeyValuePairs" is there.
  type.forEach(map, [&](const std::string& key, const void* v) {
    auto pair = std::make_shared<ClassObject>();
    pair->name = pairName(type);
    pair->members.push_back(member("key", MemberType::ofString(), Value{key}));
    pair->members.push_back(member("value", memberTypeOf(element, false), toTree(v, element)));
    pairs->items.push_back(Value{std::move(pair)});
  });
  std::size_t n = pairs->items.size();
  pairs->lengths = {static_cast<std::int32_t>(n)};
  // The comparer goes out as a class name without members.
  auto comparer = std::make_shared<ClassObject>();
  comparer->name = comparerName();
  auto o = std::make_shared<ClassObject>();
  o->name = typeName(type);
  o->members.push_back(member("Version", MemberType::ofPrimitive(PrimitiveType::Int32), int32Value(n)));
  // Taken from the name before the pointer is moved away. Within one call the order of the
  // arguments is not fixed, and the name could be read through an emptied pointer.
  MemberType comparerType = MemberType::ofSystemClass(comparer->name);
  o->members.push_back(member("Comparer", std::move(comparerType), Value{std::move(comparer)}));
  o->members.push_back(member("HashSize", MemberType::ofPrimitive(PrimitiveType::Int32), int32Value(hashSize(n))));
  // An empty dictionary leaves this member out, and mapFromTree takes its absence as no entries.
  if (n > 0) o->members.push_back(member("KeyValuePairs", MemberType::ofSystemClass(pairName(type) + "[]"), Value{std::move(pairs)}));
  return Value{std::move(o)};
}

// ---- reading ----

std::string describe(const Value& v) {
  if (v.isNull()) return "null";
  if (v.text()) return "a text";
  if (const Primitive* p = v.primitive()) return std::string("a ") + primitiveName(p->type);
  if (const ClassObject* o = v.object()) return "an object of class '" + o->name + "'";
  return "an array";
}

// Callers count on this not returning: after it they use the pointer they have just found to be
// null without a further test.
[[noreturn]] void mismatch(const Value& v, const std::string& expected) {
  throw ReadError(fmt::format("{} where {} was expected", describe(v), expected));
}

void scalarFromTree(const Value& v, void* out, const Type& type) {
  if (type.kind == Kind::Text) {
    // A null stands for an empty text, while a null for a number or a Boolean is a mismatch below.
    if (const std::string* text = v.text()) *static_cast<std::string*>(out) = *text;
    else if (v.isNull()) static_cast<std::string*>(out)->clear();
    else mismatch(v, "a text");
    return;
  }
  const Primitive* p = v.primitive();
  if (!p) mismatch(v, std::string("a ") + refl::kindName(type.kind));
  // Booleans and numbers do not convert into each other: a number for a Boolean field is refused
  // here, a Boolean for a number field in the last branch of the visitor.
  if (type.kind == Kind::Bool) {
    if (!std::holds_alternative<bool>(p->value)) mismatch(v, "a Boolean");
    *static_cast<bool*>(out) = std::get<bool>(p->value);
    return;
  }
  // The setter is chosen by the alternative the record holds and is told the field's kind, so the
  // widths may differ: an Int16 record can fill an Int32 field. A Char or Decimal, held as text,
  // reaches the last branch and is refused.
  std::visit(
      [&](const auto& x) {
        using X = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<X, std::int64_t>) refl::setSigned(type.kind, out, x);
        else if constexpr (std::is_same_v<X, std::uint64_t>) refl::setUnsigned(type.kind, out, x);
        else if constexpr (std::is_same_v<X, double>) refl::setFloating(type.kind, out, x);
        else mismatch(v, std::string("a ") + refl::kindName(type.kind));
      },
      p->value);
}

// Takes a record with the number in its "value__" member, as toTree writes it, or a bare number.
void enumFromTree(const Value& v, void* out, const Type& type) {
  const Value* number = &v;
  if (const ClassObject* o = v.object()) {
    const Member* m = o->find(kEnumValueMember);
    if (!m) mismatch(v, "a value of " + type.enumInfo()->name);
    number = &m->value;
  }
  // The number goes through 64 signed bits whatever the enumeration's own width, since that is the
  // form enumSet takes.
  std::int64_t n = 0;
  scalarFromTree(*number, &n, refl::typeOf<std::int64_t>());
  type.enumSet(out, n);
}

// A record's class name that is already its own parsed form: no generic arguments,
// array marks or library, nothing to trim. Most records name their class so.
bool plainName(std::string_view name) {
  // An empty name or one with a blank at either end is left to the full parser to judge.
  if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
  for (const char c : name) {
    // A name such as "Star[]" or "Star, Lib" has parts to strip and goes to the parser.
    if (c == '[' || c == ']' || c == ',') return false;
  }
  return true;
}

// The class a record names, without generic arguments, array marks or library;
// false when the name is malformed.
bool recordClass(const std::string& recorded, std::string_view& name, TypeName& parsed) {
  if (plainName(recorded)) {
    // The view points into recorded here and into parsed below, so the caller has to keep both
    // alive as long as it uses name.
    name = recorded;
    return true;
  }
  if (!parseTypeName(recorded, parsed)) return false;
  name = parsed.name;
  return true;
}

void objectFromTree(const Value& v, void* out, const refl::ClassInfo& info) {
  const ClassObject* o = v.object();
  // A null is a mismatch here, so callers deal with it first: fromTree leaves the object alone,
  // pointerFromTree resets the pointer.
  if (!o) mismatch(v, "an object of class '" + info.name() + "'");
  TypeName parsed;
  std::string_view name;
  if (!recordClass(o->name, name, parsed) || name != info.name()) mismatch(v, "an object of class '" + info.name() + "'");
  // Goes through the record's members and looks up a field for each, so their order in the file
  // need not be that of the class.
  for (const Member& m : o->members) {
    const refl::Field* f = info.find(m.name);
    if (!f) continue;
    try {
      fromTree(m.value, f->address(out), *f->type);
    } catch (const ReadError& e) {
      // Each level adds its place as the error passes through, so a misfit deep inside reads like
      // "Galaxy.stars: [2]: Star.mass: ...".
      throw ReadError(fmt::format("{}.{}: {}", info.name(), m.name, e.what()));
    }
  }
}

// The record names the class to make: the declared one or, for a polymorphic
// base, one of the classes registered as derived from it.
// The pointer type's polymorphic side, or null; types live as long as the process,
// so each one's answer is kept (a cross cast per pointer read was a tenth of a read).
const refl::PolymorphicPointer* polymorphic(const Type& type) {
  struct Known {
    const Type* type;
    const refl::PolymorphicPointer* derived;
  };
  // One list per thread needs no lock. Null answers are kept as well, so a pointer type without a
  // polymorphic side is not cast again either.
  thread_local std::vector<Known> known;
  for (const Known& k : known) {
    if (k.type == &type) return k.derived;
  }
  const auto* derived = dynamic_cast<const refl::PolymorphicPointer*>(&type);
  known.push_back(Known{&type, derived});
  return derived;
}

// The target is made first and filled afterwards. If a member does not fit, the half-filled object
// stays behind the pointer, and fromBytes drops it with the whole value.
void pointerFromTree(const Value& v, void* out, const Type& type) {
  if (v.isNull()) return type.reset(out);
  const refl::PolymorphicPointer* derived = polymorphic(type);
  if (!derived) return objectFromTree(v, type.make(out), *type.classInfo());
  const ClassObject* o = v.object();
  TypeName parsed;
  std::string_view name;
  const refl::ClassInfo* info = nullptr;
  // A value that is no object, a malformed name and a name makeNamed does not know all leave the
  // target null and share one message. On success info is the class actually made, whose fields
  // are then read.
  void* target = o && recordClass(o->name, name, parsed) ? derived->makeNamed(out, name, info) : nullptr;
  if (!target) mismatch(v, "an object of class '" + type.classInfo()->name() + "' or one derived from it");
  objectFromTree(v, target, *info);
}

// The reference points into the array that v holds, so v has to outlive it.
const ArrayObject& singleArray(const Value& v) {
  const ArrayObject* a = v.array();
  if (!a || a->lengths.size() != 1) mismatch(v, "a one-dimensional array");
  return *a;
}

// Accepts the generic list record and the bare array alike, whatever the field's array mark says.
// A null gives an empty list.
void listFromTree(const Value& v, void* out, const Type& type) {
  const ArrayObject* items = nullptr;
  std::size_t size = 0;
  if (const ClassObject* o = v.object()) {
    const Member* m = o->find("_items");
    const Member* s = o->find("_size");
    if (!m || !s) mismatch(v, "a list");
    std::int64_t n = 0;
    scalarFromTree(s->value, &n, refl::typeOf<std::int64_t>());
    if (!m->value.isNull()) items = &singleArray(m->value);
    // A list's array may be longer than the list; the entries past its size are unused.
    std::size_t capacity = items ? items->size() : 0;
    // Keeps the loops below inside the array. Over an array of 4, a size of 3 reads three items
    // and a size of 5 is refused; with a null array only size 0 passes.
    if (n < 0 || std::uint64_t(n) > capacity) throw ReadError(fmt::format("a list of {} holds {} items", n, capacity));
    size = static_cast<std::size_t>(n);
  } else if (v.array()) {
    items = &singleArray(v);
    size = items->size();
  } else if (!v.isNull()) {
    mismatch(v, "a list");
  }
  type.clear(out);
  // Empty items mean a packed byte array or an array of length 0. In the second case size is 0, so
  // the loops never touch the bytes.
  const bool bytes = items && items->items.empty();
  // A byte list is copied straight from the packed string; a list of another kind goes through a
  // Value for each byte below.
  if (bytes && type.element()->kind == Kind::UInt8) {
    for (std::size_t i = 0; i < size; ++i) *static_cast<std::uint8_t*>(type.append(out)) = static_cast<std::uint8_t>(items->bytes[i]);
    return;
  }
  for (std::size_t i = 0; i < size; ++i) {
    try {
      // The item itself, not a copy of it (a byte array's items are made one by one).
      if (bytes) fromTree(items->at(i), type.append(out), *type.element());
      else fromTree(items->items[i], type.append(out), *type.element());
    } catch (const ReadError& e) {
      throw ReadError(fmt::format("[{}]: {}", i, e.what()));
    }
  }
}

void mapFromTree(const Value& v, void* out, const Type& type) {
  // Nothing is cleared here, unlike in listFromTree: entries are added to those the map already
  // holds, and a null or a record without pairs leaves it as it is.
  if (v.isNull()) return;
  const ClassObject* o = v.object();
  if (!o) mismatch(v, "a dictionary");
  const Member* pairs = o->find("KeyValuePairs");
  if (!pairs || pairs->value.isNull()) return;
  const ArrayObject& entries = singleArray(pairs->value);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Held for the whole round, because pair, key and value point into it.
    const Value item = entries.at(i);
    const ClassObject* pair = item.object();
    const Member* key = pair ? pair->find("key") : nullptr;
    const Member* value = pair ? pair->find("value") : nullptr;
    if (!key || !value || !key->value.text()) mismatch(item, "a dictionary entry with a text key");
    // A null slot means the key is already there.
    void* slot = type.emplace(out, *key->value.text());
    if (!slot) {
      plat::log::warning(fmt::format("object file: the key \"{}\" repeats; the first entry is kept", *key->value.text()));
      continue;
    }
    try {
      fromTree(value->value, slot, *type.element());
    } catch (const ReadError& e) {
      throw ReadError(fmt::format("[\"{}\"]: {}", *key->value.text(), e.what()));
    }
  }
}

void collect(const Type& type, ClassAllowList& list, std::set<const void*>& seen) {
  // Marked before going down, so a class that holds a list of itself ends the walk instead of
  // repeating it forever.
  if (!seen.insert(&type).second) return;
  switch (type.kind) {
    case Kind::Enum: list.allow(type.enumInfo()->name); return;
    case Kind::Object: {
      const refl::ClassInfo& info = *type.classInfo();
      list.allow(info.name());
      for (const refl::Field& f : info.fields()) collect(*f.type, list, seen);
      return;
    }
    case Kind::Pointer: {
      const auto allowClass = [&](const refl::ClassInfo& info) {
        list.allow(info.name());
        for (const refl::Field& f : info.fields()) collect(*f.type, list, seen);
      };
      if (const auto* derived = dynamic_cast<const refl::PolymorphicPointer*>(&type)) {
        // The base names lists and arrays of it even where no record of it may be made.
        list.allow(type.classInfo()->name());
        // Any registered class may stand behind the pointer, so the types of each one's fields are
        // collected too.
        derived->forEachClass(allowClass);
      } else {
        allowClass(*type.classInfo());
      }
      return;
    }
    case Kind::List:
      list.allow(kListClass);
      return collect(*type.element(), list, seen);
    case Kind::Map:
      // A dictionary record has its pairs and its comparer nested in it as records of their own,
      // so their classes are listed with it.
      list.allow(kDictionaryClass).allow(kPairClass).allow(kComparerClass);
      for (const char* name : kOtherComparerClasses) list.allow(name);
      collect(refl::typeOf<std::string>(), list, seen);
      return collect(*type.element(), list, seen);
    // Texts and primitives have no class records here, but their names occur as generic arguments.
    default: list.allow(typeName(type));
  }
}

}  // namespace

// A pointer takes the name of the class it points to, so a list of Star and a list of pointers to
// Star are recorded under the same name and can be read into each other's type.
std::string typeName(const Type& type) {
  switch (type.kind) {
    case Kind::Text: return "System.String";
    case Kind::Enum: return type.enumInfo()->name;
    case Kind::Object:
    case Kind::Pointer: return type.classInfo()->name();
    case Kind::List: return fmt::format("{}[[{}]]", kListClass, qualified(*type.element()));
    case Kind::Map:
      return fmt::format("{}[[{}],[{}]]", kDictionaryClass, qualified(refl::typeOf<std::string>()), qualified(*type.element()));
    default: return std::string("System.") + primitiveName(primitiveOf(type.kind));
  }
}

Value toTree(const void* value, const Type& type) {
  switch (type.kind) {
    case Kind::Text: return Value{*static_cast<const std::string*>(value)};
    case Kind::Enum: {
      auto o = std::make_shared<ClassObject>();
      o->name = type.enumInfo()->name;
      o->library = type.enumInfo()->library;
      Primitive p;
      p.type = primitiveOf(type.enumInfo()->underlying);
      std::int64_t n = type.enumGet(value);
      // enumGet gives a signed number. For an unsigned underlying type the cast keeps the bits and
      // moves them to the unsigned alternative, in agreement with p.type.
      if (refl::isSigned(type.enumInfo()->underlying)) p.value = n;
      else p.value = static_cast<std::uint64_t>(n);
      MemberType valueType = MemberType::ofPrimitive(p.type);
      o->members.push_back(member(kEnumValueMember, std::move(valueType), Value{std::move(p)}));
      return Value{std::move(o)};
    }
    case Kind::Object: return objectOf(value, *type.classInfo());
    // Each pointer gets a record of its own, so two pointers to one target are written as two
    // objects.
    case Kind::Pointer: {
      const void* target = type.target(value);
      if (!target) return Value{};
      const auto* derived = dynamic_cast<const refl::PolymorphicPointer*>(&type);
      // A polymorphic pointer records the class of the object it points to, not the declared base;
      // pointerFromTree needs that name to make the same class again.
      return objectOf(target, derived ? *derived->targetClass(value) : *type.classInfo());
    }
    case Kind::List: return listOf(value, type);
    case Kind::Map: return mapOf(value, type);
    default: return Value{primitiveValue(value, type.kind)};
  }
}

void fromTree(const Value& tree, void* value, const Type& type) {
  switch (type.kind) {
    case Kind::Enum: return enumFromTree(tree, value, type);
    case Kind::Object:
      // An object held in place has no null state, so it keeps the values it has.
      if (tree.isNull()) return;
      return objectFromTree(tree, value, *type.classInfo());
    case Kind::Pointer: return pointerFromTree(tree, value, type);
    case Kind::List: return listFromTree(tree, value, type);
    case Kind::Map: return mapFromTree(tree, value, type);
    default: return scalarFromTree(tree, value, type);
  }
}

ClassAllowList expectedClasses(const Type& type) {
  ClassAllowList list;
  std::set<const void*> seen;
  collect(type, list, seen);
  return list;
}

}  // namespace plat::nrbf
