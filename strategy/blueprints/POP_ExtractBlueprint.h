#pragma once
// The reveal pop-up ("POP_ExtractBlueprint", 69): new blueprints as cards turning over
// 1.5 s apart; after a reset the old blueprint beside the new one, one of which the
// player keeps; in attribute mode one blueprint whose attribute to re-roll is picked.
// A new instance per use, destroyed when it closes; no callback runs after that.
// Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/tween/PlayTween.h"
#include "strategy/blueprints/BlueMapProperty.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Blueprint;
class POP_ExtractBlueprint;

class POP_ExtractBlueprint_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_ExtractBlueprint_Model(plat::Ref<POP_ExtractBlueprint> view);

  plat::Ref<POP_ExtractBlueprint> m_view;
  std::size_t bluePrintIndex = 0;
  bool isPlayOver = false;

  plat::bind::Property<std::string> IconProperty;
  plat::bind::Property<std::string> BGSpriteProperty;
  plat::bind::ObservableList<BlueMapProperty> PropertyList;
  plat::bind::Property<bool> ShowSkillProperty{false};
  plat::bind::Property<std::string> SkillIconProperty;
  plat::bind::Property<std::string> SkillLableProperty;
  plat::bind::Property<std::string> OldIconProperty;
  plat::bind::Property<std::string> OldBGSpriteProperty;
  plat::bind::Property<std::string> OldSkillIconProperty;
  plat::bind::Property<std::string> OldSkillLableProperty;
  plat::bind::ObservableList<BlueMapProperty> OldPropertyList;
  plat::bind::Property<bool> AttrResetProperty{false};

  void RefreshOnePage();
  void RefreshTwoPage();
  void ChooseOld();
  void ChooseNew();
  void AttrResetSure();
  void AttrResetCancel();
  void CloseBlackBG();
  void StopSteps();

 private:
  PendingDelay turn_, next_;
};

class POP_ExtractBlueprint : public Corvane::UI::UIInterface {
 public:
  static constexpr std::int32_t Type_One = 1, Type_Two = 2;
  static constexpr float kTurnSeconds = 0.5f;
  static constexpr float kNextCardSeconds = 1.0f;
  static constexpr float kOverSeconds = 0.5f;

  POP_ExtractBlueprint() = default;
  POP_ExtractBlueprint(const POP_ExtractBlueprint& other) : UIInterface(other) {}

  std::shared_ptr<POP_ExtractBlueprint_Model> m_model;
  std::vector<std::shared_ptr<Blueprint>> blueprints;
  std::shared_ptr<Blueprint> oldBlueprint;
  plat::Ref<plat::GameObject> blueprintEqui;
  plat::Ref<plat::ui::PlayTween> playTween;
  plat::Ref<plat::GameObject> onePage, twoPage;
  std::int32_t pageType = 0;
  bool attrReset = false;
  std::int32_t attrIndex = -1;

  void Awake() override;
  void OnDestroy() override;
  // Element 0 the new blueprints; an element 1, the old blueprint, selects two pages.
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hidden, every effect cleared, the object destroyed.
  void ExitPanel();
};
