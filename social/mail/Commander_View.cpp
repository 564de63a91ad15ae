/*
 * Runs the mailbox window's life around its model: Awake finds the parts and creates the model,
 * show subscribes it, picks the first tab and hides the home scene, and hide drops the
 * subscriptions, the tab and the countdowns. The window also hosts the report rows' countdown
 * routines, and plays or adjusts its parts when the model asks.
 */
#include "social/mail/Commander_View.h"

#include <string_view>

#include "core/boot/CommonSetting.h"
#include "core/scene/SceneReference.h"
#include "platform/core/ChildComponent.h"
#include "platform/sys/Clipboard.h"
#include "player/CommonRequests.h"
#include "player/GameRequests.h"
#include "player/Player.h"
#include "ui/services/effects/UIEffectManager.h"
#include "ui/services/sound/BGMManager.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UITopManager.h"

namespace {

constexpr std::int16_t kReportsAtOnceMission = 130;

template <class T>
plat::Ref<T> MailboxPart(plat::GameObject& root, std::string_view path) {
  return plat::Ref<T>(plat::FindChildComponent<T>(root, path));
}

// A path with no object gives an empty ref, which users of these parts test for before acting.
plat::Ref<plat::GameObject> MailboxObject(plat::GameObject& root, std::string_view path) {
  plat::GameObject* child = root.FindChild(path);
  return child ? plat::Ref<plat::GameObject>(*child) : plat::Ref<plat::GameObject>();
}

void ShowHomeScene(bool visible) {
  if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(visible);
}

}  // namespace

void Commander_View::Awake() {
  plat::GameObject& root = gameObject();
  m_Layout = MailboxObject(root, "Layout");
  mtween = MailboxPart<plat::ui::PlayTween>(root, "Layout/Top");
  reportListTween = MailboxPart<plat::ui::PlayTween>(root, "Layout/ContentBox/reports/dragView/List");
  receiveBtn = MailboxObject(root, "Layout/ContentBox/mails/Content/Bottom/Receive/Receive");
  receivedTween = MailboxPart<plat::ui::PlayTween>(root, "Layout/ContentBox/mails/Content/Bottom/Receive/Complete");
  m_EamilListView = MailboxPart<plat::ui::ScrollView>(root, "Layout/ContentBox/mails/EmailsView/dragView");
  m_EmailContontView = MailboxPart<plat::ui::ScrollView>(root, "Layout/ContentBox/mails/Content/MissionScroll");
  m_ContentAnchor = MailboxPart<plat::ui::Widget>(root, "Layout/ContentBox/mails/Content/MissionScroll/Anchor");
  if (!missionView) missionView = plat::Ref<CommanderMissionTab>(root.GetComponentInChildren<CommanderMissionTab>(true));
  model = std::make_shared<Commander_Model>(plat::Ref<Commander_View>(this));
  initContext(model);
}

void Commander_View::show(const Corvane::UI::UIArgs& args) {
  if (!model) return;
  // Done before a tab is opened, so events raised while the first list fills are already heard.
  model->AddListener();
  CommonRequests(GameRequestSender()).SendRfreshShareTime();
  if (BGMManager* music = BGMManager::Instance()) music->switchBGM(BGMManager::BgmTag::mainBGM);
  // Ahead of the report rows, because RefreshReportsTime starts no countdown while the window's
  // object is inactive.
  UIInterface::show({});
  if (Player::player && Player::player->ContainsMission(kReportsAtOnceMission)) {
    model->refreshReports(BattleReport::ReportType_Pvp);
  }
  // Arguments go by position: {2, true} opens the report tab and sets inFromRank, so back will
  // leave the home scene hidden. Without a tab the mail tab opens and the flag is not touched.
  if (const std::int32_t* tab = Corvane::UI::ArgAt<std::int32_t>(args, 0)) {
    model->OptionCertain(*tab);
    if (const bool* fromRank = Corvane::UI::ArgAt<bool>(args, 1)) model->inFromRank = *fromRank;
  } else {
    model->OptionMail();
  }
  ShowHomeScene(false);
  if (plat::ui::PlayTween* tween = mtween.get()) tween->Play(true);
  model->RefreshAllNew();
}

void Commander_View::hide() {
  if (model) {
    model->RemoveListener();
    // Tab 0 hides an open mission view, and makes the next show's Option see a change, so the same
    // tab is filled again.
    model->OptionIndex(0);
    // The routines all end below, so the rows must not keep handles to them.
    for (const auto& row : model->Reports.items()) row->shareCountdown = {};
  }
  StopAllRoutines();
  UIInterface::hide();
}

void Commander_View::back() {
  if (UIEffectManager* effects = UIEffectManager::Instance()) effects->HideAllEffect();
  // The flag is read here and reset only at the end, so it serves for one visit.
  if (model && !model->inFromRank) ShowHomeScene(true);
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Back({});
  if (model) model->inFromRank = false;
}

void Commander_View::Clear() {
  if (model) model->ClearChache();
}

void Commander_View::SetEmailContontAnchor(bool hasAward) {
  plat::ui::ScrollView* scroll = m_EmailContontView.get();
  plat::GameObject* layout = m_Layout.get();
  if (!scroll || !layout) return;
  plat::ui::Panel* area = plat::ui::Panel::Find(scroll->gameObject());
  if (!area) return;
  const plat::Ref<plat::GameObject> target(*layout);
  // The area spans 632 + 207 = 839 units across, placed from the layout's middle. A reward raises
  // the bottom edge from 100 to 241: in a layout 1000 high the text gets 1000 - 206 - 241 = 553
  // instead of 694.
  area->leftAnchor = {target, 0.5f, -207};
  area->rightAnchor = {target, 0.5f, 632};
  area->topAnchor = {target, 1.0f, -206};
  area->bottomAnchor = {target, 0.0f, hasAward ? 241 : 100};
  area->UpdateAnchors();
  if (plat::ui::Widget* anchor = m_ContentAnchor.get()) anchor->UpdateAnchors();
}

void Commander_View::PlayTween() {
  if (!model) return;
  const std::int32_t tab = model->OptionIndex();
  if (tab != Commander_Model::TAB_REPORT && tab != Commander_Model::TAB_RANKREPORT) return;
  if (plat::ui::PlayTween* tween = reportListTween.get()) tween->Play(true);
}

// Copies the support address from the settings, nothing of the selected mail; the warning popup
// serves as the confirmation.
void Commander_View::CopyEmail() {
  plat::Clipboard::SetText(CommonSetting::Tuning().supportMail);
  Corvane::UI::UITopManager::popWarning("CopyToClipboard");
}
