/*
 * Runs the store screen: cells for the selected tab are built from the store manager's cached
 * goods, purchase events update them, and named routines handle everything timed. Awake finds the
 * widgets and creates the model; show switches the model's listeners on before it asks for fresh
 * store state, and hide switches them off. A tab pick passes through the tab list to
 * OnTabSelected, which sets the current type that RefreshStore reads. The view owns the model
 * through a shared pointer, while the model holds a Ref to the view and tests it before use.
 */
#include "commerce/store/Store_View.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/workers/SCVManager.h"
#include "commerce/chest/ChestStageBehavior.h"
#include "commerce/store/BuySuccessPanel.h"
#include "commerce/store/StoreViewManager.h"
#include "core/EGameEvent.h"
#include "core/GeneralManager.h"
#include "core/WiringInventory.h"
#include "core/boot/GameComponent.h"
#include "core/boot/Platform.h"
#include "core/scene/SceneReference.h"
#include "core/timer/TimeEventManager.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "core/tools/NumberTexts.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/host/Host.h"
#include "platform/log/Log.h"
#include "platform/phys/Collider.h"
#include "platform/text/Parse.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "ui/services/anchored/DUIManager.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/SoundKit.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"
#include "ui/shell/UiTag.h"

namespace {

using Corvane::UI::UiTag;

// Routine names: a routine is started and stopped under the same constant, so one name stands for
// at most one running copy.
constexpr const char* kCountDown = "CountDown";
constexpr const char* kSafeCD = "refeshSafeCD";
constexpr const char* kDelayOneFrame = "DelayOneFrame";
constexpr const char* kShowPreview = "ShowPreview";
constexpr const char* kShowLoot = "ShowLoot";
// Seconds between two preview steps.
constexpr float kPreviewStep = 0.7f;
// A price list longer than this is refused unread.
constexpr std::size_t kMaxPriceListBytes = 64 * 1024;

struct TabRow {
  StoreType type;
  const char* name;
  const char* icon;
};
// The order here is the order of the tab column. switchStore searches by type, so rows can move
// without touching it, but a type without a row cannot be selected.
constexpr TabRow kTabs[] = {
    {StoreType::COIN, "Store_coin", "IC_Umoney_03"},
    {StoreType::RES, "Store_res", "IC_resourceEXC_01"},
    {StoreType::OTHER, "Store_safe", "IC_world_chat_1"},
    {StoreType::CORPS, "Store_Corp", "IC_corps_chat_1"},
    {StoreType::SKIN, "Store_Skin", "IC_zhimingjianpifu"},
};

bool storeIsCurrent() {
  const auto* ui = Corvane::UI::UIManager::Instance();
  return ui && ui->currentTag == UiTag::Store;
}

// Looked up afresh at each use and possibly null, so callers test the result instead of keeping
// it.
StoreViewManager* store() { return StoreViewManager::Find(); }

// Argument 0 as a store type: a StoreType or an int; none otherwise.
StoreType storeTypeArg(const Corvane::UI::UIArgs& args) {
  // The enum is tried before the plain integer. An absent argument gives NONE silently, while one
  // of another type gives NONE with a warning.
  if (const auto* type = Corvane::UI::ArgAt<StoreType>(args, 0)) return *type;
  if (const auto* number = Corvane::UI::ArgAt<std::int32_t>(args, 0)) return static_cast<StoreType>(*number);
  if (!args.empty()) plat::log::warning("Store_View: argument 0 is not a store type; the coin tab opens");
  return StoreType::NONE;
}

// Takes a 16-bit or a 32-bit integer. Without a usable argument the result is empty and show
// leaves giftsid at 0, so nothing is scrolled to.
std::optional<std::int16_t> rowIdArg(const Corvane::UI::UIArgs& args) {
  if (const auto* sid = Corvane::UI::ArgAt<std::int16_t>(args, 1)) return *sid;
  if (const auto* number = Corvane::UI::ArgAt<std::int32_t>(args, 1)) return static_cast<std::int16_t>(*number);
  if (args.size() > 1) plat::log::warning("Store_View: argument 1 is not a goods row id");
  return std::nullopt;
}

}  // namespace

Store_Model::Store_Model(plat::Ref<Store_View> view) : m_view(std::move(view)) {
  registerCollection("StoreTabList", StoreTabList);
  registerCollection("ItemList", ItemList);
  registerProperty("CurrentIndex", CurrentIndexProperty);
  registerProperty("playerMoney", playerMoneyProperty);
  registerProperty("InPay", InPayProperty);
  registerProperty("ShowBuySuccess", ShowBuySuccessProperty);
  RegisterChestShow();
  BuildTabs();
  // Subscribed once the tabs exist. From here on a selection made by a tap or by switchStore takes
  // the same path through OnTabSelected.
  tabSelection_ = StoreTabList.onSelectionChanged([this] { OnTabSelected(); });
  // The purchase service answers each purchase through its own callback (the store's
  // orders); what the screen adds is the flag that lets cells buy.
  StoreItemData::paymentProductsLoaded = true;
}

// A list that is already filled keeps its tab objects and only refreshes their names, so the
// selection and lastSelectTapItem still point at live tabs.
void Store_Model::BuildTabs() {
  if (!StoreTabList.empty()) {
    for (const auto& tab : StoreTabList.items()) tab->RefreshName();
    return;
  }
  for (const TabRow& row : kTabs) StoreTabList.add(std::make_shared<StoreTabItem>(row.name, row.icon, row.type));
}

// The bound property and m_currentStoreType hold the same value in two forms. Set them through
// here, or the tab on show and the goods RefreshStore fetches drift apart.
void Store_Model::CurrentIndex(std::int32_t type) {
  CurrentIndexProperty.set(type);
  m_currentStoreType = static_cast<StoreType>(type);
}

// Reaches only the cells that exist now; RefreshStore gives the lock to cells it adds later.
void Store_Model::InPay(bool value) {
  InPayProperty.set(value);
  for (std::size_t i = 0; i < ItemList.size(); ++i) ItemList.ptrAt(i)->LockThisProperty.set(value);
}

// Only selects the tab; OnTabSelected does the actual switch. Selecting by position is needed
// because the tab list knows nothing of store types.
void Store_Model::switchStore(StoreType index, bool) {
  if (CurrentIndex() == static_cast<std::int32_t>(index)) return;
  for (std::size_t i = 0; i < StoreTabList.size(); ++i) {
    if (StoreTabList.ptrAt(i)->type == index) {
      StoreTabList.SelectItem(static_cast<int>(i));
      return;
    }
  }
}

void Store_Model::OnTabSelected() {
  const auto tab = StoreTabList.selectedItem();
  // Nothing changes for an empty selection, for the tab already on show, or while a payment is
  // running, so the cells being paid for stay in place.
  if (!tab || static_cast<std::int32_t>(tab->type) == CurrentIndex() || InPay()) return;
  if (lastSelectTapItem) lastSelectTapItem->BeSelected(false);
  lastSelectTapItem = tab;
  tab->BeSelected(true);
  resetScroll();
  // The type has to be set before the two calls below: CourutineHandler decides on the safe-time
  // routine by it, and RefreshStore picks the goods by it.
  CurrentIndex(static_cast<std::int32_t>(tab->type));
  // Clears the cell selection, since a position picked in the old tab would mean a different goods
  // row in the new one.
  ItemList.SelectItem(-1);
  if (Store_View* view = m_view.get()) view->CourutineHandler();
  RefreshStore(true);
}

void Store_Model::resetScroll() {
  if (Store_View* view = m_view.get()) {
    if (plat::ui::ScrollView* scroll = view->scroll()) scroll->ResetPosition();
  }
}

void Store_Model::RefreshStore(bool isPlayTween) {
  if (isPlayTween) {
    if (Store_View* view = m_view.get()) {
      if (plat::ui::PlayTween* tween = view->listTween.get()) tween->Play(true);
    }
  }
  StoreViewManager* manager = store();
  const StoreViewManager::GoodsList* goods = manager ? manager->GetStoreGoods(m_currentStoreType) : nullptr;
  bool otherMarked = false;
  for (std::size_t i = 0; i < StoreTabList.size(); ++i) {
    StoreTabItem& tab = *StoreTabList.ptrAt(i);
    if (tab.type == m_currentStoreType) {
      tab.HasNewProperty.set(false);
    } else if (tab.HasNewProperty.get()) {
      otherMarked = true;
      break;
    }
  }
  // Sent before the check for goods, so listeners hear about the markers even when the manager has
  // no list for this type. In that case the existing cells stay as they are.
  Messenger::Broadcast(EGameEvent::E_Choose_Store, otherMarked);
  if (!goods) return;
  // n counts the cells already settled and is also the position the next row goes to. With cells
  // A, B, C and rows r1, r2, r3 where r2 turns out invisible: A takes r1 and n is 1; B takes r2
  // and is removed, which moves C to position 1; C takes r3 and n is 2. Cells left at position n
  // or beyond are dropped at the end.
  std::size_t n = 0;
  for (const auto& row : *goods) {
    if (!row) continue;
    if (row->sid == kFirstChargeSid) {
      plat::log::info("FirstChargeGoods");
      continue;
    }
    if (n < ItemList.size()) {
      StoreItemData& cell = *ItemList.ptrAt(n);
      cell.refresh(row);
      if (!cell.VisiableProperty.get()) {
        // n stays put here, because the removal has already moved the next cell into this
        // position.
        ItemList.removeAt(n);
        continue;
      }
      ++n;
      continue;
    }
    // The list has run out of cells to reuse, so a new one is made. Its buy-box callback leads
    // back to InitBox.
    auto cell = std::make_shared<StoreItemData>(row, [model = handle()](const std::shared_ptr<Goods>& g) {
      if (auto* self = static_cast<Store_Model*>(model.get())) self->InitBox(g);
    });
    if (!cell->VisiableProperty.get()) continue;
    // A cell created during a payment must start locked, as InPay has already walked the list.
    cell->LockThisProperty.set(InPay());
    // Cells may outlive the model (a widget holds its context): both ask through handles.
    cell->placeInList = [list = ItemList.handle()](const StoreItemData& self) {
      const auto* cells = static_cast<const plat::bind::ObservableList<StoreItemData>*>(list.get());
      return cells ? cells->indexOf(&self) : -1;
    };
    ItemList.add(std::move(cell));
    ++n;
  }
  while (ItemList.size() > n) ItemList.removeAt(ItemList.size() - 1);
}

// Recomputes every marker from the manager's lists; without a manager all of them are cleared.
void Store_Model::RefreshAlart() {
  const StoreViewManager* manager = store();
  for (std::size_t i = 0; i < StoreTabList.size(); ++i) {
    StoreTabItem& tab = *StoreTabList.ptrAt(i);
    tab.HasNewProperty.set(manager && manager->ListHasNewGoods(tab.type));
  }
}

// Does nothing until a player exists. Later changes arrive through E_coinChange and go straight to
// CoinChange.
void Store_Model::RefreshMoney() {
  if (Player::player) CoinChange(Player::player->Coin());
}

void Store_Model::CoinChange(std::int32_t count) { playerMoneyProperty.set(NumberTexts::GetNumberAbbreviation(count)); }

void Store_Model::SendRefreshStore() { StoreViewManager::SendRefreshStore(); }

// Cells without goods are passed over. The raw pointer is valid only while the list keeps the
// cell, so use it before the next RefreshStore.
StoreItemData* Store_Model::firstCellOf(std::int16_t sid) const {
  for (std::size_t i = 0; i < ItemList.size(); ++i) {
    StoreItemData* cell = ItemList.ptrAt(i);
    if (cell->item() && cell->item()->sid == sid) return cell;
  }
  return nullptr;
}

// Does nothing when the current tab has no cell for the row, so the right tab must be selected and
// its cells built first.
void Store_Model::ChangeViewToItem(std::int16_t sid) {
  StoreItemData* cell = firstCellOf(sid);
  if (!cell) return;
  const int position = ItemList.indexOf(cell);
  Store_View* view = m_view.get();
  plat::ui::ScrollView* scroll = view ? view->scroll() : nullptr;
  const plat::GameObject* object = cell->itemObject.get();
  const StoreItemData* first = ItemList.ptrAt(0);
  const plat::GameObject* firstObject = first ? first->itemObject.get() : nullptr;
  // The scroll distance is the target's local position minus the first cell's: with the first at y
  // 200 and the target at y -400 the view is moved by -600. It needs both widgets, so it is
  // skipped until the cells have their objects.
  if (scroll && object && firstObject) {
    scroll->MoveRelative(object->transform().localPosition() - firstObject->transform().localPosition());
  }
  // The cell is looked up again by its position when the delay ends; the model may be gone by then.
  const plat::bind::Handle<plat::bind::Context> alive = handle();
  TimeEventManager::Instance().DelyAction(0.5f, [this, alive, position] {
    // alive has to be tested first: this is a raw pointer and may only be used while the handle
    // still resolves. The effect is also dropped if another screen has come up during the half
    // second.
    if (!alive.get() || !storeIsCurrent()) return;
    const StoreItemData* marked = ItemList.ptrAt(static_cast<std::size_t>(position));
    UIEffectManager::ShowTemporaryEffectAt("UI_Eff_once_bluemap_down 1", marked ? marked->itemObject.get() : nullptr);
  });
}

void Store_Model::AddListener() {
  using E = EGameEvent;
  using Pairs = std::vector<std::pair<std::int16_t, std::int32_t>>;
  // Drops the old subscriptions first, so showing the screen twice without a hide between does not
  // handle each event twice.
  RemoveListener();
  // Keeps each subscription in subscriptions_; clearing that vector is how RemoveListener ends
  // them all.
  auto on = [this](E event, auto listener) { subscriptions_.emplace_back(Messenger::AddListener(event, listener)); };
  on(E::E_STORE_BUY_SCV_RSP,
     Listener<std::string>(this, "store worker bought", [this](const std::string& id) { STORE_BUY_SCV_RSP(id); }));
  on(E::E_PURCHASE_RSP, Listener<bool>(this, "store purchase", [this](bool success) {
       isPaymentSuccess = true;
       if (!success) return;
       SoundKit::playSound("SE_ucoin_add");
       RefreshStore(false);
     }));
  on(E::E_BUY_BUFFBOX_COMMAND, Listener<>(this, "store buff box", [this] {
       SoundKit::playSound("SE_ucoin_add");
       RefreshStore(false);
     }));
  // The scroll goes back to the start before the rebuild, unlike after the other purchases here,
  // which keep the player's place.
  on(E::E_STORE_RES_RSP, Listener<PlayerResType>(this, "store resources", [this](PlayerResType) {
       resetScroll();
       RefreshStore(false);
     }));
  // The sound is played only if safe time remains, but the cells are rebuilt in either case.
  on(E::E_STORE_SAFE_RSP, Listener<std::int32_t>(this, "store safe time", [this](std::int32_t remain) {
       if (remain > 0) SoundKit::playSound("SE_defendtime_add");
       RefreshStore(false);
     }));
  on(E::E_STORE_CHEST_RSP, Listener<StoreType, Pairs>(this, "store chest", [this](StoreType src, const Pairs& items) {
       STORE_CHEST_RSP(src, items);
     }));
  // An order event releases the payment lock by itself, without waiting for E_InRmbPay to report
  // false.
  on(E::E_RECHARGE_WECHAT_UNIFIEDORDER, Listener<>(this, "store order", [this] { SetPay(false); }));
  on(E::E_SCVChange, Listener<std::int32_t, std::int32_t>(this, "store workers",
                                                          [this](std::int32_t, std::int32_t) { OnScvStateChange(); }));
  on(E::E_InRmbPay, Listener<bool>(this, "store in pay", [this](bool value) { SetPay(value); }));
  on(E::E_coinChange, Listener<std::int32_t>(this, "store coin", [this](std::int32_t coin) { CoinChange(coin); }));
  on(E::E_RMBGoods_Change,
     Listener<std::int32_t>(this, "store real money", [this](std::int32_t index) { RMBGoods_Change(index); }));
  on(E::E_RMBShop_Refresh, Listener<>(this, "store state", [this] { RMBShop_Refresh(); }));
  on(E::E_MoonCardTime_Refresh,
     Listener<std::int16_t, std::int32_t>(this, "store month card", [this](std::int16_t sid, std::int32_t remain) {
       MoonCardTime_Refresh(sid, remain);
     }));
  on(E::E_BuyGift_Success, Listener<std::int16_t>(this, "store gift", [this](std::int16_t sid) { BuyGift_Success(sid); }));
}

// The product id is resolved to a goods row, and the row's sid to its cell. An id the manager does
// not know only causes the rebuild.
void Store_Model::STORE_BUY_SCV_RSP(const std::string& productId) {
  StoreViewManager* manager = store();
  if (const auto goods = manager ? manager->GetBuyItem(productId) : nullptr) {
    if (StoreItemData* cell = firstCellOf(goods->sid)) {
      // Hidden before it is removed, because a widget may still hold the cell after the list has
      // let go of it.
      cell->VisiableProperty.set(false);
      ItemList.remove(cell);
    }
  }
  RefreshStore(false);
}

void Store_Model::OnScvStateChange() {
  if (!SCVManager::CanBuySCVWithCoin()) {
    // The manager's cache is cleaned even when another screen is up; only the work on the cells
    // needs the store to be current.
    if (StoreViewManager* manager = store()) manager->RemoveCoinSCV();
    if (!storeIsCurrent()) return;
    // Every real-money worker cell goes, as the cache lost every one.
    for (std::size_t i = ItemList.size(); i-- > 0;) {
      const StoreItemData* cell = ItemList.ptrAt(i);
      if (cell->item() && cell->item()->subType == Goods::SUB_RMB) ItemList.removeAt(i);
    }
    return;
  }
  if (!storeIsCurrent()) return;
  for (std::size_t i = 0; i < ItemList.size(); ++i) {
    StoreItemData* cell = ItemList.ptrAt(i);
    if (cell->item() && cell->item()->subType == Goods::SUB_RMB) cell->RefreshCoinScv();
  }
}

void Store_Model::RMBGoods_Change(std::int32_t index) {
  // The index comes with the event and may no longer fit the list. The sign is tested first, since
  // a negative number cast to size_t becomes a huge one.
  if (index < 0 || static_cast<std::size_t>(index) >= ItemList.size()) {
    plat::log::warning("store: a real-money pick at position " + std::to_string(index) + " names no cell");
    return;
  }
  ItemList.SelectItem(index);
  const auto cell = ItemList.selectedItem();
  if (!cell || !cell->item()) return;
  Corvane::UI::UITopManager::PopPayView(cell->item());
  // On iOS outside test flight the cells are locked as soon as the pay view is asked for. The lock
  // ends with SetPay(false), from an order or gift event or from E_InRmbPay.
  if (GameFramwork::Platform::IsIOS && !GameComponent::isTestFly) InPay(true);
}

// Handles the arrival of the store state that show asked for. The cells are rebuilt first because
// the scroll target must be among them; a giftsid of 0 means no row was asked for.
void Store_Model::RMBShop_Refresh() {
  RefreshStore(false);
  Store_View* view = m_view.get();
  if (!view || view->giftsid == 0) return;
  const std::int16_t sid = view->giftsid;
  const plat::bind::Handle<plat::bind::Context> alive = handle();
  // Waits for the end of the frame so that the rebuilt cells can get their widgets, whose
  // positions ChangeViewToItem reads. The sid is copied, so a later change of giftsid does not
  // alter this scroll.
  view->StartDelayOneFrame([this, alive, sid] {
    if (alive.get()) ChangeViewToItem(sid);
  });
}

void Store_Model::MoonCardTime_Refresh(std::int16_t sid, std::int32_t remainTime) {
  // A month card update matters only on the coin tab; on another tab there is no cell to update,
  // and a later rebuild reads the cache.
  if (CurrentIndex() != static_cast<std::int32_t>(StoreType::COIN)) return;
  if (StoreItemData* cell = firstCellOf(sid)) cell->LimiteTime(remainTime);
}

// Decides whether the success panel opens. A goods row that is missing or has an empty gearId
// opens nothing, and the payment lock is released whatever the outcome.
void Store_Model::BuyGift_Success(std::int16_t sid) {
  const SampleFactory* tables = SampleFactoryComponent::CurrentTables();
  const auto row = tables ? tables->goodsSample.get(sid) : nullptr;
  bool open = row && !row->gearId.empty();
  if (open) {
    const std::string& gearId = row->gearId;
    // Only a gearId with a single entry can suppress the panel. For "1205:1" there is no comma,
    // the text before the colon is "1205", and if prop 1205 has type 3 the panel stays closed. For
    // "1205:1,1300:2" the panel opens without any look at the props.
    if (gearId.find(',') == std::string::npos) {
      const std::string first = gearId.substr(0, gearId.find(':'));
      const auto propSid = plat::text::TryParse<std::int16_t>(first);
      const auto prop = propSid ? tables->propsSample.get(*propSid) : nullptr;
      if (prop && prop->type == 3) open = false;
    }
  }
  if (open) {
    ShowBuySuccessProperty.set(true);
    if (Store_View* view = m_view.get()) {
      plat::GameObject* object = view->successPanel.get();
      if (BuySuccessPanel* panel = object ? object->GetComponent<BuySuccessPanel>() : nullptr) panel->ShowMySelf({sid});
    }
  }
  SetPay(false);
}

void Store_Model::HandleReceiveProductCallBack(const std::string& productId, const std::string& price) {
  if (StoreViewManager* manager = store()) manager->OnReceiveProductCallBack(productId, price);
}

// Walks the comma-separated parts and returns the text between the first and second colon of the
// part whose key is productId. "orderId:5,productId:gem_60:x" gives "gem_60". A missing key, or a
// key without a colon, gives an empty string.
std::string Store_Model::getGoogleProductID(const std::string& purchaseJson) {
  std::size_t start = 0;
  // The comparison includes the end, so a text ending in a comma has its empty last part examined;
  // substr accepts a start equal to the size.
  while (start <= purchaseJson.size()) {
    const std::size_t comma = purchaseJson.find(',', start);
    const std::string_view part =
        std::string_view(purchaseJson).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    const std::size_t colon = part.find(':');
    if (part.substr(0, colon) == "productId") {
      if (colon == std::string_view::npos) return {};
      const std::string_view rest = part.substr(colon + 1);
      return std::string(rest.substr(0, rest.find(':')));
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return {};
}

// ---- the view

void Store_View::Awake() {
  // The paths must match the prefab's hierarchy. A child that is not found leaves an empty Ref,
  // which the users below test for.
  const plat::GameObject& root = gameObject();
  mTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/Tab"));
  listTween = plat::Ref<plat::ui::PlayTween>(plat::FindChildComponent<plat::ui::PlayTween>(root, "Layout/PopWindow/List"));
  myScroll = plat::Ref<plat::ui::ScrollView>(plat::FindChildComponent<plat::ui::ScrollView>(root, "Layout/PopWindow"));
  auto child = [&root](const char* path) {
    plat::GameObject* found = root.FindChild(path);
    return found ? plat::Ref<plat::GameObject>(*found) : plat::Ref<plat::GameObject>();
  };
  viewPort_tl = child("Chest/Chest3D/TL_Anchor");
  viewPort_br = child("Chest/Chest3D/BR_Anchor");
  ucoinBuyBtn = child("Chest/IsDroping/IsChest/NotOpen/UcoinBuy");
  honorBuyBtn = child("Chest/IsDroping/IsChest/NotOpen/MeritBuy");
  successPanel = child("BuySuccess");
  model = std::make_shared<Store_Model>(plat::Ref<Store_View>(this));
  initContext(model);
  if (auto host = plat::currentHost()) {
    // The host may call after the panel is gone, so the callback holds a Ref and does nothing once
    // that no longer resolves.
    const plat::Ref<Store_View> self(this);
    goodsPrice_ = host->callbacks().on("SetGoodsPrice", [self](const std::string& text) {
      if (Store_View* view = self.get()) view->SetGoodsPrice(text);
    });
  }
}

void Store_View::OnDestroy() {
  if (model) model->RemoveListener();
}

void Store_View::show(const Corvane::UI::UIArgs& args) {
  // Listeners go on before SendRefreshStore below, so that the answer finds RMBShop_Refresh
  // subscribed.
  model->AddListener();
  // Forgets the row of an earlier opening; otherwise the next store state would scroll to it
  // again.
  giftsid = 0;
  if (hooks.showStatusBar) hooks.showStatusBar();
  initCameraViewPort();
  StoreViewManager* manager = store();
  // isFirst lives in the manager, so the new-goods markers are computed here once and not at each
  // opening.
  if (manager && manager->isFirst) {
    manager->isFirst = false;
    model->RefreshAlart();
  }
  const StoreType type = storeTypeArg(args);
  model->switchStore(type == StoreType::NONE ? StoreType::COIN : type, type != StoreType::NONE);
  model->SendRefreshStore();
  Corvane::UI::UIInterface::show({});
  if (plat::ui::PlayTween* tween = mTween.get()) tween->Play(true);
  if (const auto sid = rowIdArg(args)) giftsid = *sid;
  // Comes after the base class has shown the panel, because CountDown ends at once when UIState is
  // false.
  StartCountDown();
}

void Store_View::hide() {
  model->RemoveListener();
  // Both chest routines stop before LeaveChest, so neither can take another step on a chest that
  // is being put away.
  Stop_ShowLoot();
  Stop_ShowPreview();
  model->LeaveChest();
  if (plat::ui::ScrollView* scroll = myScroll.get()) scroll->ResetPosition();
  if (DUIManager* dui = DUIManager::Instance()) dui->switchTo(DUIManager::UiTag::None);
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  Corvane::UI::UIInterface::hide();
}

void Store_View::back() {
  Stop_refeshSafeCD();
  Stop_reSend();
  Stop_ShowLoot();
  Stop_ShowPreview();
  auto* ui = Corvane::UI::UIManager::Instance();
  if (!ui) return;
  if (ui->prevTag == UiTag::Formation) ui->BackDefault(UiTag::Formation, {});
  else ui->Back({});
}

// Drops the cells only; the tabs and the current type stay, and the next RefreshStore creates new
// cells.
void Store_View::Clear() {
  if (model) model->ItemList.clear();
}

std::optional<GoodsPrice> ReadGoodsPrice(std::string_view text) {
  if (text.size() > kMaxPriceListBytes) {
    plat::log::warning("SetGoodsPrice: a price list of " + std::to_string(text.size()) + " bytes is refused");
    return std::nullopt;
  }
  GoodsPrice list;
  try {
    const nlohmann::json json = nlohmann::json::parse(text);
    // For a value that is not an object the iterator is set to end, so one test below covers both
    // a wrong top level and a missing "goods".
    const auto goods = json.is_object() ? json.find("goods") : json.end();
    if (goods == json.end() || !goods->is_array()) {
      plat::log::warning("SetGoodsPrice: no \"goods\" array");
      return std::nullopt;
    }
    for (const auto& entry : *goods) {
      const auto id = entry.is_object() ? entry.find("productId") : entry.end();
      const auto price = entry.is_object() ? entry.find("price") : entry.end();
      if (id == entry.end() || price == entry.end() || !id->is_string() || !price->is_string()) {
        plat::log::warning("SetGoodsPrice: an entry without text productId and price is skipped");
        // One bad entry does not cost the rest of the list. If all entries are bad, the result is
        // an empty list, not nullopt.
        continue;
      }
      list.goods.push_back({id->get<std::string>(), price->get<std::string>()});
    }
  } catch (const nlohmann::json::exception& e) {
    plat::log::warning(std::string("SetGoodsPrice: not a price list: ") + e.what());
    return std::nullopt;
  }
  return list;
}

void Store_View::SetGoodsPrice(const std::string& str) {
  const auto list = ReadGoodsPrice(str);
  if (!list) return;
  StoreViewManager* manager = store();
  for (const GoodsPriceItem& entry : list->goods) {
    // Writes the price into the manager's own row, so it outlasts the cells; product ids without a
    // row are ignored.
    if (const auto row = manager ? manager->GetBuyItem(entry.productId) : nullptr) row->cPrice = entry.price;
  }
  // A hidden screen is not rebuilt here, as the price is already in the row for the next
  // RefreshStore.
  if (model && model->UIState()) model->RefreshStore(false);
}

void Store_View::StartCountDown() {
  StopRoutine(kCountDown);
  StartRoutine(kCountDown, CountDown());
}

// The safe-time routine is needed only on the OTHER tab, so each tab change either restarts it or
// stops it.
void Store_View::CourutineHandler() {
  if (model && model->m_currentStoreType == StoreType::OTHER) Start_refeshSafeCD();
  else Stop_refeshSafeCD();
}

void Store_View::Start_refeshSafeCD() {
  StopRoutine(kSafeCD);
  StartRoutine(kSafeCD, refeshSafeCD());
}

void Store_View::Stop_refeshSafeCD() { StopRoutine(kSafeCD); }

// Calls share one routine name: a second call before the frame ends replaces the first, whose
// action is then never run.
void Store_View::StartDelayOneFrame(std::function<void()> action) {
  StopRoutine(kDelayOneFrame);
  StartRoutine(kDelayOneFrame, DelayOneFrame(std::move(action)));
}

void Store_View::Start_ShowPreview() {
  StopRoutine(kShowPreview);
  StartRoutine(kShowPreview, ShowPreview());
}

void Store_View::Stop_ShowPreview() { StopRoutine(kShowPreview); }

void Store_View::Start_ShowLoot() {
  StopRoutine(kShowLoot);
  StartRoutine(kShowLoot, ShowLoot());
}

void Store_View::Stop_ShowLoot() { StopRoutine(kShowLoot); }

void Store_View::initCameraViewPort() {
  if (ChestStageBehavior* stage = ChestStageBehavior::Instance()) stage->PointViewport(viewPort_tl, viewPort_br);
}

void Store_View::Start_reSend() {
  if (StoreViewManager* manager = store()) manager->orders.Start_reSend();
}

void Store_View::Stop_reSend() {
  if (StoreViewManager* manager = store()) manager->orders.Stop_reSend();
}

plat::Routine Store_View::CountDown() {
  // The local shared pointer keeps the model alive across each wait, even if the view lets go of
  // it meanwhile.
  const std::shared_ptr<Store_Model> shown = model;
  for (;;) {
    if (!shown->UIState()) co_return;
    // Counted on the offers' end times: time while hidden counts, openings take nothing off.
    const StoreViewManager* manager = store();
    for (const auto& cell : shown->ItemList.items()) {
      const auto& goods = cell->item();
      // Offers at 0 or below are left alone, so a goods row without a time limit is never counted.
      // Without a manager the time drops by one per pass, from 90 to 89, which matches the
      // one-second wait.
      if (goods && goods->remainTime > 0) cell->LimiteTime(manager ? manager->OfferLeft(*goods) : goods->remainTime - 1);
    }
    co_await plat::WaitForSeconds{1.0f};
  }
}

// Has no end of its own: it runs until Stop_refeshSafeCD is called or the panel stops its
// routines.
plat::Routine Store_View::refeshSafeCD() {
  const std::shared_ptr<Store_Model> shown = model;
  for (;;) {
    for (const auto& cell : shown->ItemList.items()) {
      const auto& goods = cell->item();
      if (goods && goods->type == 3 && goods->subType == Goods::SUB_SAFE) cell->refreshSafeTimeCD();
    }
    co_await plat::WaitForSeconds{1.0f};
  }
}

plat::Routine Store_View::ShowPreview() {
  const std::shared_ptr<Store_Model> shown = model;
  // The flag is read before each step, so clearing m_isPreviewing ends the preview at the next
  // step without stopping the routine.
  while (shown->m_isPreviewing) {
    shown->Preview();
    co_await plat::WaitForSeconds{kPreviewStep};
  }
}

plat::Routine Store_View::ShowLoot() {
  const std::shared_ptr<Store_Model> shown = model;
  // The sound belongs to the item revealed on the pass before. With two items: pass one reveals
  // the first silently, pass two plays the sound and reveals the second, pass three plays the
  // sound, finds nothing left and leaves the loop.
  for (bool first = true;; first = false) {
    if (!first) SoundKit::playSound("SE_BoxItem");
    if (!shown->ShowLootOneByOne()) break;
    // delayTime is read anew after each item, so setting it to 0 during the reveal speeds up the
    // rest to one item per frame.
    if (shown->delayTime > 0.0f) co_await plat::WaitForSeconds{shown->delayTime};
    else co_await plat::NextFrame{};
  }
  // Reached only when the loot has run out; a reveal cut short by Stop_ShowLoot never gets here.
  shown->OnLootEnd();
}

// The action is taken by value so that it lives in the coroutine's own frame until the wait is
// over.
plat::Routine Store_View::DelayOneFrame(std::function<void()> action) {
  co_await plat::WaitForEndOfFrame{};
  if (action) action();
}

void InstallStoreScreen() {
  // Each registration is guarded by Has, so calling this function again adds nothing twice.
  if (!plat::ui::TemplateRegistry::Has("Store_View")) plat::ui::TemplateRegistry::Register<Store_View>("Store_View");
  if (!plat::ui::TemplateRegistry::Has("BuySuccessPanel")) {
    plat::ui::TemplateRegistry::Register<BuySuccessPanel>("BuySuccessPanel");
  }
  if (!plat::ui::TemplateRegistry::Has("ChestStageBehavior")) {
    plat::ui::TemplateRegistry::Register<ChestStageBehavior>("ChestStageBehavior");
  }
  // The stage's own parts ("SceneObj/ChestStage"): its floor.
  if (!plat::ui::TemplateRegistry::Has("BoxCollider")) {
    plat::ui::TemplateRegistry::Register<plat::phys::BoxCollider>("BoxCollider");
  }
  if (!plat::ui::TemplateRegistry::Has("ChestBehavior")) {
    // The reader fills index from the template, giving each chest on the stage its own number.
    plat::ui::TemplateRegistry::Register<ChestBehavior>(
        "ChestBehavior", [](ChestBehavior& chest, plat::ui::FieldReader& f) { f.read("index", chest.index); });
  }
  // Finds the view at each call instead of keeping a pointer, so a page switch asked for while no
  // store view exists does nothing.
  auto openModel = []() -> Store_Model* {
    auto* ui = Corvane::UI::UIManager::Instance();
    Store_View* view = ui ? ui->GetView<Store_View>(UiTag::Store) : nullptr;
    return view ? view->model.get() : nullptr;
  };
  StoreViewManager::switchStore = [openModel](std::int32_t page, bool animate) {
    if (Store_Model* model = openModel()) model->switchStore(static_cast<StoreType>(page), animate);
  };
}

CORVANE_HOOK_TABLE(Store_View::Hooks, "Store_View::hooks", Store_View::hooks, showStatusBar);
