#pragma once
// What the three tabs of the friends screen share: a panel model listening to the
// friend manager's events while attached, and its left-hand people list (one of the
// manager's lists) whose rows are PeopleItemViews bound to the list's records.
// Main thread only.
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "platform/core/Ref.h"
#include "platform/ui/MultiRowWrapContent.h"
#include "social/friends/FriendManager.h"
#include "social/friends/FriendPeopleList.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat {
class GameObject;
}

// The object at the path under a sub-panel's root; empty when there is none.
plat::Ref<plat::GameObject> FriendPanelObject(plat::GameObject& root, std::string_view path);

class FriendPanelModel : public Corvane::UI::UIModel {
 public:
  // The list at "LeftPanel/ScrollView" (its container at ".../WrapContent") of the
  // sub-panel, rows made from the template, showing `people`.
  FriendPanelModel(plat::GameObject& subPanel, plat::Ref<plat::GameObject> rowTemplate,
                   FriendManager::PeopleList& people);

  const FriendPeopleList& peopleList() const { return list_; }

 protected:
  template <class... Args, class F>
  void listen(EGameEvent event, std::string_view name, F handler) {
    subscriptions_.emplace_back(Messenger::AddListener(event, Listener<Args...>(this, name, std::move(handler))));
  }
  void stopListening() { subscriptions_.clear(); }

  // The list sized by the people's count, every row filled.
  void AttachList(bool unbindFirst = false);
  // Re-fills every row after a change; `removedRows` rows gone moves the content back
  // by as many row heights.
  void RefreshList(int removedRows = 0);
  void DetachList();

  FriendManager::PeopleList& people_;

 private:
  void bindRow(plat::GameObject& row, int index);

  FriendPeopleList list_;
  std::vector<Messenger::Subscription> subscriptions_;
};

// A tab of the friends screen with its model: made when the tab wakes and bound as the
// context below it, attached by the screen's show and detached by its hide (and when the
// tab goes).
template <class Model>
class FriendSubPanel : public UISubInterface {
 public:
  std::shared_ptr<Model> m_Model;

  // Attaches the model.
  void Init() { attach(); }
  void Clear() override {
    if (m_Model) m_Model->Detach();
  }
  void OnDestroy() override { Clear(); }

 protected:
  FriendSubPanel() = default;
  FriendSubPanel(const FriendSubPanel& other) : UISubInterface(other) {}

  template <class View>
  void makeModel(View& view) {
    m_Model = std::make_shared<Model>(view);
    initContext(m_Model);
  }
  // False without a model.
  bool attach() {
    if (!m_Model) return false;
    m_Model->Attach();
    return true;
  }
};
