/*
 * Checks bindings that start at a context and follow a dotted path to a property, a list or a
 * command. Property and collection bindings report once when they are built and again when the
 * value, the list or a context along the path changes; a command binding looks its path up at each
 * invoke. The tests swap owners, destroy models and bindings in either order, and re-enter
 * bindings from their own callbacks, then compare the recorded reports and log counts.
 */
#include "platform/bind/Binding.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/bind/MissingPathScope.h"
#include "tests/support/BindModels.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::bind::CollectionBinding;
using plat::bind::CollectionChange;
using plat::bind::CommandBinding;
using plat::bind::PropertyBinding;
using plat::bind::Value;
using testing_support::Person;

using testing_support::person;

// What a label bound to a path would show, one entry per report.
struct Label {
  std::vector<std::string> shown;
  // The returned callback keeps a pointer to this Label, so the Label must stay in place and
  // outlive the binding. The tests declare it first, which destroys it last.
  PropertyBinding::OnValue sink() {
    return [this](const Value& value) { shown.push_back(plat::bind::toText(value)); };
  }
};

TEST(PropertyBinding, ReportsTheValueAndItsChanges) {
  auto alice = person("alice");
  Label label;
  PropertyBinding binding(alice.get(), "Name", label.sink());
  alice->Name("alicia");
  alice->Name("alicia");
  // "alice" comes from the constructor and "alicia" from the first set; setting the same text
  // again is no change and adds no entry.
  EXPECT_EQ(label.shown, (std::vector<std::string>{"alice", "alicia"}));
  EXPECT_TRUE(binding.resolved());
  EXPECT_EQ(binding.value(), Value{std::string("alicia")});
}

TEST(PropertyBinding, FollowsThePathWhenAContextAlongItChanges) {
  auto alice = person("alice");
  auto bob = person("bob");
  auto carol = person("carol");
  Label label;
  PropertyBinding binding(alice.get(), "Owner.Name", label.sink());
  alice->Owner(bob);
  bob->Name("robert");
  alice->Owner(carol);
  bob->Name("bobby");  // no longer on the path
  carol->Name("caroline");
  alice->Owner(nullptr);
  // One entry per step: no owner yet gives "", then bob is set, bob is renamed, carol replaces
  // him, carol is renamed, and clearing Owner gives "" again. Renaming bob to "bobby" leaves no
  // trace because the binding let go of him when Owner changed.
  EXPECT_EQ(label.shown, (std::vector<std::string>{"", "bob", "robert", "carol", "caroline", ""}));
  EXPECT_FALSE(binding.resolved());
}

TEST(PropertyBinding, WritesBackWithConversion) {
  testing_support::LogCapture log;
  auto alice = person("alice");
  Label label;
  PropertyBinding age(alice.get(), "Age", label.sink());
  EXPECT_TRUE(age.set(std::string("42")));
  EXPECT_EQ(alice->AgeProperty.get(), 42);
  // A text that does not convert leaves the property at 42, so the label gets no third report
  // either.
  EXPECT_FALSE(age.set(std::string("old")));
  EXPECT_EQ(alice->AgeProperty.get(), 42);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Cannot convert the value \"old\" for binding: Age"), 1);
  EXPECT_EQ(label.shown, (std::vector<std::string>{"0", "42"}));

  // The path ends early because alice has no owner, so there is nothing to write to. The binding
  // is built without a callback, which is allowed.
  PropertyBinding nowhere(alice.get(), "Owner.Age", nullptr);
  EXPECT_FALSE(nowhere.set(std::int32_t{1}));
}

TEST(PropertyBinding, UnknownNamesWarnOncePerBinding) {
  testing_support::LogCapture log;
  auto alice = person("alice");
  Label label;
  PropertyBinding missing(alice.get(), "Owner.Title", label.sink());
  // Each new owner makes the binding look for Title again and miss again, but the warning must not
  // repeat.
  alice->Owner(person("bob"));
  alice->Owner(person("carol"));
  PropertyBinding missingHolder(alice.get(), "Boss.Name", label.sink());
  PropertyBinding noContext(nullptr, "Name", label.sink());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Binding path not found: Owner.Title"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Binding path not found: Boss.Name"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 2);
  // Three reports come from missing (built, bob, carol) and one each from missingHolder and
  // noContext. A null context reads as empty without a warning, which keeps the total at two.
  EXPECT_EQ(label.shown, (std::vector<std::string>(5, "")));
}

TEST(PropertyBinding, AMissingPathScopeTakesTheUnknownNamesInsteadOfTheirWarnings) {
  testing_support::LogCapture log;
  auto alice = person("alice");
  Label label;
  std::vector<std::string> outer;
  std::vector<std::string> inner;
  {
    plat::bind::MissingPathScope outerScope;
    PropertyBinding title(alice.get(), "Title", label.sink());
    {
      plat::bind::MissingPathScope innerScope;
      PropertyBinding boss(alice.get(), "Boss.Name", label.sink());
      PropertyBinding name(alice.get(), "Name", label.sink());
      // The paths are copied out while the scope is alive. "Name" is not among them, since it was
      // found.
      inner = innerScope.paths();
    }
    outer = outerScope.paths();
  }
  EXPECT_EQ(inner, std::vector<std::string>{"Boss.Name"}) << "the innermost scope takes the path";
  EXPECT_EQ(outer, std::vector<std::string>{"Title"});
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
  PropertyBinding after(alice.get(), "Title", label.sink());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Binding path not found: Title"), 1) << "no scope, the warning again";
}

TEST(PropertyBinding, BindingOrModelMayGoFirst) {
  auto alice = person("alice");
  auto bob = person("bob");
  alice->Owner(bob);

  // The binding first: the model changes on without calling it.
  Label gone;
  auto early = std::make_unique<PropertyBinding>(alice.get(), "Owner.Name", gone.sink());
  early.reset();
  bob->Name("robert");
  alice->Owner(nullptr);
  EXPECT_EQ(gone.shown, std::vector<std::string>{"bob"});

  // The model first: the binding reads empty and its writes go nowhere.
  alice->Owner(bob);
  Label stays;
  PropertyBinding late(alice.get(), "Owner.Name", stays.sink());
  // The binding was given a plain pointer to alice, so it has to notice her end by itself. Her
  // destruction sends no report: stays keeps the single entry from construction.
  alice.reset();
  bob.reset();
  EXPECT_FALSE(late.resolved());
  EXPECT_EQ(late.value(), Value{});
  EXPECT_FALSE(late.set(std::string("x")));
  EXPECT_EQ(stays.shown, std::vector<std::string>{"robert"});
}

TEST(PropertyBinding, ACallbackMayDestroyItsBinding) {
  auto alice = person("alice");
  std::optional<PropertyBinding> binding;
  std::vector<std::string> shown;
  binding.emplace(alice.get(), "Name", [&](const Value& value) {
    shown.push_back(plat::bind::toText(value));
    // The first report arrives inside emplace, before the optional holds a binding, so the reset
    // waits for the second. It then destroys the callback that is running, and nothing captured
    // may be used after it.
    if (shown.size() == 2) binding.reset();
  });
  Label other;
  PropertyBinding second(alice.get(), "Name", other.sink());
  alice->Name("b");
  alice->Name("c");
  EXPECT_EQ(shown, (std::vector<std::string>{"alice", "b"}));
  // The second binding still gets "b", although the first one left the property's listeners during
  // that same notification.
  EXPECT_EQ(other.shown, (std::vector<std::string>{"alice", "b", "c"}));
}

TEST(PropertyBinding, AWidgetEchoingItsValueCannotLoop) {
  auto alice = person("alice");
  int reports = 0;
  std::optional<PropertyBinding> input;
  input.emplace(alice.get(), "Name", [&](const Value& value) {
    ++reports;
    // The check skips the report made during emplace, when input is still empty. On "bob" the
    // write of "bob!" is dropped, which leaves two reports and the name unchanged.
    if (input) input->set(plat::bind::toText(value) + "!");  // ignored while the property notifies
  });
  alice->Name("bob");
  EXPECT_EQ(alice->Name(), "bob");
  EXPECT_EQ(reports, 2);
}

TEST(CollectionBinding, ShowsTheListAndFollowsIt) {
  auto alice = person("alice");
  auto bob = person("bob");
  auto carol = person("carol");
  bob->Friends.add(person("x"));
  std::vector<std::string> events;
  CollectionBinding binding(
      alice.get(), "Owner.Friends",
      [&](plat::bind::CollectionBase* list) {
        events.push_back(list ? "reset " + std::to_string(list->size()) : "reset none");
      },
      [&](const CollectionChange& change) { events.push_back("change " + std::to_string(change.index)); });
  alice->Owner(bob);
  bob->Friends.add(person("y"));
  alice->Owner(carol);
  bob->Friends.add(person("z"));  // no longer bound
  EXPECT_EQ(binding.collection(), &carol->Friends);
  // From here the test holds no share of carol, so clearing Owner next must leave the binding with
  // no list rather than a stale pointer.
  carol.reset();
  alice->Owner(nullptr);
  EXPECT_EQ(events, (std::vector<std::string>{"reset none", "reset 1", "change 1", "reset 0", "reset none"}));
  EXPECT_EQ(binding.collection(), nullptr);
}

TEST(CommandBinding, RunsTheCommandThePathNamesNow) {
  testing_support::LogCapture log;
  auto alice = person("alice");
  auto bob = person("bob");
  CommandBinding greetOwner(alice.get(), "Owner.Greet");
  EXPECT_FALSE(greetOwner.invoke());
  alice->Owner(bob);
  EXPECT_TRUE(greetOwner.invoke());
  EXPECT_EQ(bob->greetings, 1);

  CommandBinding wave(alice.get(), "Wave");
  EXPECT_FALSE(wave.invoke());
  alice.reset();
  EXPECT_FALSE(greetOwner.invoke());
  EXPECT_EQ(bob->greetings, 1);
  // One warning is from before the owner was set and one from after alice was destroyed; bob is
  // alive then, but the path to him starts at alice.
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Unknown command: Owner.Greet"), 2);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Unknown command: Wave"), 1);
}

}  // namespace
