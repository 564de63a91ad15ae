/*
 * Keeps the goods on offer per store tab and turns a choice among them into a confirmed purchase
 * request. Initialize resets the tab map to empty lists, the queries walk that map and hand out
 * its shared rows, and prices are asked for by LoadPrice and written into those rows by
 * OnReceiveProductCallBack. BuyGoods stores the chosen goods in m_buyItem, picks a dialog by tab
 * and sub-type, and leaves the sending to the dialog's callback. Most of those callbacks read
 * m_buyItem back, so it has to be set before a dialog opens.
 */
#include "commerce/store/StoreViewManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/workers/SCVManager.h"
#include "commerce/battlepass/BattlePassManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "core/contents/GameContents.h"
#include "core/host/HostMethods.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/timer/TimerClock.h"
#include "core/tools/HostTools.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

bool isNewGoodsKind(std::int32_t subType) { return subType == Goods::SUB_RMB || subType == Goods::SUB_UCOIN; }

std::string localized(const std::string& key) { return plat::ui::Localization::Get(key); }

// The worker's coin price and the count after the purchase; none once every worker is held
// (the price query has warned "scv_full").
std::optional<std::pair<std::string, std::string>> workerOrderArgs() {
  // Asked before the full check on purpose: the query itself gives the warning, so testing first
  // would end the order without a word to the player.
  const std::int32_t cost = SCVManager::GetSCVCost(true);
  if (SCVManager::IsGetAllScv()) return std::nullopt;
  return std::make_pair(std::to_string(cost), std::to_string(SCVManager::TotalCount() + 1));
}

// Sends a store request whose body is the goods row id as a short, followed by one byte of 1 when
// payType is set. Without an item nothing is sent.
void sendWithRow(std::uint8_t sub, const std::shared_ptr<Goods>& item, bool payType = false) {
  if (!item) return;
  // Copied out so that the body writer needs neither the item nor its lifetime.
  const std::int16_t sid = item->sid;
  SendGameRequest(StoreViewManager::STORE_RES_REQ, sub, true, [sid, payType](Corvane::Net::ByteBuffer& b) {
    b.writeShort(sid);
    if (payType) b.writeByte_(1);
  });
}

}  // namespace

bool StoreViewManager::Install() {
  return GeneralManager::SetFactory("StoreViewManager", [] { return std::make_unique<StoreViewManager>(); });
}

// Null when no manager is registered under the name or when it is of another class, so callers
// have to test the result.
StoreViewManager* StoreViewManager::Find() {
  return dynamic_cast<StoreViewManager*>(GeneralManager::FindManager("StoreViewManager"));
}

void StoreViewManager::Initialize() {
  // Initialize runs inside every player snapshot read.
  isFirst = true;
  // Empties each tab, so a snapshot leaves nothing on offer until the lists are filled again. The
  // last row values in m_goodsRows and the ends in offerEnds are kept.
  InitStore();
  // Again after the shell's services or the host were replaced.
  orders.Install();
}

void StoreViewManager::UnInitialize() {
  m_storeCache = {};
  // Its timers go with this login; their handles must not outlive them.
  orders.UnInitialize();
}

void StoreViewManager::RegistNetHandler() {
  using Corvane::Net::ByteBuffer;
  // Wraps a member function as a reply handler. The wrapper holds a bare this, so the manager has
  // to live as long as its registrations.
  const auto on = [this](std::int16_t id, void (StoreViewManager::*handler)(ByteBuffer&)) {
    GeneralManager::RegistProtocal(id, [this, handler](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  };
  on(1073, &StoreViewManager::STORE_RES_RSP);
  on(1051, &StoreViewManager::STORE_SAFE_RSP);
  on(1166, &StoreViewManager::STORE_CHEST_RSP);
  on(1286, &StoreViewManager::RES_EQUIPSTORAGE_REFRESH);
  on(1293, &StoreViewManager::Shop_Refresh);
  on(1295, &StoreViewManager::Ucoin_Buy_RSP);
  on(2068, &StoreViewManager::RefreshMoonCardTime);
  on(6010, &StoreViewManager::FirstCharge);
  on(6031, &StoreViewManager::FirstChargeInfor);
  on(6030, &StoreViewManager::RECEIVE_FIRSTCHARGE_AWARD_RSP);
  // The real-money orders' and grants' replies, and the overlay's order route.
  orders.RegistNetHandler();
  orders.Install();
}

// Without loaded tables the map stays empty, and GetStoreGoods then answers null instead of an
// empty list.
void StoreViewManager::InitStore() {
  m_storeCache = {};
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  if (!tables) return;
  // Many rows share a store type; as the inserted list is empty each time, repeats still leave one
  // empty list per type.
  for (const Goods& row : tables->goodsSample) m_storeCache.insert(row.storeType(), {});
}

// Rows written since the tables were loaded win over the configuration row. Unlike GetGoodsBySid
// this also finds goods that are not on offer.
std::shared_ptr<const Goods> StoreViewManager::GoodsRow(std::int16_t sid) const {
  if (const auto* live = m_goodsRows.find(sid)) return *live;
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  return tables ? tables->goodsSample.get(sid) : nullptr;
}

const StoreViewManager::GoodsList* StoreViewManager::GetStoreGoods(StoreType type) const {
  return m_storeCache.find(type);
}

// Searches the goods on offer only, tab by tab, and returns the very object in the list, so a
// change made through it shows in the store too.
std::shared_ptr<Goods> StoreViewManager::GetGoodsBySid(std::int16_t sid) const {
  for (const auto& [type, list] : m_storeCache) {
    for (const auto& g : list) {
      if (g && g->sid == sid) return g;
    }
  }
  return nullptr;
}

std::shared_ptr<Goods> StoreViewManager::GetBuyItem(const std::string& productId) const {
  // An empty id would otherwise match the first goods whose own product id is empty.
  if (productId.empty()) return nullptr;
  for (const auto& [type, list] : m_storeCache) {
    for (const auto& g : list) {
      if (g && g->productId() == productId) return g;
    }
  }
  return nullptr;
}

std::shared_ptr<Goods> StoreViewManager::GoodsOfReceipt(const std::string& productId) const {
  if (auto goods = GetBuyItem(productId)) return goods;
  const BattlePassManager* pass = BattlePassManager::Find();
  return pass ? pass->GetBuyItem(productId) : nullptr;
}

// Matches on the first four characters of coloSkinSidStr read as a decimal number: "1203" builds
// 1, 12, 120, 1203. Shorter strings, and those with a non-digit among the four, are passed over;
// whatever follows the fourth character is ignored.
std::shared_ptr<Goods> StoreViewManager::SkinGoods(std::int32_t skinSid) const {
  constexpr std::size_t kSidDigits = 4;
  for (const auto& [type, list] : m_storeCache) {
    for (const auto& g : list) {
      if (!g || g->coloSkinSidStr.size() < kSidDigits) continue;
      std::int32_t sid = 0;
      bool digits = true;
      for (std::size_t i = 0; i < kSidDigits && digits; ++i) {
        const char c = g->coloSkinSidStr[i];
        digits = c >= '0' && c <= '9';
        sid = sid * 10 + (c - '0');
      }
      if (digits && sid == skinSid) return g;
    }
  }
  return nullptr;
}

StoreViewManager::GoodsList StoreViewManager::GetAvaliableRes(std::int32_t kind) const {
  GoodsList out;
  if (kind != Goods::SUB_METAL && kind != Goods::SUB_CRYSTAL) return out;
  const GoodsList* res = GetStoreGoods(StoreType::RES);
  if (!res) return out;
  for (auto it = res->rbegin(); it != res->rend(); ++it) {
    if (*it && (*it)->subType == kind && GetAvalabileResCount(**it).first > 0) out.push_back(*it);
  }
  return out;
}

// buyValue is the share of the storage cap to fill up to, so the amount is what is missing to
// reach it. With a cap of 10000, a buyValue of 0.5 and 3000 held, it is 5000 - 3000 = 2000 units.
// With 6000 held it is -1000, so callers must test for an amount above zero before they use the
// cost.
std::pair<std::int32_t, std::int32_t> StoreViewManager::GetAvalabileResCount(const Goods& goods) {
  const auto& p = Player::player;
  if (!p || (goods.subType != Goods::SUB_METAL && goods.subType != Goods::SUB_CRYSTAL)) return {0, 0};
  const bool metal = goods.subType == Goods::SUB_METAL;
  const std::int32_t cap = metal ? p->getMetalCap() : p->getCrystalCap();
  const std::int32_t held = metal ? p->Metal() : p->Crystal();
  const float amount = static_cast<float>(cap) * goods.buyValue - static_cast<float>(held);
  // A share far outside the int range (a mangled row) counts as nothing to add.
  if (!std::isfinite(amount) || std::fabs(amount) >= 2147483520.0f) return {0, 0};
  // The cast drops the fraction: a gap of 0.9 units becomes 0 and counts as nothing to add.
  const auto units = static_cast<std::int32_t>(amount);
  return {units, GameContents::getResCost(units)};
}

// Resource goods are priced by the amount they would add right now, so their cost moves with the
// player's stock. A resource goods that would add nothing falls through to the row's costValue.
std::int32_t StoreViewManager::GetCost(const Goods& goods) {
  const auto [amount, cost] = GetAvalabileResCount(goods);
  if (amount > 0) return cost;
  if (goods.subType == Goods::SUB_RMB) return SCVManager::GetSCVCost(true);
  return goods.costValue;
}

// A ready price text on the row wins; otherwise the row's free field is read as a price in cents.
std::string StoreViewManager::GetSCVPriceStr(const Goods& g) const {
  if (!g.cPrice.empty()) return g.cPrice;
  return PriceText(g.free);
}

std::string StoreViewManager::PriceText(std::int32_t cents) {
  const std::int32_t region = hooks.loginRegion ? hooks.loginRegion() : 0;
  const bool dollars = GameComponent::AccountPLATFORM_TYPE == AccountPlatform::haiwai ||
                       (GameComponent::PLATFORM_TYPE == Platform::IOS && region == 2);
  return fmt::format("{}{}", dollars ? "$" : "¥", static_cast<double>(cents) / 100.0);
}

// A missing list and null entries count as having no new goods, so the result of GetStoreGoods can
// be passed on unchecked.
bool StoreViewManager::ListHasNewGoods(const GoodsList* list) {
  return list && std::any_of(list->begin(), list->end(), [](const auto& g) { return g && isNewGoodsKind(g->subType); });
}

std::int32_t StoreViewManager::OfferLeft(const Goods& goods) const {
  const float* end = offerEnds.find(goods.sid);
  if (!end) return goods.remainTime;
  // Rounded up, so a running offer never shows 0: with the end at 100 and the clock at 97.4, 2.6
  // becomes 3. Past the end the negative rest is held at 0.
  return std::max(0, static_cast<std::int32_t>(std::ceil(*end - timerNow())));
}

bool StoreViewManager::ListHasNewGoods(StoreType type) const { return ListHasNewGoods(GetStoreGoods(type)); }

bool StoreViewManager::HasNewGoods() const {
  for (const auto& [type, list] : m_storeCache) {
    if (ListHasNewGoods(&list)) return true;
  }
  return false;
}

void StoreViewManager::BuyGoods(const std::shared_ptr<Goods>& item) {
  // Set even for a null item, which clears the earlier choice. The callbacks that send through
  // m_buyItem read it when the player confirms, not when the dialog opens.
  m_buyItem = item;
  if (!item) return;
  const auto confirm = [this](void (StoreViewManager::*send)()) { return [this, send] { (this->*send)(); }; };
  const auto sid = item->sid;
  // Captures by reference because it runs only within this call. The callback it hands on runs
  // later and so takes the row id by value.
  const auto worker = [&] {
    if (const auto args = workerOrderArgs()) BuyTips("order_info", args->first, args->second, [sid] { buyScv(sid); });
  };
  switch (item->storeType()) {
    case StoreType::COIN:
      // Only the worker goods are ordered from this tab here; its other goods end without a
      // dialog.
      if (item->subType == Goods::SUB_SCV_COIN) worker();
      return;
    case StoreType::RES: {
      if (item->subType != Goods::SUB_METAL && item->subType != Goods::SUB_CRYSTAL) return;
      const std::int32_t amount = GetAvalabileResCount(*item).first;
      // Nothing to add: the store is full already, so no order is offered.
      if (amount <= 0) {
        Corvane::UI::UITopManager::popWarning(item->subType == Goods::SUB_METAL ? "MetalFull" : "CrystalFull");
        return;
      }
      BuyTips(item->subType == Goods::SUB_METAL ? "metal_order" : "crystal_order", std::to_string(amount), {},
              confirm(&StoreViewManager::buyRes));
      return;
    }
    case StoreType::OTHER:
      switch (item->subType) {
        case Goods::SUB_SAFE: {
          const auto& p = Player::player;
          // A safe whose row id is in the player's SafeTimeCDMap is turned down silently, before
          // the coin check.
          if (p && p->SafeTimeCDMap().contains(item->sid)) return;
          // This dialog is opened directly, not through BuyTips, so the coin check has to be made
          // here.
          if (!Player::CheckPlayerRes(PlayerResType::Coin, GetCost(*item))) return;
          const std::string text = plat::text::Format(
              localized("safe_order"), Player::getRemainTime(static_cast<std::int32_t>(item->buyValue)));
          Corvane::UI::UITopManager::popDialog(text, {}, confirm(&StoreViewManager::buySafe), true, false);
          return;
        }
        case Goods::SUB_BOX:
          // Shares the gear text, with the localised tip in the place where gear shows its
          // buyValue.
          BuyTips("gear_order", localized(item->tip), localized(item->name), confirm(&StoreViewManager::BuyBuff));
          return;
        case Goods::SUB_SCV_COIN:
          worker();
          return;
        case Goods::SUB_UCOIN:
          BuyTips("normal_order", localized(item->name), {}, confirm(&StoreViewManager::BuyUcoin));
          return;
        default:
          return;
      }
    case StoreType::GEAR:
      BuyTips("gear_order", fmt::format("{}", item->buyValue), localized(item->name),
              confirm(&StoreViewManager::BuyBuff));
      return;
    case StoreType::SKIN:
      if (item->subType == Goods::SUB_UCOIN) {
        BuyTips("normal_order", localized(item->name), {}, confirm(&StoreViewManager::BuyUcoin));
      }
      return;
    default:
      return;
  }
}

// Opens the dialog only if the player's coins cover the cost of m_buyItem, and returns whether it
// did. The cost comes from m_buyItem and not from the arguments, so the two must belong to the
// same goods.
bool StoreViewManager::BuyTips(const std::string& key, const std::string& arg0, const std::string& arg1,
                               std::function<void()> confirm) {
  if (!m_buyItem || !Player::CheckPlayerRes(PlayerResType::Coin, GetCost(*m_buyItem))) return false;
  confirmWith(key, arg0, arg1, std::move(confirm));
  return true;
}

void StoreViewManager::confirmWith(const std::string& key, const std::string& arg0, const std::string& arg1,
                                   std::function<void()> confirm) {
  std::string text = localized(key);
  // The number of non-empty arguments picks the format call. With arg0 empty the text is shown as
  // it is, and arg1 is then ignored.
  if (!arg0.empty() && arg1.empty()) {
    text = plat::text::Format(text, arg0);
  } else if (!arg0.empty()) {
    text = plat::text::Format(text, arg0, arg1);
  }
  Corvane::UI::UITopManager::popDialog(text, {}, std::move(confirm), true, false);
}

void StoreViewManager::RemoveCoinSCV() {
  GoodsList* other = m_storeCache.find(StoreType::OTHER);
  if (!other) return;
  // Takes the SUB_RMB goods off this one tab. A row that is also held elsewhere, such as in
  // m_buyItem, stays alive through its shared pointer.
  std::erase_if(*other, [](const auto& g) { return g && g->subType == Goods::SUB_RMB; });
}

void StoreViewManager::OnReceiveProductCallBack(const std::string& productId, const std::string& price) {
  if (productId.empty()) return;
  if (GoodsList* coin = m_storeCache.find(StoreType::COIN)) {
    for (const auto& g : *coin) {
      // On the coin tab the first price stays: a row that already has a costStr is not
      // overwritten. The loop below replaces the price on each answer.
      if (g && g->costStr.empty() && g->productId() == productId) g->costStr = price;
    }
  }
  GoodsList* other = m_storeCache.find(StoreType::OTHER);
  if (!other) return;
  for (const auto& g : *other) {
    if (g && g->productId() == productId) g->costStr = price;
  }
  // Either product id stands for the worker, whose price is also kept apart from the rows and
  // broadcast to listeners.
  if (productId == "SCVADD" || productId == "scv1") {
    m_SCVPrice = price;
    Messenger::Broadcast(EGameEvent::E_SCVPriceChange, m_SCVPrice);
  }
}

// The ids go to the purchase service whenever its hook is set, and on the Qlm channel to the
// Android host as well, as one comma-separated string.
void StoreViewManager::LoadPrice(const std::vector<std::string>& productIds) {
  if (hooks.loadProducts) hooks.loadProducts(productIds);
  // With no ids there is nothing to ask the host about.
  if (GameComponent::AccountPLATFORM_TYPE == AccountPlatform::Qlm && !productIds.empty()) {
    std::string joined;
    for (const auto& id : productIds) joined += id + ",";
    // Drops the last comma: "a" and "b" were joined to "a,b,". The non-empty test above matters
    // here, since pop_back on an empty string is undefined.
    joined.pop_back();
    HostTools::CallAndroidMethod(HostMethods::getGoodsPrice, joined);
  }
}

void StoreViewManager::CreatePlayBluePrintAni(const Corvane::UI::UIArgs& args) {
  PopupOpeners::OpenUnderPanels(Corvane::UI::UiTagName(Corvane::UI::UiTag::POP_ExtractBlueprint), args);
}

void StoreViewManager::SendRefreshStore() { SendGameRequest(STORE_RES_REQ, GetRefreshInfo, false); }

void StoreViewManager::GetLastInfo() { SendGameRequest(STORE_RES_REQ, GetLastInfoSub, false); }

void StoreViewManager::buyRes() {
  if (!m_buyItem) return;
  // Plays on confirmation, before the server has answered.
  SoundKit::playSound(m_buyItem->subType == Goods::SUB_METAL ? "SE_metal_add" : "SE_crystal_add");
  sendWithRow(BUY_RES_STORE, m_buyItem);
}

void StoreViewManager::buySafe() { sendWithRow(BuySafe, m_buyItem); }

// Takes the row id as an argument and leaves m_buyItem alone, so it also works without a goods
// chosen through BuyGoods.
void StoreViewManager::buyScv(std::int16_t sid) {
  SoundKit::playSound("SE_scv_add");
  SendGameRequest(STORE_RES_REQ, BUY_SCV_STORE, true, [sid](Corvane::Net::ByteBuffer& b) { b.writeShort(sid); });
}

void StoreViewManager::BuyUcoin() { sendWithRow(BUY_UCOIN_STORE, m_buyItem); }

// The one purchase here that sends the extra pay type byte; BuyGoods uses it for both gear and
// boxes.
void StoreViewManager::BuyBuff() { sendWithRow(BUY_BUFF_STORE, m_buyItem, true); }

void StoreViewManager::SendGetFirstChargeAward(std::int32_t day) {
  SendGameRequest(FIRST_CHARGE_REQ, FirstChargeAward, true, [day](Corvane::Net::ByteBuffer& b) { b.writeInt(day); });
}

// The hooks and the page switch are static and outlive any one manager, so a test has to clear
// them or the next one inherits them.
void StoreViewManager::ResetForTests() {
  switchStore = {};
  hooks = {};
}

CORVANE_HOOK_TABLE(StoreViewManager::Hooks, "StoreViewManager::hooks", StoreViewManager::hooks, loginRegion, loadProducts);

CORVANE_HOOK_SLOT("StoreViewManager", switchStore, StoreViewManager::switchStore);
