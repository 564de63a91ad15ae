#pragma once
// The view of the storage screen: shows its model, refreshes the shown
// conversion every second while shown and asks the server for the screen's data.
#include <memory>

#include "base/storage/Storage_Model.h"
#include "platform/core/Routine.h"
#include "ui/shell/UIInterface.h"

class Storage_View : public Corvane::UI::UIInterface {
 public:
  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override {}
  // The slider's end of drag.
  void OnDragEnd();

  std::shared_ptr<Storage_Model> model;

 private:
  plat::Routine RefreshEverySecond();
};
