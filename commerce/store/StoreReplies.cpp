// The store manager's reply handlers. Each reads its body whole into locals
// first and applies it after; a count is checked against the bytes left
// before anything is kept for it.
#include <algorithm>
#include <charconv>
#include <unordered_map>

#include <fmt/format.h>

#include "commerce/store/StoreViewManager.h"
#include "core/timer/TimerClock.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactoryComponent.h"
#include "net/ProtoBody.h"
#include "platform/log/Log.h"
#include "player/Player.h"
#include "player/PlayerTimers.h"
#include "proto/Common.pb.h"
#include "proto/Object.pb.h"
#include "ui/shell/ServerText.h"

using Corvane::Net::ByteBuffer;

namespace {

// Throws the buffer's own error when count entries of entryBytes cannot fit in what is left.
void checkCount(const ByteBuffer& buffer, std::int64_t count, std::int64_t entryBytes, const char* what) {
  // The product is computed in 64 bits, so a huge 32-bit count cannot wrap around and pass. For
  // example, 4 entries of 4 bytes need 16 bytes, and with 12 left this throws. A negative count is
  // refused before the multiplication.
  if (count < 0 || count * entryBytes > buffer.remaining()) {
    throw Corvane::Net::ByteBufferError(
        fmt::format("{}: {} entries of {} bytes, {} bytes left", what, count, entryBytes, buffer.remaining()));
  }
}

// Null while there is no player; every caller has to test it.
Player* storePlayer() { return Player::player.get(); }

void setCoin(std::int32_t coin) {
  if (Player* p = storePlayer()) p->Coin(coin);
}

// The refusal of a coin purchase: its text shown once, the coin corrected.
void refuseWithCoin(const std::string& text, std::int32_t coin) {
  PopServerWarning(text);
  setCoin(coin);
}

GoodsIcon toGoodsIcon(const Proto::Icon& icon) {
  return GoodsIcon{.path = icon.path(),
                   .name = icon.name(),
                   .countTip = icon.counttip(),
                   .quality = icon.quality(),
                   .count = icon.count(),
                   .tip = icon.tip()};
}

}  // namespace

// The reply carries totals, not differences. Each one is compared with the player's value and only
// a changed one is stored and announced: with coin 500 to 450 and the others equal, a single Coin
// event goes out.
void StoreViewManager::STORE_RES_RSP(ByteBuffer& buffer) {
  if (!buffer.readBool()) {
    // The text is read in its own statement because C++ leaves the order of argument evaluation
    // open, and the coin follows the text in the body.
    const std::string text = buffer.readUTF();
    refuseWithCoin(text, buffer.readInt());
    return;
  }
  const std::int32_t coin = buffer.readInt(), metal = buffer.readInt(), crystal = buffer.readInt();
  Player* p = storePlayer();
  if (!p) return;
  if (coin != p->Coin()) {
    p->Coin(coin);
    Messenger::Broadcast(EGameEvent::E_STORE_RES_RSP, PlayerResType::Coin);
  }
  if (metal != p->Metal()) {
    p->Metal(metal);
    Messenger::Broadcast(EGameEvent::E_STORE_RES_RSP, PlayerResType::Metal);
  }
  if (crystal != p->Crystal()) {
    p->Crystal(crystal);
    Messenger::Broadcast(EGameEvent::E_STORE_RES_RSP, PlayerResType::Crystal);
  }
}

void StoreViewManager::STORE_SAFE_RSP(ByteBuffer& buffer) {
  if (!buffer.readBool()) {
    PopServerWarning(buffer.readUTF());
    return;
  }
  const std::int32_t coin = buffer.readInt();
  const std::int32_t remain = buffer.readInt();
  std::shared_ptr<SafeTimeCD> cd = Player::bytesReadSafeTimeCD(buffer);
  Player* p = storePlayer();
  if (!p) {
    // Nobody will hold this record, so its timer is stopped before the record is dropped.
    StopTimer(cd);
    return;
  }
  p->Coin(coin);
  p->RemainSafeTime(remain);
  auto& held = p->SafeTimeCDMap();
  // A record under a row id already held replaces it (its timer stops).
  if (auto it = held.find(cd->sid); it != held.end()) {
    StopTimer(it->second);
    it->second = cd;
  } else {
    held.emplace(cd->sid, cd);
  }
  Messenger::Broadcast(EGameEvent::E_STORE_SAFE_RSP, remain);
}

void StoreViewManager::STORE_CHEST_RSP(ByteBuffer& buffer) {
  if (!buffer.readBool()) {
    const std::string text = buffer.readUTF();
    const std::int32_t coin = buffer.readInt();
    // Read only to step over it; the success branch likewise skips the value after the coin.
    buffer.readInt();
    refuseWithCoin(text, coin);
    return;
  }
  const auto kind = static_cast<StoreType>(buffer.readByte_());
  const std::int32_t coin = buffer.readInt();
  buffer.readInt();
  const std::int8_t count = buffer.readByte();
  struct Item {
    std::int16_t sid;
    std::int32_t got, held;
  };
  std::vector<Item> items;
  if (count > 0) {
    // An entry is ten bytes: a two-byte row id and two four-byte counts, so 3 items need 30. A
    // zero or negative count simply means no items.
    checkCount(buffer, count, 10, "store chest reply");
    items.reserve(static_cast<std::size_t>(count));
    for (std::int8_t i = 0; i < count; ++i) {
      const std::int16_t sid = buffer.readShort();
      const std::int32_t got = buffer.readInt();
      items.push_back({sid, got, buffer.readInt()});
    }
  }
  std::vector<std::pair<std::int16_t, std::int32_t>> obtained;
  obtained.reserve(items.size());
  Player* p = storePlayer();
  if (p) p->Coin(coin);
  // The held count goes to the player and the obtained count to the event. Gears are updated for
  // OTHER and props for CORPS; any other kind changes no inventory, and the event still lists
  // every item.
  for (const Item& item : items) {
    if (p && kind == StoreType::OTHER) p->ModifyGears(item.sid, item.held);
    if (p && kind == StoreType::CORPS) p->ModifyProps(item.sid, item.held);
    obtained.emplace_back(item.sid, item.got);
  }
  Messenger::Broadcast(EGameEvent::E_STORE_CHEST_RSP, kind, obtained);
}

void StoreViewManager::RES_EQUIPSTORAGE_REFRESH(ByteBuffer& buffer) {
  if (Player* p = storePlayer()) p->EquipStorageBytesRead(buffer);
}

void StoreViewManager::Ucoin_Buy_RSP(ByteBuffer& buffer) {
  // A success changes nothing here; only a refusal brings a text and the corrected coin.
  if (buffer.readBool()) return;
  const std::string text = buffer.readUTF();
  refuseWithCoin(text, buffer.readInt());
}

// Starts from a copy of the row's last values, taken from the store or, without one, from the
// loaded tables; an unknown id starts from an empty row. Working on a copy means that a body which
// breaks off halfway leaves the held row as it was.
std::shared_ptr<Goods> StoreViewManager::ReadGoodsRow(ByteBuffer& buffer, const StoreViewManager* store) {
  const std::int16_t sid = buffer.readShort();
  std::shared_ptr<const Goods> last;
  if (store) {
    last = store->GoodsRow(sid);
  } else if (const SampleFactory* tables = SampleFactoryComponent::CurrentTables()) {
    last = tables->goodsSample.get(sid);
  }
  auto row = last ? std::make_shared<Goods>(*last) : std::make_shared<Goods>();
  row->sid = sid;
  row->bytesRead(buffer);
  return row;
}

void StoreViewManager::Shop_Refresh(ByteBuffer& buffer) {
  // Read whole: each entry into a fresh row that starts from the row's last values.
  const std::uint8_t n = buffer.readByte_();
  // Rows vary in length, so this tests the smallest possible size; each read still checks its own
  // bytes.
  checkCount(buffer, n, kMinGoodsBytes, "store state");
  GoodsList rows;
  rows.reserve(n);
  for (std::uint8_t i = 0; i < n; ++i) rows.push_back(ReadGoodsRow(buffer, this));
  const std::uint8_t m = buffer.readByte_();
  // Five bytes each: one for the quality and four for the sum.
  checkCount(buffer, m, 5, "store box sums");
  plat::OrderedMap<std::uint8_t, std::int32_t> sums;
  for (std::uint8_t i = 0; i < m; ++i) {
    const std::uint8_t quality = buffer.readByte_();
    // A repeated quality keeps the last sum.
    sums.insert_or_assign(quality, buffer.readInt());
  }
  // The last read of the body. A malformed reply has thrown by now, with the cached tabs, sums and
  // offer ends untouched.
  const auto infos = Corvane::Net::ProtoBody::read<Proto::GoodsInfoList>(buffer);

  // The lists are emptied but their tabs stay in the cache.
  for (auto& [type, list] : m_storeCache) list.clear();
  showShop = false;
  // Where each (tab, row id) went in its tab, so that a repeated one replaces its first copy.
  std::unordered_map<std::int64_t, std::size_t> placed;
  placed.reserve(rows.size());
  for (const auto& row : rows) {
    m_goodsRows.insert_or_assign(row->sid, row);
    // The tab gets its own clone, so the row in m_goodsRows and the cell's goods are separate
    // objects; a later change meant for both has to be made twice, as with the award lists below.
    auto copy = std::static_pointer_cast<Goods>(row->Clone());
    GoodsList& list = listOf(copy->storeType());
    // The type sits above the 16 bits of the row id: type 1 with id 5 gives 65541. The unsigned
    // cast keeps a negative id from spilling into the type's bits.
    const std::int64_t key = (std::int64_t{copy->type} << 16) | static_cast<std::uint16_t>(copy->sid);
    // list.size() is the index the copy is about to take, so this must run before the push_back.
    const auto [at, added] = placed.try_emplace(key, list.size());
    if (added) {
      list.push_back(std::move(copy));
    } else {
      list[at->second] = std::move(copy);
    }
  }
  for (auto& [type, list] : m_storeCache) {
    // The sort is stable, so goods with equal sortId keep the server's order. The indexes in
    // placed no longer hold after it.
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->sortId < b->sortId; });
    if (ListHasNewGoods(&list)) showShop = true;
  }
  boxCanGetSum = std::move(sums);
  // Emptied first, so that an offer absent from this state, or without time left, keeps no end.
  // Ends are points on the timer clock: 60 s left at clock 100 gives 160.
  offerEnds.clear();
  const float now = timerNow();
  for (const auto& row : rows) {
    if (row->remainTime > 0) offerEnds.insert_or_assign(row->sid, now + static_cast<float>(row->remainTime));
  }

  // The last info of each row id: with several, the last one stays.
  std::unordered_map<std::int32_t, const Proto::GoodsInfo*> infoOf;
  infoOf.reserve(static_cast<std::size_t>(infos.goodsinfo_size()));
  // The map points into infos, which must therefore stay alive and unchanged until the loop below
  // is done.
  for (const Proto::GoodsInfo& info : infos.goodsinfo()) infoOf.insert_or_assign(info.sid(), &info);
  std::vector<std::string> productIds;
  for (auto& [type, list] : m_storeCache) {
    for (const auto& g : list) {
      if (const auto found = infoOf.find(g->sid); found != infoOf.end()) {
        const Proto::GoodsInfo& info = *found->second;
        std::vector<GoodsIcon> icons;
        icons.reserve(static_cast<std::size_t>(info.icon_size()));
        for (const Proto::Icon& icon : info.icon()) icons.push_back(toGoodsIcon(icon));
        // The row keeps the contents too, for the next store state's copy.
        if (auto* live = m_goodsRows.find(g->sid)) {
          (*live)->SetAwardList(icons);
          (*live)->showType_ = info.showtype();
        }
        // Moved only here, after the row has taken its own copy of the icons.
        g->SetAwardList(std::move(icons));
        g->showType_ = info.showtype();
      }
      if (const std::string& id = g->productId(); !id.empty()) productIds.push_back(id);
    }
  }
  // Sent once tabs, sums, offer ends and awards are all in place, so that listeners read one
  // consistent state; the prices are asked for afterwards.
  Messenger::Broadcast(EGameEvent::E_RMBShop_Refresh);
  LoadPrice(productIds);
  // Expired orders dropped, pending receipts sent again.
  orders.OnStoreState();
}

void StoreViewManager::RefreshMoonCardTime(ByteBuffer& buffer) {
  const std::uint8_t n = buffer.readByte_();
  // Six bytes each: a two-byte card id and a four-byte remaining time.
  checkCount(buffer, n, 6, "month-card times");
  std::vector<std::pair<std::int16_t, std::int32_t>> times;
  times.reserve(n);
  for (std::uint8_t i = 0; i < n; ++i) {
    const std::int16_t id = buffer.readShort();
    times.emplace_back(id, buffer.readInt());
  }
  const GoodsList* coin = GetStoreGoods(StoreType::COIN);
  for (const auto& [cardId, remain] : times) {
    const std::int16_t id = cardId;
    std::shared_ptr<Goods> match;
    if (coin) {
      // The card id is compared with directSid, which is text and must be a number from end to
      // end: "12" matches card 12, while "12a" parses only in part and is treated as 0. The first
      // match in the coin tab is taken.
      const auto it = std::find_if(coin->begin(), coin->end(), [id](const auto& g) {
        std::int16_t direct = 0;
        const auto& text = g->directSid;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), direct);
        if (error != std::errc() || end != text.data() + text.size()) direct = 0;
        return direct == id;
      });
      if (it != coin->end()) match = *it;
    }
    if (match) {
      // The time is set on the tab's copy, not on the row in m_goodsRows, and the end is moved
      // along with it so that the two agree.
      match->remainTime = remain;
      offerEnds.insert_or_assign(match->sid, timerNow() + static_cast<float>(remain));
    }
    // Without a matching goods the event still goes out, with row id 0.
    const std::int16_t sid = match ? match->sid : std::int16_t{0};
    Messenger::Broadcast(EGameEvent::E_MoonCardTime_Refresh, sid, remain);
  }
}

void StoreViewManager::FirstCharge(ByteBuffer& buffer) { firstCharge = buffer.readBool(); }

void StoreViewManager::FirstChargeInfor(ByteBuffer& buffer) {
  const bool finished = buffer.readBool();
  const std::int32_t count = buffer.readInt();
  // Checked before the reserve, so that a wrong count cannot ask for a huge block of memory.
  checkCount(buffer, count, 4, "first-charge days");
  std::vector<std::int32_t> days;
  days.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) days.push_back(buffer.readInt());
  const std::int32_t due = buffer.readInt();
  const bool allClaimed = buffer.readBool();
  // Members change only from here on, after the whole body has been read, so a short reply leaves
  // the earlier first-charge state complete.
  isFinished = finished;
  receivedDays = std::move(days);
  CanReceiveDay = due;
  isGetAllAward = allClaimed;
  Messenger::Broadcast(EGameEvent::E_FirstCharge_Refresh, isGetAllAward);
  Messenger::Broadcast(EGameEvent::E_Refresh_FirstCharge);
}

void StoreViewManager::RECEIVE_FIRSTCHARGE_AWARD_RSP(ByteBuffer& buffer) {
  const auto result = Corvane::Net::ProtoBody::read<Proto::ResultInfo>(buffer);
  // Success is silent and changes no state here; only a refusal shows its text.
  if (!result.is_success()) PopServerWarning(result.err_info());
}
