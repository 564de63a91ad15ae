/*
 * Carries the warehouse requests for making, strengthening, using, buying and destroying goods,
 * and applies the replies to the player, the ships and the ammo. Make, strengthen and the ship
 * special slot each keep a pending record, because their handlers need a value that was sent; the
 * other requests keep none. Those three handlers take the record, read the reply with its
 * SpentTail, look up the player, apply the costs and then broadcast an event. Field order in each
 * handler is the wire order, so reads cannot be moved or dropped.
 */
#include "base/items/EquipStorageManager.h"

#include <fmt/format.h>

#include "base/items/MaterialsBlock.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/ItemServices.h"
#include "platform/log/Log.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "player/PlayerView.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

namespace {

constexpr std::int16_t kEquipmentReq = 3026, kUsePropertyReq = 3034, kStoreResReq = 3018, kRefreshMaterials = 3037,
                       kShipBuyReq = 3003, kAmmoBuyReq = 3013;

Player& storagePlayer() {
  if (!Player::player) throw Corvane::Net::BufferFormatError("warehouse reply before the first snapshot");
  return *Player::player;
}

// A false flag: the server's text as a warning. True when the reply went through.
bool storageSucceeded(ByteBuffer& b) {
  // Fits only replies whose refusal is the flag and a text. OnBuyBuff and OnBuyMaterial, whose
  // refusals carry more fields, read the flag themselves.
  if (b.readBool()) return true;
  PopServerWarning(b.readUTF());
  return false;
}

void installEquipmentRowHooks() {
  ItemServices& s = itemServices();
  // The hooks look at Player::player on each call rather than now, so they can be installed before
  // a player exists; until then they report 0 crystal and no materials.
  s.playerCrystal = [] { return Player::player ? Player::player->Crystal() : 0; };
  s.holdsProps = [](std::int16_t sid, std::int32_t count) {
    return Player::player && Player::player->CheckProps(sid, count);
  };
  s.popCoinBuyRes = [](std::int32_t crystal, std::int32_t metal) {
    if (PlayerView* view = playerView().For("PopCoinBuyRes")) view->PopCoinBuyRes(crystal, metal);
  };
}

}  // namespace

const std::vector<std::int16_t>& EquipStorageManager::HandledReplies() {
  static const std::vector<std::int16_t> ids = {EQUIP_MAKE_RSP,
                                                EQUIP_STRENGTH_RSP,
                                                USE_PROPERTY_RSP,
                                                STORAGE_BUFF_REFRESH_RSP,
                                                STOREAGE_BUY_BUFF_RSP,
                                                STOREAGE_MATERAILINFO_REFERSH,
                                                STOREAGE_BUY_MATERAIL_RSP,
                                                SHIP_DESTROY_RSP,
                                                Ammo_DESTROY_RSP,
                                                RESOLVE_PROP,
                                                UpLevel_ShipEquip_Back};
  return ids;
}

void EquipStorageManager::UnInitialize() {
  // An open record would refuse the next session's first send of its kind. The goods cache stays,
  // being built from the tables and not from the player.
  make_.Clear();
  strengthen_.Clear();
  levelUp_.Clear();
}

void EquipStorageManager::RegistNetHandler() {
  GeneralManager::RegistProtocal(EQUIP_MAKE_RSP, [this](std::int16_t, ByteBuffer& b) { OnMake(b); });
  GeneralManager::RegistProtocal(EQUIP_STRENGTH_RSP, [this](std::int16_t, ByteBuffer& b) { OnStrengthen(b); });
  GeneralManager::RegistProtocal(UpLevel_ShipEquip_Back, [this](std::int16_t, ByteBuffer& b) { OnShipEquip(b); });
  GeneralManager::RegistProtocal(USE_PROPERTY_RSP, [](std::int16_t, ByteBuffer& b) { OnUseProperty(b); });
  GeneralManager::RegistProtocal(STORAGE_BUFF_REFRESH_RSP, [](std::int16_t, ByteBuffer& b) { OnBuffRefresh(b); });
  GeneralManager::RegistProtocal(STOREAGE_BUY_BUFF_RSP, [](std::int16_t, ByteBuffer& b) { OnBuyBuff(b); });
  GeneralManager::RegistProtocal(STOREAGE_MATERAILINFO_REFERSH,
                                 [this](std::int16_t, ByteBuffer& b) { OnMaterialRefresh(b); });
  GeneralManager::RegistProtocal(STOREAGE_BUY_MATERAIL_RSP, [this](std::int16_t, ByteBuffer& b) { OnBuyMaterial(b); });
  GeneralManager::RegistProtocal(RESOLVE_PROP, [](std::int16_t, ByteBuffer& b) { OnResolve(b); });
  GeneralManager::RegistProtocal(SHIP_DESTROY_RSP, [](std::int16_t, ByteBuffer& b) { OnShipDestroy(b); });
  GeneralManager::RegistProtocal(Ammo_DESTROY_RSP, [](std::int16_t, ByteBuffer& b) { OnAmmoDestroy(b); });
}

EquipStorageManager* EquipStorageManager::Find() {
  return dynamic_cast<EquipStorageManager*>(GeneralManager::FindManager("EquipStorageManager"));
}

// ---- requests ----

bool EquipStorageManager::SendMakeEquip(std::int16_t sid) {
  // The row id is kept because the reply gives only the new item's uid: after a make of row 210
  // answered with uid 9001, OnMake adds item 9001 of row 210.
  if (!make_.Begin(sid)) {
    plat::log::warning(fmt::format("make of equipment {} refused: make of {} waits", sid, producedEquipSid()));
    return false;
  }
  SendGameRequest(kEquipmentReq, 1, true, [sid](ByteBuffer& b) { b.writeShort(sid); });
  return true;
}

bool EquipStorageManager::SendStrengthEquip(std::uint8_t kind, std::int32_t stationUid, std::int32_t itemUid,
                                            std::uint8_t slot) {
  if (!strengthen_.Begin({kind, stationUid, itemUid, slot})) {
    plat::log::warning(fmt::format("strengthen of {} refused: strengthen of {} waits", itemUid, curStrengthEquipUid()));
    return false;
  }
  SendGameRequest(kEquipmentReq, 3, true, [=](ByteBuffer& b) {
    b.writeByte_(kind);
    b.writeInt(stationUid);
    b.writeInt(itemUid);
    b.writeByte_(slot);
  });
  return true;
}

bool EquipStorageManager::SendShipEquip(std::int32_t stationUid, std::int32_t /*slot*/) {
  // OnShipEquip takes the station for its event from this record, not from the reply.
  if (!levelUp_.Begin(stationUid)) {
    plat::log::warning(fmt::format("special slot of station {} refused: one waits", stationUid));
    return false;
  }
  SendGameRequest(kEquipmentReq, 8, true, [stationUid](ByteBuffer& b) {
    b.writeInt(stationUid);
    b.writeInt(4);
  });
  return true;
}

bool EquipStorageManager::SendUseBuff(std::int16_t gearSid) {
  // Checked against the gears held here, so a request for an item the player lacks is not sent. No
  // record is kept, since the reply names its item.
  if (!Player::player || Player::player->GetGearsNum(gearSid) < 1) {
    plat::log::warning(fmt::format("use of buff item {} refused: none held", gearSid));
    return false;
  }
  SendGameRequest(kUsePropertyReq, 1, true, [gearSid](ByteBuffer& b) { b.writeShort(gearSid); });
  return true;
}

void EquipStorageManager::SendDestoryProps(std::int16_t sid, std::int32_t count) {
  SendGameRequest(kUsePropertyReq, 2, false, [=](ByteBuffer& b) {
    b.writeShort(sid);
    b.writeInt(count);
  });
}

void EquipStorageManager::SendBuyBuff(std::int16_t gearSid) {
  SendGameRequest(kStoreResReq, 17, true, [gearSid](ByteBuffer& b) { b.writeShort(gearSid); });
}

void EquipStorageManager::SendBuyTimeHourglass(std::int16_t sid) {
  SendGameRequest(kStoreResReq, 20, false, [sid](ByteBuffer& b) { b.writeShort(sid); });
}

void EquipStorageManager::SendRefreshMaterial() { SendGameRequest(kRefreshMaterials, 1, true); }

void EquipStorageManager::SendBuyMaterial(std::int16_t goodsSid, std::int32_t count) {
  SendGameRequest(kRefreshMaterials, 2, true, [=](ByteBuffer& b) {
    b.writeShort(goodsSid);
    b.writeInt(count);
  });
}

void EquipStorageManager::SendDestoryShips(std::uint8_t shipType, std::int16_t count) {
  SendGameRequest(kShipBuyReq, 9, false, [=](ByteBuffer& b) {
    b.writeByte_(shipType);
    b.writeShort(count);
  });
}

void EquipStorageManager::SendDestoryAmmos(std::uint8_t ammoType, std::int16_t count) {
  SendGameRequest(kAmmoBuyReq, 2, false, [=](ByteBuffer& b) {
    b.writeByte_(ammoType);
    b.writeShort(count);
  });
}

std::shared_ptr<ShipFactoryManager::ShipMap> EquipStorageManager::AllShipCache() {
  const ShipFactoryManager* shipyard = ShipFactoryManager::Find();
  return shipyard ? shipyard->Ships() : nullptr;
}

AmmoManager::AmmoMap& EquipStorageManager::AllAmmoCache() { return AmmoManager::ammos; }

// ---- goods ----

const EquipStorageManager::GoodsCache& EquipStorageManager::MilitaryGoodSampleCache() {
  // Filled at the first call that finds the tables; until then it stays empty and each call tries
  // again. A goods id that occurs twice keeps its first row, as try_emplace does not overwrite.
  if (goods_.empty()) {
    if (auto tables = SampleFactoryComponent::Tables()) {
      for (std::size_t i = 0; i < tables->militaryGoodsSample.Count(); ++i) {
        auto row = tables->militaryGoodsSample.Item(i);
        goods_.try_emplace(row->sid, row);
      }
    }
  }
  return goods_;
}

// Turns a shop goods id into the player's own material entry, which callers then change in place.
// Null when the goods id is unknown, no player exists or the table lacks the material.
std::shared_ptr<Props> EquipStorageManager::GoodsMaterial(std::int16_t goodsSid) {
  const GoodsCache& cache = MilitaryGoodSampleCache();
  const auto goods = cache.find(goodsSid);
  if (goods == cache.end() || !Player::player) return nullptr;
  Player& p = *Player::player;
  if (!p.PropDic()) p.PropDic(std::make_shared<Player::PropMap>());
  auto& held = *p.PropDic();
  const std::int16_t sid = goods->second->propSid;
  if (auto it = held.find(sid); it != held.end()) return it->second;
  auto tables = SampleFactoryComponent::Tables();
  auto copy = tables ? tables->propsSample.getInstance(sid) : nullptr;
  if (!copy) return nullptr;
  // A material the player lacks enters the store with count 0, so that its CanBuy has an entry to
  // live on. An entry in PropDic therefore does not prove that any are held.
  copy->number(0);
  held.emplace(sid, copy);
  return copy;
}

// ---- replies ----

void EquipStorageManager::OnMake(ByteBuffer& b) {
  // Taken before the flag is read: a refused make must also free the record, or later makes would
  // be refused here.
  const auto pending = make_.Take();
  if (!storageSucceeded(b)) return;
  const std::int32_t uid = b.readInt();
  const SpentTail spent = SpentTail::Read(b);
  Player& p = storagePlayer();
  spent.Apply(p);
  if (!pending) {
    plat::log::warning(fmt::format("equipment made (uid {}) with no make waiting", uid));
    return;
  }
  // An unknown row is only logged and the event still goes out, so a listener may find no item
  // under the uid.
  if (!p.AddEquipment(uid, *pending)) plat::log::warning(fmt::format("equipment made from unknown row {}", *pending));
  Messenger::Broadcast(EGameEvent::E_EQUIP_MAKE_RSP, uid);
}

void EquipStorageManager::OnStrengthen(ByteBuffer& b) {
  const auto pending = strengthen_.Take();
  if (!storageSucceeded(b)) return;
  const std::int8_t kind = b.readByte();
  const std::int32_t stationUid = b.readInt();
  const std::int8_t slot = b.readByte();
  const SpentTail spent = SpentTail::Read(b);
  Player& p = storagePlayer();
  spent.Apply(p);
  if (!pending) {
    plat::log::warning("equipment strengthened with no strengthen waiting");
    return;
  }
  const std::int32_t uid = pending->itemUid;
  std::shared_ptr<Equipment> current;
  std::shared_ptr<ColonizeStation> station;
  // The reply's kind says where the item lies: in the player's store or worn on a station. A worn
  // item counts only if the slot still holds the uid that was sent, so a different item put there
  // meanwhile is not overwritten.
  if (kind == Type_Bag) {
    current = p.GetEquipment(uid);
  } else if (kind == Type_Sta && (station = p.getColonizeStationByUID(stationUid))) {
    const auto* worn = station->equipments.find(static_cast<std::uint8_t>(slot));
    if (worn && *worn && (*worn)->UID == uid) current = *worn;
  }
  std::shared_ptr<Equipment> next;
  if (!current) {
    plat::log::warning(fmt::format("strengthened equipment {} not found (kind {}, station {}, slot {})", uid, kind,
                                   stationUid, slot));
  } else if (auto tables = SampleFactoryComponent::Tables(); tables && current->nextSid != 0) {
    next = tables->equipmentSample.getInstance(current->nextSid);
  }
  // The item is swapped for an instance of the next row, which takes over the uid so that lookups
  // by uid still find it. If row 310 has nextSid 311, item 9001 is of row 311 afterwards; with
  // nextSid 0 there is no next row and nothing is swapped.
  if (next) {
    next->UID = uid;
    if (kind == Type_Bag) {
      p.ReplaceEquipment(uid, next);
    } else {
      next->equipPos = static_cast<std::uint8_t>(slot);
      // station is set here: with a kind other than Type_Bag, current can only have come from that
      // station's slot.
      station->equipments.insert_or_assign(static_cast<std::uint8_t>(slot), next);
    }
  }
  // Sent with next null when nothing was replaced, so listeners must check it.
  Messenger::Broadcast(EGameEvent::E_EQUIP_STRENGTH_RSP, uid, slot, next);
}

void EquipStorageManager::OnShipEquip(ByteBuffer& b) {
  const auto pending = levelUp_.Take();
  if (!storageSucceeded(b)) return;
  // The read must stay although its value is dropped: without it, slot and row id would each be
  // taken one field too early.
  b.readInt();  // not used
  const std::int32_t slot = b.readInt();
  const std::int32_t sid = b.readInt();
  const SpentTail spent = SpentTail::Read(b);
  spent.Apply(storagePlayer());
  if (!pending) {
    plat::log::warning("special slot levelled with no level-up waiting");
    return;
  }
  Messenger::Broadcast(EGameEvent::E_ShipUplevel_Equip, static_cast<std::int16_t>(sid), slot, *pending);
}

void EquipStorageManager::OnUseProperty(ByteBuffer& b) {
  if (!storageSucceeded(b)) return;
  const std::int16_t sid = b.readShort();
  const std::int32_t number = b.readInt();
  storagePlayer().ModifyGears(sid, number);
  Messenger::Broadcast(EGameEvent::E_USE_PROPERTY_RSP);
}

void EquipStorageManager::OnBuffRefresh(ByteBuffer& b) { storagePlayer().RefreshAllBuff(b); }

void EquipStorageManager::OnBuyBuff(ByteBuffer& b) {
  // Coin and the int after it come with both outcomes, and a refusal puts its text before them.
  // Row id and number follow only on success, yet the coin balance is updated either way.
  const bool ok = b.readBool();
  const std::string text = ok ? std::string() : b.readUTF();
  const std::int32_t coin = b.readInt();
  b.readInt();  // not used
  if (!ok) {
    PopServerWarning(text);
    storagePlayer().Coin(coin);
    return;
  }
  const std::int16_t sid = b.readShort();
  const std::int32_t number = b.readInt();
  Player& p = storagePlayer();
  p.Coin(coin);
  p.ModifyGears(sid, number);
  Messenger::Broadcast(EGameEvent::E_STOREAGE_BUY_BUFF_RSP, sid);
}

void EquipStorageManager::OnMaterialRefresh(ByteBuffer& b) {
  // The time is set before the flag is looked at, so it also changes when no offers follow; such a
  // reply shows no warning and broadcasts nothing.
  goodsRfreshTime = b.readInt();
  if (!b.readBool()) return;
  std::vector<std::pair<std::int16_t, std::int32_t>> offers;
  const int n = b.readByte_();
  for (int i = 0; i < n; ++i) {
    const std::int16_t goods = b.readShort();
    offers.emplace_back(goods, b.readInt());
  }
  for (const auto& [goods, canBuy] : offers) {
    if (auto material = GoodsMaterial(goods)) {
      material->CanBuy = canBuy;
    } else {
      plat::log::warning(fmt::format("material shop goods {} names no material", goods));
    }
  }
  Messenger::Broadcast(EGameEvent::E_MATERIAL_REFRESH);
}

void EquipStorageManager::OnBuyMaterial(ByteBuffer& b) {
  goodsRfreshTime = b.readInt();
  if (!b.readBool()) {
    const std::string text = b.readUTF();
    const std::int32_t integral = b.readInt();
    PopServerWarning(text);
    storagePlayer().MilitaryIntegral(integral);
    return;
  }
  const std::int32_t integral = b.readInt();
  const std::int16_t goods = b.readShort();
  const std::int32_t canBuy = b.readInt();
  const std::int32_t held = b.readInt();
  storagePlayer().MilitaryIntegral(integral);
  if (auto material = GoodsMaterial(goods)) {
    material->CanBuy = canBuy;
    // held is the total after the purchase: with 3 owned and 2 bought, the reply's 5 replaces the
    // 3.
    material->number(held);
  } else {
    plat::log::warning(fmt::format("material shop goods {} names no material", goods));
  }
  Messenger::Broadcast(EGameEvent::E_BUY_MATERIAL_RSP, goods);
}

void EquipStorageManager::OnResolve(ByteBuffer& b) {
  if (!storageSucceeded(b)) return;
  const std::int16_t sid = b.readShort();
  const std::int32_t count = b.readInt();
  const std::int32_t integral = b.readInt();
  Player& p = storagePlayer();
  p.MilitaryIntegral(integral);
  if (auto& held = p.PropDic()) {
    if (auto it = held->find(sid); it != held->end()) {
      // count is what remains: of 10 held, a reply of 4 leaves 4, while 0 or less drops the entry.
      // An id not held changes nothing, but the event below still goes out.
      if (count <= 0) {
        held->erase(it);
      } else {
        it->second->number(count);
      }
    }
  }
  Messenger::Broadcast(EGameEvent::E_Props_Resolve_RSP, sid, count);
}

void EquipStorageManager::OnShipDestroy(ByteBuffer& b) {
  if (!storageSucceeded(b)) return;
  const auto type = static_cast<std::int8_t>(b.readByte_());
  const std::int16_t count = b.readShort();
  // Ships are matched by their type field, not by the map key, and each match gets the same
  // remaining count. Without a map the loop is skipped and the event still goes out.
  if (auto ships = AllShipCache()) {
    for (const auto& [key, ship] : *ships) {
      if (ship && ship->type == type) ship->Count(count);
    }
  }
  Messenger::Broadcast(EGameEvent::E_Ship_Destroy_RSP, type, count);
}

void EquipStorageManager::OnAmmoDestroy(ByteBuffer& b) {
  if (!storageSucceeded(b)) return;
  const auto type = static_cast<std::int8_t>(b.readByte_());
  const std::int16_t count = b.readShort();
  for (const auto& [key, ammo] : AllAmmoCache()) {
    if (ammo && ammo->type == type) ammo->Count = count;
  }
  // Both events go out after the counts are set, so a listener that reads AllAmmoCache finds the
  // new values.
  Messenger::Broadcast(EGameEvent::E_Ammo_Destroy_RSP, type, count);
  Messenger::Broadcast(EGameEvent::E_AMMO_SELECT_RSP);
}

bool InstallEquipStorageManager() {
  // Set whatever SetFactory returns, so the equipment rows have their hooks even when the factory
  // is not registered.
  installEquipmentRowHooks();
  return GeneralManager::SetFactory("EquipStorageManager", [] { return std::make_unique<EquipStorageManager>(); });
}
