#pragma once
// The season settlement pop-up (POP_MatchSeasonInfo, 101), opened by the
// matching manager with the settlement push: first the old season's page (tip,
// segment icon, rewards), then, on the first close, the new season's starting
// segment; the second close destroys it, lets the main screen's pop-up queue go
// on and announces E_Close_SeasonInfo. It hears no events. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/SeasonClientProto.pb.h"
#include "social/matching/SeasonPagePopup.h"
#include "ui/cells/ActivityAwardItem.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class POP_MatchSeasonInfo;

class POP_MatchSeasonInfo_Model : public Corvane::UI::UIModel {
 public:
  static constexpr std::int32_t Type_Old = 1, Type_New = 2;

  explicit POP_MatchSeasonInfo_Model(plat::Ref<POP_MatchSeasonInfo> view);

  plat::bind::Property<std::string> TitleProperty;
  plat::bind::Property<std::int32_t> PageTypeProperty{Type_Old};
  plat::bind::Property<std::string> IconProperty;
  plat::bind::ObservableList<ActivityAwardItem> AwardList;

  Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO m_info;

  void OldSeasonReward(const Proto::LOGIC_CLIENT_SEASON_SETTLE_INFO& info);
  void NewSeasonInfo();
  void RefreshAwardList();

 private:
  plat::Ref<POP_MatchSeasonInfo> m_view;
};

class POP_MatchSeasonInfo : public SeasonPagePopup {
 public:
  // The main hub's pop-up queue: marks its pop-up closed and shows the next one.
  static inline std::function<void()> closePopView;

  POP_MatchSeasonInfo() = default;
  POP_MatchSeasonInfo(const POP_MatchSeasonInfo& other) : SeasonPagePopup(other) {}

  std::shared_ptr<POP_MatchSeasonInfo_Model> m_model;
  // True while the first page shows.
  bool bNext = true;

  void Awake() override;
  // The first argument, the settlement, fills the old season's page.
  void show(const Corvane::UI::UIArgs& args) override;
  // Hides and clears the manager's one-pop-up flag.
  void hide() override;
  void back() override {}
  void Clear() override {}
  // Turns to the second page, or closes from it.
  void Exit();
};
