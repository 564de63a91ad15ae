// The grant replies: the server has been paid and grants the goods. Each reply
// is read whole before anything is applied, its repeat check included; a
// repeated identifier changes nothing but the payment mark, and the identifier
// is remembered with the apply, so a reply that breaks off can come again.
#include <algorithm>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "base/guards/GuardManager.h"
#include "base/guards/OwnedUnits.h"
#include "base/turrets/DefenceUnits.h"
#include "base/turrets/TurretManager.h"
#include "base/workers/SCVManager.h"
#include "commerce/store/PendingPurchases.h"
#include "commerce/store/StoreOrders.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/boot/Platform.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/host/HostFields.h"
#include "ui/shell/ServerText.h"

namespace {

using Corvane::Net::ByteBuffer;

// An absent text or a missing host drops the call silently, so callers pass whatever
// joinHostFields gives them without testing it first.
void callGrantHost(const std::string& method, const std::optional<std::string>& text) {
  if (!text) return;
  if (auto host = plat::currentHost()) host->call(method, *text);
}

// Throws instead of handing back null, so callers may use the reference unchecked. readGift
// depends on the record too, which stops a gift read without a player before anything is filed.
Player& grantPlayer() {
  if (!Player::player) throw std::runtime_error("grant: no player record");
  return *Player::player;
}

// Gives an empty name both when no tables are loaded and when the sid has no row; the refusal
// report in PURCHASE_RSP falls back on it when no name source is set.
std::string tableGoodsName(std::int16_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const auto row = tables ? tables->goodsSample.get(sid) : nullptr;
  return row ? row->name : std::string();
}

// One line of the 2057 reply, held until the repeat check has passed.
struct BoughtItem {
  std::int16_t sid = 0;
  std::int32_t count = 0;
};

// Everything starts at zero or empty, so a refused reply can carry an untouched gift. The units
// are shared pointers: the objects read here are the ones filed later.
struct GiftContents {
  std::int32_t coin = 0, metal = 0, crystal = 0, mineral = 0, military = 0, darkMatter = 0;
  std::shared_ptr<Player::PropMap> props;
  std::shared_ptr<Player::PropMap> gears;
  std::vector<std::shared_ptr<OwnedFort>> forts;
  std::vector<std::shared_ptr<OwnedGuard>> guards;
  BlueMapManager::BlueprintList blueprints;
};

// The gift contents of 1292, read whole; nothing is filed yet.
GiftContents readGift(ByteBuffer& b) {
  // The reads below follow the order of the reply body, and moving one would shift every field
  // after it.
  GiftContents gift;
  gift.coin = b.readInt();
  gift.metal = b.readInt();
  gift.crystal = b.readInt();
  gift.mineral = b.readInt();
  gift.military = b.readInt();
  gift.darkMatter = b.readInt();
  gift.props = grantPlayer().BytesReadProps(b);
  gift.gears = Player::BytesReadGears(b);
  // The count is an argument, so it is taken from the buffer before ReadForts starts on the units
  // themselves; the guards below work the same way.
  gift.forts = defence_units::ReadForts(b, b.readShort());
  gift.guards = defence_units::ReadGuards(b, b.readShort());
  gift.blueprints = BlueMapManager::ReadBlueprintList(b);
  return gift;
}

// Where a gift's turrets and guards are filed; a read error without them, before anything is applied.
struct GiftUnitLists {
  TurretManager& turrets;
  GuardManager& guards;
};
GiftUnitLists giftUnitLists() {
  TurretManager* turrets = TurretManager::Find();
  GuardManager* guards = GuardManager::Find();
  if (!turrets || !guards) throw std::runtime_error("gift: no turret or guard manager to file its units");
  return {*turrets, *guards};
}

// The lists come in already resolved, so the search for the managers cannot fail halfway through
// the apply.
void applyGift(const GiftContents& gift, const GiftUnitLists& lists) {
  Player& player = grantPlayer();
  player.Coin(gift.coin);
  player.Metal(gift.metal);
  player.Crystal(gift.crystal);
  player.Mine(gift.mineral);
  player.MilitaryIntegral(gift.military);
  // Assigned outright: the reply's figure replaces the player's amount and is not added to it.
  player.darkMatter = gift.darkMatter;
  player.PropDic(gift.props);
  player.GearDic(gift.gears);
  // Added to the idle lists and marked new, in the order read.
  for (const auto& fort : gift.forts) {
    // Marked before filing, so the unit is already new when the list receives it.
    fort->isNew = true;
    lists.turrets.addTurret(fort);
  }
  for (const auto& guard : gift.guards) {
    guard->isNew = true;
    lists.guards.AddGuard(guard);
  }
  if (gift.blueprints.empty()) return;
  BlueMapManager* blueprints = BlueMapManager::Find();
  std::vector<std::shared_ptr<Blueprint>> gained;
  for (const auto& blueprint : gift.blueprints) {
    // Null entries are dropped, so gained holds real blueprints only; if all were null it stays
    // empty and no reveal is played.
    if (!blueprint) continue;
    if (blueprints) {
      blueprints->AddBlueMap(blueprint);
      blueprints->HasNewBluePrint(blueprint->type);
    }
    gained.push_back(blueprint);
  }
  if (!gained.empty()) StoreViewManager::CreatePlayBluePrintAni(blueprintRevealArgs(gained, nullptr));
}

}  // namespace

// Reads the head shared by the grant replies: string, short, int, byte, bool, in that order. What
// follows in the body depends on success, so callers branch on it before reading on.
StoreOrders::GrantHead StoreOrders::readGrantHead(ByteBuffer& b) {
  GrantHead head;
  head.id = b.readUTF();
  head.sid = b.readShort();
  head.price = b.readInt();
  head.payType = b.readByte_();
  head.success = b.readBool();
  return head;
}

// Callers must have read the whole body and filed nothing yet. True means the reply was dealt with
// earlier and the caller has to return at once.
bool StoreOrders::repeated(const GrantHead& head, const char* reply) {
  // Every grant reply, granted, refused or repeated, ends the dormant re-send.
  Stop_reSend();
  // Replies without an identifier cannot be told apart, so they never count as repeats; applied()
  // does not store them either.
  if (head.id.empty()) return false;
  if (std::find(applied_.begin(), applied_.end(), head.id) == applied_.end()) return false;
  plat::log::warning(std::string(reply) + ": grant already applied (goods " + std::to_string(head.sid) + ", " +
                     shortHash(head.id) + ")");
  // The one change a repeat makes to the payment state; the goods are left alone.
  endInRmbPay();
  return true;
}

// Remembers the identifier and removes its pending purchase. settle calls this before looking at
// success, so a refusal is remembered as well and its repeat does not pop the warning twice.
void StoreOrders::applied(const GrantHead& head, const char* reply) {
  if (head.id.empty()) {
    plat::log::warning(std::string(reply) + ": grant without an identifier (goods " + std::to_string(head.sid) +
                       "); no pending purchase removed");
    return;
  }
  applied_.push_back(head.id);
  // One entry is added per call, so dropping the oldest one is enough to return to the limit of
  // kAppliedKept.
  if (applied_.size() > kAppliedKept) applied_.pop_front();
  pending().Delete(head.id);
}

// Closes the purchase for either outcome, warns on a refusal and returns success, so a caller can
// stop on false. GiftBag_Refresh does not come through here; it calls applied itself.
bool StoreOrders::settle(const GrantHead& head, const char* reply, const std::string& refusal) {
  applied(head, reply);
  endInRmbPay();
  if (!head.success) PopServerWarning(refusal);
  return head.success;
}

void StoreOrders::PURCHASE_RSP(ByteBuffer& b) {
  const GrantHead head = readGrantHead(b);
  std::int32_t coin = 0;
  std::string currency, localPrice, text;
  if (head.success) {
    coin = b.readInt();
    currency = b.readUTF();
    localPrice = b.readUTF();
  } else {
    text = b.readUTF();
  }
  // A repeat leaves here, so it causes neither a host report nor the broadcast at the end.
  if (repeated(head, "1011")) return;
  if (settle(head, "1011", text)) {
    grantPlayer().Coin(coin);
    buyActionCallback(head.sid, head.price, head.payType, currency, localPrice);
  } else {
    if (GameFramwork::Platform::IsAndroid) {
      // A name source that has been set takes precedence over the table lookup.
      const std::string name = sources.tableGoodsName ? sources.tableGoodsName(head.sid) : tableGoodsName(head.sid);
      // The refused counterpart of the "True" report that buyActionCallback sends for a granted
      // purchase.
      callGrantHost("SetPurchase", joinHostFields({hostExact("False"), hostText(name),
                                                   hostExact(std::to_string(head.sid)),
                                                   hostExact(payChannelName(head.payType)),
                                                   hostExact(centsText(head.price))},
                                                  "SetPurchase"));
    }
  }
  // Sent for both outcomes, with success as the argument.
  Messenger::Broadcast(EGameEvent::E_PURCHASE_RSP, head.success);
}

void StoreOrders::STORE_BUY_SCV_RSP(ByteBuffer& b) {
  const GrantHead head = readGrantHead(b);
  std::int8_t total = 0, free = 0;
  std::int32_t coin = 0;
  std::string currency, localPrice, text;
  if (head.success) {
    // Both counts are signed bytes, so they range from -128 to 127.
    total = b.readByte();
    free = b.readByte();
    coin = b.readInt();
    currency = b.readUTF();
    localPrice = b.readUTF();
  } else {
    text = b.readUTF();
  }
  if (repeated(head, "1188")) return;
  if (!settle(head, "1188", text)) return;
  SCVManager::TotalCount(total);
  SCVManager::AvaliableCount(free);
  grantPlayer().Coin(coin);
  buyActionCallback(head.sid, head.price, head.payType, currency, localPrice);
}

void StoreOrders::BUY_MONTHCARD_RECV_COMMAND(ByteBuffer& b) {
  const GrantHead head = readGrantHead(b);
  // This string is present in either outcome: on success it is the currency passed to
  // buyActionCallback, on refusal the warning text. The local price follows only on success.
  const std::string text = b.readUTF();
  const std::string localPrice = head.success ? b.readUTF() : std::string();
  if (repeated(head, "2056")) return;
  if (!settle(head, "2056", text)) return;
  buyActionCallback(head.sid, head.price, head.payType, text, localPrice);
}

void StoreOrders::BUY_BUFFBOX_COMMAND(ByteBuffer& b) {
  const GrantHead head = readGrantHead(b);
  std::int32_t coin = 0;
  std::vector<BoughtItem> items;
  std::string currency, localPrice, text;
  if (head.success) {
    coin = b.readInt();
    const std::int16_t count = b.readShort();
    constexpr std::int32_t kItemBytes = 2 + 4 + 4;
    // An item takes 10 bytes, so 25 bytes left allow a count of 2 while 3 throws. The test must
    // precede reserve, where a negative count would turn into a huge size.
    if (count < 0 || count > b.remaining() / kItemBytes) throw std::runtime_error("2057: item count past the body");
    items.reserve(static_cast<std::size_t>(count));
    for (std::int16_t i = 0; i < count; ++i) {
      BoughtItem item;
      item.sid = b.readShort();
      // The value is not used, but it has to be read to reach the item's count.
      b.readInt();
      item.count = b.readInt();
      items.push_back(item);
    }
    currency = b.readUTF();
    localPrice = b.readUTF();
  } else {
    text = b.readUTF();
  }
  if (repeated(head, "2057")) return;
  if (!settle(head, "2057", text)) return;
  Player& player = grantPlayer();
  player.Coin(coin);
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  for (const BoughtItem& item : items) {
    const auto row = tables ? tables->propsSample.get(item.sid) : nullptr;
    // An item without a table row, or whose row is not a Gear, is passed over and the loop goes on
    // with the next.
    if (!row || !dynamic_cast<const Gear*>(row.get())) continue;
    if (row->type == 2) {
      player.ModifyGears(item.sid, item.count);
    } else {
      player.ModifyProps(item.sid, item.count);
    }
  }
  buyActionCallback(head.sid, head.price, head.payType, currency, localPrice);
  Messenger::Broadcast(EGameEvent::E_BUY_BUFFBOX_COMMAND);
}

void StoreOrders::GiftBag_Refresh(ByteBuffer& b) {
  // The whole reply (contents or text, then the report texts) before anything is filed.
  const bool report = b.readBool();
  const GrantHead head = readGrantHead(b);
  GiftContents gift;
  std::string text, currency, localPrice;
  if (head.success) {
    gift = readGift(b);
  } else {
    text = b.readUTF();
  }
  if (report) {
    currency = b.readUTF();
    localPrice = b.readUTF();
  }
  if (repeated(head, "1292")) return;
  std::optional<GiftUnitLists> lists;
  // Looked up before applied() runs: if a manager is missing, this throws while the identifier is
  // still unremembered, and the reply can be applied when it comes again.
  if (head.success) lists.emplace(giftUnitLists());
  applied(head, "1292");
  // lists is filled only on success, so it also serves as the success test.
  if (lists) {
    applyGift(gift, *lists);
    Messenger::Broadcast(EGameEvent::E_BuyGift_Success, head.sid);
  } else {
    PopServerWarning(text);
  }
  if (report) buyActionCallback(head.sid, head.price, head.payType, currency, localPrice);
}

// Reports the purchase to the host and then broadcasts. Without a player record the report still
// goes out, with an empty user id.
void StoreOrders::buyActionCallback(std::int16_t sid, std::int32_t price, std::uint8_t payType,
                                    const std::string& currency, const std::string& localPrice) {
  const std::string name = cachedName(sid);
  const std::string userId = Player::player ? Player::player->UserId() : std::string();
  // payType goes out as digits, since to_string widens the byte to an int; SetPurchase below gets
  // the channel name instead.
  callGrantHost("buyAction", joinHostFields({hostExact(userId), hostText(name), hostExact(centsText(price)),
                                             hostExact(std::to_string(payType)), hostText(currency),
                                             hostText(localPrice)},
                                            "buyAction"));
  if (GameFramwork::Platform::IsAndroid) {
    callGrantHost("SetPurchase", joinHostFields({hostExact("True"), hostText(name), hostExact(std::to_string(sid)),
                                                 hostExact(payChannelName(payType)), hostExact(centsText(price))},
                                                "SetPurchase"));
  }
  Messenger::Broadcast(EGameEvent::E_RECHARGE_WECHAT_UNIFIEDORDER);
}
