/*
 * Builds the key by which equal conditions share an answer, creates conditions from their kind
 * through the factory, and describes the base class's stored field and comparison enum. The key is
 * the class description's address followed by the field values, so it has meaning within one run
 * of the program.
 */
#include "guide/trigger/Condition.h"

#include <cstddef>

namespace Corvane::Trigger {

namespace {

// The bytes a scalar field of `kind` takes; 0 for a kind without a fixed size.
std::size_t scalarBytes(plat::refl::Kind kind) {
  using K = plat::refl::Kind;
  switch (kind) {
    case K::Bool: return sizeof(bool);
    case K::Int8:
    case K::UInt8: return 1;
    case K::Int16:
    case K::UInt16: return 2;
    case K::Int32:
    case K::UInt32:
    case K::Float: return 4;
    case K::Int64:
    case K::UInt64:
    case K::Double: return 8;
    default: return 0;
  }
}

template <class V>
void appendBytes(std::string& key, const V& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

std::string Condition::fieldsKey(const plat::refl::ClassInfo& info, const void* owner) {
  // The class by its one description, then each field's value as stored.
  std::string key;
  // Keeps two classes with identical field values from getting the same key.
  appendBytes(key, &info);
  for (const plat::refl::Field& field : info.fields()) {
    const void* value = field.address(owner);
    const plat::refl::Kind kind = field.type->kind;
    if (const std::size_t bytes = scalarBytes(kind)) {
      key.append(static_cast<const char*>(value), bytes);
    } else if (kind == plat::refl::Kind::Text) {
      const auto& text = *static_cast<const std::string*>(value);
      // The length marks where the text ends: without it the fields "ab", "c" and "a", "bc" would
      // both add "abc".
      appendBytes(key, text.size());
      key += text;
    } else if (kind == plat::refl::Kind::Enum) {
      appendBytes(key, field.type->enumGet(value));
    } else {
      // Drops the partial key, since conditions differing just in this field would otherwise share
      // one answer.
      return {};
    }
  }
  return key;
}

std::shared_ptr<Condition> Condition::loadCondition(Conditions kind) {
  return ConditionFactory::Create(static_cast<std::int32_t>(kind));
}

const plat::refl::Fields<Condition>& Condition::fields() {
  static const auto f = plat::refl::Fields<Condition>("Corvane.Trigger.Condition").field("inEdit", &Condition::inEdit);
  return f;
}

const plat::refl::EnumInfo& reflEnum(Condition::ComparType) {
  using C = Condition::ComparType;
  static const plat::refl::EnumInfo info = plat::refl::describeEnum<C>(
      "Corvane.Trigger.Condition+ComparType", {{"less", C::less}, {"equal", C::equal}, {"greater", C::greater}});
  return info;
}

}  // namespace Corvane::Trigger
