/*
 * Holds the steps the account forms have in common, from finding and watching inputs to closing.
 * Inputs and the login view are handed around as Ref handles that may be unset, so the functions
 * test them before use. No state is kept here; the countdown belongs to the caller.
 */
#include "login/account/AccountForm.h"

#include <utility>

#include "login/account/AccountPopupServices.h"
#include "login/account/EmailLogin_View.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/EventListener.h"
#include "ui/shell/UITopManager.h"

namespace {
constexpr const char* kEmailLoginObject = "EmailLogin_View(Clone)";
}  // namespace

plat::Ref<plat::ui::TextInput> FindInput(plat::GameObject& root, std::string_view path) {
  plat::GameObject* object = root.FindChild(path);
  // A missing object and an object without the component end alike, in the warning and an unset
  // handle.
  auto* input = object ? object->GetComponent<plat::ui::TextInput>() : nullptr;
  if (!input) plat::log::warning(root.name() + ": no text input at " + std::string(path));
  return plat::Ref<plat::ui::TextInput>(input);
}

void WatchInput(const plat::Ref<plat::ui::TextInput>& input, std::function<void(bool focused)> onFocus) {
  plat::ui::TextInput* field = input.get();
  if (!field) return;
  // Only the focus flag is passed on, so the callback must know by itself which input it serves.
  plat::ui::EventListener::Get(field->gameObject()).onSelect = [onFocus = std::move(onFocus)](plat::GameObject&,
                                                                                               bool focused) {
    onFocus(focused);
  };
}

std::string InputText(const plat::Ref<plat::ui::TextInput>& input) {
  const plat::ui::TextInput* field = input.get();
  return field ? field->value() : std::string();
}

plat::Ref<EmailLogin_View> FindEmailLoginView() {
  // Outside the login scene the search by name is skipped altogether.
  if (!account_services::inLoginScene()) return {};
  plat::Engine* engine = plat::Engine::currentOrNull();
  plat::GameObject* object = engine ? engine->Find(kEmailLoginObject) : nullptr;
  return plat::Ref<EmailLogin_View>(object ? object->GetComponent<EmailLogin_View>() : nullptr);
}

void AnswerVerification(bool success, const std::string& text, plat::Behaviour& view, std::shared_ptr<void> keepAlive,
                        VerificationCountdown& countdown) {
  if (!success) {
    Corvane::UI::UITopManager::popWarning(text);
    return;
  }
  Corvane::UI::UITopManager::PopSucess(text);
  // Reached on success only, so a failed request leaves a running countdown alone.
  StartVerificationCountdown(view, std::move(keepAlive), countdown);
}

void CloseAccountForm(Corvane::UI::UIInterface& form, const plat::Ref<EmailLogin_View>& login, bool showLogin) {
  // The form is hidden before the login view appears, and its object is destroyed last because the
  // form is still used until then.
  form.hide();
  if (showLogin && account_services::inLoginScene()) {
    if (EmailLogin_View* view = login.get()) view->show({});
  }
  // An object already being destroyed is not destroyed a second time.
  if (!form.gameObject().destroying()) plat::Destroy(form.gameObject());
}
