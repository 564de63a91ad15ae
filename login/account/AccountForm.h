#pragma once
// What the account forms (e-mail login, registration, password, binding)
// share: their text inputs and focus watchers, the answer to a code request,
// and the way a form closes back to the e-mail login.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "login/account/VerificationCountdown.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextInput.h"

namespace plat {
class GameObject;
}

namespace Corvane::UI {
class UIInterface;
}

class EmailLogin_View;

// The text input at the path below the root; unset (logged) when there is none.
plat::Ref<plat::ui::TextInput> FindInput(plat::GameObject& root, std::string_view path);
// Sets the input's select listener (replacing any other): called with true when
// it gains the focus and false when it loses it.
void WatchInput(const plat::Ref<plat::ui::TextInput>& input, std::function<void(bool focused)> onFocus);
// The input's text; empty for an unset input.
std::string InputText(const plat::Ref<plat::ui::TextInput>& input);

// In the "login" scene, the e-mail login view of the active object
// "EmailLogin_View(Clone)"; unset elsewhere or when there is none.
plat::Ref<EmailLogin_View> FindEmailLoginView();

// The answer to a code request: success shows the text as a toast and
// (re)starts the countdown on the view; failure shows it as a warning.
void AnswerVerification(bool success, const std::string& text, plat::Behaviour& view, std::shared_ptr<void> keepAlive,
                        VerificationCountdown& countdown);

// Hides the form, shows the e-mail login again when asked and there is one
// (in the "login" scene), then destroys the form's object.
void CloseAccountForm(Corvane::UI::UIInterface& form, const plat::Ref<EmailLogin_View>& login, bool showLogin);
