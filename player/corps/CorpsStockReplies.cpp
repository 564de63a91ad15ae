// The corps replies that keep the stock, tax, donations and fees, the mineral and
// ship allocation, the techs and personal buffs, the production queue and the
// contribution store. Every handler reads its whole body, or checks that the bytes
// its record operation reads are there, before it changes anything; a short or bad
// body throws to the dispatcher with nothing applied.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tables/rows/CorpsReaders.h"
#include "core/tables/rows/Techs.h"
#include "core/tables/rows/Units.h"
#include "net/ByteBuffer.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerServices.h"
#include "player/PlayerView.h"
#include "player/corps/CorpsManager.h"
#include "player/corps/CorpsView.h"
#include "proto/CorpsClient.pb.h"
#include "proto/corpsStore.pb.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;

namespace corps_stock_replies {

// Two 4-byte ints, in the layout readStock takes them.
constexpr std::int32_t kStockBlockBytes = 8;
constexpr std::int32_t kTimerBytes = 8;
// The entry's first byte plus the tail length from corpswire; both handlers that call
// AddProduceShip check against it.
constexpr std::int32_t kQueueEntryBytes = 1 + static_cast<std::int32_t>(corpswire::kQueueEntryTail);

// Handlers start reading after the reply id, wherever the buffer was left.
void skipReplyId(ByteBuffer& b) { b.setPosition(2); }

// Only compares and never moves the position. It guards the reads that corps methods make by
// themselves, so a short body throws here before the handler has changed anything.
void requireBytes(const ByteBuffer& b, std::int32_t bytes) {
  if (b.remaining() < bytes) {
    throw Corvane::Net::EndOfDataError(
        fmt::format("corps reply needs {} more bytes, {} left", bytes, b.remaining()));
  }
}

void warn(const std::string& text) { Corvane::UI::UITopManager::popWarning(text); }

// Without a registered view no message shows, and the caller carries on with its broadcast.
void popSuccess(const std::string& key) {
  if (PlayerView* view = playerView().For("PopSuccess")) view->PopSuccess(localizedKey(key));
}

// The flag; false: the refusal's text is warned and the handler stops.
bool accepted(ByteBuffer& b) {
  // The refusal text is on the wire only after a false flag, so this has to be a handler's first
  // read. After true the position is at the first field of the body.
  if (b.readBool()) return true;
  warn(b.readUTF());
  return false;
}

// Holds the two totals apart from the corps, so a handler can finish its reads and checks before
// it applies them.
struct StockBlock {
  std::int32_t mineral = 0;
  std::int32_t coin = 0;
};

// The two reads are separate statements because their order is the wire order, mineral before
// coin.
StockBlock readStock(ByteBuffer& b) {
  StockBlock s;
  s.mineral = b.readInt();
  s.coin = b.readInt();
  return s;
}

// The values are totals that replace the old ones, not differences, so applying the same block
// twice changes nothing more.
void applyStock(Corps& corps, const StockBlock& s) {
  corps.StockMineral = s.mineral;
  corps.StockCoin = s.coin;
}

// Callers read the block before this test, so a short body still throws when there is no corps.
void applyStockIfCorps(const StockBlock& s) {
  if (CorpsManager::myCorp) applyStock(*CorpsManager::myCorp, s);
}

// A copy of the corps tech row; an unknown row ends the reply through the dispatcher.
std::shared_ptr<CorpsTech> techRow(std::int16_t sid) {
  // Missing tables and an unknown sid end in the same throw, so callers never get null and need no
  // check of their own.
  const auto tables = SampleFactoryComponent::Tables();
  std::shared_ptr<CorpsTech> tech = tables ? tables->corpsTechSample.getInstance(sid) : nullptr;
  if (!tech) throw CorpsRowError(fmt::format("corps tech sid err:{}", sid));
  return tech;
}

// Pushes and 1167 act only with the player loaded and a local corps.
bool hasPlayerAndCorps() { return Player::player && CorpsManager::myCorp; }

void setContribute(std::int32_t value) {
  if (Player::player) Player::player->Contribute(value);
}

// The bytes a cancellation's tail reads: the flag, then a timer when the flag is set
// and a ship stays in production after the head leaves.
std::int32_t cancelTailBytes(ByteBuffer& b, const Corps& corps) {
  // Peeks at the flag and puts the position back, because OnCanelShipProduce reads the same tail
  // itself. The queue is counted before the ship is removed: with two ships and the flag set the
  // tail is 1 + 8 = 9 bytes, with one ship or a clear flag it is 1.
  requireBytes(b, 1);
  const std::int32_t at = b.position();
  const bool headLeaves = b.readBool();
  b.setPosition(at);
  return 1 + (headLeaves && corps.produceColonShip.size() >= 2 ? kTimerBytes : 0);
}

// Type and enter time together identify a queued ship. The first match wins, empty slots are
// passed over, and null means that the ship is no longer in the queue.
std::shared_ptr<CorpsShip> queued(const Corps& corps, std::int8_t type, std::int32_t enterTime) {
  for (const auto& ship : corps.produceColonShip) {
    if (ship && ship->type == type && ship->enterTime == enterTime) return ship;
  }
  return nullptr;
}

// Stock, tax, donation and fees.

void onTax(ByteBuffer& b) {
  // Unlike the handlers built on accepted(), a refusal is broadcast too, with false, so listeners
  // hear of both outcomes.
  const bool ok = b.readBool();
  if (!ok) warn(b.readUTF());
  Messenger::Broadcast(EGameEvent::E_CORPS_TAX_RSP, ok);
}

void onRefreshTax(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  CorpsManager::myCorp->taxRatio = b.readByte_();
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_TAX);
}

void onDonate(ByteBuffer& b) {
  if (!accepted(b)) return;
  const std::int32_t mine = b.readInt();
  const std::int32_t stockMineral = b.readInt();
  const std::int32_t contribution = b.readInt();
  const std::int32_t weekContribution = b.readInt();
  // Still read, so that a body short of this field throws before the player or the corps is
  // changed.
  b.readInt();  // not used
  if (Player::player) {
    Player::player->Mine(mine);
    // Needs both objects: the weekly figure belongs to the corps but is filed under the player's
    // user id.
    if (CorpsManager::myCorp) CorpsManager::myCorp->refreshWeekContribution(Player::player->UserId(), weekContribution);
  }
  if (CorpsManager::myCorp) CorpsManager::myCorp->StockMineral = stockMineral;
  setContribute(contribution);
  popSuccess("Donate_Success");
  Messenger::Broadcast(EGameEvent::E_CORPS_DONATE_RSP, contribution);
}

void onFee(ByteBuffer& b) {
  if (!accepted(b)) return;
  const StockBlock stock = readStock(b);
  if (auto& corps = CorpsManager::myCorp) {
    // Stops at zero, so a fee reply that arrives with no debt counted does not turn the counter
    // negative.
    if (corps->debtTimes > 0) --corps->debtTimes;
    applyStock(*corps, stock);
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_FEE_RSP);
}

void onAllocate(ByteBuffer& b) {
  if (!accepted(b)) return;
  applyStockIfCorps(readStock(b));
  Messenger::Broadcast(EGameEvent::E_CORPS_ALLOCATE_RSP);
}

void onMineralAllocate(ByteBuffer& b) {
  // The message is parsed in full before its result is looked at. Only the mineral total is
  // carried here, so StockCoin keeps its value.
  const auto reply = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_ALLOCATE_MINERAL>(b);
  if (!reply.issuccess()) {
    warn(reply.err_info());
    return;
  }
  if (CorpsManager::myCorp) CorpsManager::myCorp->StockMineral = reply.mineral();
  popSuccess("Successful_Ore_Distribution");
  Messenger::Broadcast(EGameEvent::E_CORPS_ALLOCATE_MINERAL_RSP, reply.mineral());
}

void onRefreshStorage(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  applyStock(*CorpsManager::myCorp, readStock(b));
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CORPSSTORAGE);
}

void onRefreshResource(ByteBuffer& b) {
  const std::shared_ptr<Corps> corps = CorpsManager::myCorp;
  if (!corps) return;
  // The kind selects the layout: 2 carries a member's weekly contribution, 1 carries the stock and
  // the star value. Any other kind reads nothing more but is still broadcast.
  const std::uint8_t kind = b.readByte_();
  // Filled for kind 2 only; listeners have to look at the kind before they use it.
  std::string userId;
  if (kind == 2) {
    userId = b.readUTF();
    const std::int32_t week = b.readInt();
    corps->refreshWeekContribution(userId, week);
  } else if (kind == 1) {
    const StockBlock stock = readStock(b);
    const std::int32_t star = b.readInt();
    applyStock(*corps, stock);
    corps->SLGStar = star;
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_RESOURCE, kind, userId);
}

// Corps techs and personal tech buffs.

void onTechUpgrade(ByteBuffer& b) {
  if (!accepted(b)) return;
  const std::int16_t sid = b.readShort();
  const StockBlock stock = readStock(b);
  const std::int32_t allTechLevel = b.readInt();
  SoundKit::playSound("SE_button_research");
  // Looked up after the last read and before the first change to the corps, so an unknown sid
  // leaves the techs and the stock as they were.
  std::shared_ptr<CorpsTech> tech = techRow(sid);
  if (auto& corps = CorpsManager::myCorp) {
    corps->replaceTech(tech);
    applyStock(*corps, stock);
    corps->allTechLevel = allTechLevel;
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_UPGRAGE_RSP, tech);
}

void onTechChange(ByteBuffer& b) {
  const std::int16_t sid = b.readShort();
  const std::string userId = b.readUTF();
  const std::int32_t contribution = b.readInt();
  const std::int32_t exp = b.readInt();
  // An unknown row throws here, before the tech, the experience or the player's contribution is
  // touched.
  std::shared_ptr<CorpsTech> tech = techRow(sid);
  if (auto& corps = CorpsManager::myCorp) {
    corps->replaceTech(tech);
    corps->currentExp = exp;
  }
  // Every member's change arrives; only the player's own is the player's contribution.
  if (Player::player && Player::player->UserId() == userId) setContribute(contribution);
  // Sent for every member's change, with the user id so that listeners can tell whose contribution
  // it is.
  Messenger::Broadcast(EGameEvent::E_CORPS_TECH_CHANGE_RSP, tech, userId, contribution);
}

void onRefreshTech(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  // Has to be consumed although its value is ignored, as the sid starts right behind it.
  b.readByte_();  // not used
  const std::int16_t sid = b.readShort();
  const StockBlock stock = readStock(b);
  std::shared_ptr<CorpsTech> tech = techRow(sid);
  CorpsManager::myCorp->replaceTech(tech);
  applyStock(*CorpsManager::myCorp, stock);
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CORPSTECH, tech);
}

void onTechLastedTime(ByteBuffer& b) {
  const auto reply = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_GET_PERSONAL_TECH_LASTEDTIME>(b);
  if (const std::shared_ptr<Corps> corps = CorpsManager::myCorp) {
    for (const auto& buff : reply.corps_tech_buff()) {
      // A tech type is one byte; a wider one would land on another tech.
      if (buff.type() < 0 || buff.type() > 255) continue;
      // Past the range check the cast keeps the value; unchecked, 260 would become 4. Types the
      // corps does not hold are skipped, and the time is written into the tech object the map
      // already points to.
      const auto* tech = corps->techMap.find(static_cast<std::uint8_t>(buff.type()));
      if (tech && *tech) (*tech)->lastedTime = buff.lasted_time();
    }
  }
  Messenger::Broadcast(EGameEvent::E_GET_TECHLASTTIME);
}

void onBuyTech(ByteBuffer& b) {
  const auto reply = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_BUY_PERSONAL_TECH>(b);
  if (!reply.issuccess()) {
    warn(reply.err_info());
    return;
  }
  // The reply brings the new contribution total, which replaces the player's value; the bought
  // buff's row id goes only to the listeners.
  setContribute(reply.contribute());
  Messenger::Broadcast(EGameEvent::E_CORPS_BUYBUFF_RSP, reply.buf_sid());
}

// Corps ships and the production queue.

void onProduce(ByteBuffer& b) {
  if (!accepted(b)) return;
  const StockBlock stock = readStock(b);
  // AddProduceShip reads the entry after the stock has been applied, so the length must be proved
  // first. Without a corps the entry is checked but left unread.
  requireBytes(b, kQueueEntryBytes);
  if (auto& corps = CorpsManager::myCorp) {
    applyStock(*corps, stock);
    corps->AddProduceShip(b);
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_PRODUCE_RSP);
}

void onRefreshProduce(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  // Here the entry comes before the stock, the reverse of onProduce. One check covers both,
  // because the queue has already changed by the time readStock runs.
  requireBytes(b, kQueueEntryBytes + kStockBlockBytes);
  Corps& corps = *CorpsManager::myCorp;
  corps.AddProduceShip(b);
  applyStock(corps, readStock(b));
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_PRODUCE_SHIP);
}

void onBuyProduceCD(ByteBuffer& b) {
  if (!accepted(b)) return;
  const std::int32_t coin = b.readInt();
  // The timer is read later by BuyProduceShipCDHandler. Checking it here keeps the player's coin
  // unchanged when the body is short.
  requireBytes(b, kTimerBytes);
  if (Player::player) Player::player->Coin(coin);
  if (auto& corps = CorpsManager::myCorp) corps->BuyProduceShipCDHandler(b);
  Messenger::Broadcast(EGameEvent::E_CORPS_BUY_PRODUCE_CD_RSP);
}

void onRefreshShipCD(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  requireBytes(b, kQueueEntryBytes);
  // RefreshProduceShip reads the entry from the buffer itself, which is why its full length is
  // checked first.
  CorpsManager::myCorp->RefreshProduceShip(b);
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CD_CORPSSHIP);
}

void onShipProduced(ByteBuffer& b) {
  std::int8_t type = 0;
  if (auto& corps = CorpsManager::myCorp) {
    // The next ship's timer follows when one stays queued after the finished one.
    requireBytes(b, corps->producingShip && corps->produceColonShip.size() >= 2 ? kTimerBytes : 0);
    // OnShipProduced reads the timer itself, under the condition checked above: 8 bytes are needed
    // with two ships queued, none with one. Without a corps the type stays 0 and the event still
    // goes out.
    type = corps->OnShipProduced(b);
  }
  Messenger::Broadcast(EGameEvent::E_CORPS_SHIP_PRODUCED_RSP, type);
}

void onCancelProduce(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  if (!accepted(b)) return;
  const StockBlock stock = readStock(b);
  Corps& corps = *CorpsManager::myCorp;
  // The ship the request named, found again: the queue may have shifted meanwhile.
  std::shared_ptr<CorpsShip> ship;
  // Without a pending request no ship is looked for; the stock is still applied and the tail stays
  // unread.
  if (CorpsManager::pendingCancel) {
    ship = queued(corps, CorpsManager::pendingCancel->shipType, CorpsManager::pendingCancel->enterTime);
  }
  // Has to stand before applyStock and the reset: a short tail then throws with the stock, the
  // queue and the pending request intact.
  if (ship) requireBytes(b, cancelTailBytes(b, corps));
  applyStock(corps, stock);
  CorpsManager::pendingCancel.reset();
  CorpsManager::DeleteIndex = 0;
  // Reads the flag again, from the position cancelTailBytes restored.
  if (ship) corps.OnCanelShipProduce(b, ship);
  Messenger::Broadcast(EGameEvent::E_CORPS_CANCEL_PRODUCE_RSP);
}

void onRefreshCancelProduce(ByteBuffer& b) {
  if (!hasPlayerAndCorps()) return;
  // The type is signed on the wire as everywhere else in the queue.
  const std::int8_t type = b.readByte();
  const std::int32_t enterTime = b.readInt();
  const StockBlock stock = readStock(b);
  Corps& corps = *CorpsManager::myCorp;
  // This push names the ship in its own body, so pendingCancel is neither used nor cleared. When
  // the ship is not in the local queue, only the stock is applied and the tail is left unread.
  const std::shared_ptr<CorpsShip> ship = queued(corps, type, enterTime);
  if (ship) requireBytes(b, cancelTailBytes(b, corps));
  applyStock(corps, stock);
  if (ship) corps.OnCanelShipProduce(b, ship);
  Messenger::Broadcast(EGameEvent::E_CORPS_REFRESH_CANCEL_PRODUCE);
}

void onShipAllocate(ByteBuffer& b) {
  const bool ok = b.readBool();
  const std::string text = ok ? std::string() : b.readUTF();
  if (ok && CorpsManager::myCorp) {
    // The reply carries no amounts; what was granted is taken from the request table, which
    // therefore must survive until this loop is done.
    for (const auto& [type, number] : CorpsManager::allocateDic) {
      // Clamped before narrowing: 40000 becomes 32767, where a bare cast would give -25536, and a
      // negative number becomes 0.
      CorpsManager::myCorp->OnAllocateShip(type, static_cast<std::int16_t>(std::clamp<std::int32_t>(number, 0, 32767)));
    }
  }
  if (!ok) warn(text);
  // The total goes with the table: a total kept over an empty table blocks the next allocation.
  CorpsManager::ResetAllocate();
}

void onRefreshShip(ByteBuffer& b) {
  // The view reads the body itself, so nothing is parsed or broadcast here.
  if (CorpsView* view = corpsView().For("ReadOwnShips")) view->ReadOwnShips(b);
}

// Contribution store.

void onRefreshStore(ByteBuffer& b) {
  const auto reply = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_REFRESH_CORPS_STORE>(b);
  // Copied out of the protobuf field, so listeners receive a plain vector.
  std::vector<Proto::CorpsStoreGoods> goods(reply.corps_store_goods().begin(), reply.corps_store_goods().end());
  Messenger::Broadcast(EGameEvent::E_REFRESH_CORPS_STORE, reply.next_refresh_time(), goods);
}

void onBuyGoods(ByteBuffer& b) {
  const auto reply = Corvane::Net::ProtoBody::readReply<Proto::LOGIC_CLIENT_CORPS_STORE_EXCHANGE>(b);
  // A reply without result_info counts as a refusal. The protobuf getter then returns the default
  // message, so reading err_info from it is still valid.
  if (!reply.has_result_info() || !reply.result_info().is_success()) {
    warn(reply.result_info().err_info());
    return;
  }
  Messenger::Broadcast(EGameEvent::E_BUY_CORPS_GOODS_RSP, reply.sid(), reply.count());
}

// A plain function pointer rather than std::function, which lets the whole table be constexpr.
struct Entry {
  std::int16_t id;
  void (*handler)(ByteBuffer&);
};

// In the order of the reply table.
constexpr Entry kEntries[] = {
    {1123, onTechUpgrade},     {1129, onTechChange},       {1154, onAllocate},
    {1155, onTax},             {1156, onDonate},           {1167, onCancelProduce},
    {1170, onFee},             {1175, onShipProduced},     {1190, onProduce},
    {1191, onShipAllocate},    {1192, onBuyProduceCD},     {1199, onRefreshShip},
    {1208, onRefreshStorage},  {1209, onRefreshShipCD},    {1210, onRefreshTech},
    {1211, onRefreshTax},      {1212, onRefreshProduce},   {1213, onRefreshCancelProduce},
    {1287, onBuyTech},         {1289, onMineralAllocate},  {1300, onTechLastedTime},
    {1340, onRefreshStore},    {1341, onBuyGoods},         {4000, onRefreshResource},
};

}  // namespace corps_stock_replies

void CorpsManager::RegisterStockReplies() {
  for (const auto& entry : corps_stock_replies::kEntries) {
    // Captures just the handler pointer by value, so each registered callback stands alone. The
    // reply id argument is ignored because the table has already tied the id to its handler.
    GeneralManager::RegistProtocal(entry.id, [handler = entry.handler](std::int16_t, ByteBuffer& b) {
      corps_stock_replies::skipReplyId(b);
      handler(b);
    });
  }
}

// A null tech is ignored, so callers may pass on a failed lookup.
void CorpsManager::WriteBuffTime(const std::shared_ptr<CorpsTech>& tech, std::int32_t seconds) {
  if (tech) tech->WriteBuffTime(seconds);
}
