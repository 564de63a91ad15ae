/*
 * Translates primitive types to and from their names and finds class members by name, using linear
 * scans in which the first match wins.
 */
#include "platform/nrbf/Node.h"

#include <array>
#include <utility>

namespace plat::nrbf {
namespace {

// The size must equal the number of entries: a spare slot would hold a null name, which the string
// comparison in primitiveFromName cannot take.
constexpr std::array<std::pair<PrimitiveType, const char*>, 17> kPrimitiveNames{{
    {PrimitiveType::Boolean, "Boolean"}, {PrimitiveType::Byte, "Byte"},         {PrimitiveType::Char, "Char"},
    {PrimitiveType::Decimal, "Decimal"}, {PrimitiveType::Double, "Double"},     {PrimitiveType::Int16, "Int16"},
    {PrimitiveType::Int32, "Int32"},     {PrimitiveType::Int64, "Int64"},       {PrimitiveType::SByte, "SByte"},
    {PrimitiveType::Single, "Single"},   {PrimitiveType::TimeSpan, "TimeSpan"}, {PrimitiveType::DateTime, "DateTime"},
    {PrimitiveType::UInt16, "UInt16"},   {PrimitiveType::UInt32, "UInt32"},     {PrimitiveType::UInt64, "UInt64"},
    {PrimitiveType::Null, "Null"},       {PrimitiveType::String, "String"},
}};

}  // namespace

const char* primitiveName(PrimitiveType type) {
  for (const auto& [t, n] : kPrimitiveNames) {
    if (t == type) return n;
  }
  return "?";
}

bool primitiveFromName(const std::string& name, PrimitiveType& type) {
  for (const auto& [t, n] : kPrimitiveNames) {
    // Null and String are in the table for printing, but their codes 17 and 18 fail the validity
    // check, so their names return false and leave type unchanged.
    if (name == n && isValidPrimitive(static_cast<std::uint8_t>(t))) {
      type = t;
      return true;
    }
  }
  return false;
}

// Code 4 is a gap in PrimitiveType.
bool isValidPrimitive(std::uint8_t code) { return code >= 1 && code <= 16 && code != 4; }

// The pointer refers into members, so changes to that vector can invalidate it; an absent name
// gives null.
const Member* ClassObject::find(const std::string& memberName) const {
  for (const Member& m : members) {
    if (m.name == memberName) return &m;
  }
  return nullptr;
}

}  // namespace plat::nrbf
