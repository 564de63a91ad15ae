/*
 * Turns templates built in code, parsed from JSON text or loaded from the package into live
 * objects, then checks those objects and the captured log. WakeProbe is registered by name before
 * each test, so a template can ask for it, and it records what was already in place when it woke.
 * The cases with bad input look at both sides: the warning that must appear, and the neighbouring
 * values that must survive. FieldReader is also driven directly, without a template, to pin down
 * how lists are read. The type registry and the localization tables are static state, so tests
 * that add extra types or set tables undo that at their end.
 */
#include "platform/ui/template/Template.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/res/Package.h"
#include "platform/ui/Label.h"
#include "platform/ui/Localization.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/Widget.h"
#include "platform/ui/template/FieldReader.h"
#include "platform/ui/template/TemplateBuilder.h"
#include "platform/ui/template/TemplateRegistry.h"
#include "tests/support/Harness.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::GameObject;
using plat::ui::Template;
using plat::ui::TemplateBuilder;

// Records, when it wakes, what its fields and its neighbours look like then.
class WakeProbe : public plat::Behaviour {
 public:
  int level = 0;
  plat::Ref<GameObject> partner;
  std::vector<plat::Ref<GameObject>> crew;
  std::vector<plat::Ref<GameObject>> marks;
  // Starts at -1, a value no template here sets, so a probe that never woke can be told from one
  // that woke with level 0.
  int levelAtAwake = -1;
  bool partnerAtAwake = false;
  std::size_t childrenAtAwake = 0;
  void Awake() override {
    levelAtAwake = level;
    partnerAtAwake = partner.get() != nullptr;
    // Counts direct children only: for Root with Body, and Tick inside Body, it is 1.
    childrenAtAwake = gameObject().childCount();
  }
  // Moves the reference from the original's object to its counterpart in the copy. Without it the
  // partner of a copied probe would still point into the tree it was copied from.
  void RemapReferences(const plat::CloneMap& map) override { map.Remap(partner); }
};

class TemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The function given here fills a new probe from the fields of its template entry. The keys
    // are the names that the templates below must use.
    plat::ui::TemplateRegistry::Register<WakeProbe>("WakeProbe", [](WakeProbe& p, plat::ui::FieldReader& f) {
      f.read("level", p.level);
      f.read("partner", p.partner);
      f.read("crew", p.crew);
      f.read("marks", p.marks);
    });
  }
  // Declared before the harness, so it is built first and destroyed last, and catches what is
  // logged during the harness's whole life.
  testing_support::LogCapture log;
  testing_support::Harness h;
  plat::Package package{CORVANE_TEST_DATA_DIR "/package"};
};

TEST_F(TemplateTest, BuildsTheWholeTreeBeforeAnythingWakes) {
  // The probe sits on Root but refers to Body/Tick, two levels down and described after it. The
  // reference can be set in Awake only if the whole tree exists by then.
  auto pattern = TemplateBuilder("Root")
                     .layer(8)
                     .component("WakeProbe", {{"level", 7}, {"partner", "Body/Tick"}})
                     .child(TemplateBuilder("Body")
                                .position({10, 20, 0})
                                .child(TemplateBuilder("Tick").active(false).component("Sprite", {{"depth", 4}})))
                     .build();
  GameObject& made = pattern->Instantiate(h.engine());
  const WakeProbe* probe = made.GetComponent<WakeProbe>();
  EXPECT_EQ(probe->levelAtAwake, 7);
  EXPECT_TRUE(probe->partnerAtAwake);
  EXPECT_EQ(probe->childrenAtAwake, 1u);
  EXPECT_EQ(made.layer(), 8);
  // Tick is inactive, yet it must be found by its path, and the partner reference above must reach
  // it too.
  GameObject* tick = made.FindChild("Body/Tick");
  ASSERT_NE(tick, nullptr);
  EXPECT_FALSE(tick->activeSelf());
  // The component was added as a Sprite and is fetched as a Widget, so the lookup has to accept a
  // base class.
  EXPECT_EQ(tick->GetComponent<plat::ui::Widget>()->depth, 4);
  EXPECT_FLOAT_EQ(made.FindChild("Body")->transform().localPosition().y, 20.0f);

  // A copy made by the engine keeps its references inside the copy.
  GameObject& copy = plat::Instantiate(made);
  // Compared with the copy's own Tick, not the original's: a reference merely carried over would
  // be set but would fail here.
  EXPECT_EQ(copy.GetComponent<WakeProbe>()->partner.get(), copy.FindChild("Body/Tick"));
}

// Each entry of a list of paths resolves as a single reference does; a bad entry stays
// empty in its place, a field that is no list leaves the member as it was.
TEST_F(TemplateTest, AListOfPathsKeepsEachEntryInItsPlace) {
  // Body is a child, "/" is the root of the template and "." the object that carries the
  // component, here the root again. Body/Nowhere does not exist and 4 is no path, so places 2 and
  // 3 stay empty and two warnings are logged, while "." still lands in place 4.
  auto pattern = TemplateBuilder("Root")
                     .component("WakeProbe", {{"marks", {"Body", "/", "Body/Nowhere", 4, "."}}})
                     .child(TemplateBuilder("Body"))
                     .build();
  GameObject& made = pattern->Instantiate(h.engine());
  const auto& marks = made.GetComponent<WakeProbe>()->marks;
  ASSERT_EQ(marks.size(), 5u);
  EXPECT_EQ(marks[0].get(), made.FindChild("Body"));
  EXPECT_EQ(marks[1].get(), &made);
  EXPECT_EQ(marks[2].get(), nullptr);
  EXPECT_EQ(marks[3].get(), nullptr);
  EXPECT_EQ(marks[4].get(), &made);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "field 'marks'"), 2);

  log.clear();
  // A single path where a list is wanted is not taken as a list of one: marks stays empty and one
  // warning is logged.
  auto notAList = TemplateBuilder("Root").component("WakeProbe", {{"marks", "Body"}}).build();
  EXPECT_TRUE(notAList->Instantiate(h.engine()).GetComponent<WakeProbe>()->marks.empty());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "a list of paths"), 1);
}

// A list field hands its elements to the caller in order; a field that is no list, or an
// element the caller cannot use, is reported as other fields are, and only that element
// is left out.
TEST_F(TemplateTest, AListFieldHandsOverTheElementsItsCallerCanUse) {
  GameObject& holder = h.engine().CreateObject("Holder");
  const nlohmann::json fields = {{"good", {1, 2, 3}}, {"mixed", {1, "two", 3}}, {"word", "one"}};
  plat::ui::FieldReader reader(fields, "Holder", holder, holder);
  // The member whole is the result expected from readList. It is false for an absent field too,
  // although that case logs nothing, so the result alone does not tell absent from malformed.
  struct Case {
    std::string key;
    std::vector<int> taken;
    bool whole;
    std::string warning;
  };
  const Case cases[] = {
      {"absent", {}, false, ""},
      {"word", {}, false, "field 'word' is not a list, each entry a whole number"},
      {"mixed", {1, 3}, false, "field 'mixed' entry 1 is not a whole number; it is left out"},
      {"good", {1, 2, 3}, true, ""},
  };
  for (const Case& c : cases) {
    log.clear();
    std::vector<int> taken;
    // Returning false refuses one element without ending the walk. For "mixed", 1 is taken, "two"
    // is refused and reported as entry 1, counting from zero, and 3 is still taken; the overall
    // result is then false.
    const bool whole = reader.readList(c.key, "a whole number", [&taken](const nlohmann::json& element) {
      if (!element.is_number_integer()) return false;
      taken.push_back(element.get<int>());
      return true;
    });
    EXPECT_EQ(taken, c.taken) << c.key;
    EXPECT_EQ(whole, c.whole) << c.key;
    // No text is passed to count, so any further warning, whatever its wording, fails the case as
    // well.
    EXPECT_EQ(log.count(plat::LogLevel::Warning), c.warning.empty() ? 0 : 1) << c.key;
    if (!c.warning.empty()) {
      EXPECT_TRUE(log.contains("Template Holder: " + c.warning)) << c.key;
    }
  }
}

// Differs from readList, where the usable elements are kept. Here one wrong element rejects the
// whole field.
TEST_F(TemplateTest, AListOfTextsIsTakenWholeOrNotAtAll) {
  GameObject& holder = h.engine().CreateObject("Holder");
  const nlohmann::json fields = {{"names", {"a", "b"}}, {"mixed", {"a", 2}}, {"word", "one"}};
  plat::ui::FieldReader reader(fields, "Holder", holder, holder);
  struct Case {
    std::string key;
    std::vector<std::string> read;
    int warnings;
  };
  const Case cases[] = {
      {"absent", {"kept"}, 0}, {"word", {"kept"}, 1}, {"mixed", {"kept"}, 1}, {"names", {"a", "b"}, 0}};
  for (const Case& c : cases) {
    log.clear();
    // The old content shows which of two things happened. For "mixed" it must still be just
    // "kept", although "a" was readable, so nothing may be written before the whole list has been
    // checked. For "names" the result is a and b without "kept": the list replaces, it does not
    // append.
    std::vector<std::string> out{"kept"};
    reader.read(c.key, out);
    EXPECT_EQ(out, c.read) << c.key;
    EXPECT_EQ(log.count(plat::LogLevel::Warning), c.warnings) << c.key;
  }
}

TEST_F(TemplateTest, LoadsFromThePackageByPath) {
  std::shared_ptr<const Template> dialog = Template::Load(package, "uikit/Dialog");
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->root().name, "Dialog");
  EXPECT_EQ(dialog->objectCount(), 5u);
  // Two loads of one path give templates with different ids, so an id stands for a loaded template
  // and not for its path.
  EXPECT_NE(dialog->id(), Template::Load(package, "uikit/Dialog")->id());
  // A path with no template gives null and stays silent, so callers may probe for one. A template
  // that is there but malformed gives null with a warning, as the next test shows.
  EXPECT_EQ(Template::Load(package, "uikit/Nothing"), nullptr);
  EXPECT_TRUE(log.lines().empty()) << "a missing template is not logged";
}

TEST_F(TemplateTest, RefusesMalformedTemplatesWithAWarning) {
  // Builds 81 objects, one inside the other: the outer one and 80 nested. The closing loop matches
  // every opened brace and bracket, so the text is valid JSON and depth is the only reason left to
  // refuse it.
  std::string deep = R"({"name": "a")";
  for (int i = 0; i < 80; ++i) deep += R"(, "children": [{"name": "a")";
  for (int i = 0; i < 80; ++i) deep += "}]";
  deep += "}";
  struct Case {
    std::string json;
    const char* why;
  };
  const Case cases[] = {
      {"not json", "not valid JSON"},
      {R"({"children": []})", "no \"name\""},
      {R"({"name": "a", "layer": 40})", "layer"},
      {R"({"name": "a", "position": [1, 2]})", "position"},
      {R"({"name": "a", "components": [{"depth": 1}]})", "no \"type\""},
      {deep, "nested deeper"},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(Template::Parse(c.json, "case"), nullptr) << c.why;
    // Exactly one warning must contain the reason, so a template refused for another cause does
    // not pass.
    EXPECT_EQ(log.count(plat::LogLevel::Warning, c.why), 1) << c.why;
  }
  log.clear();
  EXPECT_EQ(Template::Load(package, "uikit/Broken"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "uikit/Broken"), 1);
}

// Four fields are bad: fontSize is text, depth is not whole, pivot is no known name and
// activeSprite names nothing. Each costs one "field" warning and leaves its member at the default,
// while text and group beside them are still set. The unknown Hologram is dropped with a warning
// of its own, and its power field adds none.
TEST_F(TemplateTest, ABadFieldOrUnknownComponentLosesOnlyThat) {
  auto pattern = TemplateBuilder("Root")
                     .component("Hologram", {{"power", 3}})
                     .component("Label", {{"text", "kept"}, {"fontSize", "big"}, {"depth", 2.5}, {"pivot", "Middle"}})
                     .component("Toggle", {{"activeSprite", "Nowhere"}, {"group", 3}})
                     .build();
  GameObject& made = pattern->Instantiate(h.engine());
  const auto* label = made.GetComponent<plat::ui::Label>();
  EXPECT_EQ(label->text, "kept");
  EXPECT_EQ(label->fontSize, 20);
  EXPECT_EQ(label->depth, 0);
  EXPECT_EQ(label->pivot, plat::ui::Pivot::Center);
  EXPECT_EQ(made.GetComponent<plat::ui::Toggle>()->group, 3);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "unknown component type 'Hologram'"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "field '"), 4);
}

// A registered type counts as made once an object carries one, from a template or added
// by code; registered names are listed in name order.
TEST_F(TemplateTest, TellsWhichRegisteredTypesWereMade) {
  // Both types are local to this test, so nothing else in the program can have made one before the
  // first checks.
  struct TemplateMadeProbe : plat::Behaviour {};
  struct CodeMadeProbe : plat::Behaviour {};
  plat::ui::TemplateRegistry::Register<TemplateMadeProbe>("TemplateMadeProbe");
  plat::ui::TemplateRegistry::Register<CodeMadeProbe>("CodeMadeProbe");
  const auto made = [](const std::string& name) {
    for (const auto& [type, wasMade] : plat::ui::TemplateRegistry::MadeTypes()) {
      if (type == name) return wasMade;
    }
    // Returning false alone would look like "registered but not made", so a name missing from the
    // list is reported as a failure of its own.
    ADD_FAILURE() << name << " is not listed";
    return false;
  };
  EXPECT_FALSE(made("TemplateMadeProbe"));
  EXPECT_FALSE(made("CodeMadeProbe"));
  TemplateBuilder("Root").component("TemplateMadeProbe").build()->Instantiate(h.engine());
  EXPECT_TRUE(made("TemplateMadeProbe"));
  EXPECT_FALSE(made("CodeMadeProbe"));
  // No template is involved: adding the component by code has to set the mark too.
  h.engine().CreateObject("Coded").AddComponent<CodeMadeProbe>();
  EXPECT_TRUE(made("CodeMadeProbe"));
  const auto types = plat::ui::TemplateRegistry::MadeTypes();
  EXPECT_TRUE(std::is_sorted(types.begin(), types.end()));
  // The registry outlives the test, so both names are taken off again; otherwise later tests would
  // find them listed.
  plat::ui::TemplateRegistry::Unregister("TemplateMadeProbe");
  plat::ui::TemplateRegistry::Unregister("CodeMadeProbe");
}

TEST_F(TemplateTest, ANameTakenOffIsUnknownAgain) {
  // Registers WakeProbe under a second name. Taking that name off must leave the first one usable,
  // so names are removed one by one and not by type.
  plat::ui::TemplateRegistry::Register<WakeProbe>("GoneProbe");
  plat::ui::TemplateRegistry::Unregister("GoneProbe");
  // Removing a name that was never registered must pass without effect.
  plat::ui::TemplateRegistry::Unregister("NeverThere");
  EXPECT_FALSE(plat::ui::TemplateRegistry::Has("GoneProbe"));
  EXPECT_TRUE(plat::ui::TemplateRegistry::Has("WakeProbe"));
  // An object is still made from the template; only the component with the unknown name is left
  // out, with a warning.
  GameObject& made = TemplateBuilder("Root").component("GoneProbe").build()->Instantiate(h.engine());
  EXPECT_EQ(made.GetComponent<WakeProbe>(), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "unknown component type 'GoneProbe'"), 1);
}

TEST_F(TemplateTest, AFixedTextShowsTheWordsOfItsDollarKeys) {
  plat::ui::Localization::SetTable("EN", {{"Rules_text", "Hold the line"}});
  const struct {
    const char* text;
    // Text between two dollar signs is looked up as a key, and "$$" stands for one plain dollar
    // sign, so "$$5" becomes "$5". A key with no entry shows as its own name without the dollar
    // signs, as "no_text" does.
    const char* shown;
  } cases[] = {{"$Rules_text$", "Hold the line"}, {"Rule: $Rules_text$, $$5", "Rule: Hold the line, $5"},
               {"$no_text$", "no_text"}, {"plain", "plain"}};
  for (const auto& c : cases) {
    GameObject& made = TemplateBuilder("Root").component("Label", {{"text", c.text}}).build()->Instantiate(h.engine());
    EXPECT_EQ(made.GetComponent<plat::ui::Label>()->text, c.shown) << c.text;
  }
  GameObject& input =
      TemplateBuilder("Input").component("TextInput", {{"defaultText", "$Rules_text$"}}).build()->Instantiate(h.engine());
  EXPECT_EQ(input.GetComponent<plat::ui::TextInput>()->defaultText, "Hold the line") << "an input's hint too";
  // The tables are static, so later tests would otherwise see these words. The checks above are
  // EXPECTs, which do not end the test early, so a failed one still lets this run.
  plat::ui::Localization::Reset();
}

TEST_F(TemplateTest, ALabelMarkedLocalizeShowsItsKeysWordsAndFollowsTheLanguage) {
  plat::ui::Localization::SetTable("EN", {{"war_join_content", "Join the war"}, {"other", "Other"}});
  GameObject& own = TemplateBuilder("Root").component("Label", {{"text", "war_join_content"}}).component("Localize")
                        .build()->Instantiate(h.engine());
  // The pointer is kept and its text read again after each change of table, which shows that the
  // live label is updated and not only new ones.
  auto* label = own.GetComponent<plat::ui::Label>();
  EXPECT_EQ(label->text, "Join the war") << "the label's own text is the key";
  GameObject& keyed = TemplateBuilder("Keyed").component("Label", {{"text", "placeholder"}})
                          .component("Localize", {{"key", "other"}}).build()->Instantiate(h.engine());
  EXPECT_EQ(keyed.GetComponent<plat::ui::Label>()->text, "Other") << "a key given replaces the text";
  GameObject& plain = TemplateBuilder("Plain").component("Label", {{"text", "war_join_content"}}).build()->Instantiate(h.engine());
  EXPECT_EQ(plain.GetComponent<plat::ui::Label>()->text, "war_join_content") << "an unmarked label shows its text";
  // Setting the table of another language also makes that language the current one, and an enabled
  // label must take up the new words without a frame passing.
  plat::ui::Localization::SetTable("CN", {{"war_join_content", "参战"}});
  EXPECT_EQ(label->text, "参战") << "a new language shows at once";
  own.SetActive(false);
  // The label is inactive here and must keep the Chinese words. The change it missed is made up
  // for when it is enabled, not lost.
  plat::ui::Localization::SetTable("EN", {{"war_join_content", "Join"}});
  EXPECT_EQ(label->text, "参战") << "a disabled label does not listen";
  own.SetActive(true);
  EXPECT_EQ(label->text, "Join") << "enabled again it shows the language of now";
  plat::ui::Localization::Reset();
}

// In the first case "." is Root itself and "/A/Inner" is followed from the root of the template.
// In the second, Nowhere and 7 leave places 1 and 2 empty with a warning each, and B keeps place
// 3. A lone "A" is no list, so it gives nothing and one warning.
TEST_F(TemplateTest, AListOfReferencesKeepsItsObjectsInOrderAndAMissOnlyEmptiesItsPlace) {
  struct Case {
    nlohmann::json crew;
    std::vector<std::string> found;
    int warnings;
  };
  const Case cases[] = {
      {nlohmann::json::array({"B", ".", "/A/Inner"}), {"B", "Root", "Inner"}, 0},
      {nlohmann::json::array({"A", "Nowhere", 7, "B"}), {"A", "", "", "B"}, 2},
      {"A", {}, 1},
  };
  for (const Case& c : cases) {
    // The log is not cleared between the cases, so each one compares the count with what was there
    // before it.
    const int before = log.count(plat::LogLevel::Warning, "field 'crew'");
    auto pattern = TemplateBuilder("Root")
                       .component("WakeProbe", {{"crew", c.crew}})
                       .child(TemplateBuilder("A").child(TemplateBuilder("Inner")))
                       .child(TemplateBuilder("B"))
                       .build();
    GameObject& made = pattern->Instantiate(h.engine());
    std::vector<std::string> found;
    // An empty reference becomes an empty string, so the comparison shows the gap in its place
    // instead of skipping it.
    for (const auto& member : made.GetComponent<WakeProbe>()->crew) found.push_back(member ? member->name() : "");
    EXPECT_EQ(found, c.found) << c.crew.dump();
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "field 'crew'") - before, c.warnings) << c.crew.dump();
  }
}

}  // namespace
