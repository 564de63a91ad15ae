#pragma once
// The guide trigger engine: a component of "universe" that reads the triggers
// file, activates the triggers of guide missions and removes or clears them.
// Main thread only.
//
// The list owns the triggers; activation is idempotent (a live trigger is not
// hooked again), and removal and clearing unhook every live trigger before it
// is dropped, so no bus listener outlives its event.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/MonoSingleton.h"
#include "core/tables/rows/Progress.h"
#include "guide/trigger/Trigger.h"
#include "platform/nrbf/Reader.h"

namespace Corvane::Trigger {

class TriggerManager : public MonoSingleton<TriggerManager> {
 public:
  using TriggerList = std::vector<std::shared_ptr<Trigger>>;

  static constexpr std::string_view fileName = "triggers";
  // What the guide's file may hold at most; a file beyond any of them is refused whole.
  static plat::nrbf::Limits limits();

  // None until the file has been read (or when it could not be).
  std::optional<TriggerList> triggers;

  void Init() override {}
  // Unhooks every live trigger and empties the list.
  void Release() override;

  // Reads the file, activates the first guide mission's triggers, then lets the
  // panel manager initialise.
  void BeginLoad();
  // The read alone: the list is replaced by the file's triggers, or none (logged).
  void loadTriggers();
  // Replaces the list by the triggers these bytes hold; false (logged, no list) when they hold none.
  bool loadBytes(std::string_view bytes);
  // Activates the first mission of type 1 or 3 in the player's map, whatever its
  // state; then the panel manager's InitUI.
  void initTriggers();
  // Activates the enabled triggers of one unfinished guide mission, numbering
  // their events from 1 across the call.
  void initOneTrigger(const Mission& mission);
  // Unhooks and removes every trigger of the mission.
  void RemoveTrigger(std::int16_t sid);
  void setTriggersEnable(const std::string& group, bool isEnable);

 private:
  void dropAll();
};

// Sets the panel manager's start, registers the missions' guide view (MissionsView) and the way back to
// "login" to the engine, and puts every recognised gesture on the bus (E_OnGestureEvent).
void InstallTriggerEngine();
// Takes the guide's mission view and the gesture bridge off again (guide missions are then
// logged, not set up).
void UninstallTriggerEngine();

}  // namespace Corvane::Trigger
