/*
 * Checks the observable list and the sample items it can make. Most list tests subscribe to
 * onChanged, turn each change record into a short text with describe, and compare the texts with
 * the items and the selection left behind. Others cover selection handlers, refused calls, changes
 * made from inside a listener and a list destroyed by one. The later tests use small context types
 * whose constructors differ in number and kind of arguments, to show which of them a blank sample
 * is built with and who owns those arguments.
 */
#include "platform/bind/Collection.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/BindModels.h"
#include "tests/support/LogCapture.h"

namespace {

using plat::bind::CollectionChange;
using plat::bind::ObservableList;
using plat::bind::Subscription;
using testing_support::Person;
using List = ObservableList<Person>;

using testing_support::person;

std::string describe(const CollectionChange& change) {
  // The cast is unchecked, so describe fits lists of Person and nothing else. A null item prints
  // as "-", which makes a cleared selection read "select -@-1".
  auto name = [](const std::shared_ptr<plat::bind::Context>& c) {
    return c ? static_cast<const Person&>(*c).Name() : std::string("-");
  };
  switch (change.kind) {
    case CollectionChange::Kind::Added: return "add " + name(change.item) + "@" + std::to_string(change.index);
    case CollectionChange::Kind::Removed: return "remove " + name(change.item) + "@" + std::to_string(change.index);
    case CollectionChange::Kind::Replaced:
      return "replace " + name(change.previous) + ">" + name(change.item) + "@" + std::to_string(change.index);
    case CollectionChange::Kind::Cleared: return "clear";
    case CollectionChange::Kind::Selection: return "select " + name(change.item) + "@" + std::to_string(change.index);
    case CollectionChange::Kind::Moved:
      return "move " + name(change.item) + "@" + std::to_string(change.from) + ">" + std::to_string(change.index);
    case CollectionChange::Kind::MovedRange:
      return "move " + std::to_string(change.count) + "@" + std::to_string(change.from) + ">" +
             std::to_string(change.index);
  }
  // A kind without a case above turns into "?", which matches no expected text and so fails the
  // test.
  return "?";
}

std::vector<std::string> names(const List& list) {
  std::vector<std::string> out;
  for (const auto& item : list.items()) out.push_back(item->Name());
  return out;
}

// Each case starts from the list a, b, c with b selected.
TEST(BindCollection, ChangesKeepTheSelectionOnItsItem) {
  struct Case {
    const char* name;
    std::function<void(List&)> act;
    std::vector<std::string> changes;
    std::vector<std::string> items;
    int selected;
  };
  // The selection belongs to the item, not to the index: inserting at 0 moves b from 1 to 2
  // without a select record. Removing or replacing b itself sends the edit first and the lost
  // selection second. Selecting b again is silent through setSelectedItem but sends a record
  // through SelectItem.
  const Case cases[] = {
      {"add", [](List& l) { l.add(person("d")); }, {"add d@3"}, {"a", "b", "c", "d"}, 1},
      {"insert before", [](List& l) { l.insert(0, person("d")); }, {"add d@0"}, {"d", "a", "b", "c"}, 2},
      {"insert at end", [](List& l) { l.insert(3, person("d")); }, {"add d@3"}, {"a", "b", "c", "d"}, 1},
      {"remove before", [](List& l) { l.removeAt(0); }, {"remove a@0"}, {"b", "c"}, 0},
      {"remove after", [](List& l) { l.remove(l.at(2).get()); }, {"remove c@2"}, {"a", "b"}, 1},
      {"remove selected", [](List& l) { l.removeAt(1); }, {"remove b@1", "select -@-1"}, {"a", "c"}, -1},
      {"replace other", [](List& l) { l.replace(2, person("d")); }, {"replace c>d@2"}, {"a", "b", "d"}, 1},
      {"replace selected",
       [](List& l) { l.replace(1, person("d")); },
       {"replace b>d@1", "select -@-1"},
       {"a", "d", "c"},
       -1},
      {"clear", [](List& l) { l.clear(); }, {"clear", "select -@-1"}, {}, -1},
      {"select another quietly", [](List& l) { l.setSelectedItem(l.at(2).get()); }, {"select c@2"}, {"a", "b", "c"}, 2},
      {"select the same quietly", [](List& l) { l.setSelectedItem(l.at(1).get()); }, {}, {"a", "b", "c"}, 1},
      {"clear selection quietly", [](List& l) { l.setSelectedItem(nullptr); }, {"select -@-1"}, {"a", "b", "c"}, -1},
      {"select by index", [](List& l) { l.SelectItem(0); }, {"select a@0"}, {"a", "b", "c"}, 0},
      {"select the same by index", [](List& l) { l.SelectItem(1); }, {"select b@1"}, {"a", "b", "c"}, 1},
      {"move the last first", [](List& l) { l.move(2, 0); }, {"move c@2>0"}, {"c", "a", "b"}, 2},
      {"move the first last", [](List& l) { l.move(0, 2); }, {"move a@0>2"}, {"b", "c", "a"}, 0},
      {"move the selected", [](List& l) { l.move(1, 2); }, {"move b@1>2"}, {"a", "c", "b"}, 2},
      {"move in place", [](List& l) { l.move(1, 1); }, {}, {"a", "b", "c"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    List list;
    for (const char* n : {"a", "b", "c"}) list.add(person(n));
    list.setSelectedItem(list.at(1).get());
    std::vector<std::string> changes;
    // Subscribing after the setup keeps the three adds and the first selection out of the recorded
    // changes.
    Subscription s = list.onChanged([&](const CollectionChange& change) { changes.push_back(describe(change)); });
    c.act(list);
    EXPECT_EQ(changes, c.changes);
    EXPECT_EQ(names(list), c.items);
    EXPECT_EQ(list.selectedIndex(), c.selected);
    // A selected index of -1 must go with a null item; it is tested first because the cast would
    // turn -1 into a huge position.
    EXPECT_EQ(list.selectedItem(), c.selected < 0 ? nullptr : list.at(static_cast<std::size_t>(c.selected)));
  }
}

// A range move leaves the list and its selection as moving its items one at a time
// would, in one change, whichever item is selected.
TEST(BindCollection, ARangeMoveLeavesWhatSingleMovesWouldInOneChange) {
  struct Case {
    std::size_t from, count, to;
  };
  // The target is where the first moved item ends up, counted in the finished list: {0, 2, 4}
  // turns abcdef into cdefab, with a at 4. {0, 6, 0} moves the whole list onto itself and must
  // send nothing.
  const Case cases[] = {{3, 3, 0}, {4, 2, 1}, {0, 2, 4}, {1, 3, 2}, {0, 6, 0}, {2, 4, 0}, {0, 4, 2}, {5, 1, 0}};
  const auto filled = [](List& list) {
    for (const char* n : {"a", "b", "c", "d", "e", "f"}) list.add(person(n));
  };
  for (const Case& c : cases) {
    // The round with -1 covers a list without a selection, which a move must not give one.
    for (int selected = -1; selected < 6; ++selected) {
      SCOPED_TRACE(std::to_string(c.from) + "+" + std::to_string(c.count) + ">" + std::to_string(c.to) + " selected " +
                   std::to_string(selected));
      List single, ranged;
      filled(single);
      filled(ranged);
      single.SelectItem(selected);
      ranged.SelectItem(selected);
      for (std::size_t i = 0; i < c.count; ++i) {
        // Moving toward the front takes the last item of the range each time, which keeps the
        // order: for {3, 3, 0}, move(5, 0) three times gives fabcde, efabcd, defabc.
        if (c.to < c.from) single.move(c.from + c.count - 1, c.to);
        // Moving toward the back takes the first item each time and drops it where the range will
        // end: for {0, 2, 4}, move(0, 5) twice gives bcdefa, then cdefab.
        if (c.from < c.to) single.move(c.from, c.to + c.count - 1);
      }
      std::vector<std::string> changes;
      Subscription s = ranged.onChanged([&](const CollectionChange& change) { changes.push_back(describe(change)); });
      EXPECT_TRUE(ranged.moveRange(c.from, c.count, c.to));
      EXPECT_EQ(names(ranged), names(single));
      EXPECT_EQ(ranged.selectedIndex(), single.selectedIndex());
      // A range of one is reported as a plain move that names its item, as in "move f@5>0"; longer
      // ranges give their count.
      const std::string moved = c.count == 1 ? names(single)[c.to] : std::to_string(c.count);
      EXPECT_EQ(changes, c.from == c.to ? std::vector<std::string>{}
                                        : std::vector<std::string>{"move " + moved + "@" + std::to_string(c.from) +
                                                                   ">" + std::to_string(c.to)});
    }
  }

  testing_support::LogCapture log;
  List list;
  filled(list);
  std::vector<std::string> changes;
  Subscription s = list.onChanged([&](const CollectionChange& change) { changes.push_back(describe(change)); });
  EXPECT_TRUE(list.moveRange(2, 0, 0)) << "nothing to move";
  // The range would end at 7 in a list of 6. The next call fails at the target side in the same
  // way, 4 + 3.
  EXPECT_FALSE(list.moveRange(4, 3, 0));
  EXPECT_FALSE(list.moveRange(0, 3, 4));
  EXPECT_FALSE(list.moveRange(0, 7, 0));
  // The largest size_t plus 2 wraps to 1, so a check that simply added start and count would
  // accept this range.
  EXPECT_FALSE(list.moveRange(static_cast<std::size_t>(-1), 2, 0)) << "no wrap past the end";
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 4);
  EXPECT_EQ(names(list), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));
}

TEST(BindCollection, SelectionHandlersRunOnSelectItemOnly) {
  List list;
  for (const char* n : {"a", "b"}) list.add(person(n));
  std::vector<int> handled;
  Subscription s = list.onSelectionChanged([&] { handled.push_back(list.selectedIndex()); });
  list.SelectItem(1);
  list.SelectItem(1);
  list.setSelectedItem(list.at(0).get());
  list.removeAt(0);
  list.SelectItem(-1);
  // The two 1s show that selecting the same index still runs the handler. setSelectedItem and the
  // removal of the selected item run none, and SelectItem(-1) runs it even though the removal had
  // already cleared the selection.
  EXPECT_EQ(handled, (std::vector<int>{1, 1, -1}));
}

TEST(BindCollection, AutoSelectPicksTheFirstItemAddedToAnEmptyList) {
  List list;
  list.setAutoSelect(true);
  std::vector<std::string> changes;
  std::vector<int> handled;
  Subscription s = list.onChanged([&](const CollectionChange& change) { changes.push_back(describe(change)); });
  Subscription h = list.onSelectionChanged([&] { handled.push_back(list.selectedIndex()); });
  list.add(person("a"));
  list.add(person("b"));
  list.SelectItem(-1);
  // Nothing is selected here, yet c is not picked, because the list was not empty when it was
  // inserted.
  list.insert(0, person("c"));
  list.clear();
  list.insert(0, person("d"));
  // The clear is not followed by a select record, as no item was selected at that moment; d then
  // goes into an empty list and is picked again.
  EXPECT_EQ(changes, (std::vector<std::string>{"add a@0", "select a@0", "add b@1", "select -@-1", "add c@0", "clear",
                                               "add d@0", "select d@0"}));
  // Automatic selection runs the handlers like SelectItem does: 0 for a, -1 for the explicit
  // deselection, 0 for d.
  EXPECT_EQ(handled, (std::vector<int>{0, -1, 0}));

  List plain;
  plain.add(person("a"));
  EXPECT_EQ(plain.selectedIndex(), -1) << "off by default";
}

TEST(BindCollection, RefusesBadPositionsAndNullItems) {
  testing_support::LogCapture log;
  List list;
  list.add(person("a"));
  list.SelectItem(0);
  std::vector<std::string> changes;
  Subscription s = list.onChanged([&](const CollectionChange& change) { changes.push_back(describe(change)); });
  int handled = 0;
  Subscription h = list.onSelectionChanged([&] { ++handled; });
  Person stranger("x");

  list.add(nullptr);
  // With one item, position 1 is the end and would be accepted; 2 is the first position out of
  // range.
  EXPECT_FALSE(list.insert(2, person("b")));
  EXPECT_FALSE(list.removeAt(1));
  EXPECT_FALSE(list.replace(1, person("b")));
  EXPECT_FALSE(list.replace(0, nullptr));
  EXPECT_FALSE(list.move(1, 0));
  EXPECT_FALSE(list.move(0, 1));
  EXPECT_FALSE(list.remove(&stranger));
  list.SelectItem(1);
  list.SelectItem(-2);
  list.setSelectedItem(&stranger);

  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(handled, 0);
  EXPECT_EQ(names(list), std::vector<std::string>{"a"});
  EXPECT_EQ(list.selectedIndex(), 0);
  // Eleven calls are refused above but ten warnings are expected, so one refusal is silent.
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 10);
  EXPECT_EQ(list.at(5), nullptr);
}

TEST(BindCollection, ChangesMadeDuringDeliveryComeAfterItInOrder) {
  List list;
  std::vector<std::string> first, second;
  Subscription a = list.onChanged([&](const CollectionChange& change) {
    first.push_back(describe(change));
    // The size test lets this branch run once: when the record for b arrives the list already
    // holds two items.
    if (change.kind == CollectionChange::Kind::Added && list.size() == 1) {
      list.add(person("b"));
      list.SelectItem(1);
    }
  });
  Subscription b = list.onChanged([&](const CollectionChange& change) { second.push_back(describe(change)); });
  std::vector<std::string> handled;
  Subscription h = list.onSelectionChanged([&] { handled.push_back(list.selectedItem()->Name()); });
  list.add(person("a"));
  // The second listener must hear of a before b, although b was added while the first listener was
  // still handling a. Delivering the nested change at once would give the second listener "add
  // b@1" first.
  const std::vector<std::string> expected = {"add a@0", "add b@1", "select b@1"};
  EXPECT_EQ(first, expected);
  EXPECT_EQ(second, expected);
  EXPECT_EQ(handled, std::vector<std::string>{"b"});
}

TEST(BindCollection, AListenerMayDestroyTheList) {
  auto list = std::make_unique<List>();
  int after = 0;
  // The list is destroyed while its own add is still delivering on the call stack. Delivery has to
  // stop there: the queued change is dropped and the later listener is not called. Both
  // subscriptions then end after their list, which must be harmless.
  Subscription killer = list->onChanged([&](const CollectionChange&) {
    list->add(person("queued"));  // still pending when the list goes
    list.reset();
  });
  Subscription later = list->onChanged([&](const CollectionChange&) { ++after; });
  list->add(person("a"));
  EXPECT_EQ(list, nullptr);
  EXPECT_EQ(after, 0);
}

}  // namespace

namespace {

class Located : public plat::bind::Context {
 public:
  // A constructor that needs an argument leaves the type without a default one, so the plain
  // sample is null while the blank one passes a zero.
  explicit Located(int place) : place(place) {}
  int place;
};

struct Record {
  // The default text is not empty, so a name copied from a blank record can be told from one that
  // was not set.
  std::string name = "record";
};

// Two constructors of one argument (neither picked over the other) and one of three: a
// blank sample takes the three, a blank record shared, an empty handle.
class Filed : public plat::bind::Context {
 public:
  explicit Filed(int) {}
  explicit Filed(const Record&) {}
  // The share is read without a check, so building a sample with a null one would fail here and
  // not in an expectation. ownerGone records that the weak handle came in empty.
  Filed(const Record& record, std::shared_ptr<const Record> shared, std::weak_ptr<Record> owner)
      : name(record.name + "/" + shared->name), ownerGone(owner.expired()) {
    registerCommand("Open", [] {});
  }
  std::string name;
  bool ownerGone = false;
};

// A record that counts its living copies.
struct Counted {
  static inline int living = 0;
  Counted() { ++living; }
  // Copies count too, so a blank that was copied on its way to the constructor would push the
  // total above the expected three.
  Counted(const Counted&) { ++living; }
  ~Counted() { --living; }
  int value = 0;
};

// Points and refers to objects its caller owns, and reads them until it goes.
class Owned : public plat::bind::Context {
 public:
  // -1 means that no Owned has been destroyed yet, a value the count itself cannot have.
  static inline int livingAtEnd = -1;
  Owned(const Counted* shown, Counted& edited, const Counted& read) : shown(shown), edited(&edited), read(&read) {
    registerProperty("Value", value);
    // Writing through the reference marks this one blank; the other two must still read 0, which
    // shows the arguments do not share an object.
    this->edited->value = 7;
  }
  // The body runs while the item is going but its arguments should still exist, so the count taken
  // here tells which went first.
  ~Owned() override { livingAtEnd = Counted::living; }
  const Counted* shown;
  Counted* edited;
  const Counted* read;
  plat::bind::Property<int> value{0};
};

// Shown from a record, or hidden without one: of as many arguments, the record goes first.
class Shown : public plat::bind::Context {
 public:
  explicit Shown(const Record& record) : name(record.name) {}
  // This constructor leaves name empty, which is how the test can tell the two apart.
  explicit Shown(const Record*) {}
  std::string name;
};

// Its one-argument constructors tie; its own sample is taken, not its base's.
class Declared : public plat::bind::Context {
 public:
  explicit Declared(int) {}
  explicit Declared(const Record&) {}
  static std::shared_ptr<Declared> BlankSample() {
    // The constructor is chosen by hand, which settles the tie, and the flag set next proves that
    // the sample came through this function.
    auto made = std::make_shared<Declared>(0);
    made->declared = true;
    return made;
  }
  bool declared = false;
};
// BlankSample is visible here by inheritance, but it makes a plain Declared, which is not an item
// of this type.
class TiedDerived : public Declared {
 public:
  explicit TiedDerived(int) : Declared(0) {}
  explicit TiedDerived(const Record&) : Declared(0) {}
};

// Refers to what no blank is made of.
class Abstract {
 public:
  virtual ~Abstract() = default;
  virtual void act() = 0;
};
class Acting : public plat::bind::Context {
 public:
  // The sole argument is a reference to an abstract class, so no object can be made to pass in.
  explicit Acting(Abstract&) {}
};

}  // namespace

TEST(BindCollection, ASampleItemIsMadeOnlyForATypeWithADefaultConstructor) {
  // Made outside the list, with the members an item registers.
  const List people;
  const std::shared_ptr<plat::bind::Context> sample = people.MakeSampleItem();
  ASSERT_NE(sample, nullptr);
  EXPECT_NE(dynamic_cast<Person*>(sample.get()), nullptr);
  // Members are registered on the instance, so the sample must be a fully constructed Person to
  // list Greet.
  EXPECT_EQ(sample->RegisteredMembers().commands, std::vector<std::string>{"Greet"});
  EXPECT_TRUE(people.empty());

  const ObservableList<Located> placed;
  const ObservableList<plat::bind::Context> any;
  EXPECT_EQ(placed.MakeSampleItem(), nullptr);
  EXPECT_EQ(any.MakeSampleItem(), nullptr);
}

TEST(BindCollection, ABlankSampleTakesTheFewestArgumentsThatCanAllBeBlank) {
  EXPECT_NE(dynamic_cast<Person*>(List().MakeBlankSampleItem().get()), nullptr) << "the default constructor first";
  // The list is a temporary that is gone after this statement; the sample has to live on without
  // it.
  const std::shared_ptr<plat::bind::Context> located = ObservableList<Located>().MakeBlankSampleItem();
  ASSERT_NE(dynamic_cast<Located*>(located.get()), nullptr);
  EXPECT_EQ(static_cast<Located&>(*located).place, 0);

  const ObservableList<Filed> filed;
  EXPECT_EQ(filed.MakeSampleItem(), nullptr);
  const std::shared_ptr<plat::bind::Context> sample = filed.MakeBlankSampleItem();
  ASSERT_NE(dynamic_cast<Filed*>(sample.get()), nullptr);
  // The two one-argument constructors tie and are passed over, so the three-argument one builds
  // the name: "record" from the reference, "/" and "record" from the share.
  EXPECT_EQ(static_cast<Filed&>(*sample).name, "record/record") << "the share is a blank record, never null";
  EXPECT_TRUE(static_cast<Filed&>(*sample).ownerGone);
  EXPECT_EQ(sample->RegisteredMembers().commands, std::vector<std::string>{"Open"});

  EXPECT_EQ(ObservableList<Acting>().MakeBlankSampleItem(), nullptr);
  EXPECT_EQ(ObservableList<plat::bind::Context>().MakeBlankSampleItem(), nullptr);
}

// A pointed-to or referred-to argument is a blank object of its own, which the sample keeps
// while any share of it lives, and which outlives the item.
TEST(BindCollection, ABlankSampleOwnsWhatItsArgumentsPointAndReferTo) {
  // The counters are static and keep their values between tests, so they are set back before the
  // sample is made.
  Counted::living = 0;
  Owned::livingAtEnd = -1;
  std::shared_ptr<plat::bind::Context> sample = ObservableList<Owned>().MakeBlankSampleItem();
  ASSERT_NE(sample, nullptr);
  EXPECT_EQ(sample->RegisteredMembers().properties, std::vector<std::string>{"Value"});
  auto& owned = static_cast<Owned&>(*sample);
  ASSERT_NE(owned.shown, nullptr);
  EXPECT_EQ(owned.shown->value, 0);
  EXPECT_EQ(owned.edited->value, 7);
  EXPECT_EQ(owned.read->value, 0);
  EXPECT_NE(static_cast<const void*>(owned.shown), static_cast<const void*>(owned.read));
  // Three arguments, the pointer and both references, give three living objects.
  EXPECT_EQ(Counted::living, 3) << "one blank each, no copy";

  const std::weak_ptr<plat::bind::Context> watch = sample;
  // The second share is taken from the first, so the blanks must hang on the shared ownership
  // itself and not on the pointer that was returned.
  std::shared_ptr<plat::bind::Context> share = sample;
  sample.reset();
  EXPECT_EQ(Counted::living, 3) << "a share keeps them";
  share.reset();
  EXPECT_TRUE(watch.expired());
  // The count was read in the destructor of the item, so 3 shows that the blanks were still there
  // for it to use.
  EXPECT_EQ(Owned::livingAtEnd, 3) << "the item goes first";
  EXPECT_EQ(Counted::living, 0);
}

// Of as many arguments, values go before a pointer; a type whose constructors tie on blanks
// gives its own BlankSample; a class derived from it without one ties and gives none, never
// its base's.
TEST(BindCollection, TiesOfBlankConstructors) {
  const std::shared_ptr<plat::bind::Context> shown = ObservableList<Shown>().MakeBlankSampleItem();
  ASSERT_NE(dynamic_cast<Shown*>(shown.get()), nullptr);
  // With the pointer constructor the name would be empty.
  EXPECT_EQ(static_cast<Shown&>(*shown).name, "record");

  const std::shared_ptr<plat::bind::Context> declared = ObservableList<Declared>().MakeBlankSampleItem();
  ASSERT_NE(dynamic_cast<Declared*>(declared.get()), nullptr);
  EXPECT_TRUE(static_cast<Declared&>(*declared).declared);
  EXPECT_EQ(ObservableList<Declared>().MakeSampleItem(), nullptr) << "a plain sample needs a default constructor";
  EXPECT_EQ(ObservableList<TiedDerived>().MakeBlankSampleItem(), nullptr);
}

// A list of any context is told by its owner how an item is made.
TEST(BindCollection, AListOfAnyContextMakesTheBlankItemItsOwnerGives) {
  ObservableList<plat::bind::Context> any;
  int made = 0;
  // The callback counts its runs through a reference to made, which must therefore outlive the
  // list's use of it.
  any.setBlankItems([&made]() -> std::shared_ptr<plat::bind::Context> {
    ++made;
    return person("blank");
  });
  const std::shared_ptr<plat::bind::Context> sample = any.MakeBlankSampleItem();
  ASSERT_NE(dynamic_cast<Person*>(sample.get()), nullptr);
  EXPECT_EQ(static_cast<Person&>(*sample).Name(), "blank");
  EXPECT_EQ(any.MakeSampleItem(), nullptr);
  // One run for two requests: MakeSampleItem does not fall back on the given callback.
  EXPECT_EQ(made, 1);
  EXPECT_TRUE(any.empty());
}
