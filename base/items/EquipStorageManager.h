#pragma once
// The warehouse service: the requests that make and strengthen equipment,
// level a station's special slot, use and buy buff items and hourglasses,
// refresh, buy and resolve materials and scrap ships and tactical weapons, and
// the replies that change the player's stores. Replies that do not name their
// item go through one pending record per kind (make, strengthen, special-slot
// level-up). Main thread only.
//
// Events and their argument types: E_EQUIP_MAKE_RSP (int32 uid);
// E_EQUIP_STRENGTH_RSP (int32 uid, int8 slot, shared_ptr<Equipment> new item or
// none); E_ShipUplevel_Equip (int16 row id, int32 slot, int32 station uid the
// request named); E_USE_PROPERTY_RSP (); E_STOREAGE_BUY_BUFF_RSP (int16 row id);
// E_MATERIAL_REFRESH (); E_BUY_MATERIAL_RSP (int16 goods row id);
// E_Props_Resolve_RSP (int16 row id, int32 count); E_Ship_Destroy_RSP and
// E_Ammo_Destroy_RSP (int8 type, int16 count), the latter then E_AMMO_SELECT_RSP ().
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/items/PendingRequest.h"
#include "base/shipyard/ShipFactoryManager.h"
#include "battle/ammo/AmmoManager.h"
#include "core/IManager.h"
#include "core/tables/rows/Items.h"
#include "net/ByteBuffer.h"

class Player;

class EquipStorageManager : public IManager {
 public:
  // The two places a strengthened item can be in.
  static constexpr std::uint8_t Type_Bag = 1, Type_Sta = 2;
  static constexpr std::int16_t EQUIP_MAKE_RSP = 1178, EQUIP_STRENGTH_RSP = 1180, USE_PROPERTY_RSP = 1218,
                                STORAGE_BUFF_REFRESH_RSP = 1219, STOREAGE_BUY_BUFF_RSP = 1221,
                                STOREAGE_MATERAILINFO_REFERSH = 1238, STOREAGE_BUY_MATERAIL_RSP = 1239,
                                SHIP_DESTROY_RSP = 1257, Ammo_DESTROY_RSP = 1282, RESOLVE_PROP = 1283,
                                UpLevel_ShipEquip_Back = 1550;

  struct Strengthen {
    std::uint8_t kind = 0;
    std::int32_t stationUid = 0;
    std::int32_t itemUid = 0;
    std::uint8_t slot = 0;
  };
  using GoodsCache = std::map<std::int16_t, std::shared_ptr<const MilitaryGoods>>;

  void Initialize() override {}
  // Back at login: nothing pending.
  void UnInitialize() override;
  void RegistNetHandler() override;
  static const std::vector<std::int16_t>& HandledReplies();

  // The registered service, or none.
  static EquipStorageManager* Find();

  // 3026/1, watched, the int16 row id. False, sending nothing, while a make waits.
  bool SendMakeEquip(std::int16_t sid);
  // 3026/3, watched: uint8 kind, int32 station uid, int32 item uid, uint8 slot.
  // False, sending nothing, while a strengthen waits.
  bool SendStrengthEquip(std::uint8_t kind, std::int32_t stationUid, std::int32_t itemUid, std::uint8_t slot);
  // 3026/8, watched: int32 station uid, then int32 4 (the special slot) whatever
  // slot is passed. False, sending nothing, while a level-up waits.
  bool SendShipEquip(std::int32_t stationUid, std::int32_t slot);
  // 3034/1, watched, the int16 item row id. False, sending nothing, when the
  // player holds none of it.
  static bool SendUseBuff(std::int16_t gearSid);
  // 3034/2, not watched: int16 material row id, int32 count.
  static void SendDestoryProps(std::int16_t sid, std::int32_t count);
  // The military points resolving that many returns, multiplied in 64 bits.
  static std::int64_t ResolveReturn(const Props& material, std::int32_t count) {
    return static_cast<std::int64_t>(material.returnIntegral) * count;
  }
  // 3018/17, watched, the int16 item row id.
  static void SendBuyBuff(std::int16_t gearSid);
  // 3018/20, not watched, the int16 hourglass row id.
  static void SendBuyTimeHourglass(std::int16_t sid);
  // 3037/1, watched, no body.
  static void SendRefreshMaterial();
  // 3037/2, watched: int16 goods row id, int32 count.
  static void SendBuyMaterial(std::int16_t goodsSid, std::int32_t count);
  // 3003/9 and 3013/2, not watched: uint8 type, int16 count.
  static void SendDestoryShips(std::uint8_t shipType, std::int16_t count);
  static void SendDestoryAmmos(std::uint8_t ammoType, std::int16_t count);

  // The row id whose make waits, 0 when none; the uid whose strengthen waits, 0 when none.
  std::int16_t producedEquipSid() const { return make_.get().value_or(0); }
  std::int32_t curStrengthEquipUid() const { return strengthen_.get() ? strengthen_.get()->itemUid : 0; }
  bool InProduce() const { return make_.active(); }
  bool StrengthenPending() const { return strengthen_.active(); }
  bool LevelUpPending() const { return levelUp_.active(); }

  // The player's ship stacks as the shipyard holds them, asked anew each call
  // (none without the shipyard service), and the tactical weapons by type.
  static std::shared_ptr<ShipFactoryManager::ShipMap> AllShipCache();
  static AmmoManager::AmmoMap& AllAmmoCache();

  // Seconds until the material shop's next goods; set by 1238 and 1239.
  std::int32_t goodsRfreshTime = 0;
  // Every goods row by row id, filled on first use (the first row of an id
  // wins) and kept from then on.
  const GoodsCache& MilitaryGoodSampleCache();
  // The player's material that the goods row sells; a copy of its row with
  // count 0 joins the player's materials when not held. None for a goods row
  // or material row the tables lack.
  // The shop panel and the material buttons show and count this record.
  std::shared_ptr<Props> GoodsMaterial(std::int16_t goodsSid);

  // The replies. Each starts with a success flag; a false one shows the
  // server's text as a warning and applies only the tails named.
  void OnMake(Corvane::Net::ByteBuffer& b);
  void OnStrengthen(Corvane::Net::ByteBuffer& b);
  void OnShipEquip(Corvane::Net::ByteBuffer& b);
  static void OnUseProperty(Corvane::Net::ByteBuffer& b);
  static void OnBuffRefresh(Corvane::Net::ByteBuffer& b);
  // Failure tail: int32 coin (set), int32 skipped.
  static void OnBuyBuff(Corvane::Net::ByteBuffer& b);
  // Start with the int32 countdown before the flag.
  void OnMaterialRefresh(Corvane::Net::ByteBuffer& b);
  // Failure tail: int32 military integral (set).
  void OnBuyMaterial(Corvane::Net::ByteBuffer& b);
  static void OnResolve(Corvane::Net::ByteBuffer& b);
  static void OnShipDestroy(Corvane::Net::ByteBuffer& b);
  static void OnAmmoDestroy(Corvane::Net::ByteBuffer& b);

 private:
  PendingRequest<std::int16_t> make_;
  PendingRequest<Strengthen> strengthen_;
  PendingRequest<std::int32_t> levelUp_;
  GoodsCache goods_;
};

// Registers the service's factory and the equipment row's player hooks.
bool InstallEquipStorageManager();
