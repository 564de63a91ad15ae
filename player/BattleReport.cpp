/*
 * Decodes the three wire forms of a finished battle into a shared BattleReport, reading fields
 * strictly in the order they arrive. Small private readers each take one run of fields, and the
 * three entry points chain them to suit their form, so a read added to a shared reader shifts
 * every form that uses it. Lost ships become counted copies of table rows. The held item numbers
 * that come with the drops are set aside and written to the player as the last step.
 */
#include "player/BattleReport.h"

#include <string>

#include "core/KestrionDebug.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/Units.h"
#include "net/ProtoBody.h"
#include "player/Player.h"

using Corvane::Net::ByteBuffer;

namespace {

// A copy of the row with its count, or none when the table lacks it.
template <class T>
std::shared_ptr<T> countedCopy(SampleContext<T> SampleFactory::*table, std::int16_t sid, std::int32_t count) {
  // The table is chosen by a pointer to member, so one body serves ships, turrets and guard
  // satellites. With no tables loaded the answer is none, just as for a missing row.
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  std::shared_ptr<T> copy = tables ? (tables->*table).getInstance(sid) : nullptr;
  // Narrowed to 16 bits: a count of 40000 would be held as -25536. The one-byte counts of
  // readLostShips fit.
  if (copy) copy->count = static_cast<std::int16_t>(count);
  return copy;
}

}  // namespace

bool BattleReport::AddLostShip(std::int16_t sid, std::int32_t count) {
  auto copy = countedCopy(&SampleFactory::shipSample, sid, count);
  if (!copy) {
    KestrionDebug::LogWarning("--->> erro shipSid = " + std::to_string(sid));
    return false;
  }
  // Assignment replaces an earlier entry: a ship id named twice with counts 3 and 2 ends at 2
  // here, while lostShips keeps both entries.
  ships[sid] = std::move(copy);
  return true;
}

bool BattleReport::AddLostFort(std::int16_t sid, std::int32_t count) {
  auto copy = countedCopy(&SampleFactory::fortSample, sid, count);
  if (!copy) return false;
  lostfort[sid] = std::move(copy);
  return true;
}

bool BattleReport::AddLostStar(std::int16_t sid, std::int32_t count) {
  auto copy = countedCopy(&SampleFactory::guardSatelliteSample, sid, count);
  if (!copy) return false;
  loststar[sid] = std::move(copy);
  return true;
}

void BattleReport::readLostShips(ByteBuffer& buffer) {
  const int n = buffer.readByte();
  for (int i = 0; i < n; ++i) {
    LostShip lost;
    lost.sid = buffer.readShort();
    lost.count = buffer.readByte();
    lostShips.push_back(lost);
    // The result can be ignored: an id without a row has already been consumed and kept in
    // lostShips, so the next entry still starts at the right place.
    AddLostShip(lost.sid, lost.count);
  }
}

BattleReport::HeldNumbers BattleReport::readDrops(ByteBuffer& buffer, std::vector<DropProp>& into) {
  into.clear();
  HeldNumbers held;
  const int m = buffer.readByte();
  for (int i = 0; i < m; ++i) {
    DropProp drop;
    drop.sid = buffer.readShort();
    drop.count = buffer.readShort();
    // An entry of 7, 2, 15 means that two of item 7 dropped and the player now holds 15 in total.
    held.emplace_back(drop.sid, buffer.readShort());
    into.push_back(drop);
  }
  return held;
}

void BattleReport::setHeldNumbers(const HeldNumbers& held) {
  // Without a held player the numbers are dropped, and the report itself still stands.
  if (!Player::player) return;
  for (const auto& [sid, number] : held) Player::player->ModifyProps(sid, number);
}

void BattleReport::readHead(ByteBuffer& buffer) {
  type = buffer.readByte_();
  uid = buffer.readLong();
  isAttack = buffer.readBool();
  canRevenge = buffer.readBool();
}

void BattleReport::readSides(ByteBuffer& buffer) {
  leftTime = buffer.readInt();
  attackerName = buffer.readUTF();
  defenderName = buffer.readUTF();
  isWin = buffer.readBool();
  starLevel = buffer.readByte();
  award = Award::bytesRead(buffer);
}

void BattleReport::readGains(ByteBuffer& buffer) {
  crystalRefineKill = buffer.readByte();
  CrystalRefineAdd = buffer.readInt();
  metalRefineKill = buffer.readByte();
  MetalRefineAdd = buffer.readInt();
  HonorCrystalAdd = buffer.readInt();
  HonorMetalAdd = buffer.readInt();
  addScore = buffer.readShort();
}

std::shared_ptr<BattleReport> BattleReport::bytesRead(ByteBuffer& buffer) {
  auto r = std::make_shared<BattleReport>();
  // The head is read field by field because isMax sits between type and uid in this form, which
  // readHead does not expect.
  r->type = buffer.readByte_();
  r->isMax = buffer.readBool();
  r->uid = buffer.readLong();
  r->isAttack = buffer.readBool();
  r->canRevenge = buffer.readBool();
  r->readSides(buffer);
  r->readGains(buffer);
  r->corpsMeritAdd = buffer.readInt();
  r->contributeAdd = buffer.readInt();
  r->readLostShips(buffer);
  // Kept in a local until the icon block has been read: if that read throws, the player's item
  // numbers stay untouched.
  const HeldNumbers held = readDrops(buffer, r->materials);
  r->addRanking = buffer.readShort();
  // The icon message is read in place: the position stays before it.
  const std::int32_t at = buffer.position();
  Proto::BattleReport icons;
  Corvane::Net::ProtoBody::readInto(buffer, icons);
  buffer.setPosition(at);
  r->icons.assign(icons.icon().begin(), icons.icon().end());
  setHeldNumbers(held);
  return r;
}

std::shared_ptr<BattleReport> BattleReport::SlgBytesRead(ByteBuffer& buffer) {
  auto r = std::make_shared<BattleReport>();
  r->readHead(buffer);
  r->readSides(buffer);
  r->readGains(buffer);
  // This int32 stands where bytesRead has corpsMeritAdd, so the two forms cannot share these
  // reads.
  r->mineralAdd = buffer.readInt();
  r->contributeAdd = buffer.readInt();
  r->atk_user_name = buffer.readUTF();
  r->def_user_name = buffer.readUTF();
  r->readLostShips(buffer);
  setHeldNumbers(readDrops(buffer, r->props));
  return r;
}

std::shared_ptr<BattleReport> BattleReport::bytesReadShowReport(ByteBuffer& buffer) {
  auto r = std::make_shared<BattleReport>();
  r->readHead(buffer);
  // This form carries one more bool before leftTime. Its value is dropped, but it must be consumed
  // or every later field would be read from the wrong place.
  buffer.readBool();
  r->readSides(buffer);
  r->iconIndex = buffer.readByte_();
  r->rankSid = buffer.readShort();
  // Read directly, as this form has no refinery and honour block; those amounts keep their zero
  // defaults.
  r->addScore = buffer.readShort();
  r->readLostShips(buffer);
  r->addRanking = buffer.readShort();
  // Sent as an int32 but kept in 16 bits, so the upper half is cut off.
  r->m_HeadIconBoxSid = static_cast<std::int16_t>(buffer.readInt());
  r->atk_user_name = buffer.readUTF();
  r->def_user_name = buffer.readUTF();
  return r;
}
