/*
 * Checks the language pop-up: a known choice is written to the prefs under "Language" and applied
 * to Localization at once, and the player-loaded event closes and destroys it.
 */
#include "login/settings/POP_Language_View.h"

#include <gtest/gtest.h>

#include "core/Messenger.h"
#include "login/screen/LanguagePopupList.h"
#include "platform/sys/Prefs.h"
#include "platform/ui/Localization.h"
#include "tests/login/settings/SettingsRig.h"

namespace {

using settings_testing::SettingsRig;

TEST(POP_Language_ViewTest, ChoicesApplyAtOnceAndUnknownNamesAreIgnored) {
  SettingsRig rig;
  auto& view = rig.openView<POP_Language_View>("POP_Language");
  ASSERT_TRUE(view.popList);
  struct Case {
    const char* entry;
    const char* stored;  // what "Language" holds afterwards
  };
  // The cases run in order, so a name the list does not know leaves TW from the case before. The
  // two Russian entries differ in their first letter: the one with a Cyrillic letter is ignored,
  // the one spelled with a Latin P is the list's own and gives RU.
  for (Case c : {Case{"English", "EN"}, Case{"繁體中文", "TW"}, Case{"Русский", "TW"}, Case{"Deutsch", "TW"},
                 Case{"Pусский", "RU"}, Case{"한국어", "KO"}}) {
    view.popList->choose(c.entry);
    EXPECT_EQ(rig.prefs->GetString("Language"), c.stored) << c.entry;
    EXPECT_EQ(plat::ui::Localization::language(), c.stored) << c.entry;
  }
  ASSERT_TRUE(rig.click("Panel/Sprite/Entry0"));
  EXPECT_EQ(rig.prefs->GetString("Language"), "CN") << "a tap on the entry";
  EXPECT_TRUE(view.m_model->UIState()) << "the pop-up stays open";
}

TEST(POP_Language_ViewTest, PlayerDataClosesAndDestroysIt) {
  SettingsRig rig;
  plat::Ref<plat::GameObject> object(rig.open("POP_Language"));
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);
  rig.h.frames(1);
  EXPECT_FALSE(object);
  Messenger::Broadcast(EGameEvent::E_OnPlayerLoaded);  // no listener left
}

}  // namespace
