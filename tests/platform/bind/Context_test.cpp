#include "platform/bind/Context.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/bind/Collection.h"
#include "tests/support/BindModels.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::bind::Property;
using testing_support::Person;

// alice -> Owner bob -> Owner carol; dave holds an integer where a context is expected.
struct Family {
  std::shared_ptr<Person> alice = std::make_shared<Person>("alice");
  std::shared_ptr<Person> bob = std::make_shared<Person>("bob");
  std::shared_ptr<Person> carol = std::make_shared<Person>("carol");
  Family() {
    alice->Owner(bob);
    bob->Owner(carol);
  }
};

TEST(BindContext, FindsPropertiesListsAndCommandsByDottedPath) {
  Family f;
  struct Case {
    const char* path;
    const Person* owner;  // whose member the path names; null: not found
  };
  const Case cases[] = {
      {"Name", f.alice.get()},
      {"Owner.Name", f.bob.get()},
      {"Owner.Owner.Name", f.carol.get()},
      {"Owner.Owner.Owner.Name", nullptr},  // carol has no owner
      {"Missing", nullptr},
      {"Owner.Missing", nullptr},
      {"Age.Name", nullptr},  // Age holds no context
      {"Name.", nullptr},
      {".Name", nullptr},
      {"", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::string path = c.path;
    EXPECT_EQ(f.alice->FindProperty(path), c.owner ? &c.owner->NameProperty : nullptr);

    std::string list = path.ends_with("Name") ? path.substr(0, path.size() - 4) + "Friends" : path;
    EXPECT_EQ(f.alice->FindCollection(list), c.owner ? &c.owner->Friends : nullptr);

    std::string command = path.ends_with("Name") ? path.substr(0, path.size() - 4) + "Greet" : path;
    EXPECT_EQ(f.alice->FindCommand(command) != nullptr, c.owner != nullptr);
  }
  EXPECT_EQ(f.alice->FindProperty("Friends"), nullptr);  // each kind has its own names
}

// What a template can bind on a context is listed by kind, each in name order; a path's
// owner is the context its last name is looked up on.
TEST(BindContext, ListsItsMembersAndNamesAPathsOwner) {
  Family f;
  const plat::bind::Context::Members members = f.alice->RegisteredMembers();
  EXPECT_EQ(members.commands, (std::vector<std::string>{"Greet"}));
  EXPECT_EQ(members.properties, (std::vector<std::string>{"Age", "Name", "Owner"}));
  EXPECT_EQ(members.collections, (std::vector<std::string>{"Friends"}));
  const auto [bobs, name] = f.alice->OwnerOf("Owner.Owner.Name");
  EXPECT_EQ(bobs, f.carol.get());
  EXPECT_EQ(name, "Name");
  EXPECT_EQ(f.alice->OwnerOf("Missing").first, f.alice.get());  // the last name is not looked up
  EXPECT_EQ(f.alice->OwnerOf("Age.Name").first, nullptr);
}

TEST(BindContext, InvokesCommandsByName) {
  testing_support::LogCapture log;
  Family f;
  EXPECT_TRUE(f.alice->Invoke("Greet"));
  EXPECT_TRUE(f.alice->Invoke("Owner.Greet"));
  EXPECT_EQ(f.alice->greetings, 1);
  EXPECT_EQ(f.bob->greetings, 1);

  EXPECT_FALSE(f.alice->Invoke("Wave"));
  EXPECT_FALSE(f.alice->Invoke("Owner.Owner.Owner.Greet"));
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Unknown command: Wave"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "Unknown command: Owner.Owner.Owner.Greet"), 1);
  EXPECT_EQ(f.alice->greetings, 1);
}

TEST(BindContext, ACommandMayDestroyItsContext) {
  auto panel = std::make_shared<Person>();
  std::weak_ptr<Person> watch = panel;
  int ran = 0;
  panel->registerCommand("Close", [&panel, &ran] {
    panel.reset();
    ++ran;
  });
  Person* raw = panel.get();
  EXPECT_TRUE(raw->Invoke("Close"));
  EXPECT_EQ(ran, 1);
  EXPECT_TRUE(watch.expired());
}

TEST(BindContext, RegistrationRules) {
  testing_support::LogCapture log;
  Person person;
  Property<int> replacement(3);
  person.registerProperty("Age", replacement);
  person.registerProperty("Bad.Name", replacement);
  EXPECT_EQ(person.FindProperty("Age"), &replacement);
  EXPECT_EQ(person.FindProperty("Bad.Name"), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "Duplicate binding property name: Age"), 1);
  EXPECT_EQ(log.count(plat::LogLevel::Error, "Bad.Name"), 1);

  // A property that goes before its context is no longer found.
  {
    Property<int> shortLived(1);
    person.registerProperty("Short", shortLived);
    EXPECT_EQ(person.FindProperty("Short"), &shortLived);
  }
  EXPECT_EQ(person.FindProperty("Short"), nullptr);
}

}  // namespace
