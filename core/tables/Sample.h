#pragma once
// The base of every configuration row: the row id `sid`, the name and a path
// or key text. Row classes derive through Row<Self, Base>, which gives them
// their copy (Clone) and, until a class lists its own, a field table holding
// the fields of its bases.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <utility>

#include "platform/refl/Fields.h"

namespace Corvane::Net {
class ByteBuffer;
}

class Sample {
 public:
  Sample() = default;
  Sample(const Sample&) = default;
  Sample& operator=(const Sample&) = default;
  virtual ~Sample() = default;

  std::int16_t sid = 0;
  std::string name;
  std::string path;

  // -1, 0 or 1 comparing the two sid values.
  virtual int CompareTo(const Sample& other) const;
  // Run each time the row is added to a table, after its XML values are set;
  // row classes derive computed fields here. A throw keeps the row out of the table.
  virtual void init() {}
  // Rows read their live state from a reply; the base reads nothing.
  virtual Sample* bytesRead(Corvane::Net::ByteBuffer& buffer);
  // A copy owned by the caller; row classes whose members share state deepen it.
  virtual std::shared_ptr<Sample> Clone() const;
  // The field table of the row's own class (the class name for messages).
  virtual const plat::refl::ClassInfo& classInfo() const;

  static const plat::refl::Fields<Sample>& fields();
};

template <class Self, class Base = Sample>
class Row : public Base {
 public:
  std::shared_ptr<Sample> Clone() const override { return std::make_shared<Self>(static_cast<const Self&>(*this)); }
  const plat::refl::ClassInfo& classInfo() const override { return Self::fields(); }

  // Hidden by a row class that lists fields of its own.
  static const plat::refl::Fields<Self>& fields() {
    static const plat::refl::Fields<Self> f =
        plat::refl::Fields<Self>(std::string(Self::kClassName)).template base<Base>();
    return f;
  }
};

// A copy of the row as Clone gives it, written over `spare` when the spare is of the
// row's class T exactly and nobody else holds it, so that its storage serves again;
// else a new copy. T opts in with AssignCopy(row), which must leave the target as
// Clone would make it (Weapon, Equipment, Blueprint, Ship).
template <class T>
std::shared_ptr<T> CopyOver(const T& row, std::shared_ptr<T> spare) {
  if (spare && spare.use_count() == 1 && typeid(*spare) == typeid(T) && typeid(row) == typeid(T)) {
    spare->AssignCopy(row);
    return spare;
  }
  return std::static_pointer_cast<T>(row.Clone());
}
