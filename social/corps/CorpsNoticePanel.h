#pragma once
// The corps notice tab of the corps main screen: asks for the notice lines and
// the boss raid when shown, and runs the boss tip routine "RefreshBossTips"
// while shown.
#include <memory>

#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "social/corps/CorpsNoticePanel_Model.h"
#include "social/corps/CorpsTabPanel.h"

namespace plat::ui {
class Label;
class PlayTween;
class ScrollView;
}  // namespace plat::ui

class CorpsNoticePanel : public CorpsTabPanel {
 public:
  CorpsNoticePanel() = default;
  CorpsNoticePanel(const CorpsNoticePanel& other) : CorpsTabPanel(other) {}

  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override;
  void HideMySelf() override;
  // Empties the notice lines.
  void ManulClear() override;

  // Restarts the boss tip routine.
  void StartRefreshBossTips();
  // The text typed into the notice editor; empty without its label.
  std::string publicText() const;

  std::shared_ptr<CorpsNoticePanel_Model> model;
  plat::Ref<plat::ui::PlayTween> noticeTween;
  plat::Ref<plat::ui::ScrollView> noticeScroll;
  plat::Ref<plat::ui::Label> publicLabel;

 private:
  plat::Routine RefreshBossTips();
};
