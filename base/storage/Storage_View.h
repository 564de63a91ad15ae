#pragma once
// The view of the storage screen: shows its model, refreshes the shown
// conversion every second while shown, asks the server for the screen's data
// and chooses the amount when a drag of the conversion slider ends.
#include <memory>

#include "base/storage/Storage_Model.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Event.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class Slider;
}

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
  plat::Ref<plat::ui::Slider> slider;

 private:
  plat::Routine RefreshEverySecond();

  plat::ui::Connection dragEnded_;
};
