#pragma once
// The notice lines of a corps, and a fake boss raid in the registry.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/raid/BossTimeEvent.h"
#include "battle/raid/CorpsBossManager.h"
#include "core/GeneralManager.h"
#include "core/tables/rows/Corps.h"

namespace corps_screen_tests {

inline std::shared_ptr<NoticeData> noticeLine(std::int32_t uid, std::int32_t kind, std::int32_t time, std::string msg) {
  auto line = std::make_shared<NoticeData>();
  line->uid = uid;
  line->noticeType = kind;
  line->timeInteger = time;
  line->msg = std::move(msg);
  return line;
}

// Ten lines over every notice kind, newest first as the record keeps them.
inline std::vector<std::shared_ptr<NoticeData>> tenLinesNewestFirst() {
  std::vector<std::shared_ptr<NoticeData>> lines;
  for (std::int32_t i = 10; i >= 1; --i) lines.push_back(noticeLine(100 + i, 1 + i % 4, i * 60, "line " + std::to_string(i)));
  return lines;
}

// The registered raid manager; its boss 1 ("Boss1", three monsters) under attack
// with a countdown of the seconds, or no raid at all when seconds is 0.
inline CorpsBossManager& installRaid(std::int32_t seconds) {
  if (!CorpsBossManager::Find()) {
    InstallCorpsBossManager();
    GeneralManager::InitManager();
  }
  CorpsBossManager& raid = *CorpsBossManager::Find();
  raid.m_CorpsBossDic.clear();
  raid.m_BossTimeEvent.reset();
  raid.m_CurAtkBossSid = 0;
  if (seconds <= 0) return raid;
  auto boss = std::make_shared<CorpsBoss>();
  boss->sid = 1;
  boss->name = "Boss1";
  boss->monsterSidStr = "11,12,13";
  boss->m_State = CorpsBoss::State_Atk;
  raid.m_CorpsBossDic.insert(1, boss);
  raid.m_CurAtkBossSid = 1;
  raid.m_BossTimeEvent = std::make_shared<BossTimeEvent>();
  raid.m_BossTimeEvent->InitEvent(seconds, seconds);
  return raid;
}

}  // namespace corps_screen_tests
