#pragma once
// The 3v3 result screen (Matching3v3Result, 89): the settlement of one 3v3 game: the
// outcome, the player's segment with the score after the game and its change, duration
// and start, the own contribution and kills, both teams and the awards. Entered with
// [settlement, opened from the history]; only a game end offers the report switch. Back
// returns to the history, or after a game end to the battle-mode hub with a fresh
// room-state question. No listeners, no timers. Main thread only.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Property.h"
#include "platform/core/Ref.h"
#include "proto/SlgObjProto.pb.h"
#include "social/matching/Match3v3ResultPlayerItem.h"
#include "ui/cells/Award3v3Item.h"
#include "ui/shell/UIInterface.h"
#include "ui/shell/UIModel.h"

class Matching3v3Result_View;

class Matching3v3Result_Model : public Corvane::UI::UIModel {
 public:
  using Settlement = std::shared_ptr<const Proto::WarEndSettleInfo>;

  // The settlement's result, from the player's side.
  static constexpr std::int32_t Result_Win = 1;
  static constexpr std::int32_t Result_Draw = 2;
  static constexpr std::int32_t Result_Lose = 3;
  static constexpr const char* kGainFormat = "[{0}]{1}[-]  {2} {3} [0FD239]+{4}";
  static constexpr const char* kLossFormat = "[{0}]{1}[-]  {2} {3} [A13B3E]{4}";

  explicit Matching3v3Result_Model(plat::Ref<Matching3v3Result_View> view);

  plat::Ref<Matching3v3Result_View> m_view;
  // The settlement on show (shared with its holder, never copied); empty before the first.
  Settlement m_data;

  plat::bind::Property<std::int32_t> ResultProperty{0};
  plat::bind::Property<std::string> ScoreProperty;
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> HeadIconProperty;
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<std::string> WarContributionProperty;
  plat::bind::Property<std::string> KillEnemyCountProperty;
  plat::bind::Property<bool> CanGetAwardProperty{false};
  plat::bind::Property<bool> IsReportProperty{false};
  plat::bind::Property<bool> ShowReportBtnProperty{false};
  plat::bind::ObservableList<Award3v3Item> AwardList;
  plat::bind::ObservableList<Match3v3ResultPlayerItem> OurPlayerList;
  plat::bind::ObservableList<Match3v3ResultPlayerItem> OtherPlayerList;

  // Fills the page from the settlement (report mode off); an empty one changes nothing.
  void RefreshPage(Settlement settlement);
  void RefreshOurList();
  void RefreshOtherList();
  void RefreshAwardList();
  // The report button on every row but the own one.
  void ShowReportBtns(bool shown);
  // Switches report mode.
  void Report();

 private:
  void refreshScore(const Proto::WarEndSettleInfo& settlement);
  void refreshTeam(plat::bind::ObservableList<Match3v3ResultPlayerItem>& list,
                   const google::protobuf::RepeatedPtrField<Proto::WarEndPlayerInfo>& players, bool isWinner,
                   bool isOwnTeam);
};

class Matching3v3Result_View : public Corvane::UI::UIInterface {
 public:
  Matching3v3Result_View() = default;
  Matching3v3Result_View(const Matching3v3Result_View& other) : UIInterface(other) {}

  static void Register();

  std::shared_ptr<Matching3v3Result_Model> m_model;
  // Opened from the history: back returns there and no report is offered.
  bool prePageIsHistory = false;

  void Awake() override;
  // [settlement, from the history]; without arguments the page stays as it was.
  void show(const Corvane::UI::UIArgs& args) override;
  void back() override;
  void Clear() override {}
};
