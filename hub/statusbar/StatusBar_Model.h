#pragma once
// The top status bar's model: coin, metal and crystal with their fill
// fractions and cap count-up, the quick-buy box and the coin purchase of
// missing resources, the store links, level and experience, honour and rank
// tip, workers, buffs, the rolling announcement, the ping, the screenshot
// hide and the map energy. Its 34 listeners live as long as the model.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/buffs/BuffButtons.h"
#include "base/workers/SCVManager.h"
#include "core/tables/rows/Items.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "player/Player.h"
#include "ui/shell/UIModel.h"
#include "ui/shell/UiTag.h"

class StatusBar_View;
namespace plat {
class GameObject;
}

// One entry of the quick-buy box: a heading, a resource goods to buy for coin,
// or a way to go and get more (the campaign, the home planet).
class QuikBuyButton : public plat::bind::Context {
 public:
  enum QuickGetType : std::int32_t { NONE = 0, BUY = 1, PVE = 2, PLANET = 3 };
  // Called first by both commands with the entry.
  using Callback = std::function<void(QuikBuyButton&)>;

  QuikBuyButton(QuickGetType type, Callback callback, std::shared_ptr<Goods> item, const std::string& heading);
  // Takes the kind, goods and heading; a buy entry's text and price follow the goods.
  void Refresh(QuickGetType type, std::shared_ptr<Goods> item, const std::string& heading);
  // Text and coin price of resource goods; other goods leave both as they were.
  void RefreshItem();
  // The callback, then the store's purchase of the goods.
  void BuyClick();
  // The callback, then the campaign (PVE) or the home planet (PLANET), the panel history emptied.
  void GoClick();

  std::shared_ptr<Goods> m_item;
  QuickGetType m_type = NONE;
  Callback m_callback;
  plat::bind::Property<std::int32_t> cost{0};
  plat::bind::Property<std::string> des;
  plat::bind::Property<std::string> title;
  plat::bind::Property<std::int32_t> getType{0};
};

// One entry of the worker list: a running job, a free worker or the offer to
// buy one. JOB stands for a busy worker whose job is not in the pool's list.
class SCVButton : public plat::bind::Context {
 public:
  enum SCVEventType : std::int32_t { FREE = 0, END = 10, JOB = 1 };
  SCVButton();
  // A slot without job.
  void Refresh(SCVEventType kind);
  // A slot of a running job of the worker pool.
  void Refresh(const std::shared_ptr<ScvData>& job);
  // Progress and remaining time of a job whose timer has not ended.
  void RefreshPercent();
  // On the END slot: the coin store.
  void SCVClick();
  // Opens the job's page; a refinery, turret or guard that is gone warns "Jump_tips".
  void GoToWorking();
  static std::string GetStateIcon(std::int32_t kind);
  static bool GetIsUpgrading(std::int32_t kind) { return kind != FREE && kind != END; }

  SCVEventType kind = END;
  std::string m_scvKey;
  std::shared_ptr<ScvData> m_data;
  plat::bind::Property<bool> CanBuyProperty{false};
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> StateIconProperty;
  plat::bind::Property<std::string> StateTextProperty;
  plat::bind::Property<std::string> StateColorProperty;
  plat::bind::Property<bool> isUpdatingProperty{false};
  std::int32_t percentRefreshes = 0;
  // Whether a turret or guard satellite of a uid is still owned; set by their
  // services. Empty: it is taken as owned.
  static inline std::function<bool(::SCVEventType kind, std::int32_t uid)> unitOwned;
};

class StatusBar_Model : public Corvane::UI::UIModel {
 public:
  // Store pages.
  static constexpr std::int32_t kStoreCoin = 1, kStoreRes = 2, kStoreOther = 3;
  static constexpr std::int32_t kCapSteps = 50;

  explicit StatusBar_Model(plat::Ref<StatusBar_View> view);
  ~StatusBar_Model() override;

  plat::Ref<StatusBar_View> m_view;
  std::int32_t nextLevelScore = 200;
  // The store sub-kind of the open quick-buy box: 1 metal, 2 crystal (not PlayerResType).
  std::int32_t m_curBuyResType = 0;

  plat::bind::Property<bool> activeProperty{true};
  plat::bind::Property<std::int32_t> StatusModeProperty{0};
  plat::bind::Property<std::string> playerMoneyProperty;
  plat::bind::Property<std::string> MetalProperty;
  plat::bind::Property<std::string> CrystalProperty;
  plat::bind::Property<float> MetalPercentProperty{0};
  plat::bind::Property<float> CrystalPercentProperty{0};
  plat::bind::Property<bool> MetalStateProperty{false};
  plat::bind::Property<bool> CrystalStateProperty{false};
  plat::bind::Property<bool> BlockPurchaseProperty{false};
  plat::bind::ObservableList<QuikBuyButton> quickList;
  plat::bind::Property<std::string> PlayerLevelProperty;
  plat::bind::Property<float> ExpPercentProperty{0};
  plat::bind::Property<std::string> ExpCountProperty;
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> HonorIconProperty;
  plat::bind::Property<bool> ShowHonorIconProperty{false};
  plat::bind::Property<float> HonorPercentProperty{0};
  plat::bind::Property<std::string> HonorValueProperty;
  plat::bind::Property<std::string> ExpRatioProperty;
  plat::bind::Property<std::string> SCVProperty;
  plat::bind::ObservableList<SCVButton> scvList;
  plat::bind::Property<bool> IsSaleSCVProperty{false};
  plat::bind::Property<std::string> SCVPriceProperty;
  plat::bind::ObservableList<BuffStatusButton> BuffList;
  plat::bind::ObservableList<BuffIconButton> BuffIconList;
  plat::bind::Property<bool> IsShowBuffProperty{false};
  plat::bind::Property<bool> ShowBackButtonProperty{false};
  plat::bind::Property<bool> ShowAnnounceProperty{false};
  plat::bind::Property<bool> ShowSystemAnnounceProperty{false};
  plat::bind::Property<bool> ShowPlayerAnnounceProperty{false};
  plat::bind::Property<bool> HideMsgBoxProperty{false};
  plat::bind::Property<bool> HideUIProperty{false};
  plat::bind::Property<std::int32_t> PingProperty{0};
  plat::bind::Property<std::string> PingColorProperty;
  plat::bind::Property<bool> IsSoloProperty{false};
  plat::bind::Property<std::string> EnergyCountProperty;
  plat::bind::Property<float> EnergyIncrPercentProperty{0};
  plat::bind::Property<std::string> EnergyProperty;
  plat::bind::Property<std::string> WordProperty;
  plat::bind::Property<float> EnergyPercentProperty{0};

  // Class-wide values.
  static inline plat::bind::Property<bool> IsQuickBuyProperty{false};
  static inline plat::bind::Property<bool> HasNewGoodsProperty{false};
  static inline plat::bind::Property<std::string> PlayerNameProperty;
  static inline plat::bind::Property<bool> RankChangeProperty{false};
  static inline plat::bind::Property<std::string> RankTitleProperty;
  static inline plat::bind::Property<std::string> RankTipProperty;
  static inline plat::bind::Property<std::string> RankNumberProperty;
  static inline plat::bind::Property<std::string> RankColorProperty;
  static inline plat::bind::Property<std::int32_t> RankUpProperty{0};
  static inline plat::bind::Property<std::string> TitleProperty;
  static inline plat::bind::Property<bool> IsShowScvProperty{false};

  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;

  // Resources.
  void mineChange(std::int32_t coin);
  void metalChange(std::int32_t metal);
  void crystalChange(std::int32_t crystal);
  void RefreshMetal();
  void RefreshCrystal();
  void initVisible();
  void ShowCommon(const std::shared_ptr<Building>& building);
  void HandleBuildOverEvent(const std::shared_ptr<Building>& building);
  void Metal_Crystal_Play_Tween(const std::shared_ptr<Building>& building);
  // The effect at the icon, the bar's trigger of that name, and the delayed count-up
  // from the cap last stored under the name (state 1 metal, 2 crystal).
  void Metal_Cyrstal_Show(const std::string& effect, const plat::Ref<plat::GameObject>& position, const std::string& name,
                          std::int32_t cap, std::int32_t state);
  void StartAddCapacity(std::int32_t cap, std::int32_t lastCap, std::int32_t step, std::int32_t state);
  void Arrive(const std::string& effectName);

  // Quick-buy and store links.
  void BuyResCrystal();
  void BuyResMetal();
  void BuyResEnergy() { OpenResStore(); }
  void ShowQuickBuy(std::int32_t resType);
  void RefreshQuickBuy(std::int32_t resType);
  void QuickBuyCallback(const QuikBuyButton& entry);
  // Entry `at` of the quick-buy box refreshed in place, or made and appended.
  void AddQuickButton(std::size_t at, QuikBuyButton::QuickGetType type, std::shared_ptr<Goods> item,
                      const std::string& heading);
  void CloseQuikBuy();
  // A resource bought in the store (E_STORE_RES_RSP carries its PlayerResType).
  void OnBuyResSuccess(PlayerResType type);
  void openStore();
  void OpenResStore();
  static void popCoinBuyRes(std::int32_t needCrystal, std::int32_t needMetal);
  static void ToStoreCoin();
  static void ToStoreOther();

  // Level, honour, rank.
  void HandleLevelChange(std::int32_t level);
  void HandleExpChange(std::int32_t exp);
  void WhenMainJoinAndReady();
  void ExpBar_Add(std::int32_t beforeExp, std::int32_t addExp, std::int32_t level);
  void LevelChangeEffect();
  void ShowMain(Corvane::UI::UiTag tag);
  void HideMain(Corvane::UI::UiTag tag);
  void Choose_Store(bool flag) { HasNewGoodsProperty.set(flag); }
  void HandleHonorLevelChange(std::int16_t rankSid);
  void HandleScoreChange(std::int32_t score);
  void RankIndex(std::int32_t rank);
  static void showRankTip(std::int32_t rankTag, std::int32_t number);
  void ShowRank();
  static void HideRankTip();
  void CreatePlayerInfo();
  // Writes ExpPercent and ExpCount unless the mode is None; a divisor of 0 or less gives 0.
  void writeExp(float exp, std::int32_t max);

  // Workers.
  void m_RefreshSCV();
  void OnSCVPriceChange(const std::string& price) { SCVPriceProperty.set(price); }
  void HandleScvStateChange(std::int32_t free, std::int32_t total);
  void OnScvChange(std::int32_t, std::int32_t);
  void REFRESH_SCV_EVENT() { scvList.clear(); }
  void RefreshScvSlider();
  void ShowScv();
  void CloseScv() { IsShowScvProperty.set(false); }
  void addScv();

  // Buffs.
  void RefreshIconBuffs();
  void RefreshBuffList();
  // Takes one entry out of BuffList. Nothing calls it.
  void DeleteBuffButton(const BuffStatusButton& entry) { BuffList.remove(&entry); }
  void UpdateBuffPercent();
  void OnBuffChange();
  void OnGearChange();
  void STORE_BUFF_RSP(bool success);
  void ShowBuff();
  void HideBuff();

  // Notices and the rest.
  void ShowTopAnnounce();
  void HandleUISwitchEvent(Corvane::UI::UiTag tag);
  void RefreshPing();
  void Onclick_Share();
  void ScreenShoot_Suc() { HideUIProperty.set(false); }
  void RefreshSoloEnergy(std::int32_t energy);
  void back();

  std::size_t listeners() const { return listeners_.size(); }
  static void ResetForTests();

 private:
  void listen();
  std::vector<Messenger::Subscription> listeners_;
};

// value / divisor; 0 when the divisor is 0 or less (a bar without a maximum is empty).
inline float BarFraction(float value, float divisor) { return divisor > 0 ? value / divisor : 0.0f; }
