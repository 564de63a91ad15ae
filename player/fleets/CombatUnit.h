#pragma once
// One cell of an attack formation (grid indices, ship type) or one placed unit of a
// defence layout (uid, ship type, position relative to its station), with the life
// fraction the unit enters a battle with.
#include <cstdint>
#include <functional>

#include "platform/math/Vector3.h"

namespace Corvane::Net {
class ByteBuffer;
}
namespace Proto {
class DefendObjPosInfo;
}

class CombatUnit {
 public:
  CombatUnit() = default;
  CombatUnit(std::int32_t uid, std::int8_t shipType, plat::Vector3 position);
  // From a saved position record; raises the defence editor's next uid to the record's.
  explicit CombatUnit(const Proto::DefendObjPosInfo& record);

  // The defence editor's hook: raise the next free unit uid to at least this one.
  static inline std::function<void(std::int32_t uid)> raiseNextUid;

  plat::Vector3 Position{};
  std::int8_t m_H = 0;
  std::int8_t m_L = 0;
  std::int8_t m_W = 0;
  std::int32_t uid = 0;
  float curLifeRate = 0.0f;
  std::int32_t formationIndex = 0;
  // Run after every write of ShipType, also when the value is unchanged.
  std::function<void()> sidChange;

  std::int8_t ShipType() const { return shipType_; }
  void ShipType(std::int8_t type);

  void setLocation(std::int8_t h, std::int8_t l, std::int8_t w);
  bool IsSameLocation(const CombatUnit& other) const { return IsSameLocation(other.m_H, other.m_L, other.m_W); }
  bool IsSameLocation(std::int8_t h, std::int8_t l, std::int8_t w) const { return m_H == h && m_L == l && m_W == w; }
  // Swaps the two ship types without running either callback.
  static void exchange(CombatUnit& a, CombatUnit& b);

  // Formation cell: ship type (int8).
  void bytesWrite(Corvane::Net::ByteBuffer& buffer) const;
  // Formation cell: ship type (int8, through ShipType), life percent (float). Throws
  // BufferFormatError, the cell unchanged, when the percent is not finite.
  void bytesRead(Corvane::Net::ByteBuffer& buffer);
  // Defence unit: uid (int32), position (3 floats), ship type (int8, no callback).
  // False, logged and with the unit unchanged, when the position is not finite.
  bool defendBytesRead(Corvane::Net::ByteBuffer& buffer);
  // Defence unit for a battle: as defendBytesRead, then the life percent (float).
  bool defendFightBytesRead(Corvane::Net::ByteBuffer& buffer);

 private:
  std::int8_t shipType_ = 0;
};
