#pragma once
// The mailbox window (panel Commander, 42), opened with an optional tab (2 battle
// reports, 3 mail, 4 arena reports) and a came-from-arena flag. Runs the report
// rows' share countdowns, all stopped when it hides.
#include <memory>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/tween/PlayTween.h"
#include "social/mail/CommanderMissionTab.h"
#include "social/mail/Commander_Model.h"
#include "ui/shell/UIInterface.h"

class Commander_View : public Corvane::UI::UIInterface {
 public:
  Commander_View() = default;
  Commander_View(const Commander_View& other) : UIInterface(other) {}

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override;
  void Clear() override;

  // Anchors the mail content area in the layout, lower with attachments.
  void SetEmailContontAnchor(bool hasAward);
  void PlayTween();
  // The support address to the clipboard.
  void CopyEmail();

  std::shared_ptr<Commander_Model> model;
  plat::Ref<CommanderMissionTab> missionView;
  plat::Ref<plat::GameObject> m_Layout;
  plat::Ref<plat::ui::PlayTween> mtween;
  plat::Ref<plat::ui::PlayTween> reportListTween;
  plat::Ref<plat::GameObject> receiveBtn;
  plat::Ref<plat::ui::PlayTween> receivedTween;
  plat::Ref<plat::ui::ScrollView> m_EamilListView;
  plat::Ref<plat::ui::ScrollView> m_EmailContontView;
  plat::Ref<plat::ui::Widget> m_ContentAnchor;
};
