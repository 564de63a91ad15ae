/*
 * Drives the screen for founding and editing a corps through a rig that presses its widgets, then
 * reads the model and the requests that went out. Founding begins with the name page and waits for
 * the server's reply after the introduction before it goes on to the emblem; editing has no name
 * page and is filled from CorpsManager::myCorp, which has to be set before the screen opens.
 * takeSent empties the record of requests, so tests call it right before the step they measure.
 * Rows count from 0, while the stored languages, emblems and conditions count from 1.
 */
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/CenterOnChild.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/Panel.h"
#include "social/corps/NoCorps_View.h"
#include "tests/social/corps/NoCorpsRig.h"

namespace {

using testing_support::NoCorpsRig;
using Corvane::UI::UiTag;

const std::string kNameInput = std::string(NoCorpsRig::kPanel) + "/Layout/CreatePanel/EditName/Input";

// Reads the last request without taking it, so it has to come before takeSent; with nothing sent
// it is empty.
std::string lastRequestHex(const NoCorpsRig& rig) {
  return rig.requests.sent.empty() ? std::string() : testing_support::requestHex(rig.requests.sent.back());
}

// The list opened, then founding begun.
NoCorps_Model& founding(NoCorpsRig& rig) {
  NoCorps_Model& m = *rig.open(NoCorps_Model::STATE_SEARCH).model;
  EXPECT_TRUE(rig.press("CreateCorps"));
  // Whatever was sent on the way here is dropped, so a test sees its own requests alone.
  rig.takeSent();
  return m;
}

// A corps whose values can be told apart on the pages. Language 2 is row 1, emblem 4 is row 3 and
// condition 2 is row 1; the tests below rely on these numbers.
std::shared_ptr<Corps> ownCorps() {
  auto own = testing_support::corpsRow({"mine"});
  own->levelLimit = 12;
  own->honorLimit = 3;
  own->conditionType = 2;
  own->CorpsIconIndex = 4;
  own->CorpsColor = 0x0000FF01;
  own->Location = 2;
  return own;
}

TEST(CorpsCreate, ABlankNameIsRefusedHereAndEveryKeystrokeOfAnotherIsVerified) {
  NoCorpsRig rig;
  NoCorps_Model& m = founding(rig);
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_NAME);
  EXPECT_FALSE(m.NameIsOkProperty.get());

  // The second is the ideographic space U+3000, which a check for the plain space alone would let
  // through.
  for (const char* blank : {"   ", "\u3000"}) {
    ASSERT_TRUE(rig.ui.type(kNameInput, blank));
    EXPECT_EQ(m.NameWarningProperty.get(), "<Corps_noName>") << blank;
    EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{})) << blank;
    rig.manager->GetView<NoCorps_View>(UiTag::NoCorps)->nameInput->setValue("");
  }
  rig.takeSent();
  // Five keys but four requests: the lone space is still a blank name, then " N", " No", " Nov"
  // and " Nova" are each sent. The leading space stays in the name.
  for (const char* key : {" ", "N", "o", "v", "a"}) ASSERT_TRUE(rig.ui.type(kNameInput, key));
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>(4, "3021/37")));
  EXPECT_EQ(m.EditCorpsNameProperty.get(), " Nova");

  // No reply has come, so the page cannot be left yet.
  m.RightClick();
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_NAME);
  Messenger::Broadcast(EGameEvent::E_CORPS_VERIFY_NAME, false, std::string("taken"));
  EXPECT_EQ(m.NameWarningProperty.get(), "taken");
  // An accepted name opens the way on, yet the former warning text is expected to stay.
  Messenger::Broadcast(EGameEvent::E_CORPS_VERIFY_NAME, true, std::string());
  EXPECT_EQ(m.NameWarningProperty.get(), "taken");
  m.RightClick();
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_LANGUAGE);
}

// The name box shows the model's name: founding begun again after leaving the pages
// starts empty, and neither that reset nor an editor's own name is sent for checking;
// the player's typing still is, once a key.
TEST(CorpsCreate, FoundingAgainStartsWithAnEmptyNameBox) {
  NoCorpsRig rig;
  NoCorps_Model& m = founding(rig);
  NoCorps_View& view = *rig.manager->GetView<NoCorps_View>(UiTag::NoCorps);
  for (const char* key : {"N", "o", "v", "a"}) ASSERT_TRUE(rig.ui.type(kNameInput, key));
  ASSERT_TRUE(rig.ui.blur(kNameInput));
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>(4, "3021/37")));
  EXPECT_EQ(view.nameInput->value(), "Nova");

  view.back();
  ASSERT_EQ(m.MyUIState(), NoCorps_Model::STATE_SEARCH);
  ASSERT_TRUE(rig.press("CreateCorps"));
  rig.frame();
  EXPECT_EQ(m.EditCorpsNameProperty.get(), "");
  EXPECT_EQ(view.nameInput->value(), "");
  // Emptying the box also changes its value; that change must not count as typing.
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{}));
  // One key, one request: a second one would mean that the box and the model echo each other.
  ASSERT_TRUE(rig.ui.type(kNameInput, "X"));
  EXPECT_EQ(m.EditCorpsNameProperty.get(), "X");
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/37"}));
  ASSERT_TRUE(rig.ui.blur(kNameInput));

  rig.manager->Enter(UiTag::MainScreen, {});
  rig.frame();
  // Set before the opening, since the edit pages are filled from it.
  CorpsManager::myCorp = ownCorps();
  rig.open(NoCorps_Model::STATE_EDIT);
  ASSERT_EQ(m.MyUIState(), NoCorps_Model::STATE_EDIT);
  EXPECT_EQ(m.EditCorpsNameProperty.get(), "Name mine");
  // Opening may send other requests; the name check is the one ruled out, although the model has
  // just been given a name.
  for (const std::string& sent : rig.takeSent()) EXPECT_NE(sent, "3021/37");
}

TEST(CorpsCreate, TheStepsStayWithinTheirRanges) {
  // A row runs by its member pointers: the property is set to start, then the step is called once
  // for each expected value.
  struct Case {
    const char* name;
    std::int32_t start;
    void (NoCorps_Model::*step)();
    plat::bind::Property<std::int32_t> NoCorps_Model::*value;
    std::vector<std::int32_t> seen;
  };
  // A level step is 5 and honour moves by 1. From 12, sixteen steps reach 92 and the next is
  // refused, as 97 would be too high; from 95 nothing moves, neither up to 100 nor back to 92. A
  // repeated last value is the step against the limit.
  const Case cases[] = {
      {"level up from 12", 12, &NoCorps_Model::incrPlayerLevel, &NoCorps_Model::LimitPlayerLevelProperty,
       {17, 22, 27, 32, 37, 42, 47, 52, 57, 62, 67, 72, 77, 82, 87, 92, 92}},
      {"level down to 0", 10, &NoCorps_Model::decrPlayerLevel, &NoCorps_Model::LimitPlayerLevelProperty, {5, 0, 0}},
      {"level at 95", 95, &NoCorps_Model::incrPlayerLevel, &NoCorps_Model::LimitPlayerLevelProperty, {95}},
      {"honour up to 15", 13, &NoCorps_Model::incrHonorLevel, &NoCorps_Model::HonorLimitLevelProperty, {14, 15, 15}},
      {"honour down to 0", 1, &NoCorps_Model::decrHonorLevel, &NoCorps_Model::HonorLimitLevelProperty, {0, 0}},
  };
  NoCorpsRig rig;
  NoCorps_Model& m = founding(rig);
  for (const Case& c : cases) {
    (m.*c.value).set(c.start);
    std::vector<std::int32_t> seen;
    for (std::size_t i = 0; i < c.seen.size(); ++i) {
      (m.*c.step)();
      seen.push_back((m.*c.value).get());
    }
    EXPECT_EQ(seen, c.seen) << c.name;
  }
  // Relies on the last row, which left honour at 0. Level 0 shows medal 01, and two steps up give
  // level 2 and medal 02.
  EXPECT_EQ(m.HornorLimitIconProperty.get(), "Icon_Medal_01");
  m.incrHonorLevel();
  m.incrHonorLevel();
  EXPECT_EQ(m.HornorLimitIconProperty.get(), "Icon_Medal_02");
}

TEST(CorpsCreate, FoundingSendsWhatThePreviewShowsAfterTheServersCost) {
  NoCorpsRig rig;
  // The price in the question comes from here; CreateCostProperty is a separate value, expected at
  // 250 below.
  Corps_Model::creatUb = 300;
  NoCorps_Model& m = founding(rig);
  EXPECT_EQ(m.CheckPointList.size(), 5u);
  EXPECT_EQ(m.SelectedCorpsIconProperty.get(), "Corps_Head_1");
  EXPECT_EQ(m.SelectCorpsColorProperty.get(), "#dcdcdc");
  EXPECT_EQ(m.selectedIconIndex, 1);
  // Compared as unsigned, because a red of 0x80 or more sets the top bit and makes a signed 32-bit
  // value negative.
  EXPECT_EQ(static_cast<std::uint32_t>(m.corpsColorInt), 0xDCDCDCFFu);
  EXPECT_EQ(m.CreateCostProperty.get(), 250);
  EXPECT_EQ(m.IconList.size(), 10u);
  EXPECT_EQ(m.Conditions.size(), 3u);

  // The name and its approval are set directly on the model, which spares the server's check but
  // has to happen before the name page is left.
  m.EditCorpsNameProperty.set("Nova");
  m.NameIsOkProperty.set(true);
  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_TRUE(rig.press("RightClick"));
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_INTRODUCE);
  struct Attempt {
    const char* corpsName;
    const char* info;
    const char* warning;
  };
  // One blank field at a time, the other filled. The cost question appears even so; the warning is
  // read after it, and no request goes out.
  for (const Attempt& a : {Attempt{" ", "Hi", "<Corps_noName>"}, Attempt{"Nova", " \u3000", "<Corps_noInfo>"}}) {
    m.EditCorpsNameProperty.set(a.corpsName);
    m.EditCorpsInfoProperty.set(a.info);
    ASSERT_TRUE(rig.press("RightClick"));
    EXPECT_EQ(NoCorpsRig::dialogText(true), "Found for 300?") << a.warning;
    EXPECT_EQ(testing_support::takeBannerWarning(), a.warning) << a.warning;
    EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{})) << a.warning;
  }

  m.EditCorpsNameProperty.set("Nova");
  m.EditCorpsInfoProperty.set("Hi");
  ASSERT_TRUE(rig.press("RightClick"));
  EXPECT_EQ(NoCorpsRig::dialogText(true), "Found for 300?");
  EXPECT_EQ(lastRequestHex(rig), "CD 0B 02 04 4E 6F 76 61 01 02 48 69 00 00 00 00 01 FF DC DC DC 01");
  // The page waits for the reply and does not advance on sending.
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_INTRODUCE);

  // The reply event carries no corps, so the new one is put in place before it.
  CorpsManager::myCorp = testing_support::corpsRow({"new"});
  Messenger::Broadcast(EGameEvent::E_CORPS_CREATE_RSP);
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_ICON);
  EXPECT_TRUE(m.CheckPointList.at(3)->ToggleProperty.get());
  EXPECT_FALSE(m.CheckPointList.at(0)->ToggleProperty.get());
  rig.takeSent();
  ASSERT_TRUE(rig.press("FinishEdit"));
  rig.frame();
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{"3021/8"}));
  EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);
}

TEST(CorpsCreate, EditingStartsOnTheLanguagePageWithTheOwnCorpsValues) {
  NoCorpsRig rig;
  CorpsManager::myCorp = ownCorps();
  NoCorps_View& view = rig.open(NoCorps_Model::STATE_EDIT);
  NoCorps_Model& m = *view.model;
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_LANGUAGE);
  ASSERT_EQ(m.CheckPointList.size(), 4u);
  EXPECT_TRUE(m.CheckPointList.at(0)->ToggleProperty.get());
  EXPECT_EQ(m.LimitPlayerLevelProperty.get(), 12);
  EXPECT_EQ(m.HonorLimitLevelProperty.get(), 3);
  EXPECT_EQ(m.HornorLimitIconProperty.get(), "Icon_Medal_03");
  // A stored colour is written as eight digits, without the "#" that the default #dcdcdc has.
  EXPECT_EQ(m.SelectCorpsColorProperty.get(), "0000FF01");
  EXPECT_EQ(m.SelectedCorpsIconProperty.get(), "Corps_Head_4");
  EXPECT_EQ(m.SelectLocationIndex, 2);
  EXPECT_EQ(m.EditCorpsNameProperty.get(), "Name mine");

  // The first page has nothing before it, so going left stays.
  ASSERT_TRUE(rig.press("LeftClick"));
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_LANGUAGE);
  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_TRUE(rig.press("RightClick"));
  // Going past the introduction asks no price here, unlike in founding.
  EXPECT_EQ(NoCorpsRig::dialogText(), "");
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_ICON);
  ASSERT_TRUE(rig.press("RightClick"));
  EXPECT_EQ(m.EditState(), NoCorps_Model::PAGE_LIMIT);
  EXPECT_EQ(m.Conditions.selectedIndex(), 1);
  EXPECT_TRUE(m.Conditions.at(1)->ToggleProperty.get());
  // Row 2 is condition 3, and choosing it has to release the own corps's row 1.
  ASSERT_TRUE(rig.ui.selectRow(std::string(NoCorpsRig::kPanel) + "/Layout/CreatePanel/EditLimit/Conditions", 2));
  EXPECT_EQ(m.SelectConditionIndex, 3);
  EXPECT_FALSE(m.Conditions.at(1)->ToggleProperty.get());

  // An emptied introduction warns, sends nothing and still leads to the corps screen.
  m.EditCorpsInfoProperty.set("  ");
  rig.takeSent();
  view.back();
  rig.frame();
  EXPECT_EQ(testing_support::takeBannerWarning(), "<Corps_noInfo>");
  EXPECT_EQ(rig.takeSent(), (std::vector<std::string>{}));
  EXPECT_EQ(rig.manager->currentTag, UiTag::Corps);
}

// The pages centre their lists through the package's item templates: the own corps's
// language and emblem rows come to the middle as their pages show.
TEST(CorpsCreate, EditingPagesCentreTheOwnCorpsLanguageAndEmblem) {
  NoCorpsRig rig;
  CorpsManager::myCorp = ownCorps();
  NoCorps_View& view = rig.open(NoCorps_Model::STATE_EDIT);
  // The lists are given a few frames to settle before the centred row is read.
  for (int i = 0; i < 3; ++i) rig.frame();
  const plat::GameObject* language = view.languageCenterOn->centeredObject();
  ASSERT_NE(language, nullptr);
  EXPECT_EQ(language->name(), "1");

  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_EQ(view.model->EditState(), NoCorps_Model::PAGE_ICON);
  for (int i = 0; i < 3; ++i) rig.frame();
  const plat::GameObject* emblem = view.iconCenterOn->centeredObject();
  ASSERT_NE(emblem, nullptr);
  EXPECT_EQ(emblem->name(), "3");
  EXPECT_EQ(view.model->selectedIconIndex, 4);
}

// The language and emblem rows are what the player taps: a real press on a row centres
// the list on it, and the centred row becomes the choice.
TEST(CorpsCreate, APlayerTapsALanguageAndAnEmblem) {
  NoCorpsRig rig;
  CorpsManager::myCorp = ownCorps();
  NoCorps_View& view = rig.open(NoCorps_Model::STATE_EDIT);
  NoCorps_Model& m = *view.model;
  // Frames enough for a list to spring to its place.
  auto settle = [&rig] {
    for (int i = 0; i < 60; ++i) rig.frame();
  };
  settle();
  const std::string pages = std::string(NoCorpsRig::kPanel) + "/Layout/CreatePanel";

  // How far the row stands from the middle of its list's panel, in the panel's units.
  auto offCentre = [&](const std::string& grid, const char* row) {
    const plat::GameObject* list = rig.h.engine().Find(pages + grid);
    const auto* panel = list->parent()->GetComponent<plat::ui::Panel>();
    const auto corners = panel->worldCorners();
    // Corners 0 and 2 lie opposite each other, so their average is the middle.
    const plat::Vector3 middle = (corners[0] + corners[2]) * 0.5f;
    // Both points are brought into the panel's own space, so the distance does not depend on how
    // the UI is scaled and a limit of 1 means one panel unit.
    const plat::Transform& space = panel->transform();
    return (space.InverseTransformPoint(list->FindChild(row)->transform().position()) - space.InverseTransformPoint(middle))
        .magnitude();
  };
  const std::string languages = "/EditLanguage/Scroll View/Grid";
  const std::string emblems = "/EditIcon/Vertical/Scroll View/Grid";

  ASSERT_EQ(m.EditState(), NoCorps_Model::PAGE_LANGUAGE);
  EXPECT_LT(offCentre(languages, "1"), 1.0f) << "the own corps's language shows in the middle";
  ASSERT_TRUE(rig.ui.click(pages + languages + "/4"));
  EXPECT_EQ(m.SelectLocationIndex, 5);
  EXPECT_EQ(m.Locations.selectedIndex(), 4);
  // The choice changes at the tap; the movement follows and is measured after settling.
  EXPECT_EQ(view.languageCenterOn->centeredObject()->name(), "4");
  settle();
  EXPECT_LT(offCentre(languages, "4"), 1.0f);

  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_EQ(m.EditState(), NoCorps_Model::PAGE_ICON);
  settle();
  EXPECT_LT(offCentre(emblems, "3"), 1.0f) << "the own corps's emblem shows in the middle";
  ASSERT_TRUE(rig.ui.click(pages + emblems + "/6"));
  EXPECT_EQ(m.selectedIconIndex, 7);
  EXPECT_EQ(m.IconList.selectedIndex(), 6);
  EXPECT_EQ(view.iconCenterOn->centeredObject()->name(), "6");
  settle();
  EXPECT_LT(offCentre(emblems, "6"), 1.0f);
}

TEST(CorpsCreate, CentredItemsAreReadByTheirNamesAndTheColourIsPackedRedFirst) {
  NoCorpsRig rig;
  NoCorps_Model& m = founding(rig);
  NoCorps_View& view = *rig.manager->GetView<NoCorps_View>(UiTag::NoCorps);
  plat::GameObject& icons = view.iconCenterOn->gameObject();
  auto centre = [](plat::GameObject& grid, const char* cell) {
    grid.GetComponent<plat::ui::CenterOnChild>()->CenterOn(*grid.FindChild(cell));
  };

  centre(icons, "7");
  EXPECT_EQ(m.selectedIconIndex, 8);
  EXPECT_EQ(m.IconList.at(7)->IconColorProperty.get(), "#dcdcdc");
  // A cell whose name is no number, as a damaged template would carry.
  rig.h.engine().CreateObject("x", &icons);
  centre(icons, "x");
  // A name that cannot be read as a number leaves the former choice of 8.
  EXPECT_EQ(m.selectedIconIndex, 8);
  centre(icons, "3");
  EXPECT_EQ(m.selectedIconIndex, 4);
  EXPECT_EQ(m.IconList.at(7)->IconColorProperty.get(), "#dcdcdc");
  EXPECT_EQ(m.IconList.selectedIndex(), 3);

  // 0.5 * 255 = 127.5 becomes 0x80 and 0.25 * 255 = 63.75 becomes 0x40, so channels are rounded,
  // not cut off.
  view.corpsColorSelector->setValue({1.0f, 0.5f, 0.25f, 1.0f});
  EXPECT_EQ(static_cast<std::uint32_t>(m.corpsColorInt), 0xFF8040FFu);
  EXPECT_EQ(m.SelectCorpsColorProperty.get(), "FF8040FF");
  EXPECT_EQ(m.IconList.at(3)->IconColorProperty.get(), "FF8040FF");
  // Alpha sits in the lowest byte: 1/255 packs to 01, with blue as FF just above it.
  EXPECT_EQ(PackCorpsColor({0.0f, 0.0f, 1.0f, 1.0f / 255.0f}), 0x0000FF01);

  centre(view.languageCenterOn->gameObject(), "4");
  EXPECT_EQ(m.SelectLocationIndex, 5);
  EXPECT_TRUE(m.Locations.at(4)->Toggle());
  EXPECT_EQ(m.Locations.selectedIndex(), 4);
}

}  // namespace

// The emblem page's colour slider, as the package carries it, is what the player moves:
// it points the picker at a hue, which becomes the corps colour and the emblem's tint.
TEST(CorpsCreate, TheColourSliderPicksTheCorpsColour) {
  NoCorpsRig rig;
  CorpsManager::myCorp = ownCorps();
  NoCorps_View& view = rig.open(NoCorps_Model::STATE_EDIT);
  NoCorps_Model& m = *view.model;
  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_TRUE(rig.press("RightClick"));
  ASSERT_EQ(m.EditState(), NoCorps_Model::PAGE_ICON);
  for (int i = 0; i < 3; ++i) rig.frame();
  const std::string slider = std::string(NoCorpsRig::kPanel) + "/Layout/CreatePanel/EditIcon/colorBox";

  // The slider's fraction is the hue as a part of the full circle: 1/6 is 60 degrees, yellow, and
  // 0.5 is cyan. At 0.25, or 90 degrees, red is halfway down, 127.5 rounded to 0x80.
  const std::pair<float, std::uint32_t> hues[] = {
      {0.0f, 0xFF0000FFu}, {1.0f / 6.0f, 0xFFFF00FFu}, {0.5f, 0x00FFFFFFu}, {2.0f / 3.0f, 0x0000FFFFu}, {0.25f, 0x80FF00FFu}};
  for (const auto& [fraction, packed] : hues) {
    ASSERT_TRUE(rig.ui.slide(slider, fraction)) << fraction;
    EXPECT_EQ(static_cast<std::uint32_t>(m.corpsColorInt), packed) << fraction;
  }
  EXPECT_EQ(m.SelectCorpsColorProperty.get(), "80FF00FF");
  EXPECT_EQ(m.IconList.at(3)->IconColorProperty.get(), "80FF00FF") << "the centred emblem takes the colour";

  // Emptied first, so that the single request found is the one sent by going back.
  rig.takeSent();
  view.back();
  const std::vector<std::string> sent = rig.takeSent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent.front(), "3021/8");
}
