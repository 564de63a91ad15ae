// The chest half of the store screen's model: a lucky box (CORPS) dropped onto
// the chest stage, previewed, bought with coin or corps merit and revealed item
// by item; a gear chest (OTHER) dropped and opened when its purchase answers.
#include <algorithm>
#include <utility>

#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/ChestTexts.h"
#include "commerce/store/StoreTexts.h"
#include "commerce/store/StoreViewManager.h"
#include "commerce/store/Store_View.h"
#include "core/ResourceDefine.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "platform/log/Log.h"
#include "platform/text/Format.h"
#include "platform/ui/Localization.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/shell/UITopManager.h"

namespace {

ChestStageBehavior* chestStage() { return ChestStageBehavior::Instance(); }

// Gives 0 when there is no player, no building list or no command centre in it.
std::int32_t commandCentreLevel() {
  if (!Player::player || !Player::player->Buildings()) return 0;
  const auto& buildings = *Player::player->Buildings();
  const auto found = buildings.find(Player::BLD_COMMAND_CENTER);
  return found == buildings.end() || !found->second ? 0 : found->second->level;
}

// Null, with a warning, when the goods gives no identifier, the tables are not loaded or the row
// is absent. InitBox then gives up, while OpenGearChest goes on with an empty model name.
std::shared_ptr<const LuckyBox> luckyBoxRow(const Goods& goods, std::int32_t level) {
  const auto id = chest_texts::LuckyBoxId(goods, level);
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  auto row = id && tables ? tables->LuckyboxSample.get(static_cast<std::int16_t>(*id)) : nullptr;
  if (!row) plat::log::warning("store chest: goods " + std::to_string(goods.sid) + " names no lucky box row");
  return row;
}

std::int32_t playerCoin() { return Player::player ? Player::player->Coin() : 0; }

}  // namespace

void Store_Model::RegisterChestShow() {
  registerProperty("ShowChest", ShowChestProperty);
  registerProperty("IsDroping", IsDropingProperty);
  registerProperty("IsChest", IsChestProperty);
  registerProperty("HasOpen", HasOpenProperty);
  registerProperty("ShowBuyAgain", ShowBuyAgainProperty);
  registerProperty("ShowSkipAnimation", ShowSkipAnimationProperty);
  registerProperty("UcoinCost", UcoinCostProperty);
  registerProperty("AvailablePurchases", AvailablePurchasesProperty);
  registerProperty("ShowAvailablePurchases", ShowAvailablePurchasesProperty);
  registerProperty("TotalGet", TotalGetProperty);
  registerProperty("MaterialSum", MaterialSumProperty);
  static constexpr const char* kPro[] = {"Pro1", "Pro2", "Pro3", "Pro4"};
  for (std::size_t i = 0; i < ProProperty.size(); ++i) registerProperty(kPro[i], ProProperty[i]);
  registerCollection("ChestList", ChestList);
  registerCommand("UcoinBuy", [this] { UcoinBuy(); });
  registerCommand("MeritBuy", [this] { MeritBuy(); });
  registerCommand("BuyAgain", [this] { BuyAgain(); });
  // Only flips the choice. STORE_CHEST_RSP reads it when an answer arrives, so a flip during a
  // reveal leaves `delayTime` as it was.
  registerCommand("SkipAnimation", [this] { ShowSkipAnimationProperty.set(!ShowSkipAnimationProperty.get()); });
  registerCommand("CloseChest", [this] { CloseChest(); });
}

// True for a lucky box, false for a gear chest. The mode is also kept on the ChestItem class,
// shared by its cells, and must change together with the property.
void Store_Model::IsChest(bool value) {
  ChestItem::chestMode = value;
  IsChestProperty.set(value);
}

// Buying, buying again and closing are ignored while this holds. OnDropHandler ends the drop part
// and OnLootEnd the opening part, so a sequence that reaches neither would keep those commands
// blocked.
bool Store_Model::chestBusy(const Store_Model& model) {
  const ChestStageBehavior* stage = chestStage();
  return model.IsDropingProperty.get() || (stage && stage->isOpening);
}

void Store_Model::InitBox(const std::shared_ptr<Goods>& item) {
  if (!item) return;
  const auto box = luckyBoxRow(*item, commandCentreLevel());
  // Left before `m_curBox` is replaced, so a goods without a row does not disturb the chest shown
  // before.
  if (!box) return;
  m_curBox = item;
  RefreshMoney();
  // Clears `preMaterials`, so it has to run before the queues are filled below.
  InitStage();
  lootItems.clear();
  IsChest(true);
  HasOpenProperty.set(false);
  ShowBuyAgainProperty.set(false);
  m_curBoxName = "Box_" + std::to_string(box->quality);
  const chest_texts::LuckyBoxShow show = chest_texts::ReadLuckyBox(*box);
  m_showNum = static_cast<std::int32_t>(show.groups.size());
  // Resets the four texts first, because the box may list chances for fewer qualities and the last
  // box's figures would remain.
  InitProbability();
  for (const auto& [quality, chance] : show.chances) SetProbability(quality, chance);
  const StoreViewManager* manager = StoreViewManager::Find();
  if (manager && manager->boxCanGetSum && manager->boxCanGetSum->size() == 4) {
    if (const std::int32_t* sum = manager->boxCanGetSum->find(static_cast<std::uint8_t>(box->quality))) {
      MaterialSumProperty.set(plat::text::Format("{0}:{1}", plat::ui::Localization::Get("Can_Get_Material"), *sum));
    }
  } else {
    MaterialSumProperty.set({});
  }
  // One queue for each group, and so for each preview cell; Preview rotates them.
  preMaterials.assign(show.groups.size(), {});
  for (std::size_t i = 0; i < show.groups.size(); ++i) preMaterials[i].assign(show.groups[i].begin(), show.groups[i].end());
  ReviewChest();
}

void Store_Model::InitStage() {
  if (ChestStageBehavior* stage = chestStage()) stage->ShowStage();
  ShowChestProperty.set(true);
  preMaterials.clear();
}

// `landed` is what follows the fall: OnDropHandler for a newly shown chest, UcoinBuy when buying
// again.
void Store_Model::spawn(const std::string& name, void (Store_Model::*landed)()) {
  ChestStageBehavior* stage = chestStage();
  if (stage) {
    // The callback holds a bare `this`, so the handle is asked first whether the model still
    // exists when the chest lands.
    const plat::bind::Handle<plat::bind::Context> alive = handle();
    stage->SpawnChest(name, [this, alive, landed] {
      if (alive.get()) (this->*landed)();
    });
  }
  // Without a chest model no landing can be expected, so the drop flag is cleared here; otherwise
  // chestBusy would stay true and the chest could not be closed.
  if (!stage || !stage->curModel.get()) {
    plat::log::warning("store chest: the chest \"" + name + "\" cannot be shown");
    IsDropingProperty.set(false);
  }
}

void Store_Model::ReviewChest() {
  IsDropingProperty.set(true);
  HasOpenProperty.set(false);
  TotalGetProperty.set({});
  spawn(m_curBoxName, &Store_Model::OnDropHandler);
}

// Reuses the cell at `position` or appends one at the end. An appended cell lands at `position`
// only if that equals the list's size, so new cells must be filled in ascending order.
void Store_Model::showInCell(std::size_t position, std::int16_t sid, const std::string& value, bool isLoot) {
  if (position < ChestList.size()) ChestList.ptrAt(position)->Refresh(sid, value, isLoot);
  else ChestList.add(std::make_shared<ChestItem>(sid, value, isLoot));
}

void Store_Model::showPurchasesLeft() {
  const std::int32_t left = m_curBox ? m_curBox->couldBuyCount : 0;
  AvailablePurchasesProperty.set(FillLocalized("Purchase_Limit", left));
  // A count of -1 means no limit and hides the text; 0 is shown, also when no box is set.
  ShowAvailablePurchasesProperty.set(left != -1);
}

void Store_Model::OnDropHandler() {
  // The chest may have been put away during the fall, in which case the landing does nothing.
  if (!ShowChestProperty.get()) return;
  IsDropingProperty.set(false);
  HasOpenProperty.set(false);
  // A gear chest is dropped only after its purchase has answered, so it opens on landing. A lucky
  // box goes on to the preview and waits for a purchase.
  if (!IsChest()) {
    HasOpenProperty.set(true);
    if (ChestStageBehavior* stage = chestStage()) {
      const plat::bind::Handle<plat::bind::Context> alive = handle();
      stage->OpendChest([this, alive] {
        if (alive.get()) OpenChestHandler();
      });
    }
    return;
  }
  ShowBuyAgainProperty.set(false);
  showPurchasesLeft();
  const std::int32_t cost = m_curBox ? m_curBox->costValue : 0;
  UcoinCostProperty.set(playerCoin() < cost ? ResourceDefine::GetRedWords(cost) : std::to_string(cost));
  Preview();
  // Cells left from a box with more groups are hidden, not removed: with 3 groups and 5 cells,
  // positions 3 and 4 disappear.
  for (std::size_t i = static_cast<std::size_t>(std::max(m_showNum, 0)); i < ChestList.size(); ++i) {
    ChestList.ptrAt(i)->IsShowProperty.set(false);
  }
  m_isPreviewing = true;
  if (Store_View* view = m_view.get()) view->Start_ShowPreview();
}

void Store_Model::Preview() {
  for (std::size_t i = 0; i < preMaterials.size() && i < static_cast<std::size_t>(std::max(m_showNum, 0)); ++i) {
    std::deque<std::int16_t>& queue = preMaterials[i];
    if (queue.empty()) continue;
    // The front moves to the back, so each call shows the next item: 5, 7, 9 shows 5 and becomes
    // 7, 9, 5.
    const std::int16_t sid = queue.front();
    queue.pop_front();
    queue.push_back(sid);
    showInCell(i, sid, {}, false);
  }
}

// The button is named by a member pointer and looked up only once the view is known to exist;
// without a view the effect gets a null target.
void Store_Model::showEffectAt(const plat::Ref<plat::GameObject> Store_View::*button, const char* effect) {
  Store_View* view = m_view.get();
  UIEffectManager::ShowTemporaryEffectAt(effect, view ? (view->*button).get() : nullptr);
}

// Runs both as the coin button's command and as the landing step of BuyAgain, so coin is checked
// afresh in either case.
void Store_Model::UcoinBuy() {
  if (chestBusy(*this)) return;
  const std::int32_t cost = m_curBox ? m_curBox->costValue : 0;
  if (playerCoin() >= cost) {
    // Off during BuyAgain, which has already played the effect when its button was pressed.
    if (isShowEffect) showEffectAt(&Store_View::ucoinBuyBtn, "UI_Eff_coin_finish");
    BuyBox(1);
    return;
  }
  // Short of coin: the coin tab, where coin is bought.
  const plat::bind::Handle<plat::bind::Context> alive = handle();
  // The dialog can outlive the model, hence the handle. On its callback the chest is put away
  // before the coin tab is chosen.
  Corvane::UI::UITopManager::popDialog("not_enough_ucoin", {}, [this, alive] {
    if (!alive.get()) return;
    CloseChest();
    switchStore(StoreType::COIN, false);
  });
}

void Store_Model::MeritBuy() {
  if (chestBusy(*this)) return;
  // A false answer ends the attempt before any effect or request.
  if (!Player::CheckPlayerRes(PlayerResType::CorpsMerit, m_curBox ? m_curBox->meritValue : 0)) return;
  showEffectAt(&Store_View::honorBuyBtn, "UI_Eff_buf_honor");
  BuyBox(2);
}

// `type` tells the server the currency: 1 from UcoinBuy, 2 from MeritBuy. The loot comes later
// through STORE_CHEST_RSP.
void Store_Model::BuyBox(std::uint8_t type) {
  if (!m_curBox) return;
  // Copied out so that the request's writer does not depend on `m_curBox`, which another chest may
  // replace.
  const std::int16_t sid = m_curBox->sid;
  SendGameRequest(StoreViewManager::STORE_RES_REQ, StoreViewManager::BUY_BUFF_STORE, true,
                  [sid, type](Corvane::Net::ByteBuffer& b) {
                    b.writeShort(sid);
                    b.writeByte_(type);
                  });
}

// Takes a purchase's loot. For CORPS the chest already on the stage opens; for OTHER a chest is
// dropped first and opens when it lands. Both ways end in OpenChestHandler.
void Store_Model::STORE_CHEST_RSP(StoreType src, const std::vector<Loot>& items) {
  m_isPreviewing = false;
  lootItems.assign(items.begin(), items.end());
  HasOpenProperty.set(true);
  totalNum = 0;
  // Hides the preview cells, so that the loot appears one by one in an empty grid.
  ClearChest();
  if (src == StoreType::OTHER) {
    OpenGearChest();
    return;
  }
  if (src != StoreType::CORPS) return;
  ChestStageBehavior* stage = chestStage();
  // Each opening takes its pause from the player's choice of this moment.
  delayTime = ShowSkipAnimationProperty.get() ? 0.0f : kRevealPause;
  // With the animation skipped or no stage there is no opening to wait for, so the next step is
  // called directly.
  if (ShowSkipAnimationProperty.get() || !stage) {
    if (stage) stage->SetBoxOpened();
    OpenChestHandler();
    return;
  }
  const plat::bind::Handle<plat::bind::Context> alive = handle();
  stage->OpendChest([this, alive] {
    if (alive.get()) OpenChestHandler();
  });
}

void Store_Model::OpenChestHandler() {
  // Only a positive count goes down: 3 becomes 2, while 0 and the unlimited -1 stay.
  if (m_curBox && m_curBox->couldBuyCount > 0) --m_curBox->couldBuyCount;
  showPurchasesLeft();
  // Reset before the view starts the reveal, since ShowLootOneByOne places each item by this
  // index.
  lootIndex = 0;
  if (Store_View* view = m_view.get()) view->Start_ShowLoot();
}

// Shows one item for each call and returns false once none is left. Counts of 5 and 3 show "+5"
// and "+3", with totals of 5 and then 8.
bool Store_Model::ShowLootOneByOne() {
  if (lootItems.empty()) return false;
  const auto [sid, count] = lootItems.front();
  showInCell(static_cast<std::size_t>(lootIndex), sid, "+" + std::to_string(count), true);
  totalNum += count;
  TotalGetProperty.set(plat::ui::Localization::Get("Totally_get_materials") + std::to_string(totalNum));
  lootItems.pop_front();
  ++lootIndex;
  return true;
}

void Store_Model::OnLootEnd() {
  // Restores the effect that BuyAgain switched off, ready for the next press of the coin button.
  isShowEffect = true;
  ShowBuyAgainProperty.set(true);
  // Ends the opening part of chestBusy, so buying and closing work again.
  if (ChestStageBehavior* stage = chestStage()) stage->isOpening = false;
}

void Store_Model::BuyAgain() {
  if (chestBusy(*this)) return;
  showEffectAt(&Store_View::ucoinBuyBtn, "UI_Eff_coin_finish");
  ShowBuyAgainProperty.set(false);
  isShowEffect = false;
  TotalGetProperty.set({});
  ClearChest();
  lootIndex = 0;
  // Nothing is bought until the new chest has landed and UcoinBuy runs; if no chest can be shown,
  // no request is sent.
  spawn(m_curBoxName, &Store_Model::UcoinBuy);
}

void Store_Model::OpenGearChest() {
  // The chest bought is the goods last bought, whatever lucky box showed before.
  if (const StoreViewManager* manager = StoreViewManager::Find(); manager && manager->m_buyItem) {
    m_curBox = manager->m_buyItem;
  }
  if (!m_curBox) {
    plat::log::warning("store chest: a gear chest answer without a goods bought is not shown");
    return;
  }
  InitStage();
  IsChest(false);
  ChestList.clear();
  // One empty cell for each loot item; ShowLootOneByOne later fills them by position.
  for (std::size_t i = 0; i < lootItems.size(); ++i) ChestList.add(std::make_shared<ChestItem>(0, std::string(), false));
  // Level 1 is used whatever the command centre's level, and only the row's quality is taken, to
  // name the model.
  const auto box = luckyBoxRow(*m_curBox, 1);
  m_curBoxName = box ? "Box_" + std::to_string(box->quality) : std::string();
  // Set before spawn, which clears it again when the chest cannot be shown.
  IsDropingProperty.set(true);
  delayTime = kRevealPause;
  spawn(m_curBoxName, &Store_Model::OnDropHandler);
}

void Store_Model::CloseChest() {
  if (chestBusy(*this)) return;
  putAwayChest();
}

// Unlike CloseChest this does not wait for a fall or an opening. It ends the drop itself, and a
// landing that still arrives stops at OnDropHandler's first check.
void Store_Model::LeaveChest() {
  if (!ShowChestProperty.get()) return;
  IsDropingProperty.set(false);
  putAwayChest();
}

void Store_Model::putAwayChest() {
  m_isPreviewing = false;
  ShowChestProperty.set(false);
  if (ChestStageBehavior* stage = chestStage()) stage->HideStage();
}

// Hides the cells but keeps them in the list, so that showInCell can refresh them.
void Store_Model::ClearChest() {
  for (std::size_t i = 0; i < ChestList.size(); ++i) ChestList.ptrAt(i)->IsShowProperty.set(false);
}

void Store_Model::InitProbability() {
  for (auto& pro : ProProperty) pro.set("0%");
}

void Store_Model::SetProbability(std::int32_t _qulity, float num) {
  // Qualities 1 to 4 use slots 0 to 3; others have no text and would index outside the array.
  if (_qulity < 1 || _qulity > 4) return;
  ProProperty[static_cast<std::size_t>(_qulity - 1)].set(plat::text::Format("{0}%", num));
}
