/*
 * Checks what the map shows for a marked cell: the icon on its card, the garrison counts and scale
 * of its info point, and the marker made when a mark is pushed. The first two tests build a Card
 * by hand, fill the shared Slg model through MapSceneRig and then call the view, which reads the
 * model by cell key. Changing the model does not redraw a card in these tests; SetInfo or
 * RefreshInfo has to follow. The last test goes the other way and delivers a network reply that
 * must reach the scene.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/ui/Label.h"
#include "player/map/Slg.h"
#include "proto/SlgClient.pb.h"
#include "proto/SlgObjProto.pb.h"
#include "strategy/map/Mark.h"
#include "strategy/map/NeedMarkUnit.h"
#include "tests/support/MapSceneRig.h"
#include "tests/support/MapTickRig.h"
#include "tests/support/MapWire.h"
#include "ui/services/anchored/DUIAdapter.h"

namespace {

using testing_support::MapSceneRig;

// The card of an info point: three icons and two badges with their texts.
struct Card {
  plat::GameObject* object;
  Mark* mark;
  plat::GameObject* self;
  plat::GameObject* other;

  explicit Card(plat::Engine& e) {
    object = &e.CreateObject("card");
    mark = &object->AddComponent<Mark>();
    mark->atk = e.CreateObject("atk", object);
    mark->def = e.CreateObject("def", object);
    mark->fortress = e.CreateObject("fortress", object);
    // The badges are not handed to a component here. The info point has to pick up their labels
    // from the card's object tree, so the nesting matters.
    self = &e.CreateObject("totalSelf", object);
    e.CreateObject("count", self).AddComponent<plat::ui::Label>();
    other = &e.CreateObject("otherTotal", object);
    e.CreateObject("count", other).AddComponent<plat::ui::Label>();
  }
  // An icon counts as shown at full scale, whatever its active flag says.
  bool shows(const plat::Ref<plat::GameObject>& icon) const { return icon->transform().localScale().Equals(plat::Vector3::one); }
};

TEST(SlgCellViews, MarkIconFollowsTheMarkAndTheCellOwner) {
  MapSceneRig rig;
  Slg& model = Slg::instance();
  model.selfCorpsID = "blue";
  MapSceneRig::holdCell(1, 1, "blue");
  MapSceneRig::holdCell(2, 2, "red");
  MapSceneRig::markCell(1, 1, SlgMark::MarkType::Normal);
  MapSceneRig::markCell(2, 2, SlgMark::MarkType::Normal);
  MapSceneRig::markCell(3, 3, SlgMark::MarkType::Normal);  // no cell record: not the player's
  MapSceneRig::markCell(4, 4, SlgMark::MarkType::Fortress);
  Card card(rig.h.engine());
  struct Case {
    std::int32_t key;
    const char* icon;
  };
  // One card serves all keys in turn, so each SetInfo must also hide the icon of the key before.
  // Key 505 has no mark and leaves all three hidden.
  for (const Case& c : {Case{101, "def"}, Case{202, "atk"}, Case{303, "atk"}, Case{404, "fortress"}, Case{505, ""}}) {
    SCOPED_TRACE(c.key);
    card.mark->SetInfo(c.key);
    EXPECT_EQ(card.shows(card.mark->def), std::string(c.icon) == "def");
    EXPECT_EQ(card.shows(card.mark->atk), std::string(c.icon) == "atk");
    EXPECT_EQ(card.shows(card.mark->fortress), std::string(c.icon) == "fortress");
  }
}

// The info point binds its card: shown only with a mark, counts while the cell is
// visible, and 150 / distance to the map camera as its scale each physics step.
TEST(SlgCellViews, InfoPointCardCountsAndScale) {
  MapSceneRig rig;
  Slg& model = Slg::instance();
  model.CurSlgType = SlgType::CorpsWar;
  model.selfCorpsID = "blue";
  auto record = MapSceneRig::holdCell(2, 3, "blue");
  // The cell belongs to "blue", so these 4 marches go to the own badge and the 2 of "red" to the
  // other.
  auto* own = record->add_slggarrison();
  own->set_corps_id("blue");
  own->set_march_count(4);
  auto* foe = record->add_slggarrison();
  foe->set_corps_id("red");
  foe->set_march_count(2);

  plat::Engine& e = rig.h.engine();
  plat::GameObject& point = e.CreateObject("ShowPoint");
  const plat::Vector3 eye = rig.map.camera->transform().position();
  // 300 below the camera gives a scale of 150 / 300 = 0.5; the later move to 150 gives 1.
  point.transform().setPosition(eye - plat::Vector3{0.0f, 300.0f, 0.0f});
  auto& adapter = point.AddComponent<DUIAdapter>();
  Card card(e);
  // The card has to be on the adapter before BindUnitUI, which reaches it from there.
  adapter.uiObj = *card.object;
  auto& info = point.AddComponent<NeedMarkUnit>();
  info.key = GridPostion::KeyOf(2, 3);
  info.BindUnitUI(adapter);
  EXPECT_FALSE(card.object->activeSelf()) << "no mark: the card is hidden";
  info.RefreshInfo();
  // The test never sets this label; binding and refreshing must have found it. The counts are
  // filled although the card is still hidden.
  ASSERT_TRUE(info.selgCount);
  EXPECT_EQ(info.selgCount->text, "4");
  EXPECT_EQ(info.otherCount->text, "2");
  EXPECT_TRUE(card.self->transform().localScale().Equals(plat::Vector3::one));

  // The mark alone changes nothing on the card until RefreshInfo reads the model again.
  MapSceneRig::markCell(2, 3, SlgMark::MarkType::Normal);
  info.RefreshInfo();
  EXPECT_TRUE(card.object->activeSelf());
  EXPECT_TRUE(card.shows(card.mark->def));

  rig.h.fixedSteps(1);
  EXPECT_NEAR(card.object->transform().localScale().x, 0.5f, 1e-4f);
  point.transform().setPosition(eye - plat::Vector3{0.0f, 150.0f, 0.0f});
  rig.h.fixedSteps(1);
  EXPECT_NEAR(card.object->transform().localScale().x, 1.0f, 1e-4f);
}

// A pushed mark makes the information marker of a stored cell that had none; a mark on a
// cell the model does not store makes nothing.
TEST(SlgMarks, APushedMarkMakesTheCellsMarker) {
  testing_support::MapTickRig r;
  MapSceneRig::holdCell(6, 6, "red");
  // The starting point: the cell is stored, but a refresh without a mark makes no marker, so a
  // later one must come from the push.
  r.scene.units().RefreshCell(606);
  ASSERT_EQ(r.scene.units().UnitInfo.find(606), nullptr) << "an unseen, unmarked cell has no marker";

  Proto::LOGIC_CLIENT_AOI_INFO push;
  push.set_war_type(1);
  push.set_info_num(1);
  // Marks cells 6, 6 and 7, 7, keys 606 and 707; just the first is stored.
  for (std::int32_t xy : {6, 7}) {
    Proto::SlgMark* mark = push.add_mark();
    mark->set_x(xy);
    mark->set_y(xy);
    mark->set_mark_type(1);
  }
  testing_support::deliverMapReply(testing_support::mapReply(4012, push));
  const plat::Ref<NeedMarkUnit>* marker = r.scene.units().UnitInfo.find(606);
  ASSERT_NE(marker, nullptr);
  // Finding the entry is not enough: the reference it holds must also point to a live object.
  ASSERT_TRUE(*marker);
  EXPECT_EQ((*marker)->key, 606);
  EXPECT_EQ(r.scene.units().UnitInfo.find(707), nullptr);
}

}  // namespace
