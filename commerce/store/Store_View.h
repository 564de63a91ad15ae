#pragma once
// The store screen (tag Store, 17): the tab column, the goods cells of the
// current tab rebuilt in place from the store manager's cache, the player's
// coin, the in-payment lock, and the platform payment service's results passed
// on as receipts on iOS. Its listeners are on only while the screen is shown;
// its timed routines run only while the panel object is active. Main thread only.
#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "commerce/chest/ChestItem.h"
#include "commerce/store/StoreItemData.h"
#include "commerce/store/StoreTabItem.h"
#include "core/Messenger.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/host/HostCallbacks.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/tween/PlayTween.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Store_View;

class Store_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int16_t kFirstChargeSid = 2000;

  explicit Store_Model(plat::Ref<Store_View> view);

  plat::bind::ObservableList<StoreTabItem> StoreTabList;
  plat::bind::ObservableList<StoreItemData> ItemList;
  plat::bind::Property<std::int32_t> CurrentIndexProperty{0};
  plat::bind::Property<std::string> playerMoneyProperty;
  plat::bind::Property<bool> InPayProperty{false};
  plat::bind::Property<bool> ShowBuySuccessProperty{false};

  StoreType m_currentStoreType = StoreType::COIN;
  std::shared_ptr<StoreTabItem> lastSelectTapItem;
  bool isPaymentSuccess = false;

  std::int32_t CurrentIndex() const { return CurrentIndexProperty.get(); }
  void CurrentIndex(std::int32_t type);
  bool InPay() const { return InPayProperty.get(); }
  // Locks (or unlocks) every cell with it.
  void InPay(bool value);
  void SetPay(bool value) { InPay(value); }

  // Selects the tab of that type through the tab list; the current type or a type
  // without a tab does nothing. The flag has no effect.
  void switchStore(StoreType index, bool forcePlayAnimation);
  // Rebuilds the cells of the current type in place: row 2000 skipped, cells that
  // turn invisible dropped; E_Choose_Store after the markers are walked.
  void RefreshStore(bool isPlayTween);
  void RefreshAlart();
  void RefreshMoney();
  void CoinChange(std::int32_t count);
  static void SendRefreshStore();
  // Scrolls to the first cell of the goods and marks it 0.5 s later.
  void ChangeViewToItem(std::int16_t sid);

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  std::size_t listeners() const { return subscriptions_.size(); }

  void HandleReceiveProductCallBack(const std::string& productId, const std::string& price);
  static std::string getGoogleProductID(const std::string& purchaseJson);

  // Handlers of the shown screen's events.
  void STORE_BUY_SCV_RSP(const std::string& productId);
  void OnScvStateChange();
  void RMBGoods_Change(std::int32_t index);
  void RMBShop_Refresh();
  void MoonCardTime_Refresh(std::int16_t sid, std::int32_t remainTime);
  void BuyGift_Success(std::int16_t sid);

  // ---- the chest show: lucky boxes of CORPS and gear chests of OTHER on the chest stage.
  using Loot = std::pair<std::int16_t, std::int32_t>;
  static constexpr float kRevealPause = 0.125f;

  plat::bind::Property<bool> ShowChestProperty{false};
  plat::bind::Property<bool> IsDropingProperty{false};
  plat::bind::Property<bool> IsChestProperty{ChestItem::chestMode};
  plat::bind::Property<bool> HasOpenProperty{false};
  plat::bind::Property<bool> ShowBuyAgainProperty{false};
  plat::bind::Property<bool> ShowSkipAnimationProperty{false};
  plat::bind::Property<std::string> UcoinCostProperty;
  plat::bind::Property<std::string> AvailablePurchasesProperty;
  plat::bind::Property<bool> ShowAvailablePurchasesProperty{false};
  plat::bind::Property<std::string> TotalGetProperty;
  plat::bind::Property<std::string> MaterialSumProperty;
  // Pro1 to Pro4: the chance of a material of quality 1 to 4.
  std::array<plat::bind::Property<std::string>, 4> ProProperty;
  plat::bind::ObservableList<ChestItem> ChestList;

  std::shared_ptr<Goods> m_curBox;
  std::string m_curBoxName;
  std::int32_t m_showNum = 0;
  std::vector<std::deque<std::int16_t>> preMaterials;
  std::deque<Loot> lootItems;
  std::int32_t lootIndex = 0;
  std::int32_t totalNum = 0;
  bool m_isPreviewing = false;
  bool isShowEffect = true;
  float delayTime = kRevealPause;

  // One value for the class (the chest cells read it): a lucky box is on show.
  static bool IsChest() { return ChestItem::chestMode; }
  void IsChest(bool value);

  // The buy-box callback of every goods cell: the lucky box drops onto the stage.
  // A box whose lucky box row cannot be found is logged and shows nothing.
  void InitBox(const std::shared_ptr<Goods>& item);
  void InitStage();
  void ReviewChest();
  void OnDropHandler();
  void Preview();
  void UcoinBuy();
  void MeritBuy();
  void BuyBox(std::uint8_t type);
  void STORE_CHEST_RSP(StoreType src, const std::vector<Loot>& items);
  void OpenChestHandler();
  // One revealed item; false when nothing was left to reveal.
  bool ShowLootOneByOne();
  void OnLootEnd();
  void BuyAgain();
  void OpenGearChest();
  void CloseChest();
  // The chest shown put away whatever it is doing (falling, opening, revealing): the
  // store is left, and the stage it shares must not stay busy for the next opening.
  void LeaveChest();
  void ClearChest();
  void InitProbability();
  void SetProbability(std::int32_t _qulity, float num);

 private:
  void BuildTabs();
  void OnTabSelected();
  void RegisterChestShow();
  // Drops the named chest with the landing action; a chest the stage cannot
  // make clears IsDroping, so the area can still close.
  void spawn(const std::string& name, void (Store_Model::*landed)());
  // The chest cell at the position shows the row (a new cell past the end).
  void showInCell(std::size_t position, std::int16_t sid, const std::string& value, bool isLoot);
  void showPurchasesLeft();
  void showEffectAt(const plat::Ref<plat::GameObject> Store_View::*button, const char* effect);
  static bool chestBusy(const Store_Model& model);
  // The chest area hidden and the stage cleared.
  void putAwayChest();
  void resetScroll();
  StoreItemData* firstCellOf(std::int16_t sid) const;

  plat::Ref<Store_View> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
  plat::bind::Subscription tabSelection_;
};

class Store_View : public Corvane::UI::UIInterface {
 public:
  // What the screen asks of pieces above it.
  struct Hooks {
    // Shows the status bar when it exists (empty arguments).
    std::function<void()> showStatusBar;
  };
  static inline Hooks hooks;

  Store_View() = default;
  Store_View(const Store_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<Store_Model> model;
  plat::Ref<plat::ui::PlayTween> mTween;
  plat::Ref<plat::ui::PlayTween> listTween;
  plat::Ref<plat::ui::ScrollView> myScroll;
  plat::Ref<plat::GameObject> viewPort_tl;
  plat::Ref<plat::GameObject> viewPort_br;
  plat::Ref<plat::GameObject> ucoinBuyBtn;
  plat::Ref<plat::GameObject> honorBuyBtn;
  plat::Ref<plat::GameObject> successPanel;
  std::int16_t giftsid = 0;

  void Awake() override;
  void OnDestroy() override;
  // Argument 0 the tab's StoreType (none or NONE: COIN; GEAR selects nothing),
  // argument 1 a goods row id to scroll to once the store state arrives.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // Stops the routines but the countdown; back to the formation screen with a
  // cleared history when it was the previous panel.
  void back() override;
  void Clear() override;

  // The host's price list {"goods":[{"productId","price"}]}; a bad text is logged.
  void SetGoodsPrice(const std::string& str);

  void StartCountDown();
  void CourutineHandler();
  void Start_refeshSafeCD();
  void Stop_refeshSafeCD();
  void StartDelayOneFrame(std::function<void()> action);
  // The chest show's preview (a step at once, then every 0.7 s) and reveal.
  void Start_ShowPreview();
  void Stop_ShowPreview();
  void Start_ShowLoot();
  void Stop_ShowLoot();
  // The store's bounded receipt re-send; a second start while one runs is ignored.
  void Start_reSend();
  void Stop_reSend();
  // Points the chest stage's viewport at the chest area's corners through the UI camera.
  void initCameraViewPort();

  plat::ui::ScrollView* scroll() const { return myScroll.get(); }

 private:
  plat::Routine CountDown();
  plat::Routine refeshSafeCD();
  plat::Routine DelayOneFrame(std::function<void()> action);
  plat::Routine ShowPreview();
  plat::Routine ShowLoot();

  plat::HostSubscription goodsPrice_;
};

// The host's price list {"goods":[{"productId":"..","price":".."}]}: entries without
// both texts skipped; none (logged) for a text that is not such an object or longer
// than 64 KiB.
std::optional<GoodsPrice> ReadGoodsPrice(std::string_view text);

// Registers the store screen's template class and points the store manager's
// page switch and cached-purchase re-send at the open screen. Idempotent.
void InstallStoreScreen();
