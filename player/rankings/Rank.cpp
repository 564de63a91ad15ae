/*
 * Turns one wire row, or one corps progress record, into a leaderboard row. The kind picks the
 * layout; the reads must keep the wire's order, because each one starts where the last ended.
 * Fields a layout lacks keep their defaults, and the icon names come from the kind, not from the
 * wire.
 */
#include "player/rankings/Rank.h"

using Corvane::Net::ByteBuffer;

namespace {

// The corps columns every corps row ends in.
void readCorpsTail(ByteBuffer& data, Rank& row, const char* scoreIcon) {
  row.corpsColor = data.readInt();
  row.name = data.readUTF();
  row.rankScore = data.readInt();
  row.level = data.readByte_();
  row.memberCount = data.readShort();
  row.thirdIcon = scoreIcon;
  row.secondIcon = "IC_population_01";
}

void readPlayer(ByteBuffer& data, Rank& row) {
  row.rankSid = data.readShort();
  row.index = data.readShort();
  row.indexOffset = data.readShort();
  row.userId = data.readUTF();
  row.name = data.readUTF();
  row.score = data.readInt();
  row.scoreMax = data.readInt();
  row.iconIndex = data.readByte_();
  row.rankScore = data.readInt();
  // Takes four bytes on the wire though the field keeps sixteen bits; a shorter read would shift
  // the next row.
  row.headIconBox = static_cast<std::int16_t>(data.readInt());
  // Relies on rankType being set before the call: kind 1 gets the honor icon, kind 4 the
  // achievement one.
  row.thirdIcon = row.rankType == Rank::Type_Person ? "IC_honor" : "IC_achievement";
  row.isPlayer = true;
}

}  // namespace

Rank Rank::bytesRead(ByteBuffer& data, std::int32_t kind) {
  Rank row;
  bytesRead(data, kind, row);
  return row;
}

void Rank::bytesRead(ByteBuffer& data, std::int32_t kind, Rank& row) {
  switch (kind) {
    case Type_Person:
    case Type_Solo:
      row.rankType = kind;
      readPlayer(data, row);
      break;
    case Type_Corps:
      row.rankType = kind;
      row.index = data.readShort();
      row.indexOffset = data.readShort();
      row.iconIndex = data.readByte_();
      readCorpsTail(data, row, "IC_honor");
      break;
    case Type_Slg:
    case Type_World_Slg:
      // Kind 9 becomes 3 here, so afterwards only thirdIcon tells a world row from a plain one.
      row.rankType = Type_Slg;
      row.index = data.readShort();
      row.indexChange = data.readShort();
      row.iconIndex = data.readByte();
      readCorpsTail(data, row, kind == Type_Slg ? "IC_StarWarPoints_01" : "IC_worldslg_01");
      break;
    default:
      break;
  }
}

Rank Rank::FromCorpsProgress(const Proto::CorpsProgress& progress) {
  Rank row;
  row.rankType = Type_Corps_Boss;
  row.index = progress.rankid();
  row.name = progress.corps_name();
  row.iconIndex = progress.corps_icon();
  row.corpsColor = progress.corps_color();
  row.bossName = progress.boss_name();
  row.level = progress.level();
  row.memberCount = progress.progress();
  row.secondIcon = "IC_population_01";
  return row;
}
