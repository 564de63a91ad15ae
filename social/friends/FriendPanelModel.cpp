#include "social/friends/FriendPanelModel.h"

#include "platform/core/GameObject.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "platform/ui/ScrollView.h"
#include "social/ComponentAt.h"
#include "social/friends/PeopleItemView.h"

plat::Ref<plat::GameObject> FriendPanelObject(plat::GameObject& root, std::string_view path) {
  plat::GameObject* found = root.FindChild(path);
  return found ? plat::Ref<plat::GameObject>(*found) : plat::Ref<plat::GameObject>();
}

FriendPanelModel::FriendPanelModel(plat::GameObject& subPanel, plat::Ref<plat::GameObject> rowTemplate,
                                   FriendManager::PeopleList& people)
    : people_(people),
      list_(ComponentAt<plat::ui::ScrollView>(subPanel, "LeftPanel/ScrollView"),
            ComponentAt<plat::ui::MultiRowWrapContent>(subPanel, "LeftPanel/ScrollView/WrapContent"),
            std::move(rowTemplate)) {}

void FriendPanelModel::bindRow(plat::GameObject& row, int index) {
  PeopleItemView* view = row.GetComponent<PeopleItemView>();
  if (!view) view = &row.AddComponent<PeopleItemView>();
  if (index < 0 || index >= static_cast<int>(people_.size())) {
    view->Unbind();
    return;
  }
  view->Bind(people_[static_cast<std::size_t>(index)], index);
}

void FriendPanelModel::AttachList(bool unbindFirst) {
  list_.Attach(static_cast<int>(people_.size()), [this](plat::GameObject& row, int index) { bindRow(row, index); },
               unbindFirst);
}

void FriendPanelModel::RefreshList(int removedRows) {
  list_.Refresh(static_cast<int>(people_.size()),
                {0.0f, -static_cast<float>(list_.rowHeight()) * static_cast<float>(removedRows)});
}

void FriendPanelModel::DetachList() { list_.Detach(); }
