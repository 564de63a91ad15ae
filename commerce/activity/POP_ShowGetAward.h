#pragma once
// The award display pop-up ("POP_ShowGetAward"): a title and one award cell per
// icon the server granted (reply 1530); it claims nothing. A second push while
// it is open refills the same pop-up; closing destroys it, so the next push makes
// a new one. Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/Object.pb.h"
#include "ui/cells/ActivityAwardItem.h"
#include "ui/shell/UIArgs.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_ShowGetAward_View;

class POP_ShowGetAward_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kTemplate = "POP_ShowGetAward";

  explicit POP_ShowGetAward_Model(plat::Ref<POP_ShowGetAward_View> view);

  std::vector<Proto::Icon> awardList;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;

  // (title, list of Icon). With fewer than two arguments the title stays and no
  // cells show; a second argument of another kind shows no cells.
  void RefreshPage(const Corvane::UI::UIArgs& args);
  void RefreshAwardList();

 private:
  plat::Ref<POP_ShowGetAward_View> m_view;
};

class POP_ShowGetAward_View : public Corvane::UI::UIInterface {
 public:
  POP_ShowGetAward_View() = default;
  POP_ShowGetAward_View(const POP_ShowGetAward_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_ShowGetAward_Model> m_model;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override;
  // Hides and destroys the pop-up's object.
  void ExitPage();

  // Opens the pop-up beside the panels with the title and icons, reusing the
  // one still open; nothing without a panel manager.
  static POP_ShowGetAward_View* Open(const std::string& title, const std::vector<Proto::Icon>& icons);
};
