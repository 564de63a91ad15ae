/*
 * Ties showing and hiding the store tab to the model's listeners, the goods request and the
 * refresh countdown. Awake makes the model that the other methods test for, and the store's answer
 * returns from the model through StartRefreNextTime.
 */
#include "social/corps/CorpsContributionStore.h"

#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/TextInput.h"
#include "player/corps/CorpsManager.h"

namespace {

constexpr const char* kRefreshTime = "RefreshTime";

}  // namespace

void CorpsContributionStore::Awake() {
  model = std::make_shared<CorpsContributionStore_Model>(*this);
  initContext(model);
  countInput = plat::Ref<plat::ui::TextInput>(
      plat::FindChildComponent<plat::ui::TextInput>(gameObject(), "ExchangePanel/Center/Input"));
  // The input is a child of this tab and goes with it; the listener still checks the tab.
  const plat::Ref<CorpsContributionStore> self(*this);
  if (plat::ui::TextInput* input = countInput.get()) {
    countTyped_ = input->onChange.connect([self](const std::string& text) {
      if (CorpsContributionStore* tab = self.get(); tab && tab->model) tab->model->CountInput(text);
    });
  }
}

void CorpsContributionStore::ShowMySelf(const Corvane::UI::UIArgs&) {
  if (!model || !CanShow()) return;
  ++shows;
  // Listening starts before the request, so the answer cannot arrive without a listener.
  model->AddListener();
  CorpsManager::SendRefreshCorpsStore();
}

void CorpsContributionStore::HideMySelf() {
  if (!model || !CanHide()) return;
  ++hides;
  // Hiding drops just the listeners; the goods cells stay until ManulClear or a new list.
  model->RemoveListener();
}

void CorpsContributionStore::ManulClear() {
  ++clears;
  if (model) model->StoreItemList.clear();
}

void CorpsContributionStore::StartRefreNextTime(std::int32_t seconds) {
  // Ends the running countdown of that name first, so an older one does not count on beside the
  // new one.
  StopRoutine(kRefreshTime);
  StartRoutine(kRefreshTime, StoreRefreshCountdown(model, seconds));
}

void CorpsContributionStore::SetInputText(const std::string& text) {
  if (plat::ui::TextInput* input = countInput.get()) input->setValue(text);
}
