#pragma once
// An empty sub-panel: its model binds a bookmark list that nothing fills. A panel
// template may place it wherever it likes. Main thread only.
#include <memory>

#include "platform/bind/Collection.h"
#include "platform/core/Ref.h"
#include "ui/cells/PassCells.h"
#include "ui/shell/UIInterface.h"

class DailyQuest_View;

class DailyQuest_Model : public Corvane::UI::UIModel {
 public:
  explicit DailyQuest_Model(plat::Ref<DailyQuest_View> view);

  plat::Ref<DailyQuest_View> view;
  plat::bind::ObservableList<BookmarkItem> BookmarkList;
};

class DailyQuest_View : public UISubInterface {
 public:
  DailyQuest_View() = default;
  DailyQuest_View(const DailyQuest_View& other) : UISubInterface(other) {}

  std::shared_ptr<DailyQuest_Model> model;

  // Makes the model and binds it below the sub-panel's object.
  void Awake() override;
  void ShowMySelf(const Corvane::UI::UIArgs& args) override { UISubInterface::ShowMySelf(args); }
  void HideMySelf() override { UISubInterface::HideMySelf(); }
  void Clear() override {}
};
