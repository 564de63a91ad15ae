#pragma once
// One past solo war in the solo history: the opponent (name, corps, icon), the
// outcome code as sent, the score change, the start time and the duration.
#include <cstdint>
#include <optional>
#include <string>

#include "core/tools/DateTexts.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "player/RemainTimeTexts.h"
#include "proto/SlgObjProto.pb.h"

// What the rows of one refresh share: the zone read and the localised texts, once.
class SoloHistoryTexts {
 public:
  DateTexts::Batch startTimes;
  RemainTimeTexts durations;
  // "No_Corps" localised.
  const std::string& noCorps();

 private:
  std::optional<std::string> noCorps_;
};

class SoloHistoryItem : public plat::bind::Context {
 public:
  SoloHistoryItem(const Proto::ClientSoloEndInfo& war, SoloHistoryTexts& texts);

  plat::bind::Property<std::string> Enemyname;
  plat::bind::Property<std::string> EnemyCorp;
  plat::bind::Property<std::string> EnemyIcon;
  plat::bind::Property<std::int32_t> IsWin{0};
  plat::bind::Property<std::int32_t> EnemyScore{0};
  plat::bind::Property<std::string> StartTime;
  plat::bind::Property<std::string> Time;

  // An empty opponent corps shows the localised "No_Corps".
  void RefreshSolo(const Proto::ClientSoloEndInfo& war, SoloHistoryTexts& texts);
};
