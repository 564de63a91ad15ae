#pragma once
// The corps member tab: the members of the corps, one MemberButton each, with
// the actions on them. Shown and hidden by the corps main screen; it listens
// to the corps events only while shown.
#include <memory>

#include "platform/core/Ref.h"
#include "social/corps/CorpsMemberPanel_Model.h"
#include "social/corps/CorpsTabPanel.h"

namespace plat::ui {
class PlayTween;
class ScrollView;
}  // namespace plat::ui

class CorpsMemberPanel : public CorpsTabPanel {
 public:
  CorpsMemberPanel() = default;
  CorpsMemberPanel(const CorpsMemberPanel& other) : CorpsTabPanel(other) {}

  std::shared_ptr<CorpsMemberPanel_Model> model;
  plat::Ref<plat::ui::ScrollView> memberScroll;
  plat::Ref<plat::ui::PlayTween> memberTween;

  void Awake() override;
  void OnDestroy() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  void ManulClear() override;
};
