#include "base/storage/Storage_View.h"

#include "base/storage/StorageManager.h"
#include "ui/shell/UIManager.h"

void Storage_View::Awake() {
  model = std::make_shared<Storage_Model>();
  initContext(model);
}

void Storage_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  UIInterface::show(args);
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
  for (;;) {
    model->Refresh();
    co_await plat::WaitForSeconds{1.0f};
  }
}
