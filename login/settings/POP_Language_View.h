#pragma once
// The language pop-up: six interface languages by their own names; a choice
// applies at once and is stored under "Language". It closes itself once the
// player's data has been loaded after login.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class LanguagePopupList;
class POP_Language_View;

class POP_Language_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_Language_Model(plat::Ref<POP_Language_View> view) : m_view(std::move(view)) {}
  plat::Ref<POP_Language_View> m_view;
  // Closes the pop-up.
  void Exit();
};

class POP_Language_View : public Corvane::UI::UIInterface {
 public:
  static constexpr const char* CN = "CN";
  static constexpr const char* TW = "TW";
  static constexpr const char* EN = "EN";
  static constexpr const char* JA = "JA";
  static constexpr const char* KO = "KO";
  static constexpr const char* RU = "RU";
  static constexpr const char* kLanguageKey = "Language";

  POP_Language_View() = default;
  POP_Language_View(const POP_Language_View& other) : Corvane::UI::UIInterface(other) {}

  // Registers the component name "POP_Language_View" for templates. Idempotent.
  static void Register();
  // The code of a displayed entry; none for any other text.
  static std::optional<std::string> CodeOf(std::string_view entry);

  std::shared_ptr<POP_Language_Model> m_model;
  // The list on "Panel/Sprite".
  plat::Ref<LanguagePopupList> popList;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening, hides and destroys the pop-up.
  void hide() override;
  void back() override {}
  void Clear() override {}
  void OnLanguageChange();

 private:
  Messenger::Subscription playerLoaded_;
};
