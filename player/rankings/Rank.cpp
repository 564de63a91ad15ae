#include "player/rankings/Rank.h"

Rank Rank::FromCorpsProgress(const Proto::CorpsProgress& progress) {
  Rank row;
  row.rankType = Type_Corps_Boss;
  row.index = progress.rankid();
  row.name = progress.corps_name();
  row.iconIndex = progress.corps_icon();
  row.corpsColor = progress.corps_color();
  row.bossName = progress.boss_name();
  row.level = progress.level();
  row.memberCount = progress.progress();
  row.secondIcon = "IC_population_01";
  return row;
}
