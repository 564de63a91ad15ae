/*
 * Turns a picked list entry into a language code, stores it and switches the localisation, with no
 * confirming step. Awake ties the list to OnLanguageChange, while show listens for the
 * player-loaded event, which closes the pop-up through the model. Because hide also destroys the
 * object, each instance serves one showing.
 */
#include "login/settings/POP_Language_View.h"

#include <array>
#include <utility>

#include "login/screen/LanguagePopupList.h"
#include "login/settings/SettingsServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Localization.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "ui/popups/PopupViewRegistry.h"

namespace {

// Owns nothing: both members point at constants that last as long as the program.
struct Entry {
  std::string_view text;
  const char* code;
};

// Matched by displayed text; the Russian name starts with the Latin "P".
constexpr std::array<Entry, 6> kEntries{{{"简体中文", POP_Language_View::CN},
                                         {"繁體中文", POP_Language_View::TW},
                                         {"English", POP_Language_View::EN},
                                         {"日本語", POP_Language_View::JA},
                                         {"한국어", POP_Language_View::KO},
                                         {"Pусский", POP_Language_View::RU}}};

}  // namespace

void POP_Language_Model::Exit() {
  if (POP_Language_View* view = m_view.get()) view->hide();
}

void POP_Language_View::Register() {
  RegisterPopupView<POP_Language_View>("POP_Language_View");
  // GameSetting_View::Register names the same component; repeating it here keeps this pop-up from
  // depending on that call.
  plat::ui::TemplateRegistry::Register<LanguagePopupList>("LanguagePopupList");
}

// The comparison is exact, so "English" gives "EN" but "english" gives none. The list's entries
// must therefore match the table character for character.
std::optional<std::string> POP_Language_View::CodeOf(std::string_view entry) {
  for (const Entry& e : kEntries) {
    if (e.text == entry) return std::string(e.code);
  }
  return std::nullopt;
}

void POP_Language_View::Awake() {
  m_model = std::make_shared<POP_Language_Model>(plat::Ref<POP_Language_View>(this));
  initContext(m_model);
  plat::GameObject* list = gameObject().FindChild("Panel/Sprite");
  if (auto* found = list ? list->GetComponent<LanguagePopupList>() : nullptr) {
    popList = plat::Ref<LanguagePopupList>(found);
    plat::Ref<POP_Language_View> self(this);
    found->onChange = [self] {
      if (POP_Language_View* view = self.get()) view->OnLanguageChange();
    };
  }
}

// The listener captures a bare model pointer, so it must not outlast the view that owns the model.
void POP_Language_View::OnDestroy() { playerLoaded_.reset(); }

void POP_Language_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  // Dropping the old subscription first means a repeated show leaves one listener, not two.
  playerLoaded_.reset();
  POP_Language_Model* model = m_model.get();
  if (!model) return;
  playerLoaded_ = Messenger::Subscription(
      Messenger::AddListener(EGameEvent::E_OnPlayerLoaded, Listener<>(this, "Exit", [model] { model->Exit(); })));
}

void POP_Language_View::hide() {
  playerLoaded_.reset();
  UIInterface::hide();
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}

void POP_Language_View::OnLanguageChange() {
  LanguagePopupList* list = popList.get();
  // An empty choice, like an unknown one below, leaves both the stored and the current language as
  // they were.
  if (!list || list->value.empty()) return;
  std::optional<std::string> code = CodeOf(list->value);
  if (!code) return;
  // Stored before the switch, so anything that reacts to the new language already finds the
  // matching code in the settings.
  settings_io::prefs().SetString(kLanguageKey, *code);
  plat::ui::Localization::setLanguage(*code);
}
