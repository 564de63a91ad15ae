#pragma once
// A small model for the binding tests: a person with a name, an age, an owner
// (a nested context), a list of friends and a command.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"

namespace testing_support {

class Person : public plat::bind::Context {
 public:
  explicit Person(std::string name = {}) : NameProperty(std::move(name)) {
    registerProperty("Name", NameProperty);
    registerProperty("Age", AgeProperty);
    registerProperty("Owner", OwnerProperty);
    registerCollection("Friends", Friends);
    registerCommand("Greet", [this] { ++greetings; });
  }

  plat::bind::Property<std::string> NameProperty;
  const std::string& Name() const { return NameProperty.get(); }
  void Name(std::string name) { NameProperty.set(std::move(name)); }

  plat::bind::Property<std::int32_t> AgeProperty{0};
  plat::bind::Property<std::shared_ptr<Person>> OwnerProperty;
  const std::shared_ptr<Person>& Owner() const { return OwnerProperty.get(); }
  void Owner(std::shared_ptr<Person> owner) { OwnerProperty.set(std::move(owner)); }

  plat::bind::ObservableList<Person> Friends;
  int greetings = 0;

  using Context::registerCommand;
  using Context::registerProperty;
};

inline std::shared_ptr<Person> person(const std::string& name) { return std::make_shared<Person>(name); }

}  // namespace testing_support
