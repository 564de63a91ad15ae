/*
 * Connects the applicant pop-up to its model for as long as it is open.
 */
#include "social/corps/POP_ApplyList.h"

#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/ScrollView.h"
#include "player/corps/CorpsManager.h"

void POP_ApplyList::Awake() {
  noticeScroll = plat::FindChildComponent<plat::ui::ScrollView>(gameObject(), "ApplyList/ApplyList");
  m_model = std::make_shared<POP_ApplyList_Model>(plat::Ref<POP_ApplyList>(this));
  initContext(m_model);
}

void POP_ApplyList::OnDestroy() {
  // A scene change destroys the pop-up without Exit.
  if (m_model) m_model->RemoveListener();
}

void POP_ApplyList::show(const Corvane::UI::UIArgs&) {
  if (!m_model) return;
  // Listening starts before the request, so the reply finds its listener.
  m_model->AddListener();
  CorpsManager::sendApplyList();
}

void POP_ApplyList::Exit() {
  if (m_model) m_model->RemoveListener();
  // An object already being destroyed is not destroyed a second time.
  if (!gameObject().destroying()) plat::Destroy(gameObject());
}
