#pragma once
// One past solo war in the solo history: the opponent (name, corps, icon), the
// outcome code as sent, the score change, the start time and the duration.
#include <cstdint>
#include <string>

#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "proto/SlgObjProto.pb.h"

class SoloHistoryItem : public plat::bind::Context {
 public:
  explicit SoloHistoryItem(const Proto::ClientSoloEndInfo& war);

  plat::bind::Property<std::string> Enemyname;
  plat::bind::Property<std::string> EnemyCorp;
  plat::bind::Property<std::string> EnemyIcon;
  plat::bind::Property<std::int32_t> IsWin{0};
  plat::bind::Property<std::int32_t> EnemyScore{0};
  plat::bind::Property<std::string> StartTime;
  plat::bind::Property<std::string> Time;

  // An empty opponent corps shows the localised "No_Corps".
  void RefreshSolo(const Proto::ClientSoloEndInfo& war);
};
