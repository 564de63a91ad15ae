#pragma once
// The corps tech tab of the corps main screen: the personal and the map techs
// in two lists, the upgrade detail, and the personal buffs. Each show asks for
// the player's buff times and selects the personal list.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "social/corps/CorpsTabPanel.h"
#include "social/corps/CorpsTechPanel_Model.h"

namespace plat::ui {
class PlayTween;
}

class CorpsTechPanel : public CorpsTabPanel {
 public:
  CorpsTechPanel() = default;
  CorpsTechPanel(const CorpsTechPanel& other) : CorpsTabPanel(other) {}

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  // Empties both lists.
  void ManulClear() override;

  std::shared_ptr<CorpsTechPanel_Model> model;
  plat::Ref<plat::ui::PlayTween> personTween;
  plat::Ref<plat::ui::PlayTween> mapTween;
  // Where the finish effect of an upgrade plays.
  plat::Ref<plat::GameObject> upgradeButton;
};
