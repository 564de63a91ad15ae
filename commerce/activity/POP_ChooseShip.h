#pragma once
// The choose-ship pop-up ("POP_ChooseShip"): the player picks one of their
// ship types (restricted kind 8 left out) as a task's target before the task is
// claimed. Confirming sends the target (3060/24), runs the opener's follow-up
// 0.1 s later and closes 0.15 s later; both steps belong to their opening, so a
// step left over from an earlier opening cannot act on the next. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Signal.h"
#include "strategy/blueprints/BlueMapShipItem.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_ChooseShip_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t kRestrictedShipKind = 8;
  static constexpr float kCallBackDelay = 0.1f, kHideDelay = 0.15f;

  POP_ChooseShip_Model();

  std::int32_t missionSid = 0;
  std::string actName;
  std::function<void()> callBack;
  plat::bind::ObservableList<BlueMapShipItem> ReplaceShipList;
  // Hides the view (the panel base); empty: nothing.
  std::function<void()> hideView;

  // (task sid, activity name[, follow-up action]); fewer than two arguments
  // keep what was set. Then the ship list is refreshed.
  void Open(const Corvane::UI::UIArgs& args);
  // The yard's ships in its order, kind 8 left out, cells reused by position.
  void RefreshShipList();
  void Sure();
  void Cancel();
  // Clears the highlight and the opening's values; its pending steps are dropped.
  void Close();

  const std::shared_ptr<BlueMapShipItem>& lastBlueMapShipSelecte() const { return selected_; }
  void lastBlueMapShipSelecte(std::shared_ptr<BlueMapShipItem> cell);

 private:
  void OnSelect();

  std::shared_ptr<BlueMapShipItem> selected_;
  plat::bind::Subscription selection_;
  // Counts the openings; a step runs only within the opening that made it.
  std::uint64_t opening_ = 0;
  PendingDelay callBackStep_, hideStep_;
};

class POP_ChooseShip_View : public Corvane::UI::UIInterface {
 public:
  POP_ChooseShip_View() = default;
  POP_ChooseShip_View(const POP_ChooseShip_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_ChooseShip_Model> model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
};
