#pragma once
// The rename pop-up of a colonize station ("POP_ChangeColoNmae", tag 82): one
// text input kept within eight display units, a confirm that sends the name
// and a close. It closes itself when any rename is confirmed by the server; a
// refused rename leaves it open. Made anew for each rename by
// ColonizeManager::CreateChangeNamePage. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/items/popups/ItemPopupView.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextInput.h"
#include "ui/shell/UIModel.h"

class POP_ChangeColoNmae;

// The name's limit in display units (an ideograph counts 2).
inline constexpr int kColonizeNameUnits = 8;
// The text cut from the end, by whole code points, until it measures at most
// `units` (ListTexts::GetInputLength); ill-formed UTF-8 becomes U+FFFD.
std::string CutToDisplayUnits(std::string_view text, int units);
// What the rename sends: the text within the limit, valid UTF-8, without
// control characters. An empty text stays empty.
std::string ColonizeNameToSend(std::string_view text);

class POP_ChangeColoNmae_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_ChangeColoNmae_Model(plat::Ref<POP_ChangeColoNmae> view);

  plat::Ref<POP_ChangeColoNmae> view;

  // Listens for E_ChangeColonizeName_RSP until RemoveListener.
  void AddListener();
  void RemoveListener();
  // Commands.
  void SureChangeName();
  void Close();

 private:
  void ChangeColonizeName_RSP(std::int32_t uid);

  Messenger::Subscription renamed_;
};

class POP_ChangeColoNmae : public ItemPopupView {
 public:
  static constexpr const char* kInputPath = "InputBox/Bg/Input";

  POP_ChangeColoNmae() = default;
  POP_ChangeColoNmae(const POP_ChangeColoNmae& other) : ItemPopupView(other) {}

  // Makes the template type known to the loader (once).
  static void Register();

  std::int32_t colonizeUid = 0;
  // The text input at kInputPath; unset when the template lacks it.
  plat::Ref<plat::ui::TextInput> nameInput;
  std::shared_ptr<POP_ChangeColoNmae_Model> model;

  void Awake() override;
  // Starts listening; the first argument (an int or its text) becomes
  // colonizeUid, a text that is no whole int32 is ignored with a warning.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  // The input lost focus: cut its text to the limit. Gaining focus does nothing.
  void OnInputSelect(bool selected);
};
