/*
 * Decodes one reward record field by field; the reads must keep this order, because the buffer
 * carries no field names.
 */
#include "commerce/store/MonthCardData.h"

void MonthCardData::byteRead(Corvane::Net::ByteBuffer& buffer) {
  propsDic.clear();
  uCoin = buffer.readInt();
  militaryInteragal = buffer.readInt();
  const int count = buffer.readByte();
  for (int i = 0; i < count; ++i) {
    const std::int16_t sid = buffer.readShort();
    const std::int32_t number = buffer.readInt();
    // Read only to move past it; without this read every later field would be misaligned.
    buffer.readInt();
    propsDic[sid] = number;
  }
  metal = buffer.readInt();
  crystal = buffer.readInt();
  mine = buffer.readInt();
  darkMatter = buffer.readInt();
  blueprintboxpropsnum = buffer.readInt();
  blueprintDisplaceCoin = buffer.readInt();
}
