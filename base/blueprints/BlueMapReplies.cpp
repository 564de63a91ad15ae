// The sixteen blueprint replies. Each reads its body whole before it changes
// anything, so a short or malformed body is logged by the dispatch and leaves the
// owned blueprints, the player and the marks as they were.
#include <fmt/format.h>

#include "base/blueprints/BlueMapManager.h"
#include "core/GeneralManager.h"
#include "core/KestrionDebug.h"
#include "core/Messenger.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "player/BlueprintRecord.h"
#include "player/Player.h"
#include "proto/ResearchBlueprint.pb.h"
#include "proto/replaceBlueprint.pb.h"
#include "ui/services/ResourcesLoader.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::BufferFormatError;
using Corvane::Net::ByteBuffer;
using BlueprintList = BlueMapManager::BlueprintList;

namespace {

using Handler = void (*)(BlueMapManager&, ByteBuffer&);

// The caller must have read the success flag already, so that the text is next in the body.
void warn(ByteBuffer& b) { Corvane::UI::UITopManager::popWarning(b.readUTF()); }

// Without a player the values are dropped. Callers read them from the body beforehand, so the read
// position does not depend on whether a player exists.
void withPlayer(const std::function<void(Player&)>& apply) {
  if (Player::player) apply(*Player::player);
}

void extract(BlueMapManager& m, ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    // Raised before the broadcast, so a listener that checks it can already act again.
    m.hasOperator = true;
    Corvane::UI::UITopManager::popWarning(text);
    // The null list tells listeners of this event that the draw failed; a success sends a list,
    // even if an empty one.
    Messenger::Broadcast(EGameEvent::E_blueprint_ExtractSuccess, std::shared_ptr<const BlueprintList>());
    return;
  }
  // Only kind 2 has an extra bool after it. Its value is not used, but it must be read or the
  // three amounts that follow would be taken from the wrong bytes.
  if (b.readByte_() == 2) b.readBool();
  const std::int32_t coin = b.readInt();
  const std::int32_t metal = b.readInt();
  const std::int32_t crystal = b.readInt();
  // The last read of the body. A bad count or record throws here, before the player's amounts or
  // the owned lists are touched.
  auto drawn = std::make_shared<const BlueprintList>(BlueMapManager::ReadBlueprintList(b));
  withPlayer([&](Player& p) {
    p.Coin(coin);
    p.Metal(metal);
    p.Crystal(crystal);
  });
  for (const auto& blueprint : *drawn) m.AddBlueMap(blueprint);
  m.hasOperator = true;
  // The count goes out before the list, and it is the number drawn, including a blueprint that
  // AddBlueMap did not file.
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractBoxSuccess, static_cast<std::int32_t>(drawn->size()));
  Messenger::Broadcast(EGameEvent::E_blueprint_ExtractSuccess, drawn);
}

// Flattens the body into ten numbers whose positions listeners depend on: an int at 0, bytes at 1
// to 4, an int at 5, bytes at 6 and 7, and ints at 8 and 9. The bool between 4 and 5 is read past
// and not stored.
void openExtract(BlueMapManager&, ByteBuffer& b) {
  std::vector<std::int32_t> info;
  info.push_back(b.readInt());
  for (int i = 0; i < 4; ++i) info.push_back(b.readByte_());
  b.readBool();
  info.push_back(b.readInt());
  for (int i = 0; i < 2; ++i) info.push_back(b.readByte_());
  info.push_back(b.readInt());
  info.push_back(b.readInt());
  // Either of the two ints below 1 is enough: 0 at position 0 and 300 at position 5 gives true,
  // while 20 and 300 gives false.
  Messenger::Broadcast(EGameEvent::E_blueprint_CanFreeExtract, info[0] < 1 || info[5] < 1);
  Messenger::Broadcast(EGameEvent::E_blueprint_RefreshBoxInfo, info);
}

void buy(BlueMapManager& m, ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    m.hasOperator = true;
    Corvane::UI::UITopManager::popWarning(text);
    return;
  }
  const std::int32_t darkMatter = b.readInt();
  auto bought = ReadBlueprintRecord(b);
  // The reply carries the new total, so it is assigned and no price is subtracted here.
  withPlayer([&](Player& p) { p.darkMatter = darkMatter; });
  m.AddBlueMap(bought);
  m.hasOperator = true;
  Messenger::Broadcast(EGameEvent::E_blueprint_ChangeDarkMatter);
  Messenger::Broadcast(EGameEvent::E_blueprint_BuyBlueprintSuccess, bought);
}

void open(BlueMapManager& m, ByteBuffer& b) {
  // While another operation is under way the list is ignored and left unread. When taken, it
  // merges: known uids are replaced and new ones added, but an owned blueprint absent from the
  // list stays.
  if (m.hasOperator) m.BytesReadBlueMaps(b);
}

void equip(BlueMapManager& m, ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    // A copy, not a reference, because the next line empties the pending equip and the broadcast
    // still needs its uid. With nothing pending, listeners get 0.
    const auto refused = m.pendingEquip();
    m.ClearPendingEquip();
    Corvane::UI::UITopManager::popWarning(text);
    Messenger::Broadcast(EGameEvent::E_blueprint_EquipBlueprintFailed, refused ? refused->uid : 0);
    return;
  }
  const std::int32_t uid = b.readInt();
  // A success goes by the uid in the reply, not by the pending one, which ApplyEquip just clears.
  m.ApplyEquip(uid);
  Messenger::Broadcast(EGameEvent::E_blueprint_RefreshBlueprint, uid);
}

void sell(BlueMapManager& m, ByteBuffer& b) {
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    // The refused uids are forgotten, so their blueprints stay owned.
    m.ClearPendingSale();
    m.hasOperator = true;
    Corvane::UI::UITopManager::popWarning(text);
    return;
  }
  const std::int32_t darkMatter = b.readInt();
  withPlayer([&](Player& p) { p.darkMatter = darkMatter; });
  // The reply does not name what was sold; ApplySale takes the uids kept when the request was
  // sent.
  m.ApplySale();
  m.hasOperator = true;
  Messenger::Broadcast(EGameEvent::E_blueprint_ChangeDarkMatter);
  Messenger::Broadcast(EGameEvent::E_blueprint_SellSucess);
}

void addBlueMaps(BlueMapManager& m, ByteBuffer& b) {
  const std::int16_t count = b.readShort();
  // Zero or a negative count means nothing to add and is no error here, unlike in
  // ReadBlueprintList.
  if (count < 1) return;
  // With 40 bytes left, 40 / 14 gives 2, so a count of 3 throws before any record is read.
  if (count > b.remaining() / BlueMapManager::kMinRecordBytes) {
    throw BufferFormatError(fmt::format("blueprint count {} with {} bytes left", count, b.remaining()));
  }
  BlueprintList read;
  for (std::int16_t i = 0; i < count; ++i) {
    if (auto blueprint = ReadBlueprintRecord(b)) read.push_back(std::move(blueprint));
  }
  for (const auto& blueprint : read) m.AddBlueMap(blueprint);
}

void refreshResetTime(BlueMapManager& m, ByteBuffer& b) {
  const auto message = Corvane::Net::ProtoBody::read<Proto::LOGIC_CLIENT_RED_BLUEPRINT_ACTIVE_PARAM>(b);
  // Replaces the earlier settings as a whole, and before the broadcast, so listeners read the new
  // ones.
  m.m_restmapInfo.emplace(message);
  Messenger::Broadcast(EGameEvent::E_REFRESH_RED_MAP_RESET_TIME);
}

// 1332, 1350 and 1352: the old blueprint's type and uid, then the new record.
void resetReply(BlueMapManager& m, ByteBuffer& b, EGameEvent done) {
  if (!b.readBool()) {
    warn(b);
    return;
  }
  const std::int16_t type = b.readShort();
  const std::int32_t uid = b.readInt();
  // Looked up before the new record is filed: if both have the same uid, filing replaces the list
  // entry, and only this pointer still leads to the old blueprint for the reveal. It is null when
  // the uid is not owned.
  auto old = m.GetBlueprintByUid(type, uid);
  auto gained = ReadBlueprintRecord(b);
  m.FileAndReveal(gained, old);
  Messenger::Broadcast(done, uid);
}

void resetRed(BlueMapManager& m, ByteBuffer& b) { resetReply(m, b, EGameEvent::E_RESET_RED_MAP_RSP); }
void resetSkill(BlueMapManager& m, ByteBuffer& b) { resetReply(m, b, EGameEvent::E_RESET_BLUEMAP_SKILL_RSP); }

void replaceRed(BlueMapManager& m, ByteBuffer& b) {
  if (!b.readBool()) {
    warn(b);
    return;
  }
  const std::uint8_t n = b.readByte_();
  std::vector<std::pair<std::int16_t, std::int32_t>> removed;
  for (std::uint8_t i = 0; i < n; ++i) {
    // The type is read in a statement of its own because C++ does not fix the order in which call
    // arguments are evaluated, and the type comes first in the body.
    const std::int16_t type = b.readShort();
    removed.emplace_back(type, b.readInt());
  }
  auto gained = ReadBlueprintRecord(b);
  std::vector<std::int32_t> uids;
  // Removal comes before filing. A fitted blueprint among those given up would otherwise keep a
  // fitted new one out, and removing it later could drop the mark just raised.
  for (const auto& [type, uid] : removed) {
    m.RemoveBluemap(type, uid);
    uids.push_back(uid);
  }
  m.FileAndReveal(gained, nullptr);
  Messenger::Broadcast(EGameEvent::E_REPLACE_RED_MAP_RSP, uids);
}

void resetedBlueprint(BlueMapManager& m, ByteBuffer& b) {
  auto first = ReadBlueprintRecord(b);
  auto second = ReadBlueprintRecord(b);
  // Both versions are owned from here on, until the reply to the player's choice names the one to
  // delete.
  m.AddBlueMap(first);
  m.AddBlueMap(second);
  if (!second) return;
  // The type is read after AddBlueMap has settled it. This path tells listeners of the new
  // blueprint but does not set the type's mark itself.
  Messenger::Broadcast(EGameEvent::E_blueprint_HasNewBlueprint, second->type);
  m.RevealIfShown(second, first);
}

void selectReseted(BlueMapManager& m, ByteBuffer& b) {
  const auto message = Corvane::Net::ProtoBody::read<Proto::LOGIC_CLIENT_SELECT_RESETED_BLUEPRINT>(b);
  if (!message.success()) {
    Corvane::UI::UITopManager::popWarning(message.msg());
    return;
  }
  // Does nothing if that type does not hold the uid; the broadcast follows either way.
  m.RemoveBluemap(static_cast<std::int16_t>(message.ship_type()), message.delete_uid());
  Messenger::Broadcast(EGameEvent::SELECT_RESETED_BLUEPRINT_RSP);
}

// Refills the held blueprint the research reply names; false when it failed.
template <class Message>
bool refillResearched(BlueMapManager& m, const Message& message) {
  if (!message.result().is_success()) {
    Corvane::UI::UITopManager::popWarning(message.result().err_info(), {}, true);
    return false;
  }
  // The held object is refilled in place, so whatever shares it, such as a ship's EquipedBPData,
  // sees the new values. An unknown uid is only logged and still counts as success, so the caller
  // carries on.
  if (auto held = m.GetBlueprintByUid(message.blueprint().uid())) {
    held->protoByteRead(message.blueprint());
  } else {
    KestrionDebug::Log(fmt::format("no such bluemap uid{}", message.blueprint().uid()));
  }
  return true;
}

void research(BlueMapManager& m, ByteBuffer& b) {
  const auto message = Corvane::Net::ProtoBody::read<Proto::LOGIC_CLIENT_RESEARCH>(b);
  if (!refillResearched(m, message)) return;
  // These come as bare uids without a ship type, so the removal by uid alone is used.
  for (std::int32_t uid : message.removed_uid()) m.RemoveBluemap(uid);
  Messenger::Broadcast(EGameEvent::E_ResearchBlueMap_Rsp);
  auto* ui = Corvane::UI::UIManager::Instance();
  const plat::Ref<plat::GameObject> root = ui ? plat::Ref<plat::GameObject>(ui->gameObject()) : nullptr;
  // Without a UI manager there is no parent and the window is left out, but the sound still plays.
  if (root) ResourcesLoader::loadInstance("POP_ResearchSucceed", plat::Vector3::zero, plat::Quaternion::identity, root);
  SoundKit::playSound("SE_Upgrade");
}

void resetResearch(BlueMapManager& m, ByteBuffer& b) {
  const auto message = Corvane::Net::ProtoBody::read<Proto::LOGIC_CLIENT_RESET_RESEARCH>(b);
  if (!refillResearched(m, message)) return;
  Messenger::Broadcast(EGameEvent::E_ResetResearchBlueMap_Rsp);
}

// Built once, on the first call. The handlers are plain functions with no state, which is why each
// is given the manager to work on.
const std::vector<std::pair<std::int16_t, Handler>>& handlers() {
  static const std::vector<std::pair<std::int16_t, Handler>> table = {
      {1236, extract},    {1243, openExtract},      {1244, buy},           {1245, open},
      {1246, equip},      {1247, sell},             {1316, addBlueMaps},   {1331, refreshResetTime},
      {1332, resetRed},   {1333, replaceRed},       {1334, resetedBlueprint}, {1335, selectReseted},
      {1350, resetSkill}, {1352, resetSkill},       {1500, research},      {1501, resetResearch},
  };
  return table;
}

}  // namespace

void BlueMapManager::RegistNetHandler() {
  for (const auto& [id, handler] : handlers()) {
    // The function pointer is copied into the lambda, while the manager is held by plain pointer,
    // so the handler is valid for as long as the manager lives.
    GeneralManager::RegistProtocal(id, [this, h = handler](std::int16_t, ByteBuffer& b) { h(*this, b); });
  }
}
