#pragma once
// The season award pop-up (POP_MatchAward_View, 98): the rewards of every
// segment of the match season, one row per segment, with the list's slider
// moved 0.1 s after each fill to the row of the player's own segment. It shows
// what the matching manager holds, asks for the current list (3055/14) and
// refills on the answer; any panel switch closes it. Main thread only.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Messenger.h"
#include "core/timer/PendingDelay.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/SeasonClientProto.pb.h"
#include "ui/cells/SegmentAwardItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

namespace plat::ui {
class Slider;
}

class POP_MatchAward_View;

class POP_MatchAward_Model : public Corvane::UI::UIModel {
 public:
  explicit POP_MatchAward_Model(plat::Ref<POP_MatchAward_View> view);

  plat::bind::Property<std::string> SeasonInfoProperty;
  plat::bind::ObservableList<SegmentAwardItem> SegmentList;

  void AddListener();
  void RemoveListener() { subscriptions_.clear(); }
  // Fills the page from the manager's held list; nothing before the first answer.
  void RefreshPage();
  void RefreshSegmentList(const Proto::LOGIC_CLIENT_SHOW_GALAXY_SEASON_REWARD& info);
  // 0.1 s later the slider at the player's row: i / (n - 1), 0 with one row;
  // unmoved when the player's segment names no row or no row bears its name.
  void JumpToMineSeg();
  void ClosePage();

  // The slider position of the player's row among the rows named so; none when no row is the player's.
  static std::optional<float> MineSegPosition(const std::vector<std::string>& segNames);

 private:
  plat::Ref<POP_MatchAward_View> m_view;
  std::vector<Messenger::Subscription> subscriptions_;
  // Dropped with the model, so a closed pop-up moves no slider.
  PendingDelay sliderStep_;
};

class POP_MatchAward_View : public Corvane::UI::UIInterface {
 public:
  POP_MatchAward_View() = default;
  POP_MatchAward_View(const POP_MatchAward_View& other) : Corvane::UI::UIInterface(other) {}

  std::shared_ptr<POP_MatchAward_Model> m_model;
  plat::Ref<plat::ui::Slider> m_slider;

  void Awake() override;
  void OnDestroy() override;
  void show(const Corvane::UI::UIArgs& args) override;
  // Stops listening, then hides.
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Hides and destroys the pop-up's object.
  void ExitPage();
};
