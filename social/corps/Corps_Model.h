#pragma once
// The corps main screen's model (panel Corps): the own corps at a glance from
// CorpsManager's record, the player's standing in it, the tab shown, the
// options box, and the mineral allocation and mail dialogs. It keeps no corps
// state: every value is read from the record when an event or a command asks.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/tables/rows/CorpsMember.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "social/corps/AllocateShipButton.h"
#include "social/corps/MineralAllocationAmount.h"
#include "ui/shell/UIModel.h"

class Corps;
class CorpsTech;
class Corps_View;

class Corps_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t TAB_MEMBER = 1, TAB_SHIP = 2, TAB_STOCK = 3;
  static constexpr std::int32_t TAB_NOTICE = 4, TAB_TECH = 5, TAB_STORE = 6;
  // The fewest mineral one allocation hands out, unless the stock is smaller.
  static constexpr std::int32_t kMinAllocate = MineralAllocationAmount::kMin;

  // Coin to found a corps and to buy its leadership, from the server settings; 0
  // until they arrive.
  static inline std::int32_t creatUb = 0;
  static inline std::int32_t buyMaster = 0;

  explicit Corps_Model(Corps_View& view);

  // The screen.
  plat::bind::Property<std::int32_t> OptionIndexProperty{0};
  plat::bind::Property<bool> ShowOptionsBoxProperty{false};
  plat::bind::Property<std::string> MyCorpsNameProperty;
  plat::bind::Property<std::string> CorpsColorProperty;
  plat::bind::Property<std::string> CorpsIconProperty;
  plat::bind::Property<std::int32_t> SlgStarSLGProperty{0};
  plat::bind::Property<std::string> CorpsExpLabelProperty;
  plat::bind::Property<float> CorpsExpPercentProperty{0.0f};
  plat::bind::Property<std::int32_t> CorpsHonorProperty{0};
  plat::bind::Property<std::string> CorpsPopProperty;
  plat::bind::Property<std::string> CorpsCoinProperty;
  plat::bind::Property<std::string> StockCrystalShortProperty;
  plat::bind::Property<std::string> StockMetalShortProperty;
  plat::bind::Property<std::int32_t> TechnologyLevelProperty{0};
  plat::bind::Property<std::string> TaxRatioProperty;
  plat::bind::Property<std::string> MyContributionProperty;
  plat::bind::Property<std::string> StockMineralShortProperty;
  plat::bind::Property<std::string> TitleIconProperty;
  plat::bind::Property<float> ActivityPercentProperty{0.0f};
  plat::bind::Property<std::string> ActivityColorProperty;
  plat::bind::Property<bool> CanCheckApplyProperty{false};
  plat::bind::Property<bool> CanEditProperty{false};
  plat::bind::Property<bool> NoMasterProperty{false};
  plat::bind::Property<bool> ApplyAlertProperty{false};
  plat::bind::Property<bool> CanDistributionProperty{false};
  plat::bind::Property<bool> CanAllMailProperty{false};
  plat::bind::Property<bool> CanAgreeApplyProperty{false};
  plat::bind::Property<bool> CanSettingProperty{false};
  plat::bind::Property<bool> ShowPublishProperty{false};

  // The allocation dialog.
  plat::bind::Property<bool> IsAllocatingProperty{false};
  plat::bind::Property<bool> isAllocateSingleProperty{false};
  plat::bind::Property<std::string> AllocateNameProperty;
  plat::bind::Property<std::string> AllocateIconProperty;
  plat::bind::Property<std::string> CorpsPosIconProperty;
  plat::bind::Property<std::string> CropsNumberProperty;
  plat::bind::Property<std::string> AllocateAvarageProperty;
  plat::bind::Property<std::int32_t> AllocateMineralCountProperty{0};
  plat::bind::Property<std::string> ShowAllocateMineralCountProperty;
  plat::bind::Property<std::string> MineralAllocateMaxProperty;
  plat::bind::Property<float> MineralAllocatePercentProperty{0.0f};
  // The mail editor.
  plat::bind::Property<bool> IsSendingEmailProperty{false};
  plat::bind::Property<std::string> ReceiverProperty;
  plat::bind::Property<std::string> EmailContentProperty;

  // The corps ship allocation items; created empty, emptied by the screen's Clear.
  plat::bind::ObservableList<AllocateShipButton> ShipAllocateList;

  // The member of the last single-member allocation.
  std::shared_ptr<CorpsMember> curAllocateMem;
  // The member the open mail editor writes to; none for every member.
  std::shared_ptr<CorpsMember> curEmailMem;

  std::int32_t OptionIndex() const { return OptionIndexProperty.get(); }
  void OptionIndex(std::int32_t tab) { OptionIndexProperty.set(tab); }

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  // The information reply: the options box closes, the master check, the
  // information refresh and the notice tab when none is shown.
  void enterView();
  void refreshCorpsInfo();
  void refreshMyCorpsInfo();
  void RefreshCorpsMoney();
  void ShowApplyAlert();

  // Commands.
  void OptionMember() { chooseTab(TAB_MEMBER, true); }
  void OptionShip() { chooseTab(TAB_SHIP, false); }
  void OptionStock() { chooseTab(TAB_STOCK, true); }
  void OptionNotice() { chooseTab(TAB_NOTICE, true); }
  void OptionTech() { chooseTab(TAB_TECH, true); }
  void OptionStore() { chooseTab(TAB_STORE, true); }
  void Operation();
  void Distribution();
  void AllMail();
  void OpenApply();
  void Setting();
  void quitCorps();
  void BuyMaster();
  void GuideClick();

  // The allocation dialog: opening (for a member, or the whole corps without
  // one), the amount rule, the slider, typing, sending and cancelling.
  void ShowAllocate(const std::shared_ptr<CorpsMember>& member);
  void SetAllocateMineralCount(std::int64_t value);
  // The per-member average of the amount ("0" and the slider at 0 for an empty stock).
  void RefreshAllocateAverage();
  void RefreshAllocateNum();
  void AllocateChange();
  // The slider moved or let go at the fraction (not the amount's own write coming back).
  void SliderMoved(float fraction);
  // The typed text read when the input loses the focus; cleared when it gains it.
  void OnFinish(bool selected, const std::string& typed);
  void SendAllocate();
  void CancelAllocate() { IsAllocatingProperty.set(false); }
  // The mail editor: for a member, or every member without one.
  void InitEmail(const std::shared_ptr<CorpsMember>& member);
  void SendEmail();
  void CancelEmail();

 private:
  void chooseTab(std::int32_t tab, bool closesOptions);
  void closeOptions() { ShowOptionsBoxProperty.set(false); }
  // "{own mineral}/{command centre's cap}".
  void refreshOwnMineral();
  void refreshCorpsPop();
  void setActivity(std::int32_t activity);
  void onKick(const std::string& userId);
  void onTechUpgrade();
  void registerValues();
  void registerCommands();

  Corps_View& m_view;
  std::vector<Messenger::Subscription> subscriptions_;
  MineralAllocationAmount allocation_{AllocateMineralCountProperty, ShowAllocateMineralCountProperty,
                                      MineralAllocatePercentProperty};
};
