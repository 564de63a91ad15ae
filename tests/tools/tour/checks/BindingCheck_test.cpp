#include "tools/tour/checks/BindingCheck.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/tour/checks/UnpressedCheck.h"

namespace {

std::string fixtureTable() {
  std::ifstream in(CORVANE_TEST_DATA_DIR "/package_bindings_fixture.txt");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A shop panel whose model offers two commands, two properties and a list, and three
// registered types.
constexpr const char* kCensus =
    "# census\n"
    "member Shop command Buy Shop_Model unbound\n"
    "member Shop command Close Shop_Model bound\n"
    "member Shop property Price Shop_Model bound\n"
    "member Shop property Title Shop_Model unbound\n"
    "member Shop list Goods Shop_Model bound\n"
    "empty Shop Goods\n"
    "type Label made\n"
    "type NeverMade unmade\n"
    "type Forgotten unmade\n";

std::string library(const std::string& className) { return className == "Shop_Model" ? "commerce" : "unknown"; }

bool has(const std::vector<std::string>& texts, const std::string& part) {
  for (const std::string& text : texts) {
    if (text.find(part) != std::string::npos) return true;
  }
  return false;
}

// Each fault of the fixture table is one failure naming its line, and a member neither
// bound nor listed, a type neither made nor listed and a list whose items no run checked
// are named too; nothing else fails.
TEST(BindingCheckTest, NamesEveryFaultOfTheFixtureTable) {
  const binding_check::Table table = binding_check::ReadTable(fixtureTable());
  ASSERT_EQ(table.entries.size(), 7u);
  EXPECT_EQ(table.entries.front().line, 5);
  EXPECT_EQ(table.entries.front().reason, "pressed by code after the payment");
  binding_check::Census census;
  binding_check::ReadCensus(kCensus, "census.txt", census);
  ASSERT_TRUE(census.errors.empty());
  const binding_check::Report report = binding_check::Check(census, table, library);
  const std::vector<std::string> expected = {
      "line 12: does not parse",
      "line 13: names nothing",
      "line 14: repeats line 5",
      "line 7: Shop property Price: the member is bound",
      "line 8: Shop command Missing: the panel's models have no such member",
      "line 9: Gone list Rows: no such panel was shown",
      "line 10: * component Label: the type is made",
      "line 11: * component Nothing: no such registered type",
      "Shop: property Title of Shop_Model is bound by no template and has no table entry",
      "component Forgotten is registered, made by no run, and has no table entry",
      "Shop: list Goods was shown without items, and its item type gives no blank sample to check",
  };
  for (const std::string& failure : expected) EXPECT_TRUE(has(report.failures, failure)) << failure;
  EXPECT_EQ(report.failures.size(), expected.size());
  EXPECT_TRUE(has(report.lines, "library commerce: commands 1/2, properties 1/2, lists 1/1 bound; table entries 2"));
  EXPECT_TRUE(has(report.lines, "components: 1/3 registered types made; table entries 3"));
  EXPECT_TRUE(has(report.lines, "items unchecked: Shop Goods"));
}

// Runs merge: a member one run found bound is bound, a type one run made is made, a list
// one run showed with items is checked, a panel one run took is known; a table that matches the merged census passes, and
// the libraries print in their fixed order.
TEST(BindingCheckTest, MergedRunsAgainstATrueTablePass) {
  binding_check::Census census;
  binding_check::ReadCensus("member Shop command Buy Shop_Model unbound\ntype Label unmade\nempty Shop Goods\n", "a",
                            census);
  binding_check::ReadCensus("member Shop command Buy Shop_Model bound\nmember Shop command Sell Shop_Model unbound\n"
                            "type Label made\ntype Probe unmade\nitems Shop Goods\npanel HpBar\n",
                            "b", census);
  ASSERT_TRUE(census.errors.empty());
  EXPECT_TRUE(census.panels.count("HpBar")) << "a panel a look took, though its tree binds nothing";
  const binding_check::Table table =
      binding_check::ReadTable("Shop command Sell -- sold by code\r\n\n  # note\n* component Probe -- a test probe\n");
  ASSERT_TRUE(table.errors.empty());
  const binding_check::Report report = binding_check::Check(census, table, library);
  EXPECT_TRUE(report.failures.empty()) << report.failures.front();
  ASSERT_GE(report.lines.size(), 11u);
  EXPECT_EQ(report.lines[0], "library ui: commands 0/0, properties 0/0, lists 0/0 bound; table entries 0");
  EXPECT_EQ(report.lines[9], "library commerce: commands 1/2, properties 0/0, lists 0/0 bound; table entries 1");
  EXPECT_EQ(report.lines[10], "components: 1/2 registered types made; table entries 1");
  EXPECT_FALSE(has(report.lines, "items unchecked"));
}

// The command walk's entries: a "state:" command entry names a bound button, a panel
// entry a panel with a view; one naming an unbound command or an unknown panel fails. A
// state the walk gives taps no command the panel's models offer unbound (one they do not
// offer may be a model's beside the panel, left to the walk) and chooses rows only of the
// panel's bound lists, and one that starts as a given state yet does not read as one is
// the table's error, its entry kept out. A command of a model beside the panel that the
// walk met on it (the map's cell HUD) is the panel's.
TEST(BindingCheckTest, TheWalksStateAndPanelEntriesAreChecked) {
  binding_check::Census census;
  binding_check::ReadCensus(std::string(kCensus) + "view Shop\nview Hangar\n"
                                                   "member Shop command Open Shop_Model bound\n"
                                                   "member Shop command Basket_Model::Pay Shop_Model bound\n"
                                                   "member Shop command Choose Shop_Model bound\n"
                                                   "member Shop command Pick Shop_Model bound\n"
                                                   "member Shop list Cart Shop_Model unbound\n"
                                                   "unpressed Shop Mark Hud/Mark left for the state it needs\n",
                            "census.txt", census);
  ASSERT_TRUE(census.errors.empty());
  const binding_check::Table table = binding_check::ReadTable(
      "Shop command Close -- state: a basket the stand-in shop never fills\n"
      "Hangar panel - -- a push: a ship arrives\n"
      "Gone panel - -- names no panel\n"
      "Shop command Buy -- state: unbound, so never pressed\n"
      "Shop command Missing -- state: no such command\n"
      "Shop panel Close -- a panel entry's member is \"-\"\n"
      "Shop command Open -- state: on row 2 after Sell, 1.5 s, typing a note into Note: Sell is no model's\n"
      "Shop command Pay -- state: after Buy: tapped first, but unbound\n"
      "Shop command Missing2 -- state: after the basket filled: not a step\n"
      "Shop command Choose -- state: after choosing row 1 of Goods, tapping the station: a shown list's row\n"
      "Shop command Pick -- state: after choosing row 2 of Cart, choosing row 1 of Shelf: an unshown list, none\n"
      "Shop command Mark -- state: a marked cell: a button of the HUD beside the panel, which the walk met\n");
  ASSERT_EQ(table.errors.size(), 2u);
  EXPECT_TRUE(has(table.errors, "line 6: names nothing"));
  EXPECT_TRUE(has(table.errors, "line 9: step \"the basket filled\""));
  const binding_check::Report report = binding_check::Check(census, table, library);
  EXPECT_TRUE(has(report.failures, "line 3: Gone panel -: no panel with a view"));
  EXPECT_TRUE(has(report.failures, "line 4: Shop command Buy: no button presses it"));
  EXPECT_TRUE(has(report.failures, "line 5: Shop command Missing: the panel's models have no such command"));
  EXPECT_TRUE(has(report.failures, "line 8: Shop command Pay: its state taps Buy first"));
  EXPECT_TRUE(has(report.failures, "line 11: Shop command Pick: its state chooses a row of Cart, which no list"));
  EXPECT_TRUE(has(report.failures, "line 11: Shop command Pick: its state chooses a row of Shelf, which no list"));
  for (const char* line : {"line 1:", "line 2:", "line 7:", "line 10:", "line 12:"}) {
    EXPECT_FALSE(has(report.failures, line)) << line;
  }
}

// A census line that does not parse, and an empty census, fail rather than pass unseen.
TEST(BindingCheckTest, ADamagedOrEmptyCensusFails) {
  binding_check::Census census;
  binding_check::ReadCensus("member Shop command Buy\n", "tour.txt", census);
  const binding_check::Report report = binding_check::Check(census, {}, library);
  EXPECT_TRUE(has(report.failures, "tour.txt line 1: does not parse"));
  EXPECT_TRUE(has(report.failures, "the census holds no panel"));
  EXPECT_TRUE(has(report.failures, "the census holds no registered type"));
}

// The templates and their bindings, over two runs: each case names a failure the check
// must give, or a text no failure may hold.
TEST(BindingCheckTest, EveryTemplateIsSeenAndEveryBindingNamesAMember) {
  binding_check::Census census;
  binding_check::ReadCensus(std::string(kCensus) +
                                "panel Shop\nprobed Cell\nprobed Hangar\n"
                                "member Shop list Goods[].Price Goods_Item bound\n"
                                "dangling Shop Shop/Buttons/Buy Buyy\n"
                                "dangling Shop Shop/Top/Title Titel\n"
                                "dangling Shop Shop/Buttons/Close Close\n"
                                "dangling Shop Shop/Goods/Row/Price Row.Price\n",
                            "a", census);
  binding_check::ReadCensus("panel Hangar\ndangling Shop Shop/Buttons/Buy Buyy\n", "b", census);
  ASSERT_TRUE(census.errors.empty()) << census.errors.front();
  const binding_check::Table table = binding_check::ReadTable(
      "Listed template - -- made only by the code of a screen the runs never open\n"
      "Shop template - -- stale: the walk shows it\n"
      "Nowhere template - -- names no template\n"
      "Shop dangling Titel -- a title the server's newer model offers\n"
      "Shop dangling Old -- stale: the template binds another name now\n"
      "Shop template Title -- a template entry's member is \"-\"\n");
  ASSERT_EQ(table.errors.size(), 1u);
  EXPECT_TRUE(has(table.errors, "line 6: names nothing"));
  const std::vector<std::string> templates = {"Cell", "Hangar", "Listed", "Shop", "Unseen"};
  const binding_check::Report report = binding_check::CheckTemplates(census, table, templates);
  struct Case {
    const char* what;
    const char* text;
    bool fails;
  };
  const Case cases[] = {
      {"unseen and unlisted", "template Unseen was neither shown nor probed and has no table entry", true},
      {"unseen and listed", "Listed", false},
      {"listed but seen", "line 2: Shop template -: a run looked at the template", true},
      {"listed but no template", "line 3: Nowhere template -: no such template in the package", true},
      {"dangling, met twice", "Shop: binding Buyy names no member of its models (at Shop/Buttons/Buy)", true},
      {"dangling and listed", "Titel", false},
      {"listed but met by no run", "line 5: Shop dangling Old: no run met the binding", true},
      {"a member another run's models offer", "Close", false},
      {"a dotted path whose last name a list's items offer", "Row.Price", false},
      {"probed or shown", "Cell", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has(report.failures, c.text), c.fails) << c.what;
  EXPECT_EQ(report.failures.size(), 5u);
  EXPECT_TRUE(has(report.lines, "templates: 5, only probed 1, looked at by none 2; dangling bindings 2"));
  // The member check leaves the template and dangling entries to this one.
  EXPECT_FALSE(has(binding_check::Check(census, table, library).failures, "line 2:"));
  EXPECT_FALSE(has(binding_check::Check(census, table, library).failures, "line 5:"));
}

// Two runs of the walk over a shop: a command left untapped in both and in no entry fails
// with its buttons' paths and whys; one a state entry names, one tapped in the other run,
// and one tapped in a state the walk gives pass; a state the walk cannot give, named for a
// command a run tapped, fails as stale; a bound command's entry that is no state fails; a
// state the walk gives that left its button untapped in every run fails.
TEST(UnpressedCheckTest, AnUntappedBoundCommandNeedsItsStateEntry) {
  binding_check::Census census;
  binding_check::ReadCensus("unpressed Shop Buy Shop/Goods[0]/Buy with its collider off\n"
                            "unpressed Shop Buy Shop/Footer/Buy hidden after tapping Goods[0]\n"
                            "unpressed Shop Sell Shop/Sell hidden\n"
                            "unpressed Shop Refund Shop/Refund seen by no camera that takes touches\n"
                            "unpressed Shop Close Shop/Close hidden\n"
                            "unpressed Shop Gift Shop/Gift hidden\n"
                            "unpressed Shop Wrap Shop/Wrap with its collider off\n"
                            "pressed Shop Open\n"
                            "pressed Shop Share\n",
                            "a", census);
  binding_check::ReadCensus("pressed Shop Close\npressed Shop Gift\n", "b", census);
  ASSERT_TRUE(census.errors.empty()) << census.errors.front();
  ASSERT_EQ(census.unpressed.size(), 6u);
  EXPECT_TRUE(census.unpressed.at({"Shop", "Refund"}).count({"Shop/Refund", "seen by no camera that takes touches"}));
  const binding_check::Table table = binding_check::ReadTable(
      "Shop command Sell -- state: a sold-out good, which the stand-in shop never lists\n"
      "Shop command Refund -- the stand-in pays nothing back\n"
      "Shop command Open -- state: an open basket: stale, the walk pressed it\n"
      "Shop command Gift -- state: after Open: pressed in the state given\n"
      "Shop command Share -- state: after Open: pressed in the state given\n"
      "Shop command Wrap -- state: after Open: untapped in every run\n");
  ASSERT_TRUE(table.errors.empty());
  const binding_check::Report report = binding_check::CheckUnpressed(census, table, true);
  struct Case {
    const char* text;
    bool fails;
  };
  const Case cases[] = {
      {"Shop: command Buy is pressed by no run (Shop/Footer/Buy: hidden after tapping Goods[0]; "
       "Shop/Goods[0]/Buy: with its collider off) and has no table entry",
       true},
      {"line 2: Shop command Refund: no run presses its button (Shop/Refund: seen by no camera", true},
      {"line 3: Shop command Open: a run pressed it, so it needs no state", true},
      {"line 6: Shop command Wrap: the state it gives leaves its button untapped in every run (Shop/Wrap: with its "
       "collider off)",
       true},
      {"Sell", false},
      {"Close", false},
      {"Gift", false},
      {"Share", false},
  };
  for (const Case& c : cases) EXPECT_EQ(has(report.failures, c.text), c.fails) << c.text;
  EXPECT_EQ(report.failures.size(), 4u);
  EXPECT_TRUE(has(report.lines, "bound commands the walk left untapped in every run: 4, 2 with a state entry"));
  // Until every such command is tabled, those without an entry are printed, not failed.
  const binding_check::Report counted = binding_check::CheckUnpressed(census, table, false);
  EXPECT_EQ(counted.failures.size(), 2u);
  EXPECT_TRUE(has(counted.lines, "Shop: command Buy is pressed by no run"));
}

}  // namespace
