#pragma once
// One finished 3v3 game in the history screen: outcome, score change, start
// time, duration and both teams' heads; Look opens the game's result screen.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "proto/SlgObjProto.pb.h"
#include "social/matching/HeadIcon.h"

class Mat3v3HistoryItem : public plat::bind::Context {
 public:
  using Players = google::protobuf::RepeatedPtrField<Proto::WarEndPlayerInfo>;

  using Game = std::shared_ptr<const Proto::WarEndSettleInfo>;

  explicit Mat3v3HistoryItem(Game game);

  // The game shown, an entry of the held history that keeps it alive.
  Game m_data;

  plat::bind::Property<std::int32_t> IsWinProperty{0};  // the result: 1 win, 2 draw, 3 loss
  plat::bind::Property<std::string> StartTimeProperty;
  plat::bind::Property<std::string> TimeProperty;
  plat::bind::Property<std::string> ScoreProperty;
  plat::bind::ObservableList<HeadIcon> OurHeadList;
  plat::bind::ObservableList<HeadIcon> OtherHeadList;

  // A missing game changes nothing.
  void RefreshMat3v3(Game game);
  void RefreshOurList(const Players& players) { RefreshHeads(OurHeadList, players); }
  void RefreshEnemyList(const Players& players) { RefreshHeads(OtherHeadList, players); }
  // The result screen of this game, entered with the history flag.
  void Look();

  // A change below 0 with its minus sign, any other with a plus sign.
  static std::string ScoreText(std::int32_t change);

 private:
  static void RefreshHeads(plat::bind::ObservableList<HeadIcon>& heads, const Players& players);
};
