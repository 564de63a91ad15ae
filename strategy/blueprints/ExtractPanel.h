#pragma once
// The box-draw sub-panel of the blueprint screen ("Layout/ExtractBlueMap"): the three
// boxes' costs, free-draw countdowns and guarantees, single and ten draws, and the
// drawn cards revealed one by one. It drives the box stage (BlueprintBehaviour) and
// hears the manager's replies through the event bus. Local resource checks are hints;
// resources change only on replies. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/blueprints/BlueMapManager.h"
#include "core/Messenger.h"
#include "core/tables/rows/Items.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/blueprints/BlueMapItem.h"
#include "strategy/blueprints/BlueMapProperty.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class ExtractPanel;

class ExtractPanel_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::size_t kMinBoxRows = 7;
  static constexpr std::size_t kTenCards = 10;
  static constexpr std::int32_t kFirstBox = 2;

  explicit ExtractPanel_Model(plat::Ref<ExtractPanel> view);

  plat::Ref<ExtractPanel> m_view;
  // The box rows in table order, addressed by position: 0 the free row, 2b - 1 and 2b
  // box b's single and ten draw.
  std::vector<std::shared_ptr<const BlueprintBox>> boxs;
  BlueprintBoxInfo boxInfo;
  std::int32_t h = 0, m = 0, s = 0;
  std::int32_t seniorH = 0, seniorM = 0, seniorS = 0;
  bool canStartTime = true;
  bool canStartSeniorTime = true;
  BlueMapManager::BlueprintList datas;
  std::size_t blueprintindex = 0;
  std::size_t bluemapindex = 0;
  bool playOver = false;

  plat::bind::Property<std::int32_t> curBoxIndexProperty{kFirstBox};
  plat::bind::Property<std::string> BtnIconProperty;
  plat::bind::Property<std::string> OnceCostValueProperty;
  plat::bind::Property<std::string> TenceCostValueProperty;
  plat::bind::Property<bool> CanBuyFreeProperty{false};
  plat::bind::Property<bool> ShowFreeTimeProperty{false};
  plat::bind::Property<std::string> TimeLableProperty;
  plat::bind::Property<std::string> UcoinTimeLableProperty;
  plat::bind::Property<std::string> HavePropsNumProperty;
  plat::bind::Property<std::string> FreeCountProperty;
  plat::bind::Property<std::string> RedMapCountProperty;
  plat::bind::Property<float> RedMapSchedulePercentProperty{0.0f};
  plat::bind::Property<bool> ShowInfoProperty{false};
  plat::bind::Property<bool> ShowRedProperty{false};
  plat::bind::Property<bool> ShowRestBtnProperty{false};
  plat::bind::Property<std::string> ResetMapTimeProperty;
  plat::bind::Property<bool> CanClickProperty{false};
  plat::bind::Property<bool> ShowExtractBMProperty{false};
  plat::bind::Property<bool> ShowExtractBlueprintsProperty{false};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> BGSpriteProperty;
  plat::bind::Property<bool> ShowSkillProperty{false};
  plat::bind::Property<std::string> SkillIconProperty;
  plat::bind::Property<std::string> SkillLableProperty;
  plat::bind::ObservableList<BlueMapProperty> PropertyList;
  plat::bind::ObservableList<BlueMapItem> ExtractBlueprintList;

  std::int32_t curBoxIndex() const { return curBoxIndexProperty.get(); }
  void curBoxIndex(std::int32_t box) { curBoxIndexProperty.set(box); }

  // Commands.
  void BuyOnce() { BuyBox(false); }
  void BuyTence() { BuyBox(true); }
  void NextBox();
  void PreBox();
  void NextBlueprintClick();
  void ShowInfoFun();
  void CloseInfo();
  void ShowRedMapTip();
  void ShowResetPage();

  void BuyBox(bool isTence);
  void ShowUI(std::int32_t box);
  // The buttons of the current box.
  void Refresh();
  // The box state (1243): stored, then the box with a free draw made current.
  void Refresh(const std::vector<std::int32_t>& values);
  void RefreshRedMapSchedule();
  void ShowResourceBoxButton();
  void ShowPropBoxButton();
  void ShowUcoinBoxButton();
  void SetMustBluemap(std::int32_t LV, std::int32_t num);
  // The countdowns of the crystal and the coin box's free draw.
  std::string GetFreeTime(std::int32_t seconds);
  void GetSeniorTime(std::int32_t seconds);
  // The result views hidden and their reveal steps dropped.
  void SetDefaultValue();
  std::shared_ptr<const BlueprintBox> GetBoxInfoByType(std::int32_t type) const;
  std::shared_ptr<const BlueprintBox> GetBoxInfoByExtractCount(std::int32_t count) const;

  // Draw results (1236) and their display.
  void ExtractSuccess(const std::shared_ptr<const BlueMapManager::BlueprintList>& drawn);
  void ShowExtractBlueprint();
  void RefreshRedMapResetButton();

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }

 private:
  struct Countdown {
    std::int32_t& hours;
    std::int32_t& minutes;
    std::int32_t& seconds;
    bool& idle;
    std::int32_t& remaining;
    PendingDelay& next;
  };
  Countdown crystalCountdown();
  Countdown coinCountdown();
  void startCountdown(Countdown countdown, std::int32_t seconds, const std::function<void()>& tick);
  // False once the countdown ended.
  bool stepCountdown(Countdown countdown);
  void crystalTick();
  void coinTick();
  const BlueprintBox* row(std::size_t position) const;
  void fillSingleCard(Blueprint& blueprint);
  void revealStep();
  void gradeEffect(const Blueprint& blueprint, const plat::Vector3& at);
  void finishReveal();
  void resetDelays();
  // Runs at once when the delay is 0 (a tap flushed the reveal), else later.
  void after(PendingDelay& delay, float seconds, std::function<void()> action);

  PendingDelay crystalNext_, coinNext_;
  PendingDelay revealNext_, revealEffect_, singleEffect_, resultOver_, guideShow_;
  bool revealWaiting_ = false;
  std::vector<Messenger::Subscription> subscriptions_;
};

class ExtractPanel : public UISubInterface {
 public:
  static constexpr float kCardSeconds = 0.5f;
  static constexpr float kEffectSeconds = 0.3f;

  ExtractPanel() = default;
  ExtractPanel(const ExtractPanel& other) : UISubInterface(other) {}

  float actdelayTime = kCardSeconds;
  float effectdelayTime = kEffectSeconds;
  plat::Ref<plat::ui::PlayTween> tween;
  plat::Ref<plat::ui::PlayTween> singleCardTween;
  plat::Ref<plat::GameObject> singleCardEffect;

  void Awake() override;
  void OnDestroy() override;
  void Clear() override {}
  void back() override;
  // Once while hidden: delays, listeners, box 2, the tween, the stage, 3036/1.
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  // Once while shown: effects away, results reset, listeners removed, the stage hidden.
  void HideMySelf() override;
  void SetDelayTime(float actTime, float effectTime);
  // The red reset button's countdown: once a second until t runs out.
  void RefreshResetTime(std::int32_t seconds);
  void StopResetTime() { resetTick_.cancel(); }

  std::shared_ptr<ExtractPanel_Model> m_model;

 private:
  void resetTick(std::int32_t seconds);
  PendingDelay resetTick_;
};
