/*
 * Connects the storage screen's slider, its timed refresh and its opening request to
 * Storage_Model. Awake has to run first, as it creates the model, without which show does nothing;
 * from then on show starts the refresh loop and hide stops it.
 */
#include "base/storage/Storage_View.h"

#include "base/storage/StorageManager.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/ProgressBar.h"
#include "ui/shell/UIManager.h"

void Storage_View::Awake() {
  model = std::make_shared<Storage_Model>();
  initContext(model);
  slider = plat::Ref<plat::ui::Slider>(plat::FindChildComponent<plat::ui::Slider>(gameObject(), "Layout/Convert/Slider"));
  plat::ui::Slider* bar = slider.get();
  if (bar) model->convertEffectAt = plat::Ref<plat::GameObject>(bar->gameObject());
  if (!bar) {
    plat::log::warning("Storage: the template has no conversion slider; the amount stays as set up");
    return;
  }
  // The slider is a child of this screen; the listener still checks the view through a handle.
  const plat::Ref<Storage_View> self(*this);
  // The connection is stored in a member, so it belongs to the view and not to this call.
  dragEnded_ = bar->onDragFinished.connect([self](float) {
    if (Storage_View* view = self.get()) view->OnDragEnd();
  });
}

void Storage_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  UIInterface::show(args);
  // A second show without a hide would otherwise leave two loops running.
  StopRoutine("Refresh");
  StartRoutine("Refresh", RefreshEverySecond());
  if (StorageManager* m = StorageManager::Find()) m->SendOpen();
}

void Storage_View::hide() {
  StopRoutine("Refresh");
  UIInterface::hide();
}

void Storage_View::back() {
  if (Corvane::UI::UIManager* manager = Corvane::UI::UIManager::Instance()) manager->Back({});
}

void Storage_View::OnDragEnd() {
  if (model) model->ChooseAmount(true);
}

plat::Routine Storage_View::RefreshEverySecond() {
  // The loop has no end of its own and relies on StopRoutine. It refreshes before its first wait,
  // so the progress is not a second late.
  for (;;) {
    model->Refresh();
    co_await plat::WaitForSeconds{1.0f};
  }
}
