// The skin list row: what it shows against the ship's worn skin, and the one
// selection per list.
#include "strategy/colonize/SkinButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/Messenger.h"
#include "platform/ui/Markup.h"
#include "platform/ui/Widget.h"
#include "platform/ui/binding/DataContext.h"
#include "tests/support/PackageTemplates.h"
#include "tests/support/TableRows.h"
#include "tests/support/UiRig.h"

namespace skin_button_tests {
namespace {

using testing_support::row;

// The last digits serve as counts in the fixture, which passes sid % 10: 1002 gets a count of 2.
constexpr std::int16_t kDefault = 1001, kCoin = 1002, kRare = 1003;

// A screen model's skin list: the rows and the station they compare with.
struct Host : SkinListHost {
  // A null station is a legal answer and means that no ship is shown.
  std::shared_ptr<ColonizeStation> SkinStation() const override { return station; }
  plat::bind::ObservableList<SkinButton>& SkinRows() override { return rows; }

  std::shared_ptr<ColonizeStation> station = std::make_shared<ColonizeStation>();
  plat::bind::ObservableList<SkinButton> rows;
};

// Each skin names 1001 as its default, so the skin with sid 1001 is its own default, and that is
// the row which hides its count.
std::shared_ptr<Skin> skin(std::int16_t sid, std::int32_t left) {
  auto s = row<Skin>(sid);
  s->defaultSkin = kDefault;
  s->skinName = "skin" + std::to_string(sid);
  s->showIcon = "icon" + std::to_string(sid);
  s->LeftCount = left;
  return s;
}

class SkinButtonTest : public ::testing::Test {
 protected:
  SkinButtonTest() {
    // The coin skin appears twice, as two separate Skin objects with one sid. Rules that go by
    // skin must therefore treat rows 1 and 3 alike, and comparing pointers would fail.
    for (std::int16_t sid : {kDefault, kCoin, kRare, kCoin}) host->rows.add(std::make_shared<SkinButton>(skin(sid, sid % 10), host));
  }
  // Listeners are process-wide, so what a test leaves registered must not hear the next test's
  // selections.
  ~SkinButtonTest() override { Messenger::ResetForTests(); }

  // Refreshes each row before reading it, so that a station or worn sid changed by the test is
  // taken into account.
  std::vector<bool> equipped() {
    std::vector<bool> out;
    for (std::size_t i = 0; i < host->rows.size(); ++i) {
      host->rows.at(i)->Refresh();
      out.push_back(host->rows.at(i)->IsEquip());
    }
    return out;
  }
  // Reads the marks without a refresh, to show exactly what the selection calls left behind.
  std::vector<bool> selected() const {
    std::vector<bool> out;
    for (std::size_t i = 0; i < host->rows.size(); ++i) out.push_back(host->rows.at(i)->BeSelect());
    return out;
  }

  std::shared_ptr<Host> host = std::make_shared<Host>();
};

TEST_F(SkinButtonTest, TheWornSkinIsEquippedAndSidZeroMeansTheDefaultOne) {
  struct Case {
    std::int16_t worn;
    std::vector<bool> equipped;  // rows default, coin, rare, coin
  };
  // Sid 0 falls back to the skin's defaultSkin, 1001. A sid that matches no row, like 4242, does
  // not fall back and marks nothing.
  const std::vector<Case> cases = {
      {0, {true, false, false, false}},
      {kDefault, {true, false, false, false}},
      {kCoin, {false, true, false, true}},
      {kRare, {false, false, true, false}},
      {4242, {false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.worn);
    host->station->m_skinSid = c.worn;
    EXPECT_EQ(equipped(), c.equipped);
  }
  host->station = nullptr;
  EXPECT_EQ(equipped(), (std::vector<bool>{false, false, false, false})) << "no ship shown, none worn";

  const SkinButton& first = *host->rows.at(0);
  EXPECT_FALSE(first.ShowCount()) << "the default skin hides its count";
  EXPECT_TRUE(host->rows.at(1)->ShowCount());
  EXPECT_EQ(host->rows.at(1)->LeftCountProperty.get(), 2);
  EXPECT_EQ(host->rows.at(1)->ColonizeSkinNameProperty.get(), "skin1002");
  EXPECT_EQ(host->rows.at(1)->IconProperty.get(), "icon1002");
  EXPECT_EQ(first.selectColorProperty.get(), SkinButton::kUnselectedColor);
}

TEST_F(SkinButtonTest, SelectingClearsTheOtherSkinsOfTheListAndPreviewsTheSkin) {
  std::vector<std::shared_ptr<Skin>> previewed;
  // Declared after the vector its listener writes to, so the subscription ends before the vector
  // does.
  auto heard = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_colonizeStationSkinListChange,
      Listener<std::shared_ptr<Skin>>(this, "preview", [&previewed](const std::shared_ptr<Skin>& s) { previewed.push_back(s); })));
  // The two selection calls are used in turn to show that both preview their skin and that the
  // later one clears the earlier mark.
  host->rows.at(2)->OnSelectSkin();
  host->rows.at(1)->OnSelectFacSkin();
  EXPECT_EQ(selected(), (std::vector<bool>{false, true, false, false}));
  EXPECT_EQ(host->rows.at(1)->selectColorProperty.get(), SkinButton::kSelectedColor);
  EXPECT_EQ(host->rows.at(2)->selectColorProperty.get(), SkinButton::kUnselectedColor);
  ASSERT_EQ(previewed.size(), 2u);
  EXPECT_EQ(previewed[1], host->rows.at(1)->skin);

  host->rows.at(3)->OnSelectSkin();
  EXPECT_EQ(selected(), (std::vector<bool>{false, true, false, true})) << "a row of the same skin keeps its mark";

  // A row kept after its screen went selects alone and still previews.
  auto kept = host->rows.at(2);
  // The row had to be taken out first, as the fixture has no other way to reach it from here on.
  host.reset();
  kept->OnSelectSkin();
  EXPECT_TRUE(kept->BeSelect());
  kept->Refresh();
  EXPECT_FALSE(kept->IsEquip());
  // One preview for each of the four selections, of rows 2, 1, 3 and the kept one; the refresh
  // sends none.
  EXPECT_EQ(previewed.size(), 4u);
}

TEST_F(SkinButtonTest, ARowWithoutASkinRefreshesNothingAndPreviewsNone) {
  // Stands beside the list and is not added to it, so the fixture's four rows can show that
  // selecting it marks none of them.
  SkinButton empty(nullptr, host);
  EXPECT_EQ(empty.ColonizeSkinNameProperty.get(), "");
  std::size_t nulls = 0;
  auto heard = Messenger::Subscription(Messenger::AddListener(
      EGameEvent::E_colonizeStationSkinListChange,
      Listener<std::shared_ptr<Skin>>(this, "preview", [&nulls](const std::shared_ptr<Skin>& s) { nulls += !s; })));
  // The preview event is sent even without a skin, so its listeners must accept a null pointer.
  empty.OnSelectSkin();
  EXPECT_EQ(nulls, 1u);
  EXPECT_EQ(selected(), (std::vector<bool>{false, false, false, false}));
}

// The ship screen's skin list as the package lays it out: the selected row's name
// turns dark, the others stay light, and the default skin's row hides its count.
TEST(SkinButtonRows, TheShipScreensSelectedNameDarkensAndTheDefaultRowHidesItsCount) {
  // Host comes first among the bases, so the rows exist before the context that publishes them and
  // outlive it.
  struct ShipSkinList : Host, plat::bind::Context {
    ShipSkinList() { registerCollection("skinList", rows); }
  };
  struct Rig : testing_support::UiRig {
    Rig() { start(); }
  } rig;
  auto list = std::make_shared<ShipSkinList>();
  plat::GameObject& root = rig.h.engine().CreateObject("Screen", &rig.ui.root());
  root.setLayer(8);
  root.AddComponent<plat::ui::DataContext>().SetContext(list.get());
  testing_support::PackageSubTemplate("ColonizeShip", "Layout/GameObject/fleetbg/List")->Instantiate(rig.h.engine(), &root);
  for (std::int16_t sid : {kDefault, kCoin}) list->rows.add(std::make_shared<SkinButton>(skin(sid, 1), list));
  // The row objects are reached through itemObject, so the list needs a frame to build them before
  // widget() is called.
  rig.frame();
  // Throws when the row object, the child or its Widget is missing, so the test fails with the
  // child's name and never follows a null pointer.
  const auto widget = [&](std::size_t row, std::string_view child) -> plat::ui::Widget& {
    plat::GameObject* object = list->rows.at(row)->itemObject.get();
    plat::GameObject* found = object ? object->FindChild(child) : nullptr;
    plat::ui::Widget* w = found ? found->GetComponent<plat::ui::Widget>() : nullptr;
    if (!w) throw std::runtime_error("no row widget " + std::string(child));
    return *w;
  };
  const plat::Color dark = *plat::ui::ParseHexColor(SkinButton::kSelectedColor);
  const plat::Color light = *plat::ui::ParseHexColor(SkinButton::kUnselectedColor);
  // No frame runs between a selection and the colour checks, so the binding has to reach the
  // widgets at once.
  list->rows.at(1)->OnSelectSkin();
  EXPECT_EQ(widget(0, "Name").color, light);
  EXPECT_EQ(widget(1, "Name").color, dark);
  list->rows.at(0)->OnSelectSkin();
  EXPECT_EQ(widget(0, "Name").color, dark);
  EXPECT_EQ(widget(1, "Name").color, light);
  // Both skins were made with a count of 1, so the difference comes from being the default skin
  // and not from an empty count.
  EXPECT_FALSE(widget(0, "Count").enabled()) << "the default skin";
  EXPECT_TRUE(widget(1, "Count").enabled());
}

}  // namespace
}  // namespace skin_button_tests
