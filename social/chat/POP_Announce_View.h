#pragma once
// The announcement pop-up "POP_Announce": one notice shown as text (never as
// markup) and a close button. Closing tells the main screen's queue and
// destroys the pop-up. Main thread only.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Property.h"
#include "ui/shell/PopupContracts.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_Announce_Model : public Corvane::UI::UIModel {
 public:
  POP_Announce_Model();
  plat::bind::Property<std::string> MsgProperty;
  std::function<void()> close;
};

class POP_Announce_View : public Corvane::UI::UIInterface, public Corvane::UI::AnnouncePopup {
 public:
  // Run when any announcement pop-up closes (the main screen's queue moves on).
  static inline std::function<void()> onClose;

  POP_Announce_View() = default;
  POP_Announce_View(const POP_Announce_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_Announce_Model> model;

  void Awake() override;
  void SetMsg(const std::string& msg) override;
  void Close();
  void back() override { Close(); }
  void Clear() override {}

  static void Register();
};
