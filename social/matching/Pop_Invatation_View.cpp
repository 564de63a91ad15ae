/*
 * Shows one invitation and sends the player's answer to it. The view's show starts listening,
 * hands the inviter's record to the model, which turns it into bound texts, and keeps the room id
 * that the model reads back when a button is pressed. Sure and Refuse both answer through
 * MatchingManager, but only Refuse closes the pop-up itself; after Sure the respond event does.
 */
#include "social/matching/Pop_Invatation_View.h"

#include <utility>

#include "core/EGameEvent.h"
#include "core/ResourceDefine.h"
#include "core/boot/ProcessServices.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/text/Format.h"
#include "platform/ui/Markup.h"
#include "social/matching/MatchingManager.h"
#include "social/matching/Matching3V3_SeatTexts.h"
#include "ui/shell/UIArgs.h"

Pop_Invatation_Model::Pop_Invatation_Model(plat::Ref<Pop_Invatation_View> view) : m_view(std::move(view)) {
  registerProperty("HeadIcon", HeadIcon);
  registerProperty("PlayerName", PlayerName);
  registerProperty("CorpsName", CorpsName);
  registerProperty("WinningField", WinningField);
  registerProperty("WinRate", WinRate);
  registerCommand("Sure", [this] { Sure(); });
  registerCommand("Refuse", [this] { Refuse(); });
}

void Pop_Invatation_Model::RefreshPage(std::shared_ptr<Proto::PlayerMatchInfo> inviter) {
  m_playerInfo = std::move(inviter);
  // A null record is still stored, so Sure then does nothing and Refuse closes without sending;
  // the texts stay as they were.
  if (!m_playerInfo) return;
  const Proto::PlayerMatchInfo& info = *m_playerInfo;
  HeadIcon.set(ResourceDefine::GetHeadWithIndex(info.portrait()));
  PlayerName.set(matching_texts::DisplayName(info));
  // Escaped so that markup characters in a corps name show as plain text.
  CorpsName.set(plat::ui::EscapeMarkup(info.corps_name()));
  WinningField.set(matching_texts::WinningField(info));
  // The fraction itself here, unlike the percentage of the room's lists.
  WinRate.set(plat::text::Format("{0}:{1}", localizedText("WinRate"), info.win_rate()));
}

void Pop_Invatation_Model::Sure() {
  const Pop_Invatation_View* view = m_view.get();
  if (!view || !m_playerInfo) return;
  MatchingManager::SendRespond(true, view->roomId, m_playerInfo->user_name());
}

void Pop_Invatation_Model::Refuse() {
  Pop_Invatation_View* view = m_view.get();
  if (!view) return;
  // The answer takes the room id from the view, so it goes out before the view is destroyed.
  if (m_playerInfo) MatchingManager::SendRespond(false, view->roomId, m_playerInfo->user_name());
  view->ExitPage();
}

void Pop_Invatation_Model::AddListener() {
  RemoveListener();
  // The event's flag is ignored: false closes the pop-up just as true does.
  subscriptions_.emplace_back(Messenger::AddListener(
      EGameEvent::E_MAT3V3_RESPOND_INVATATION_RSP, Listener<bool>(this, "3v3 invitation answered", [this](bool) {
        if (Pop_Invatation_View* view = m_view.get()) view->ExitPage();
      })));
}

void Pop_Invatation_Model::RemoveListener() { subscriptions_.clear(); }

void Pop_Invatation_View::Awake() {
  m_model = std::make_shared<Pop_Invatation_Model>(plat::Ref<Pop_Invatation_View>(this));
  initContext(m_model);
}

void Pop_Invatation_View::OnDestroy() {
  if (m_model) m_model->RemoveListener();
}

void Pop_Invatation_View::show(const Corvane::UI::UIArgs& args) {
  UIInterface::show(args);
  m_model->AddListener();
  const auto* inviter = Corvane::UI::ArgAt<std::shared_ptr<Proto::PlayerMatchInfo>>(args, 0);
  // Covers both a missing argument and one that holds an empty pointer.
  if (!inviter || !*inviter) {
    ExitPage();
    return;
  }
  m_model->RefreshPage(*inviter);
  const auto* room = Corvane::UI::ArgAt<std::string>(args, 1);
  // Without a second argument the id is emptied, so one from an earlier show cannot be sent.
  roomId = room ? *room : std::string();
}

void Pop_Invatation_View::hide() {
  m_model->RemoveListener();
  UIInterface::hide();
}

void Pop_Invatation_View::ExitPage() {
  hide();
  plat::Destroy(gameObject());
}
