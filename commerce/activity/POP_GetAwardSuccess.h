#pragma once
// The award pop-up (POP_GetAwardSuccess) for awards the server announces with
// a title: the chest "Box_5" drops onto the chest stage and opens, then one
// award cell per icon appears. Closing it before the chest opened clears the
// stage, so no cell appears. The home scene stays shown. Main thread only.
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

class POP_GetAwardSuccess;

class POP_GetAwardSuccess_Model : public Corvane::UI::UIModel {
 public:
  static constexpr const char* kChest = "Box_5";

  explicit POP_GetAwardSuccess_Model(plat::Ref<POP_GetAwardSuccess> view);

  std::vector<Proto::Icon> awardList;
  plat::bind::Property<std::string> TitleProperty;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;

  // (title, list of Icon): anything else shows no title or no awards; the
  // chest drops either way.
  void RefreshPage(const Corvane::UI::UIArgs& args);
  // The chest opens 0.7 s after it landed; the cells fill once it opened.
  void OnDropHandler();
  void OpenChestHandle();

 private:
  plat::Ref<POP_GetAwardSuccess> m_view;
};

class POP_GetAwardSuccess : public Corvane::UI::UIInterface {
 public:
  POP_GetAwardSuccess() = default;
  POP_GetAwardSuccess(const POP_GetAwardSuccess& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_GetAwardSuccess_Model> m_model;
  // The corners of the stage's area in the panel ("viewPort_tl", "viewPort_br").
  plat::Ref<plat::GameObject> viewPort_tl, viewPort_br;

  void Awake() override;
  void show(const Corvane::UI::UIArgs& args) override;
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up's object.
  void ExitPage();
};
