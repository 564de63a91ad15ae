#include "social/friends/Friend_View.h"

#include "core/scene/SceneReference.h"
#include "core/tools/HostTools.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "social/friends/FriendBlockPanel.h"
#include "social/friends/FriendChatPanel.h"
#include "social/friends/FriendInvitePanel.h"
#include "social/friends/FriendManager.h"
#include "social/friends/FriendSearchItemInfo.h"
#include "social/friends/PeopleItemView.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UiTag.h"

namespace {

template <class T>
void registerFriendComponent(const char* name) {
  if (!plat::ui::TemplateRegistry::Has(name)) plat::ui::TemplateRegistry::Register<T>(name);
}

}  // namespace

void Friend_View::Register() {
  registerFriendComponent<Friend_View>("Friend_View");
  registerFriendComponent<FriendChatPanel>("FriendChatPanel");
  registerFriendComponent<FriendInvitePanel>("FriendInvitePanel");
  registerFriendComponent<FriendBlockPanel>("FriendBlockPanel");
  registerFriendComponent<PeopleItemView>("PeopleItemView");
  registerFriendComponent<FriendSearchItemInfoView>("FriendSearchItemInfoView");
}

Friend_View* Friend_View::Find() {
  const Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance();
  return ui ? ui->GetView<Friend_View>(Corvane::UI::UiTag::Friend) : nullptr;
}

void Friend_View::Awake() {
  plat::GameObject& root = gameObject();
  ChatPanel = plat::Ref<FriendChatPanel>(plat::FindChildComponent<FriendChatPanel>(root, "Layout/RightPanel/Chat/Chat"));
  InvitePanel =
      plat::Ref<FriendInvitePanel>(plat::FindChildComponent<FriendInvitePanel>(root, "Layout/RightPanel/Invite/Invite"));
  BlockPanel = plat::Ref<FriendBlockPanel>(plat::FindChildComponent<FriendBlockPanel>(root, "Layout/RightPanel/Block/Block"));
  m_Model = std::make_shared<Friend_Model>();
  initContext(m_Model);
  if (!HostTools::JudgeNeedSetAnchor()) return;
  plat::GameObject* layout = root.FindChild("Layout");
  if (auto* clip = plat::FindChildComponent<plat::ui::Panel>(root, "Layout/LeftPanel"); clip && layout) {
    clip->leftAnchor = {plat::Ref<plat::GameObject>(*layout), 0.0f, 150};
    clip->rightAnchor = {plat::Ref<plat::GameObject>(*layout), 0.0f, 212};
    clip->UpdateAnchors();
  }
}

void Friend_View::back() {
  if (Corvane::UI::UIManager* ui = Corvane::UI::UIManager::Instance()) ui->Back({});
}

void Friend_View::show(const Corvane::UI::UIArgs&) {
  if (!m_Model) return;
  if (SceneReference* scene = SceneReference::Instance()) {
    const plat::GameObject* home = scene->FindReference("HomeScene");
    homeSceneWasShown_ = home && home->activeSelf();
    scene->SetMainSceneVisible(false);
  }
  if (!FriendManager::GetFriendList().empty()) {
    m_Model->SwitchToTabChat();
  } else {
    m_Model->SwitchToTabInvite();
  }
  if (FriendChatPanel* chat = ChatPanel.get()) chat->Init();
  if (FriendInvitePanel* invite = InvitePanel.get()) invite->Init();
  if (FriendBlockPanel* block = BlockPanel.get()) block->Init();
  FriendManager::SetIsShowRedDot(false);
  if (FriendManager::GetRecommendList().empty()) FriendManager::SEND_CLIENT_LOGIC_FIND_RECOMMEND_FRIEND();
  UIInterface::show({});
}

void Friend_View::hide() {
  if (FriendChatPanel* chat = ChatPanel.get()) chat->Clear();
  if (FriendInvitePanel* invite = InvitePanel.get()) invite->Clear();
  if (FriendBlockPanel* block = BlockPanel.get()) block->Clear();
  FriendManager::SetIsShowRedDot(false);
  UIInterface::hide();
  // Shown again as it was; hidden before, it stays hidden (the main screen shows it when
  // it opens next).
  if (homeSceneWasShown_) {
    if (SceneReference* scene = SceneReference::Instance()) scene->SetMainSceneVisible(true);
  }
  homeSceneWasShown_ = false;
}

void Friend_View::SetIsShowTabChatRedDot(bool shown) {
  if (m_Model) m_Model->IsShowTabChatRedDot(shown);
}

void Friend_View::SetIsShowTabInviteRedDot(bool shown) {
  if (m_Model) m_Model->IsShowTabInviteRedDot(shown);
}

std::int32_t Friend_View::GetTabIndex() const { return m_Model ? m_Model->TabIndex() : Friend_Model::TAB_CHAT; }
