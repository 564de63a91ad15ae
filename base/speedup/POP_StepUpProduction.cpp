/*
 * Runs a pop-up for one timed job: turret or guard production, or the upgrade of a colonize
 * station or a refinery. The view's show adds the listeners and hands the arguments to the model's
 * RefreshPage, which picks the target and its time event and starts the countdown. Once a second
 * the countdown calls RefreshProcess, which updates time, percent and cost from m_event or closes
 * the pop-up when there is none. Game messages either fetch the event again or close the page, and
 * closing runs through ExitPage.
 */
#include "base/speedup/POP_StepUpProduction.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>

#include <fmt/format.h>

#include "core/WiringInventory.h"
#include "platform/core/Engine.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "player/Player.h"
#include "player/RefineryRecords.h"
#include "ui/shell/UIManager.h"

namespace {

using Corvane::UI::UiTag;

// One set of hooks serves every pop-up. As a local static it is built on first use, so hooks can
// be set at any point of start-up.
StepUpUnitHooks& unitHooks() {
  static StepUpUnitHooks hooks;
  return hooks;
}

// The value's text read as a whole decimal number; nothing for any other text.
std::optional<std::int32_t> DecimalArg(const Corvane::UI::UIArgs& args, std::size_t index) {
  if (index >= args.size()) return std::nullopt;
  const std::optional<std::string> text = Corvane::UI::ArgText(args[index]);
  if (!text || text->empty()) return std::nullopt;
  std::int32_t value = 0;
  const char* end = text->data() + text->size();
  const auto [ptr, ec] = std::from_chars(text->data(), end, value);
  // The whole text must be used up: "12" gives 12, but "12a" stops at the letter and gives
  // nothing, as does a number too large for 32 bits.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

template <class T>
std::shared_ptr<T> TargetArg(const Corvane::UI::UIArgs& args, std::size_t index) {
  // A missing target becomes a null pointer, which the page later treats as having no event.
  const auto* value = Corvane::UI::ArgAt<std::shared_ptr<T>>(args, index);
  return value ? *value : nullptr;
}

std::string LevelText(std::int32_t level) { return fmt::format("{0}{1}", plat::ui::Localization::Get("LV"), level); }

// The colonize station a refinery stands on.
// The colonize station a refinery stands on.
std::int32_t StationUid(const RefineBuilding& refinery) { return refinery.colonizeShipUid; }

std::string CurrentTagName() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return Corvane::UI::UiTagName(ui ? ui->currentTag : UiTag::None);
}

}  // namespace

// Replaces the whole set, so a hook left empty here is empty afterwards even if an earlier set had
// it.
void POP_StepUpProduction_Model::SetUnitHooks(StepUpUnitHooks hooks) { unitHooks() = std::move(hooks); }
const StepUpUnitHooks& POP_StepUpProduction_Model::UnitHooks() { return unitHooks(); }

POP_StepUpProduction_Model::POP_StepUpProduction_Model(plat::Ref<POP_StepUpProduction_View> view)
    : m_view(std::move(view)) {
  registerProperty("Name", NameProperty);
  registerProperty("Level", LevelProperty);
  registerProperty("TimeRemain", TimeRemainProperty);
  registerProperty("Percent", PercentProperty);
  registerProperty("CoinCost", CoinCostProperty);
  registerProperty("ShowMoveLeft", ShowMoveLeftProperty);
  registerProperty("ShowMoveRight", ShowMoveRightProperty);
  registerCollection("TimeHourglassList", TimeHourglassList);
  registerCommand("FinishNow", [this] {
    if (m_view) m_view->FinishNow();
  });
  registerCommand("Cancel", [this] {
    if (m_view) m_view->Cancel();
  });
  // The arrow commands work on the scroll value alone and need no view; the others do nothing
  // without one.
  registerCommand("MoveLeft", [this] { scroll.MoveLeft(ShowMoveLeftProperty, ShowMoveRightProperty); });
  registerCommand("RightMove", [this] { scroll.RightMove(ShowMoveLeftProperty, ShowMoveRightProperty); });
  registerCommand("Close", [this] { close(); });
}

void POP_StepUpProduction_Model::close() {
  if (m_view) m_view->ExitPage();
}

std::int32_t POP_StepUpProduction_Model::unitUid() const {
  // RefreshPage fills at most one of the two pointers, so the order of the test does not matter.
  // The cast gives both branches the common type the conditional needs. Without a unit or a hook
  // the uid is 0.
  const Ship* unit = m_fort ? static_cast<const Ship*>(m_fort.get()) : m_guard.get();
  return unit && unitHooks().unitUid ? unitHooks().unitUid(*unit) : 0;
}

std::int32_t POP_StepUpProduction_Model::targetUid() const {
  switch (pageType) {
    case Type_Turret_Pro:
    case Type_Guard_Pro:
      return unitUid();
    case Type_ColoUp:
      return m_colonizeStation ? m_colonizeStation->uid : 0;
    case Type_Refine_Up:
      // A refinery is addressed by the uid of the station it stands on; its type tells it apart
      // from others there.
      return m_refine ? StationUid(*m_refine) : 0;
    default:
      return 0;
  }
}

void POP_StepUpProduction_Model::RefreshPage(const Corvane::UI::UIArgs& args) {
  scroll.Reset();
  // A first argument that is not a whole number gives page type 0.
  pageType = DecimalArg(args, 0).value_or(0);
  // All targets and the event are cleared first, so nothing from an earlier page can stay behind
  // when the new target is missing.
  m_fort.reset();
  m_guard.reset();
  m_colonizeStation.reset();
  m_refine.reset();
  m_event.reset();
  const Ship* unit = nullptr;
  if (pageType == Type_Turret_Pro) {
    m_fort = TargetArg<Fort>(args, 1);
    unit = m_fort.get();
  } else if (pageType == Type_Guard_Pro) {
    m_guard = TargetArg<GuardSatellite>(args, 1);
    unit = m_guard.get();
  } else if (pageType == Type_ColoUp) {
    m_colonizeStation = TargetArg<ColonizeStation>(args, 1);
    if (m_colonizeStation) {
      NameProperty.set(plat::ui::Localization::Get(m_colonizeStation->name));
      LevelProperty.set(LevelText(m_colonizeStation->level));
      // Stations and refineries carry their own upgrade event, while for a turret or guard the
      // caller passes it as the third argument.
      m_event = m_colonizeStation->colonizeUpgradeEvent;
    }
  } else if (pageType == Type_Refine_Up) {
    m_refine = TargetArg<RefineBuilding>(args, 1);
    if (m_refine) {
      NameProperty.set(plat::ui::Localization::Get(m_refine->name));
      LevelProperty.set(LevelText(m_refine->level));
      m_event = m_refine->upgradeEvent;
    }
  }
  if (unit) {
    NameProperty.set(plat::ui::Localization::Get(unit->name));
    LevelProperty.set(LevelText(unitHooks().unitLevel ? unitHooks().unitLevel(*unit) : 0));
    m_event = TargetArg<TimeEvent>(args, 2);
  }
  // The event has to be chosen before this, because the countdown's first step is RefreshProcess,
  // which closes the pop-up when m_event is null. A missing target therefore ends the page instead
  // of showing an empty one.
  if (m_view) m_view->StartCountdown();
  RefreshHourglasslist();
  scroll.ShowArrows(ShowMoveLeftProperty, ShowMoveRightProperty);
}

void POP_StepUpProduction_Model::RefreshProcess() {
  // Only a missing event closes the page here; a remaining time of 0 does not, and the page then
  // waits for one of the messages set up in AddListener.
  if (!m_event) {
    close();
    return;
  }
  const float remain = m_event->RemainTime();
  PercentProperty.set(m_event->getPercent());
  // The time shown is cut to whole seconds, so 59.9 appears as 59, while the cost is worked out
  // from the uncut value.
  TimeRemainProperty.set(Player::getRemainTime(static_cast<std::int32_t>(std::trunc(remain))));
  CoinCostProperty.set(Player::getTimeCost(remain));
}

void POP_StepUpProduction_Model::RefreshHourglasslist() {
  std::int32_t uid = 0;
  std::int32_t refineType = 0;
  std::string link;
  if ((pageType == Type_Turret_Pro && m_fort) || (pageType == Type_Guard_Pro && m_guard)) {
    uid = unitUid();
    // For uid 42 a turret gives "TurretFactory:0:42:0" and a guard "TurretFactory:1:42:0".
    link = HourglassLink("TurretFactory", pageType == Type_Turret_Pro ? "0" : "1", std::to_string(uid), "0");
  } else if (pageType == Type_ColoUp && m_colonizeStation) {
    uid = m_colonizeStation->uid;
    const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
    // Opened over the colonize ship page, the link is the fixed "ColonizeShip:True:True:0"; from
    // any other page it names that page and the station, such as tag:42:0:0.
    link = ui && ui->currentTag == UiTag::ColonizeShip ? HourglassLink("ColonizeShip", "True", "True", "0")
                                                       : HourglassLink(CurrentTagName(), std::to_string(uid), "0", "0");
  } else if (pageType == Type_Refine_Up && m_refine) {
    uid = StationUid(*m_refine);
    refineType = m_refine->type;
    link = HourglassLink(CurrentTagName(), std::to_string(uid), std::to_string(refineType), "0");
  }
  // Without a target the rows are still filled, with uid 0 and an empty link.
  FillHourglassRows(TimeHourglassList, pageType, uid, refineType, link);
}

void POP_StepUpProduction_Model::Refresh_TimeHourglass() {
  if (!m_event) {
    close();
    return;
  }
  RefreshHourglasslist();
  // The event is looked up again by uid rather than kept, since the current job may be held in
  // another object by now. A missing hook gives null and so closes the page at the next tick.
  const StepUpUnitHooks& hooks = unitHooks();
  if (pageType == Type_Turret_Pro) {
    m_event = hooks.turretProduceEvent ? hooks.turretProduceEvent(unitUid()) : nullptr;
  } else if (pageType == Type_Guard_Pro) {
    m_event = hooks.guardProduceEvent ? hooks.guardProduceEvent(unitUid()) : nullptr;
  } else if (pageType == Type_ColoUp && m_colonizeStation) {
    const std::shared_ptr<ColonizeStation> station =
        Player::player ? Player::player->getColonizeStationByUID(m_colonizeStation->uid) : nullptr;
    m_event = station ? station->colonizeUpgradeEvent : nullptr;
  } else if (pageType == Type_Refine_Up && m_refine) {
    const std::shared_ptr<ColonizeStation> station =
        Player::player ? Player::player->getColonizeStationByUID(StationUid(*m_refine)) : nullptr;
    // The refinery is found through its station and type. If either is gone, the event held so far
    // stays in use, unlike in the branches above.
    if (const std::shared_ptr<RefineBuilding> current = station ? station->GetRefineByType(m_refine->type) : nullptr) {
      m_event = current->upgradeEvent;
    }
  }
  // A shorter timer shows at once; a vanished one closes the pop-up at the next tick.
  if (m_event) RefreshProcess();
}

void POP_StepUpProduction_Model::AddListener() {
  // Dropping the old listeners first keeps a repeated call from registering each one twice.
  RemoveListener();
  auto on = [this](EGameEvent e, auto listener) { listeners_.emplace_back(Messenger::AddListener(e, std::move(listener))); };
  // Reads pageType when a message arrives, not now: show calls AddListener before RefreshPage has
  // set the type.
  const auto production = [this] { return pageType == Type_Turret_Pro || pageType == Type_Guard_Pro; };
  for (EGameEvent e : {EGameEvent::E_Colonize_UpgradeOver, EGameEvent::E_Colonize_FinishUpgrade,
                       EGameEvent::E_Colonize_CancelUpgrade}) {
    on(e, Listener<std::int32_t>(this, "ColonizeJob", [this](std::int32_t uid) {
         if (pageType == Type_ColoUp && m_colonizeStation && m_colonizeStation->uid == uid) close();
       }));
  }
  // A refinery job names its type and its station: another station's refinery
  // of the same type leaves this pop-up open.
  for (EGameEvent e : {EGameEvent::E_REFINE_BLD_CANCEL_RSP, EGameEvent::E_REFINE_BLD_OVER}) {
    on(e, Listener<std::shared_ptr<RefineBuilding>>(this, "RefineJob", [this](const std::shared_ptr<RefineBuilding>& r) {
         if (pageType == Type_Refine_Up && m_refine && r && r->type == m_refine->type &&
             StationUid(*r) == StationUid(*m_refine)) {
           close();
         }
       }));
  }
  // These messages carry no uid, so they close whichever turret or guard page is open.
  for (EGameEvent e : {EGameEvent::E_TURRET_BLD_DONE_RSP, EGameEvent::E_Guard_Bld_Done_RSP}) {
    on(e, Listener<>(this, "UnitDone", [this, production] {
         if (production()) close();
       }));
  }
  for (EGameEvent e : {EGameEvent::E_TURRET_BUILD_CANCEL_RSP, EGameEvent::E_Guard_Bld_Cancel_RSP,
                       EGameEvent::E_Guard_Bld_Finish_RSP}) {
    on(e, Listener<bool>(this, "UnitReply", [this, production](bool) {
         if (production()) close();
       }));
  }
  on(EGameEvent::E_TURRET_BUILD_FINISH_RSP, Listener<bool, std::int16_t>(this, "TurretFinish", [this, production](bool, std::int16_t) {
       if (production()) close();
     }));
  on(EGameEvent::E_BuildOver, Listener<std::shared_ptr<Building>>(this, "BuildOver", [this, production](const std::shared_ptr<Building>&) {
       if (production()) close();
     }));
  for (EGameEvent e : {EGameEvent::E_Turret_BuildDone, EGameEvent::E_Guard_Bld_Done}) {
    on(e, Listener<std::int32_t>(this, "UnitBuildDone", [this, production](std::int32_t uid) {
         // The check for a unit matters because unitUid returns 0 without one, and that would
         // match a message with uid 0.
         if (production() && (m_fort || m_guard) && uid == unitUid()) close();
       }));
  }
  on(EGameEvent::E_Refresh_TimeHourglass, Listener<>(this, "Refresh_TimeHourglass", [this] { Refresh_TimeHourglass(); }));
  // A switch to another page closes the pop-up whatever its type.
  on(EGameEvent::E_uiSwitch, Listener<UiTag>(this, "UISwitch", [this](UiTag) { close(); }));
  on(EGameEvent::E_UseTimeHourGlass, Listener<>(this, "UseTimeHourGlass", [this] {
       if (m_view) PlayHourglassEffect(m_view->m_percentBar);
     }));
}

void POP_StepUpProduction_View::Awake() {
  plat::GameObject& root = gameObject();
  m_percentBar = plat::Ref<plat::GameObject>(root.FindChild("Layout/Top/Percent/Percent"));
  m_finishBtn = plat::Ref<plat::GameObject>(root.FindChild("Layout/TimeHourglassList/TimeHourglassList/FinishNow/FinishNowBtn"));
  // The model must exist before its scroll can look up the list and before initContext receives
  // it; its constructor has registered all properties and commands by then.
  m_model = std::make_shared<POP_StepUpProduction_Model>(plat::Ref<POP_StepUpProduction_View>(this));
  m_model->scroll.Find(root, "Layout/TimeHourglassList/SideSlider", "Layout/TimeHourglassList/TimeHourglassList");
  initContext(m_model);
}

void POP_StepUpProduction_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show({});
  // Listeners come before RefreshPage, so if that ends in ExitPage, hide removes them again. The
  // other way round they would be added to a page already closed.
  m_model->AddListener();
  m_model->RefreshPage(args);
  Messenger::Broadcast(EGameEvent::E_WhenOpenTimeHourPage);
}

void POP_StepUpProduction_View::hide() {
  m_model->RemoveListener();
  StopCountdown();
  UIInterface::hide();
}

void POP_StepUpProduction_View::RefreshActions(std::function<void()> finishNow, std::function<void()> cancel) {
  // Until these are set, or when they are empty, the two buttons do nothing.
  finishNowCallBack = std::move(finishNow);
  cancleCallBack = std::move(cancel);
}

void POP_StepUpProduction_View::ExitPage() {
  // Several messages can ask to close the same page, and only the first may hide and destroy it.
  // The flag is set before hide, so a call coming back from there returns at once.
  if (exited_) return;
  exited_ = true;
  hide();
  plat::Destroy(gameObject());
}

void POP_StepUpProduction_View::StartCountdown() {
  // Stopping first keeps a second RefreshPage from leaving two countdowns running side by side.
  StopCountdown();
  StartRoutine("countdown", countdown());
}

plat::Routine POP_StepUpProduction_View::countdown() {
  // The values are refreshed before the first wait, so they do not lag a second behind the
  // opening. The loop has no end of its own; hide stops it through StopCountdown.
  while (true) {
    m_model->RefreshProcess();
    co_await plat::WaitForSeconds{1.0f};
  }
}

void POP_StepUpProduction_View::FinishNow() {
  if (!finishNowCallBack) return;
  PlayFinishNowEffect(m_finishBtn);
  // The call runs on a copy, because the callback may lead to RefreshActions, which would replace
  // the stored function while it is still running.
  const std::function<void()> finish = finishNowCallBack;
  finish();
  PlayHourglassEffect(m_percentBar);
}

void POP_StepUpProduction_View::Cancel() {
  if (!cancleCallBack) return;
  // Copied for the same reason as in FinishNow.
  const std::function<void()> cancel = cancleCallBack;
  cancel();
}

void POP_StepUpProduction_View::Register() {
  plat::ui::TemplateRegistry::Register<POP_StepUpProduction_View>("POP_StepUpProduction_View");
}

CORVANE_HOOK_TABLE(StepUpUnitHooks, "StepUpUnitHooks", POP_StepUpProduction_Model::UnitHooks(), unitUid, unitLevel, turretProduceEvent, guardProduceEvent);
