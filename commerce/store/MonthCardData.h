#pragma once
// One month-card reward pushed by the server: the amounts of each kind and
// the prop and gear rewards by row id.
#include <cstdint>
#include <map>

#include "net/ByteBuffer.h"

class MonthCardData {
 public:
  // Longest prop list a record may carry (its count is one signed byte).
  static constexpr int kMaxProps = 127;

  std::int32_t uCoin = 0;
  std::int32_t militaryInteragal = 0;
  std::map<std::int16_t, std::int32_t> propsDic;
  std::int32_t metal = 0;
  std::int32_t crystal = 0;
  std::int32_t mine = 0;
  std::int32_t darkMatter = 0;
  std::int32_t blueprintboxpropsnum = 0;
  std::int32_t blueprintDisplaceCoin = 0;

  // Reads the whole record (the map emptied first); a negative prop count is
  // none. Throws the buffer's read error on a short body, with the record
  // then left as partly read: callers read into a fresh record.
  void byteRead(Corvane::Net::ByteBuffer& buffer);
};
