#pragma once
// The shared speed-up pop-up "POP_StepUpProduction" for a timed job that is not
// a station building: a turret or guard-satellite production, a colonize
// station upgrade, a refinery upgrade. It shows the job's target, time,
// progress and finish price, lists the hourglasses to use on it, and runs the
// finish and cancel commands its owner hands in. Each opening is a new copy
// that destroys itself when it closes: on an end event of its own job, a panel
// switch, Close, or a tick or hourglass refresh that finds no job timer.
// Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "base/speedup/HourglassList.h"
#include "core/Messenger.h"
#include "core/tables/rows/Buildings.h"
#include "core/tables/rows/Units.h"
#include "core/timer/TimeEvent.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "ui/popups/PopupOpeners.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_StepUpProduction_View;

// What the pop-up needs of the turret and guard-satellite services until they
// are built; every entry may be empty (uid and level 0, no production timer).
struct StepUpUnitHooks {
  std::function<std::int32_t(const Ship& unit)> unitUid;
  std::function<std::int32_t(const Ship& unit)> unitLevel;
  std::function<std::shared_ptr<TimeEvent>(std::int32_t uid)> turretProduceEvent;
  std::function<std::shared_ptr<TimeEvent>(std::int32_t uid)> guardProduceEvent;
};

class POP_StepUpProduction_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Build = 1, Type_Turret_Pro = 2, Type_Turret_Up = 3, Type_Guard_Pro = 4,
                                Type_Guard_Up = 5, Type_ColoUp = 6, Type_Refine_Up = 7;

  static void SetUnitHooks(StepUpUnitHooks hooks);
  static const StepUpUnitHooks& UnitHooks();

  explicit POP_StepUpProduction_Model(plat::Ref<POP_StepUpProduction_View> view);

  plat::Ref<POP_StepUpProduction_View> m_view;
  std::int32_t pageType = 0;
  std::shared_ptr<Fort> m_fort;
  std::shared_ptr<GuardSatellite> m_guard;
  std::shared_ptr<ColonizeStation> m_colonizeStation;
  std::shared_ptr<RefineBuilding> m_refine;
  std::shared_ptr<TimeEvent> m_event;
  HourglassScroll scroll;

  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> LevelProperty;
  plat::bind::Property<std::string> TimeRemainProperty;
  plat::bind::Property<float> PercentProperty{0.0f};
  plat::bind::Property<std::int32_t> CoinCostProperty{0};
  plat::bind::Property<bool> ShowMoveLeftProperty{false};
  plat::bind::Property<bool> ShowMoveRightProperty{true};
  plat::bind::ObservableList<TimeHourglassItem> TimeHourglassList;

  // Reads the page type (element 0, a decimal number in any form that prints
  // as one), the target of that type (element 1; another kind counts as none)
  // and, for the productions, the job timer (element 2).
  void RefreshPage(const Corvane::UI::UIArgs& args);
  // One countdown tick; closes the pop-up when there is no job timer.
  void RefreshProcess();
  void RefreshHourglasslist();
  // After the hourglass counts changed: the job timer is read anew from its owner.
  void Refresh_TimeHourglass();

  void AddListener();
  void RemoveListener() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  // The uid the hourglass rows name (0 without a target).
  std::int32_t targetUid() const;

 private:
  void close();
  std::int32_t unitUid() const;

  std::vector<Messenger::Subscription> listeners_;
};

class POP_StepUpProduction_View : public Corvane::UI::UIInterface, public StepUpProductionPopup {
 public:
  POP_StepUpProduction_View() = default;
  POP_StepUpProduction_View(const POP_StepUpProduction_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_StepUpProduction_Model> m_model;
  std::function<void()> finishNowCallBack;
  std::function<void()> cancleCallBack;
  plat::Ref<plat::GameObject> m_percentBar;
  plat::Ref<plat::GameObject> m_finishBtn;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  void RefreshActions(std::function<void()> finishNow, std::function<void()> cancel) override;

  // Hides and destroys the pop-up (once).
  void ExitPage();
  // At once, then every second: the model's tick. Starting it stops a running one.
  void StartCountdown();
  void StopCountdown() { StopRoutine("countdown"); }

  void FinishNow();
  void Cancel();

  static void Register();

 private:
  plat::Routine countdown();
  bool exited_ = false;
};
