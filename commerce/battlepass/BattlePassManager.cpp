/*
 * Keeps the battle pass state and goods sent by the server, and sends the player's requests. A
 * full refresh replaces the cached state, derives level, progress and alert flags, sorts the tasks
 * and broadcasts; later task pushes only overwrite entries already in that cache. Goods are read
 * apart from it, with the store manager parsing the rows and fetching prices. Replies to claims
 * and level purchases change no cached state and only report their outcome.
 */
#include "commerce/battlepass/BattlePassManager.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/Messenger.h"
#include "core/WiringInventory.h"
#include "net/ProtoBody.h"
#include "player/GameRequests.h"
#include "player/OwnedRecords.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UITopManager.h"

using Corvane::Net::ByteBuffer;

namespace {

// Claimable first, then in progress, then claimed; equal states by sid.
template <class Task>
bool passTaskBefore(const Task& a, const Task& b) {
  // The state weighs first: state 0 with sid 9 comes before state 1 with sid 2.
  return std::make_tuple(a.state(), a.sid()) < std::make_tuple(b.state(), b.sid());
}

template <class List>
void sortPassTasks(List& tasks) {
  std::stable_sort(tasks.begin(), tasks.end(), passTaskBefore<typename List::value_type>);
}

template <class List>
bool anyClaimable(const List& tasks) {
  // Serves tasks and exchanges alike, since both carry their state under the same accessor.
  return std::any_of(tasks.begin(), tasks.end(),
                     [](const auto& t) { return t.state() == BattlePassManager::Task_Fininsh; });
}

using Pages = google::protobuf::RepeatedPtrField<Proto::BattlePassLeftIndex>;

// Positions of the pages holding a claimable entry; none without pages.
template <class ListOf>
std::vector<std::int32_t> claimablePages(const Pages* pages, ListOf listOf) {
  std::vector<std::int32_t> out;
  if (!pages) return out;
  for (int i = 0; i < pages->size(); ++i) {
    // Collects the position in the list, not the page's index() value, which replaceOnPages
    // matches against.
    if (anyClaimable(listOf((*pages)[i]))) out.push_back(i);
  }
  return out;
}

// Puts each pushed entry whose page and sid are held in place of the first
// entry with that sid; nothing is added or removed.
template <class Pushed, class ListOf>
void replaceOnPages(Pages& pages, const Pushed& pushed,
                    ListOf listOf) {
  for (Proto::BattlePassLeftIndex& page : pages) {
    // Taken by reference, so the assignment below writes into the cached state itself.
    auto& list = listOf(page);
    for (const auto& change : pushed) {
      // The same sid may stand on several pages. A change with leftindex 2 and sid 40 touches only
      // the page whose index() is 2; a sid not held there is ignored.
      if (change.leftindex() != page.index()) continue;
      const auto held = std::find_if(list.begin(), list.end(), [&](const auto& t) { return t.sid() == change.sid(); });
      if (held != list.end()) *held = change;
    }
  }
}


}  // namespace

bool BattlePassManager::Install() {
  return GeneralManager::SetFactory("BattlePassManager", [] { return std::make_unique<BattlePassManager>(); });
}

BattlePassManager* BattlePassManager::Find() {
  // Null when the lookup finds nothing or a manager of another type; callers must test it.
  return dynamic_cast<BattlePassManager*>(GeneralManager::FindManager("BattlePassManager"));
}

bool BattlePassManager::hasBattlePassData() {
  const BattlePassManager* manager = Find();
  return manager && manager->cachBattlePassData.has_value();
}

void BattlePassManager::UnInitialize() {
  battlePassGood.clear();
  curLevel = 0;
  curLevelExpPer = 0;
  // From here hasBattlePassData is false and task pushes are ignored until a full refresh arrives.
  cachBattlePassData.reset();
}

void BattlePassManager::RegistNetHandler() {
  const auto on = [this](std::int16_t id, void (BattlePassManager::*handler)(ByteBuffer&)) {
    // The handlers capture this manager, so it must stay alive as long as they can be called.
    GeneralManager::RegistProtocal(id, [this, handler](std::int16_t, ByteBuffer& b) { (this->*handler)(b); });
  };
  on(3213, &BattlePassManager::RefreshBattlePass_Rsp);
  on(3216, &BattlePassManager::GetAwards_Rsp);
  on(3214, &BattlePassManager::UpdateMissions);
  on(3215, &BattlePassManager::BattlePassGoodsInfo_Rsp);
  on(3217, &BattlePassManager::BuyPassLeve_Rsp);
}

void BattlePassManager::SendRefreshBattlePass() { SendGameRequest(ACTIVITY_INFO, RefreshBattlePass_Req, false); }

void BattlePassManager::SendGetAwards(std::int32_t questSid, std::int32_t count) {
  // Plays on the press, whatever the server answers later.
  SoundKit::playSound("SE_button_reward");
  SendGameRequest(ACTIVITY_INFO, GetAwards_Req, false, [questSid, count](ByteBuffer& b) {
    // The body is the quest sid, then the count; the order is part of the message.
    b.writeInt(questSid);
    b.writeInt(count);
  });
}

void BattlePassManager::SendGetBattlePassGoods() { SendGameRequest(ACTIVITY_INFO, BattlePassGoodsInfo_Req, false); }

void BattlePassManager::SendBuyPassLevel(std::int32_t level) {
  SendGameRequest(ACTIVITY_INFO, BuyPassLevel_Req, false, [level](ByteBuffer& b) { b.writeInt(level); });
}

std::shared_ptr<Goods> BattlePassManager::GetBuyItem(const std::string& productId) const {
  // Goods without a product id hold an empty one, so an empty search would otherwise match the
  // first of them.
  if (productId.empty()) return nullptr;
  const auto found = std::find_if(battlePassGood.begin(), battlePassGood.end(),
                                  [&](const auto& g) { return g && g->productId() == productId; });
  // The result shares ownership, so it stays usable after a goods refresh empties the list.
  return found == battlePassGood.end() ? nullptr : *found;
}

void BattlePassManager::refreshChallengeAlert() { refreshChallengeTopAlert(); }

void BattlePassManager::refreshResourceAlert() { refreshResourceTopAlert(); }

std::vector<std::int32_t> BattlePassManager::refreshChallengeTopAlert() {
  // Protobuf gives a default message for an unset field, so the address is good even then; only a
  // missing cache passes null, which yields no pages and lowers the flag.
  const auto pages = claimablePages(cachBattlePassData ? &cachBattlePassData->channengetaskmsg().indextask() : nullptr,
                                    [](const Proto::BattlePassLeftIndex& page) -> const auto& { return page.task(); });
  HasChallengeCompleted = !pages.empty();
  return pages;
}

std::vector<std::int32_t> BattlePassManager::refreshResourceTopAlert() {
  // The shop pages keep their entries in changetask, not task; otherwise this works as for the
  // challenges.
  const auto pages = claimablePages(cachBattlePassData ? &cachBattlePassData->shopmsg().indextask() : nullptr,
                                    [](const Proto::BattlePassLeftIndex& page) -> const auto& { return page.changetask(); });
  HasResourceCompleted = !pages.empty();
  return pages;
}

void BattlePassManager::SortTaskList() {
  if (!cachBattlePassData) return;
  // Sorts inside each page and leaves the pages in place, so page positions returned by the alert
  // methods stay valid.
  for (auto& page : *cachBattlePassData->mutable_channengetaskmsg()->mutable_indextask()) {
    sortPassTasks(*page.mutable_task());
  }
  for (auto& page : *cachBattlePassData->mutable_shopmsg()->mutable_indextask()) {
    sortPassTasks(*page.mutable_changetask());
  }
}

void BattlePassManager::RefreshBattlePass_Rsp(ByteBuffer& buffer) {
  // Read into a local first, so the old state stays in place until the body has been decoded.
  auto state = Corvane::Net::ProtoBody::read<Proto::ClienGetBattlePass>(buffer);
  cachBattlePassData = std::move(state);
  const Proto::PlayerBattlePassMessage& pass = cachBattlePassData->battlepassmsg();
  curLevel = pass.battlepasslevel();
  // At a level without a next one the divisor is 0: the bar counts as full.
  const auto levelUp = static_cast<float>(pass.battlepassexp_levleup_int());
  // Divides as floats, since whole numbers would drop the fraction: 30 of 120 gives 0.25.
  curLevelExpPer = levelUp == 0.0f ? 1.0f : static_cast<float>(pass.batllepassexp_int()) / levelUp;
  refreshChallengeAlert();
  refreshResourceAlert();
  SortTaskList();
  // Last, so listeners find level, flags and sorted lists already up to date.
  Messenger::Broadcast(EGameEvent::E_BattlePass_Refresh);
}

void BattlePassManager::UpdateMissions(ByteBuffer& buffer) {
  const auto changes = Corvane::Net::ProtoBody::read<Proto::UpdateMissions>(buffer);
  RefreshActivityTask(changes);
  Messenger::Broadcast(EGameEvent::E_BattlePass_Refresh);
}

void BattlePassManager::RefreshActivityTask(const Proto::UpdateMissions& changes) {
  // A push before the first full refresh has nothing to update and is dropped.
  if (!cachBattlePassData) return;
  replaceOnPages(*cachBattlePassData->mutable_channengetaskmsg()->mutable_indextask(), changes.task(),
                 [](Proto::BattlePassLeftIndex& page) -> auto& { return *page.mutable_task(); });
  replaceOnPages(*cachBattlePassData->mutable_shopmsg()->mutable_indextask(), changes.exchangetask(),
                 [](Proto::BattlePassLeftIndex& page) -> auto& { return *page.mutable_changetask(); });
  // A replaced entry may have a new state, so it must move: one that became claimable rises above
  // those in progress.
  SortTaskList();
}

void BattlePassManager::BattlePassGoodsInfo_Rsp(ByteBuffer& buffer) {
  const std::int32_t n = buffer.readInt();
  // Each entry is a goods row with its id, as in the store state.
  CheckCountFits(buffer, n, StoreViewManager::kMinGoodsBytes, "pass goods");
  StoreViewManager* store = StoreViewManager::Find();
  // Read whole first, each entry into a fresh row.
  GoodsList rows;
  // A negative count reserves nothing, and the loop below does not run.
  rows.reserve(static_cast<std::size_t>(std::max(n, 0)));
  for (std::int32_t i = 0; i < n; ++i) rows.push_back(StoreViewManager::ReadGoodsRow(buffer, store));

  // The old goods go only after every row has been read.
  battlePassGood.clear();
  std::vector<std::string> productIds;
  for (const auto& row : rows) {
    // The goods table keeps the row's new values; the pass keeps its own copy.
    if (store) store->KeepGoodsRow(row);
    auto copy = std::static_pointer_cast<Goods>(row->Clone());
    // Goods without a product id are kept in the list but left out of the price request.
    if (const std::string& id = copy->productId(); !id.empty()) productIds.push_back(id);
    battlePassGood.push_back(std::move(copy));
  }
  // One request for all collected ids; without a store the goods keep the prices they came with.
  if (store) store->LoadPrice(productIds);
  Messenger::Broadcast(EGameEvent::E_BattlePassGoods_Refresh);
}

void BattlePassManager::GetAwards_Rsp(ByteBuffer& buffer) {
  const auto reply = Corvane::Net::ProtoBody::read<Proto::LogicGetMissionAward>(buffer);
  // Success only announces itself; cached tasks and alert flags are not changed here.
  if (reply.result().issuccess()) {
    Messenger::Broadcast(EGameEvent::E_BattlePass_GetAwards_RSP);
  } else {
    Corvane::UI::UITopManager::popWarning(reply.result().notice());
  }
}

void BattlePassManager::BuyPassLeve_Rsp(ByteBuffer& buffer) {
  const auto reply = Corvane::Net::ProtoBody::read<Proto::BattlePassResult>(buffer);
  if (reply.issuccess()) {
    Corvane::UI::UITopManager::PopSucess(reply.notice());
    return;
  }
  // The server's reason when it gives one; else the coin shortage, whose
  // confirmation opens the store's coin page.
  if (!reply.notice().empty()) {
    Corvane::UI::UITopManager::popWarning(reply.notice());
    return;
  }
  static const std::function<void()> toStore = [] {
    // The hook is looked up when the player confirms, not when the dialog opens; an empty one does
    // nothing.
    if (hooks.toStoreCoin) hooks.toStoreCoin();
  };
  Corvane::UI::UITopManager::popDialog("not_enough_ucoin", {}, toStore);
}

void BattlePassManager::ResetForTests() {
  // Resets the hooks and alert flags only; level, goods and cached state are cleared by
  // UnInitialize.
  hooks = {};
  HasDailyCompleted = HasChallengeCompleted = HasResourceCompleted = false;
}

CORVANE_HOOK_TABLE(BattlePassManager::Hooks, "BattlePassManager::hooks", BattlePassManager::hooks, toStoreCoin);
