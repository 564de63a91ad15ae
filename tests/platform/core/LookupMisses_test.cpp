/*
 * Runs lookups on small object trees and checks what the tally of missed and found lookups has
 * written down about them. The tally is reached through free functions, not through an engine, so
 * its state carries over from one test to the next unless cleared; a TallyOn guard empties and
 * enables it, and undoes that on leaving. Results are compared as lines of text, in which child
 * misses come before component and template ones whatever was recorded first. The asker in a line
 * is a source path, so the checks depend on which file a call is written in.
 */
#include "platform/core/LookupMisses.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/ChildComponent.h"
#include "platform/core/Engine.h"
#include "platform/core/LookupAsker.h"
#include "platform/core/SourcePlace.h"
#include "tests/platform/core/LookupMissesElsewhere.h"
#include "tests/support/Harness.h"

// A component the button carries, and one no object carries.
struct LookupFound : plat::Behaviour {};
// A miss prints this type's name, so renaming it changes the text expected below.
struct LookupMarker : plat::Behaviour {};

namespace {

using plat::lookups::Kind;
using plat::lookups::Miss;

// The tally on for one test, empty before and after.
struct TallyOn {
  // The tests declare this after their Harness, so it is destroyed first: the tally is off and
  // empty again before the engine goes, and nothing done while the engine is built gets counted.
  TallyOn() {
    plat::lookups::Forget();
    plat::lookups::Enable(true);
  }
  ~TallyOn() {
    plat::lookups::Enable(false);
    plat::lookups::Forget();
  }
};

// Gives, for instance, "child Gone on Button by tests/platform/core/LookupMisses_test.cpp x1".
std::string line(const Miss& m) {
  return std::string(plat::lookups::KindName(m.kind)) + " " + m.name + " on " + m.on + " by " + m.asker + " x" +
         std::to_string(m.count);
}

std::vector<std::string> lines() {
  std::vector<std::string> out;
  for (const Miss& m : plat::lookups::Misses()) out.push_back(line(m));
  return out;
}

// Must equal this file's path from the tree's root. Moving or renaming the file means changing it
// here, since lookups report the file they are called from.
constexpr const char* kHere = "tests/platform/core/LookupMisses_test.cpp";

TEST(LookupMisses, AnAskerIsNamedFromTheTreesRootWhereverItWasCompiled) {
  const std::pair<const char*, const char*> cases[] = {
      {"../base/storage/buff/BuffPanel.cpp", "base/storage/buff/BuffPanel.cpp"},
      {"./ui/x.h", "ui/x.h"},
      {"/elsewhere/checkout/base/storage/buff/BuffPanel.cpp", "base/storage/buff/BuffPanel.cpp"},
      {"/elsewhere/checkout/tests/platform/core/x.cpp", "tests/platform/core/x.cpp"},
      // A checkout whose own folder bears a top folder's name: cut where this tree has the file.
      {"/elsewhere/base/platform/core/LookupMisses.cpp", "platform/core/LookupMisses.cpp"},
      {"base/x.cpp", "base/x.cpp"},
  };
  for (const auto& [file, asker] : cases) EXPECT_EQ(plat::lookups::AskerOfFile(file), asker) << file;
}

TEST(LookupMisses, ChildAndComponentMissesAreTheCallersCountedOnce) {
  testing_support::Harness h;
  TallyOn on;
  plat::GameObject& panel = h.engine().CreateObject("Panel");
  plat::GameObject& button = h.engine().CreateObject("Button", &panel);
  h.engine().CreateObject("Label", &button);
  button.AddComponent<LookupFound>();
  // As a template's builder marks what it makes: a component missed on them is counted.
  const std::string* origin = plat::lookups::InternOrigin("ui/Panel");
  // Both objects share one origin, and the flag sets the root apart. A component missed below the
  // root is written with its object in front, "Button:LookupMarker on ui/Panel"; one missed on the
  // root has the component's name alone.
  panel.markTemplateMade(origin, true);
  button.markTemplateMade(origin, false);

  EXPECT_EQ(panel.FindChild("Button/Label")->name(), "Label");
  EXPECT_EQ(panel.FindChild("Button/Icon"), nullptr);
  // Same object, path and asker as the call before, so the count rises to 2 and no second line
  // appears.
  EXPECT_EQ(panel.FindChild("Button/Icon"), nullptr);
  EXPECT_EQ(button.FindChild("Gone"), nullptr);
  EXPECT_NE(plat::FindChildComponent<LookupFound>(panel, "Button"), nullptr);
  // With the child absent the search ends there: one child miss, and none for the component. The
  // next call finds the child, so there the component is what is missed.
  EXPECT_EQ(plat::FindChildComponent<LookupFound>(panel, "Nothing"), nullptr);
  EXPECT_EQ(plat::FindChildComponent<LookupMarker>(panel, "Button"), nullptr);
  const std::string here = kHere;
  EXPECT_EQ(lines(), (std::vector<std::string>{"child Button/Icon on Panel by " + here + " x2",
                                               "child Gone on Button by " + here + " x1",
                                               "child Nothing on Panel by " + here + " x1",
                                               "component Button:LookupMarker on ui/Panel by " + here + " x1"}));
}

TEST(LookupMisses, AnAskerScopeNamesTheTemplatesOnlyAndTheOutermostWins) {
  testing_support::Harness h;
  TallyOn on;
  plat::GameObject& panel = h.engine().CreateObject("Panel");
  const plat::SourcePlace elsewhere = LookupMissesElsewhere();
  {
    const plat::lookups::Asker outer(elsewhere);
    // For the template miss this inner scope changes nothing, as the outer one already names the
    // asker. The child miss ignores both scopes and names the file of the call itself.
    const plat::lookups::Asker inner(plat::SourcePlace::here());
    plat::lookups::Record(Kind::Template, "POP_Missing", "-");
    EXPECT_EQ(panel.FindChild("Awake/Child"), nullptr);
  }
  const std::string there = "tests/platform/core/LookupMissesElsewhere.h";
  EXPECT_EQ(lines(), (std::vector<std::string>{"child Awake/Child on Panel by " + std::string(kHere) + " x1",
                                               "template POP_Missing on - by " + there + " x1"}));
}

TEST(LookupMisses, FoundLookupsAreCountedOncePerKindAskerAndNameApartFromMisses) {
  testing_support::Harness h;
  TallyOn on;
  plat::GameObject& panel = h.engine().CreateObject("Panel");
  plat::GameObject& button = h.engine().CreateObject("Button", &panel);
  button.AddComponent<LookupFound>();
  const std::string* origin = plat::lookups::InternOrigin("ui/Panel");
  panel.markTemplateMade(origin, true);
  button.markTemplateMade(origin, false);
  // Not made from a template: its components are not the package's to count.
  plat::GameObject& loose = h.engine().CreateObject("Loose");
  loose.AddComponent<LookupFound>();

  EXPECT_NE(panel.FindChild("Button"), nullptr);
  // A repeated find adds no second entry; a found entry is listed without a count or the object it
  // was found on.
  EXPECT_NE(panel.FindChild("Button"), nullptr);
  EXPECT_EQ(panel.FindChild("Gone"), nullptr);
  EXPECT_NE(button.GetComponent<LookupFound>(), nullptr);
  EXPECT_EQ(panel.GetComponent<LookupFound>(), nullptr);
  EXPECT_NE(loose.GetComponent<LookupFound>(), nullptr);
  {
    const plat::lookups::Asker outer(LookupMissesElsewhere());
    plat::lookups::RecordFound(Kind::Template, "ui/Panel");
  }

  std::vector<std::string> found;
  for (const plat::lookups::Found& f : plat::lookups::Founds()) {
    found.push_back(std::string(plat::lookups::KindName(f.kind)) + " " + f.name + " by " + f.asker);
  }
  const std::string here = kHere;
  // A found component is listed under its raw typeid name, whose spelling differs between
  // compilers, so the expected text is built from the same call. Misses use the readable name.
  EXPECT_EQ(found, (std::vector<std::string>{"child Button by " + here,
                                             "component " + std::string(typeid(LookupFound).name()) + " by " + here,
                                             "template ui/Panel by tests/platform/core/LookupMissesElsewhere.h"}));
  EXPECT_EQ(lines(), (std::vector<std::string>{"child Gone on Panel by " + here + " x1",
                                               "component LookupFound on ui/Panel by " + here + " x1"}));
  plat::lookups::Forget();
  EXPECT_TRUE(plat::lookups::Founds().empty());
}

TEST(LookupMisses, OffCountsNothing) {
  testing_support::Harness h;
  plat::GameObject& panel = h.engine().CreateObject("Panel");
  // No TallyOn here: the tally is left off, and emptying it first keeps entries from elsewhere out
  // of the checks below.
  plat::lookups::Forget();
  EXPECT_EQ(panel.FindChild("Off"), nullptr);
  plat::lookups::Record(Kind::Template, "POP_Missing", "-");
  plat::lookups::RecordFound(Kind::Template, "ui/Panel");
  EXPECT_TRUE(plat::lookups::Misses().empty());
  EXPECT_TRUE(plat::lookups::Founds().empty());
}

}  // namespace
