/*
 * Decodes one profile record straight through; the order of the reads is the record's layout, so
 * moving one shifts every field after it.
 */
#include "player/PlayerInfo.h"

std::shared_ptr<PlayerInfo> PlayerInfo::ByteRead(Corvane::Net::ByteBuffer& buffer) {
  auto p = std::make_shared<PlayerInfo>();
  p->isMyself = buffer.readBool();
  p->userId = buffer.readUTF();
  p->m_name = buffer.readUTF();
  p->m_headIcon = buffer.readByte();
  p->m_level = buffer.readInt();
  p->m_exp = buffer.readInt();
  p->isJoinCorps = buffer.readBool();
  // Without a corps these four fields are absent: honorSid follows the flag directly and the
  // members keep their defaults.
  if (p->isJoinCorps) {
    p->corpsName = buffer.readUTF();
    p->corpsIcon = buffer.readInt();
    p->corpsIconColor = buffer.readInt();
    p->titleSid = buffer.readShort();
  }
  p->honorSid = buffer.readShort();
  p->rankScore = buffer.readInt();
  p->highestHonorSid = buffer.readShort();
  p->highestRankScore = buffer.readInt();
  p->division = buffer.readByte();
  p->ranking = buffer.readInt();
  p->soloSid = buffer.readShort();
  p->soloScore = buffer.readInt();
  p->lastedLoginTime = buffer.readInt();
  return p;
}
