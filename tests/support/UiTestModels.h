/*
 * Constructors here register each model's properties, list and commands under string names, which
 * is how a fixture reaches them. Command lambdas only bump public counters, so a test sets a
 * property, drives the view, then reads the counter to learn what was invoked. State lives in
 * plain members of the model or item, with no locking.
 */
#pragma once
// Small panel models and list items for UI tests.
#include <functional>
#include <memory>
#include <string>

#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/bind/Property.h"
#include "platform/ui/binding/ItemContext.h"

namespace testing_support {

// The model of the "uikit/Dialog" fixture: a message, a confirm switch, two commands.
class DialogModel : public plat::bind::Context {
 public:
  DialogModel() {
    registerProperty("Msg", MsgProperty);
    registerProperty("CanConfirm", CanConfirmProperty);
    // Both lambdas hold this, so they count on this very object and must not run once it is gone.
    registerCommand("Confirm", [this] { ++confirmed; });
    registerCommand("Cancel", [this] { ++cancelled; });
  }
  plat::bind::Property<std::string> MsgProperty{""};
  plat::bind::Property<bool> CanConfirmProperty{true};
  int confirmed = 0;
  int cancelled = 0;
};

class PlayerItem : public plat::ui::ItemContext {
 public:
  explicit PlayerItem(std::string name) : NameProperty(std::move(name)) {
    registerProperty("Name", NameProperty);
    registerProperty("Picked", PickedProperty);
  }
  void ItemObjectInit(plat::GameObject& object) override {
    ItemContext::ItemObjectInit(object);
    ++inits;
  }
  plat::bind::Property<std::string> NameProperty;
  plat::bind::Property<bool> PickedProperty{false};
  int inits = 0;
};

// The model of the "uikit/List" fixture.
class PlayerListModel : public plat::bind::Context {
 public:
  PlayerListModel() {
    registerProperty("Title", TitleProperty);
    registerCollection("Items", Items);
    registerCommand("Ping", [this] {
      ++pings;
      // The count is raised first, so a hook sees the new value; an empty hook is skipped because
      // calling an empty std::function throws.
      if (onPing) onPing();
    });
  }
  plat::bind::Property<int> TitleProperty{0};
  plat::bind::ObservableList<PlayerItem> Items;
  int pings = 0;
  std::function<void()> onPing;
};

}  // namespace testing_support
