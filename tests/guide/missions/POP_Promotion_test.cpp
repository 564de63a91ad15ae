// The promotion pop-up: a promotion page with the goods its rank unlocks, the two
// pages of a season's end, and the last close that destroys it and moves the
// main screen's queue on.
#include "platform/ui/Sprite.h"
#include "platform/core/ChildComponent.h"
#include "guide/missions/POP_Promotion.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "base/items/EquipStorageManager.h"
#include "core/EGameEvent.h"
#include "core/Messenger.h"
#include "core/tables/SampleFactory.h"
#include "core/tables/SampleFactoryComponent.h"
#include "guide/missions/InstallMissionScreens.h"
#include "platform/anim/Animator.h"
#include "platform/core/Ref.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/DataContext.h"
#include "player/Player.h"
#include "tests/support/MissionRows.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"
#include "ui/popups/PopupOpeners.h"

namespace {

// Fixture for the promotion pop-up: small rank, goods and text tables, a player with an empty
// mission map, and one pop-up on its own object. Whatever the pop-up announces on closing is
// written to one list, heard, so a test can compare both the calls and their order. The tables,
// the player and the close hook are global, so the destructor resets them for the next test.
class Promotion : public ::testing::Test {
 protected:
  Promotion() {
    auto tables = std::make_shared<SampleFactory>(TableSettings{}, TextAssetReader{});
    // Each rank's sid and level. Ranks 5 and 6 have equal numbers, but rank 7 is level 9, so a
    // mix-up of sid and level would show there.
    for (auto [sid, level] : {std::pair<std::int16_t, std::int32_t>{5, 5}, {6, 6}, {7, 9}}) {
      auto rank = testing_support::row<MilitaryRank>(sid);
      rank->name = "rank" + std::to_string(sid);
      rank->rankIcon = "icon" + std::to_string(sid);
      rank->level = level;
      tables->miltaryRank.Add(rank);
    }
    // Goods 1 and 3 sell quality 2 materials (3 without an icon), goods 2 a quality 1 one.
    for (auto [sid, quality, path] : {std::tuple<std::int16_t, std::int16_t, const char*>{101, 2, "p101"},
                                      {102, 1, "p102"}, {103, 2, ""}}) {
      auto props = testing_support::row<Props>(sid);
      props->quality = quality;
      props->path = path;
      tables->propsSample.Add(props);
      // The goods' sid is the prop's less 100: prop 101 is sold by goods 1, and propSid links back
      // to it.
      auto goods = testing_support::row<MilitaryGoods>(static_cast<std::int16_t>(sid - 100));
      goods->propSid = sid;
      tables->militaryGoodsSample.Add(goods);
    }
    SampleFactoryComponent::setTables(tables);
    plat::ui::Localization::SetTable(plat::ui::Localization::language(),
                                     {{"RankEndInfo", "Season {0} ended at {1}"}, {"NewRankInfo", "This season: {0}"}});
    Player::player = std::make_shared<Player>();
    Player::player->Missions(std::make_shared<Player::MissionMap>());
    // A static hook that captures this fixture, so the destructor has to clear it before the
    // fixture is gone.
    POP_Promotion::closePopView = [this] { heard.push_back("ClosePopView"); };
    for (auto [event, name] : {std::pair{EGameEvent::E_SCV_OPEN, "E_SCV_OPEN"},
                               std::pair{EGameEvent::E_Close_SeasonInfo, "E_Close_SeasonInfo"}}) {
      // The listener captures its own copy of the name, which outlives the loop's variables.
      const std::string tag = name;
      subs.emplace_back(Messenger::AddListener(event, Listener<>(this, tag, [this, tag] { heard.push_back(tag); })));
    }
    plat::GameObject& root = rig.h.engine().CreateObject("POP_Promotion");
    root.AddComponent<plat::ui::DataContext>();
    popup = &root.AddComponent<POP_Promotion>();
  }
  ~Promotion() override {
    plat::ui::Localization::SetTable(plat::ui::Localization::language(), {});
    POP_Promotion::closePopView = nullptr;
    Player::player.reset();
    SampleFactoryComponent::setTables(nullptr);
  }

  std::vector<std::string> unlocked() const {
    std::vector<std::string> out;
    // One text per cell, icon then quality colour, such as "p101 00a0e9".
    for (const auto& cell : popup->m_model->UnlockList.items()) out.push_back(cell->Icon.get() + " " + cell->Quality.get());
    return out;
  }
  // Expected texts go through the same lookup as the pop-up's, so keys that the fixture's table
  // leaves out still compare equal.
  static std::string text(const char* key) { return plat::ui::Localization::Get(key); }

  // Members are destroyed in reverse order: the subscriptions end before the list their listeners
  // write to, and the rig goes last.
  testing_support::StartedUiRig rig;
  testing_support::MissionDots managers{&InstallEquipStorageManager};
  std::vector<std::string> heard;
  std::vector<Messenger::Subscription> subs;
  // Not owned: the object belongs to the engine, and the pointer must not be used once a closed
  // pop-up has been destroyed by the next frame.
  POP_Promotion* popup = nullptr;
};

TEST_F(Promotion, ARankOfLevelFiveListsTheQualityTwoGoods) {
  Player::player->HonorSid(5);
  popup->show({std::int32_t{1}});
  const POP_Promotion_Model& model = *popup->m_model;
  EXPECT_EQ(model.GroupProperty.get(), POP_Promotion_Model::Page_Promotion);
  EXPECT_EQ(model.MilitaryRankProperty.get(), text("You_Are_Classed_To") + "rank5");
  EXPECT_EQ(model.MilitaryRankIconProperty.get(), "icon5");
  EXPECT_TRUE(model.CurrentGroupBt.get());
  EXPECT_EQ(model.CurrentUnlockTips.get(), text("Unlocking_Material_2"));
  // Goods 2 is left out for its quality of 1. Goods 3 has no path of its own and shows the
  // fallback icon.
  EXPECT_EQ(unlocked(), (std::vector<std::string>{"p101 00a0e9", "nuke_LV2 00a0e9"}));
  // Looking up the goods for display must not put entries in the player's own props; a missing
  // dictionary passes as well.
  EXPECT_TRUE(!Player::player->PropDic() || Player::player->PropDic()->empty()) << "no empty stacks added";

  popup->Exit();
  EXPECT_EQ(heard, (std::vector<std::string>{"ClosePopView", "E_Close_SeasonInfo"})) << "no missions: no E_SCV_OPEN";
  // Read before another frame runs, while the closed pop-up and its model still exist.
  EXPECT_EQ(model.GroupProperty.get(), POP_Promotion_Model::Page_None);
}

TEST_F(Promotion, ARankOfAnotherLevelShowsNoGoodsAndAnUnknownRankNothing) {
  Player::player->HonorSid(6);
  popup->show({std::string("1")});
  EXPECT_EQ(popup->m_model->MilitaryRankIconProperty.get(), "icon6") << "the kind read from its text";
  EXPECT_FALSE(popup->m_model->CurrentGroupBt.get());
  EXPECT_TRUE(unlocked().empty());

  // A separate pop-up, since a further show on one already open can act as its close, as the
  // season test shows.
  plat::GameObject& other = rig.h.engine().CreateObject("POP_Promotion2");
  other.AddComponent<plat::ui::DataContext>();
  auto& unknown = other.AddComponent<POP_Promotion>();
  Player::player->HonorSid(40);
  unknown.show({std::int32_t{1}});
  EXPECT_EQ(unknown.m_model->MilitaryRankProperty.get(), "");
  // Rank 40 has no row: the name stays empty and one warning is logged, with no failure.
  EXPECT_EQ(rig.log.count(plat::LogLevel::Warning, "no military rank row 40"), 1);
}

TEST_F(Promotion, ASeasonsEndShowsTwoPagesThenCloses) {
  // With a mission in the map the last close also sends E_SCV_OPEN, ahead of the other two calls.
  Player::player->Missions()->insert_or_assign(1, testing_support::missionRow(1, 4, 0, 1));
  // As the checks below read the numbers: season 3 ended at rank 5, with a reward count of 150,
  // and the new season starts at rank 7. The text "K" fills the placeholder of NewRankInfo.
  popup->show({std::int32_t{2}, std::vector<std::int16_t>{3, 5, 150, 7, 900}, std::string("K")});
  const POP_Promotion_Model& model = *popup->m_model;
  EXPECT_EQ(model.GroupProperty.get(), POP_Promotion_Model::Page_OldSeason);
  EXPECT_EQ(model.MilitaryRankIconProperty.get(), "icon5");
  EXPECT_EQ(model.RewardUb.get(), "x150");
  EXPECT_EQ(model.MilitaryRankOldProperty.get(), "Season 3 ended at rank5");

  popup->m_model->Invoke("Close");
  EXPECT_EQ(model.GroupProperty.get(), POP_Promotion_Model::Page_NewSeason);
  EXPECT_EQ(model.MilitaryRankIconProperty.get(), "icon7");
  EXPECT_EQ(model.MilitaryRankNewProperty.get(), text("NewRankIcon") + "rank7");
  EXPECT_EQ(model.RankExceptProperty.get(), "This season: K");
  // The first close merely turns the page, so nothing has been announced yet.
  EXPECT_TRUE(heard.empty());

  // Taken while the pop-up is alive: after the frame the raw pointer is no use, but this reference
  // can still tell that the object is gone.
  const plat::Ref<plat::GameObject> object(&popup->gameObject());
  popup->show({std::int32_t{2}});  // a second show acts as the close
  EXPECT_EQ(heard, (std::vector<std::string>{"E_SCV_OPEN", "ClosePopView", "E_Close_SeasonInfo"}));
  rig.frame();
  EXPECT_FALSE(object) << "destroyed";
}

// The package's template, opened as the main screen's queue opens it: both pages, then gone.
TEST_F(Promotion, ThePackagesTemplateOpensAndClosesByItsButton) {
  // The screens are installed before the manager opens the pop-up from its template. The object
  // checked here is that clone, not the fixture's own pop-up.
  InstallMissionScreens();
  rig.makeManager();
  ASSERT_NE(PopupOpeners::Promotion_Page({std::int32_t{2}, std::vector<std::int16_t>{3, 5, 150, 7, 900}}), nullptr);
  rig.frame();
  plat::GameObject* made = rig.h.engine().Find("UIRoot/UIManager/POP_Promotion(Clone)");
  ASSERT_NE(made, nullptr);
  EXPECT_TRUE(made->GetComponent<POP_Promotion>()->m_center);
  auto* animator = made->GetComponent<plat::Animator>();
  ASSERT_NE(animator, nullptr) << "the template's animator";
  // A step of zero seconds lets the animator take up the trigger without moving the show animation
  // on, so its state can be read at the start.
  animator->Update(0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show")) << "fired by the first page";
  auto* wing = plat::FindChildComponent<plat::ui::Sprite>(*made, "Middle/SK_upgrade_wing_07");
  ASSERT_NE(wing, nullptr);
  rig.advance(0.5f);
  // A fill below 1 after half a second means the wing is part way through filling.
  EXPECT_LT(wing->fillAmount, 1.0f) << "the show animation's event starts the wing filling";
  EXPECT_EQ(rig.ui.text("UIRoot/UIManager/POP_Promotion(Clone)/UbCount"), "x150");
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/POP_Promotion(Clone)/Close"));
  rig.frame();
  // The opener got no third argument, so the placeholder is filled with nothing and the label ends
  // after the colon.
  EXPECT_EQ(rig.ui.text("UIRoot/UIManager/POP_Promotion(Clone)/RankExcept"), "This season: ") << "no text: an empty key";
  animator->Update(0);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("show")) << "fired again by the second page";
  // The same button first turned the page and now closes the pop-up; the object is looked up again
  // after a frame, when it has been destroyed.
  ASSERT_TRUE(rig.ui.click("UIRoot/UIManager/POP_Promotion(Clone)/Close"));
  rig.frame();
  EXPECT_EQ(rig.h.engine().Find("UIRoot/UIManager/POP_Promotion(Clone)"), nullptr);
}

}  // namespace
