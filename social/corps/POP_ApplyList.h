#pragma once
// The applicant pop-up: made anew under the panel root by
// CorpsManager::CreateApplyList, asks for the apply list when shown, and
// destroys itself on Close. Its listeners go with Exit and with its object.
#include <memory>

#include "platform/core/Ref.h"
#include "social/corps/POP_ApplyList_Model.h"
#include "ui/shell/UIInterface.h"

namespace plat::ui {
class ScrollView;
}

class POP_ApplyList : public Corvane::UI::UIInterface {
 public:
  POP_ApplyList() = default;
  POP_ApplyList(const POP_ApplyList& other) : UIInterface(other) {}

  std::shared_ptr<POP_ApplyList_Model> m_model;
  plat::Ref<plat::ui::ScrollView> noticeScroll;

  void Awake() override;
  void OnDestroy() override;
  // Listens and asks for the apply list; the base show is not run.
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override {}
  void Clear() override {}
  // Removes the listeners and destroys the pop-up.
  void Exit();
};
