#pragma once
// The resolve pop-up of the material tab (child "MaterialResolve"): hands a count
// of one material back to the server for military points. The count stays
// within 1 and the held count; Destroy is refused without a material and while
// the last resolve of that material is unanswered (until its reply or 2 s).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Messenger.h"
#include "core/tables/rows/Items.h"
#include "platform/bind/Property.h"
#include "platform/bind/Signal.h"
#include "platform/core/Ref.h"
#include "platform/ui/TextInput.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class DelyEvent;
class PropsResolve_View;

class PropsResolve_Model : public Corvane::UI::UIModel {
 public:
  // How long a resolve may stay unanswered before Destroy is offered again.
  static constexpr float kAnswerSeconds = 2.0f;

  PropsResolve_Model();
  ~PropsResolve_Model() override;

  // The screen it plays its effect on; none in a headless use.
  plat::Ref<PropsResolve_View> view;
  std::shared_ptr<Props> m_Props;
  plat::bind::Property<std::int32_t> CountProperty{1};
  plat::bind::Property<std::int32_t> HaveProperty{0};
  plat::bind::Property<std::string> ShipIconProperty;
  // returnIntegral times Count, in 64 bits.
  plat::bind::Property<std::int64_t> ReturnMetalProperty{0};
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::int32_t> HaveJFProperty{0};
  plat::bind::Property<bool> CanDestroyProperty{true};

  // Exactly one argument (a shared_ptr<Props>) binds the material; any other
  // list keeps the last one.
  void Open(const Corvane::UI::UIArgs& args);
  void Close();

  // Within 1 and the held count; 1 with none held.
  void SetCount(std::int32_t count);
  // The input's text on submit or on losing the focus: empty reads 1, a text
  // that is no number 0, both then clamped.
  void InputCount(const std::string& text);
  void AddCount() { SetCount(CountProperty.get() + 1); }
  void ReduceCount() { SetCount(CountProperty.get() - 1); }
  // The resolve request; "OwnNumNotEnough" and nothing sent when more than held.
  void Destroy();

 private:
  void onResolved(std::int16_t sid, std::int32_t count);
  void answered();

  std::vector<Messenger::Subscription> subscriptions_;
  std::shared_ptr<DelyEvent> answerTimeout_;
};

class PropsResolve_View : public Corvane::UI::UIInterface {
 public:
  PropsResolve_View() = default;
  PropsResolve_View(const PropsResolve_View& other) : UIInterface(other) {}
  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}

  // The resolve's success effect at the held count.
  static constexpr std::string_view kResolvedEffect = "UI_Eff_ resource-yellow";

  // The success effect, at haveAnchor.
  void PlayResolvedEffect() const;

  std::shared_ptr<PropsResolve_Model> model;
  // The count input (child "Input"): a text submitted or left by the focus sets the count.
  plat::Ref<plat::ui::TextInput> countInput;
  // The held count (child "Ship/Have/Value"), where the success effect plays.
  plat::Ref<plat::GameObject> haveAnchor;

 private:
  plat::bind::Subscription submitted_;
};
