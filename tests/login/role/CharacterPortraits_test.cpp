/*
 * Checks that the portrait lookups fall back to the configuration's character table when no
 * portrait table of their own is set, and find nothing once both are cleared.
 */
#include "login/role/CharacterPortraits.h"

#include <memory>

#include <gtest/gtest.h>

#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"

namespace {

TEST(CharacterPortraits, ComeFromTheConfigurationsCharacterTable) {
  auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
  for (std::int16_t sid : {1, 2, 3}) {
    auto row = std::make_shared<Character>();
    row->sid = sid;
    row->gender = sid == 2 ? 1 : 2;
    row->icon = "head_" + std::to_string(sid);
    tables->characterSample.Add(row);
  }
  SampleFactoryComponent::setTables(tables);
  // Clearing comes after the new tables are in place, so the first lookup has to read them; with
  // sid 2 as the only row of gender 1, the girls are sids 1 and 3.
  CharacterPortraits::SetTable(nullptr);

  ASSERT_EQ(CharacterPortraits::GetGirls().size(), 2u);
  EXPECT_EQ(CharacterPortraits::GetGirls()[1]->sid, 3);
  ASSERT_EQ(CharacterPortraits::GetBoys().size(), 1u);
  EXPECT_EQ(CharacterPortraits::Get(2)->icon, "head_2");

  SampleFactoryComponent::setTables(nullptr);
  CharacterPortraits::SetTable(nullptr);
  EXPECT_EQ(CharacterPortraits::Get(2), nullptr);
}

}  // namespace
