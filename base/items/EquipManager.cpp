/*
 * Sends the equipment requests and turns their replies into changes on the player or events for
 * the screens. A decompose, wear or take-off first stores what it is about, then sends; the reply
 * handler takes that record back, since the reply gives only the outcome and, for a decompose, the
 * goods returned. SendEquipmentUp and the pop-up openers are static and keep no record.
 * UnInitialize empties the records, as one left over would refuse the next session's sends.
 */
#include "base/items/EquipManager.h"

#include <fmt/format.h>

#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

namespace {

constexpr std::int16_t kEquipReq = 3026;

Player& equipPlayer() {
  // OnDecompose calls this after it has read the whole list, so without a player the exception
  // leaves before any state but the pending record has changed.
  if (!Player::player) throw Corvane::Net::BufferFormatError("equipment reply before the first snapshot");
  return *Player::player;
}

void openPopup(const EquipManager::PopupFactory& factory, std::string_view tag, const Corvane::UI::UIArgs& args) {
  if (factory) {
    factory(args);
  } else {
    plat::log::warning(fmt::format("{} has no view yet", tag));
  }
}

}  // namespace

const std::vector<std::int16_t>& EquipManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {EQUIP_DECOMPOSE_RSP, EQUIP_COL_WEAR_RSP, EQUIP_COL_REMOVE_RSP};
  return ids;
}

void EquipManager::UnInitialize() {
  decompose_.Clear();
  wear_.Clear();
  remove_.Clear();
}

void EquipManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(EQUIP_DECOMPOSE_RSP, [this](std::int16_t, ByteBuffer& b) { OnDecompose(b); });
  GeneralManager::RegistProtocal(EQUIP_COL_WEAR_RSP, [this](std::int16_t, ByteBuffer& b) { OnWear(b); });
  GeneralManager::RegistProtocal(EQUIP_COL_REMOVE_RSP, [this](std::int16_t, ByteBuffer& b) { OnRemove(b); });
}

EquipManager* EquipManager::Find() {
  return dynamic_cast<EquipManager*>(GeneralManager::FindManager("EquipManager"));
}

bool EquipManager::SendDecomposeEquip(std::int32_t uid) {
  // The uid is stored before sending because OnDecompose removes the item under this stored uid.
  if (!decompose_.Begin(uid)) {
    plat::log::warning(fmt::format("decompose of {} refused: decompose of {} waits", uid, *decompose_.get()));
    return false;
  }
  SendGameRequest(kEquipReq, 2, true, [uid](ByteBuffer& b) { b.writeInt(uid); });
  return true;
}

bool EquipManager::sendPlacement(std::uint8_t sub, PendingRequest<Placement>& pending, const Placement& placement) {
  // A wear and a take-off share the screen's positions, so either waiting refuses both.
  if (PlacementPending() || !pending.Begin(placement)) {
    plat::log::warning(fmt::format("equipment {} at slot {} refused: a wear or take-off waits", placement.itemUid,
                                   placement.slot));
    return false;
  }
  SendGameRequest(kEquipReq, sub, true, [placement](ByteBuffer& b) {
    b.writeInt(placement.stationUid);
    b.writeInt(placement.itemUid);
    b.writeByte_(placement.slot);
  });
  return true;
}

bool EquipManager::SendWearEquip(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t slot) {
  return sendPlacement(4, wear_, {stationUid, itemUid, slot});
}

bool EquipManager::SendRemoveEquip(std::int32_t stationUid, std::int32_t itemUid, std::uint8_t slot) {
  return sendPlacement(6, remove_, {stationUid, itemUid, slot});
}

void EquipManager::SendEquipmentUp(std::uint8_t shipType, std::int16_t uniqueType) {
  SendGameRequest(kEquipReq, 5, false, [=](ByteBuffer& b) {
    b.writeByte_(shipType);
    b.writeShort(uniqueType);
  });
}

void EquipManager::CreatePOP_EquipPro(const Corvane::UI::UIArgs& args) {
  openPopup(createPOP_EquipPro, "POP_EquipPro", args);
}

void EquipManager::CreatePOP_EquipUp(const Corvane::UI::UIArgs& args) {
  openPopup(createPOP_EquipUp, "POP_EquipUp", args);
}

void EquipManager::CreatePOP_Component(const Corvane::UI::UIArgs& args) {
  openPopup(createPOP_Component, "POP_Component", args);
}

void EquipManager::OnDecompose(ByteBuffer& b) {
  // Take empties the record before the flag is read, so a refusal also frees the way for the next
  // decompose.
  const auto pending = decompose_.Take();
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  const std::int32_t crystal = b.readInt();
  std::vector<std::pair<std::int16_t, std::int32_t>> returns;
  const int n = b.readByte();
  for (int i = 0; i < n; ++i) {
    // The row id is read in its own statement because C++ does not fix the order in which function
    // arguments are evaluated, and both reads move the same buffer.
    const std::int16_t sid = b.readShort();
    returns.emplace_back(sid, b.readInt());
  }
  Player& p = equipPlayer();
  p.Crystal(crystal);
  if (!p.PropDic()) p.PropDic(std::make_shared<Player::PropMap>());
  auto& held = *p.PropDic();
  auto tables = SampleFactoryComponent::Tables();
  for (const auto& [sid, count] : returns) {
    if (auto it = held.find(sid); it != held.end()) {
      // The count is the new total, not a gain: holding 5 and receiving 8 leaves 8.
      it->second->number(count);
      continue;
    }
    // A material not held yet starts from an instance of its table row; an id without a row is
    // logged and skipped, and the rest of the list still applies.
    auto copy = tables ? tables->propsSample.getInstance(sid) : nullptr;
    if (!copy) {
      plat::log::warning(fmt::format("decompose returned material {} the table lacks", sid));
      continue;
    }
    copy->number(count);
    held.emplace(sid, copy);
  }
  if (pending) {
    p.RemoveEquipment(*pending);
  } else {
    plat::log::warning("equipment decomposed with no decompose waiting");
  }
  Messenger::Broadcast(EGameEvent::E_EQUIP_DECOMPOSE, pending.value_or(0));
}

// Wear and take-off differ only in the record they take and the event they send. The record is
// used up even by a refusal, so the player can try again.
void EquipManager::onPlacement(ByteBuffer& b, PendingRequest<Placement>& pending, EGameEvent event) {
  const auto placement = pending.Take();
  if (!b.readBool()) {
    PopServerWarning(b.readUTF());
    return;
  }
  if (!placement) {
    plat::log::warning("equipment placed with nothing waiting");
    return;
  }
  Messenger::Broadcast(event, placement->stationUid, placement->itemUid, placement->slot);
}

void EquipManager::OnWear(ByteBuffer& b) { onPlacement(b, wear_, EGameEvent::E_EQUIP_COL_WEAR_RSP); }

void EquipManager::OnRemove(ByteBuffer& b) { onPlacement(b, remove_, EGameEvent::E_EQUIP_COL_REMOVE_RSP); }

bool InstallEquipManager() {
  return GeneralManager::SetFactory("EquipManager", [] { return std::make_unique<EquipManager>(); });
}
