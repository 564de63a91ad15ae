/*
 * Copies one sub-type into the cell's bound title and index, and passes the cell itself on when it
 * is pressed.
 */
#include "commerce/activity/SubtypeItem.h"

#include "core/Messenger.h"

SubtypeItem::SubtypeItem(const Proto::ActivitySubType& subType) {
  registerProperty("Title", TitleProperty);
  registerProperty("Toggle", ToggleProperty);
  registerProperty("HasOverActivity", HasOverActivityProperty);
  registerCommand("OnSelect", [this] { OnSelect(); });
  Refresh(subType);
}

void SubtypeItem::Refresh(const Proto::ActivitySubType& subType) {
  m_activitySubType = subType;
  m_index = subType.index();
  TitleProperty.set(subType.name());
}

void SubtypeItem::OnSelect() {
  // The lock succeeds only while a shared_ptr owns the cell; otherwise nothing is broadcast.
  if (const std::shared_ptr<SubtypeItem> self = weak_from_this().lock()) {
    Messenger::Broadcast(EGameEvent::E_Select_Novice_Subtype, self);
  }
}
