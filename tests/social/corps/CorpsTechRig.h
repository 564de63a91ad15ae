#pragma once
// Corps tech rows of kinds 1, 5 and 6 with and without a next level,
// and the UI effect manager with the two effects the tab plays.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/tables/SampleFactory.h"
#include "core/tables/rows/Corps.h"
#include "core/tables/rows/Techs.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UiCamera.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "tests/support/UiRig.h"
#include "tests/support/UiEffects.h"

namespace corps_screen_tests {

// One corps tech level row.
struct TechRowValues {
  std::int16_t sid;
  std::int8_t kind;
  std::uint8_t type;
  std::int8_t level;
  std::int16_t nextLevelSid;
  std::int16_t targetSid = 0;
  std::int32_t needContribution = 0;
};

// Personal techs of types 1 (levels 0 and 1, the second the top), 2 (one level
// below a next one) and 3 (top); map techs of kind 5 (type 5, with a next level)
// and kind 6 (type 6, top). Each costs 700 mineral and 300 corps coin, a buff
// lasts an hour.
inline void addTechRows(SampleFactory& tables) {
  const std::initializer_list<TechRowValues> rows = {
      {101, 1, 1, 0, 102, 61, 50}, {102, 1, 1, 1, 0, 61, 80}, {201, 1, 2, 1, 202, 62, 40},
      {202, 1, 2, 2, 0, 62, 40},   {301, 1, 3, 1, 0, 63, 30}, {501, 5, 5, 1, 502},
      {502, 5, 5, 2, 0},           {601, 6, 6, 1, 0}};
  for (const TechRowValues& values : rows) {
    auto row = std::make_shared<CorpsTech>();
    row->sid = values.sid;
    row->name = "tech_" + std::to_string(values.sid);
    row->des = "des_" + std::to_string(values.sid);
    row->icon = "icon_" + std::to_string(values.type);
    row->kind = values.kind;
    row->type = values.type;
    row->level = values.level;
    row->nextLevelSid = values.nextLevelSid;
    row->targetSid = values.targetSid;
    row->needContribution = values.needContribution;
    row->buffTime = 3600;
    row->levelUpStone = 700;
    row->levelUpNeedCoin = 300;
    tables.corpsTechSample.Add(row);
  }
}

// The corps' techs become new copies of the rows, in the order given.
inline void giveTechs(Corps& corps, const SampleFactory& tables, std::initializer_list<std::int16_t> sids) {
  for (std::int16_t sid : sids) corps.replaceTech(tables.corpsTechSample.getInstance(sid));
}

using testing_support::installEffects;

}  // namespace corps_screen_tests
