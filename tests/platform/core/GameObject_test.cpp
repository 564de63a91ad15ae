/*
 * Checks the object tree: lookups by path, tag and type, delivery of messages and gestures to
 * named methods, and moves of objects within the tree. The tests build small trees on a fresh
 * engine and compare pointers, so a lookup has to return the very object that was created.
 * Creation, activation and parenting take effect at once, while e.Destroy needs a following frame.
 * The receiver types map names to member functions in a static MessageTable, which SendMessage and
 * SendGesture reach through the virtual ReceiveMessage and ReceiveGesture.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/MessageTable.h"
#include "platform/gesture/Gesture.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;

TEST(GameObject, FindsActiveObjectsByNameOrPath) {
  Harness h;
  plat::Engine& e = h.engine();
  plat::GameObject& ui = e.CreateObject("UI");
  plat::GameObject& panel = e.CreateObject("Panel", &ui);
  plat::GameObject& button = e.CreateObject("Button", &panel);
  plat::GameObject& hidden = e.CreateObject("Hidden", &ui);
  // This second Button is inactive through its parent, so a search for the bare name must pass it
  // over and return the one under Panel.
  e.CreateObject("Button", &hidden);
  hidden.SetActive(false);
  plat::GameObject& kept = e.CreateObject("Kept");
  e.DontDestroyOnLoad(kept);

  struct Case {
    const char* query;
    plat::GameObject* expected;
  };
  // A leading slash ties the path to a root; without it the path may start at any depth, as
  // Panel/Button does. Each further part must be a direct child, so UI/Button finds nothing. Case
  // counts, and an empty part, as in UI//Panel, matches nothing.
  const Case cases[] = {
      {"Button", &button},           {"Panel/Button", &button}, {"/UI/Panel/Button", &button}, {"UI/Panel", &panel},
      {"/Panel/Button", nullptr},    {"Hidden", nullptr},       {"Hidden/Button", nullptr},    {"UI//Panel", nullptr},
      {"", nullptr},                 {"button", nullptr},       {"Kept", &kept},               {"/Kept", &kept},
      {"UI/Button", nullptr},
  };
  for (const Case& c : cases) EXPECT_EQ(e.Find(c.query), c.expected) << c.query;

  // Unlike Find, FindChild searches below one object and also returns inactive ones.
  EXPECT_EQ(ui.FindChild("Hidden/Button"), hidden.GetChild(0));
  EXPECT_EQ(ui.FindChild("Panel/Nothing"), nullptr);
  EXPECT_EQ(ui.GetChild(5), nullptr);
  button.setTag("Confirm");
  EXPECT_EQ(e.FindWithTag("Confirm"), &button);
}

class Counter : public plat::Behaviour {
 public:
  int value = 0;
};

TEST(GameObject, FindsComponentsByType) {
  CallList list;
  Harness h;
  plat::Engine& e = h.engine();
  plat::GameObject& root = e.CreateObject("root");
  Probe& probe = root.AddComponent<Probe>(list, "P");
  plat::GameObject& off = e.CreateObject("off", &root);
  Counter& inactiveCounter = off.AddComponent<Counter>();
  off.SetActive(false);
  plat::GameObject& kept = e.CreateObject("kept");
  Counter& keptCounter = kept.AddComponent<Counter>();
  e.DontDestroyOnLoad(kept);

  EXPECT_EQ(root.GetComponent<Probe>(), &probe);
  // A base type matches a component derived from it.
  EXPECT_EQ(root.GetComponent<plat::Behaviour>(), &probe);
  EXPECT_EQ(root.GetComponent<Counter>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Counter>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Counter>(true), &inactiveCounter);
  // The counter under root is inactive and therefore skipped here; the objects kept across scene
  // loads are searched too.
  EXPECT_EQ(e.FindObjectOfType<Counter>(), &keptCounter);
  EXPECT_EQ(e.FindObjectsOfType<Counter>(true), (std::vector<Counter*>{&inactiveCounter, &keptCounter}));
  plat::Destroy(keptCounter);
  // Destroy hides the component from lookups at once, though no frame has run to remove it.
  EXPECT_EQ(e.FindObjectOfType<Counter>(), nullptr);
}

class Receiver : public plat::Behaviour {
 public:
  std::vector<std::string> got;
  void DoLogout() { got.push_back("DoLogout"); }
  void PopWarning(const std::string& text) { got.push_back("PopWarning " + text); }
  void Broken() { throw std::runtime_error("handler failed"); }
  // The table is built on the first call and shared by all receivers. A name it does not list goes
  // on to the base class, whose answer becomes the result.
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    static const plat::MessageTable<Receiver> table{
        {"DoLogout", &Receiver::DoLogout}, {"PopWarning", &Receiver::PopWarning}, {"Broken", &Receiver::Broken}};
    return table.Invoke(*this, method, text) || Behaviour::ReceiveMessage(method, text);
  }
};

TEST(GameObject, SendMessageCallsListedMethodsAndIgnoresOthers) {
  testing_support::LogCapture log;
  Harness h;
  plat::GameObject& object = h.engine().CreateObject("Client");
  Receiver& first = object.AddComponent<Receiver>();
  Receiver& second = object.AddComponent<Receiver>();
  // Being disabled does not stop messages: the second receiver must collect the same lines as the
  // first. Only deactivating the object, further down, cuts them off.
  second.setEnabled(false);

  EXPECT_TRUE(object.SendMessage("PopWarning", "server_disconnect"));
  // DoLogout takes no parameter, so the text sent with it is dropped.
  EXPECT_TRUE(object.SendMessage("DoLogout", "ignored"));
  EXPECT_FALSE(object.SendMessage("NoSuchMethod", "x"));
  EXPECT_TRUE(object.SendMessage("Broken"));
  EXPECT_EQ(first.got, (std::vector<std::string>{"PopWarning server_disconnect", "DoLogout"}));
  EXPECT_EQ(second.got, first.got);
  // One line per receiver shows that the first failure does not keep the message from the second,
  // and SendMessage still returns true. The total of two lines also shows that the unknown method
  // was not logged.
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "Receiver on \"Client\" failed: handler failed"), 2);
  EXPECT_EQ(log.lines().size(), 2u);

  object.SetActive(false);
  EXPECT_FALSE(object.SendMessage("DoLogout"));
  EXPECT_EQ(first.got.size(), 2u);
}

// One table serves both kinds of sending, and the parameter type of a listed method decides which
// kind reaches it. A method without parameters can be called by a gesture as well.
struct GestureReceiver : plat::Behaviour {
  std::vector<std::string> got;
  void OnTap(const plat::Gesture& gesture) { got.push_back("OnTap " + std::to_string(gesture.taps)); }
  void Plain() { got.push_back("Plain"); }
  void Text(const std::string& text) { got.push_back("Text " + text); }
  bool ReceiveMessage(std::string_view method, const std::string& text) override {
    return table().Invoke(*this, method, text);
  }
  bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override {
    return table().Invoke(*this, method, gesture);
  }
  // Both overrides go through this function, so they share one set of names; the local static is
  // built once, on first use.
  static const plat::MessageTable<GestureReceiver>& table() {
    static const plat::MessageTable<GestureReceiver> methods{
        {"OnTap", &GestureReceiver::OnTap}, {"Plain", &GestureReceiver::Plain}, {"Text", &GestureReceiver::Text}};
    return methods;
  }
};

TEST(GameObject, SendGestureReachesMethodsTakingAGestureOrNothing) {
  Harness h;
  plat::GameObject& object = h.engine().CreateObject("Camera");
  GestureReceiver& receiver = object.AddComponent<GestureReceiver>();
  plat::Gesture tap;
  tap.taps = 2;
  EXPECT_TRUE(object.SendGesture("OnTap", tap));
  EXPECT_TRUE(object.SendGesture("Plain", tap));
  EXPECT_FALSE(object.SendGesture("Text", tap)) << "a method taking a text is not given a gesture";
  EXPECT_FALSE(object.SendMessage("OnTap", "x")) << "nor a method taking a gesture a text";
  EXPECT_TRUE(object.SendMessage("Text", "x"));
  EXPECT_EQ(receiver.got, (std::vector<std::string>{"OnTap 2", "Plain", "Text x"}));
  object.SetActive(false);
  EXPECT_FALSE(object.SendGesture("OnTap", tap));
}

TEST(GameObject, ReparentingKeepsTheWorldPoseAndRefusesCycles) {
  testing_support::LogCapture log;
  Harness h;
  plat::GameObject& parent = h.engine().CreateObject("parent");
  plat::GameObject& child = h.engine().CreateObject("child");
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalRotation(plat::Quaternion::Euler(0, 90, 0));
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({10, 0, 2});

  child.SetParent(&parent);
  EXPECT_EQ(child.transform().position(), plat::Vector3(10, 0, 2));
  // The child lies (0, 0, 2) from the parent. Undoing the 90 degree turn about y gives (-2, 0, 0),
  // and dividing by the scale of 2 gives (-1, 0, 0).
  EXPECT_EQ(child.transform().localPosition(), plat::Vector3(-1, 0, 0));
  // The world scale stays 1 although the parent's is 2, so the local scale has to be adjusted as
  // well.
  EXPECT_EQ(child.transform().lossyScale(), plat::Vector3(1, 1, 1));
  EXPECT_EQ(h.engine().scenes().activeScene().rootCount(), 1u);

  parent.SetParent(&child);
  EXPECT_EQ(parent.parent(), nullptr);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "own descendant"), 1);

  // Passing false keeps the local values instead of the world pose, so the local (-1, 0, 0)
  // becomes the world position.
  child.SetParent(nullptr, false);
  EXPECT_EQ(child.transform().position(), plat::Vector3(-1, 0, 0));
  EXPECT_EQ(h.engine().scenes().activeScene().rootCount(), 2u);
}

TEST(GameObject, ItsTransformsParentFollowsEveryWayTheParentChanges) {
  Harness h;
  plat::Engine& e = h.engine();
  plat::GameObject& a = e.CreateObject("a");
  plat::GameObject& b = e.CreateObject("b", &a);
  e.CreateObject("c", &b);
  // The object and its transform each expose a parent, and the two must agree; a root needs null
  // in both.
  auto linked = [](const plat::GameObject& object) {
    const plat::GameObject* up = object.parent();
    return object.transform().parent() == (up ? &up->transform() : nullptr);
  };
  // The lambda receives itself as an argument because it cannot name itself inside its own
  // initialiser.
  auto treeLinked = [&](const auto& self, const plat::GameObject& object) -> bool {
    if (!linked(object)) return false;
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      if (!self(self, *object.GetChild(i))) return false;
    }
    return true;
  };
  EXPECT_TRUE(treeLinked(treeLinked, a));
  plat::GameObject& other = e.CreateObject("other");
  b.SetParent(&other);
  EXPECT_TRUE(treeLinked(treeLinked, other));
  EXPECT_TRUE(linked(a));
  b.SetParent(nullptr);
  EXPECT_TRUE(treeLinked(treeLinked, b));
  // Copies are checked both as a root and under a given parent, since their links are made anew
  // rather than taken from the original.
  EXPECT_TRUE(treeLinked(treeLinked, plat::Instantiate(b)));
  EXPECT_TRUE(treeLinked(treeLinked, plat::Instantiate(b, &a)));
}

TEST(GameObject, ASiblingIndexReordersInPlaceWithoutLeavingTheParent) {
  Harness h;
  plat::Engine& e = h.engine();
  auto names = [](const std::vector<plat::GameObject*>& objects) {
    std::string order;
    for (const plat::GameObject* object : objects) order += object->name();
    return order;
  };
  auto childrenOf = [](const plat::GameObject& parent) {
    std::vector<plat::GameObject*> children;
    for (std::size_t i = 0; i < parent.childCount(); ++i) children.push_back(parent.GetChild(i));
    return children;
  };
  struct Case {
    std::size_t moved;
    std::size_t index;
    const char* order;
  };
  // The index is the final place, counted with the moved child taken out: moving b from 1 to 2
  // leaves acd and inserts at 2, giving acbd. An index past the end, such as 99, means last.
  const Case cases[] = {
      {0, 3, "bcda"}, {3, 0, "dabc"}, {1, 2, "acbd"}, {2, 1, "acbd"}, {1, 1, "abcd"}, {0, 99, "bcda"}, {3, 3, "abcd"},
  };
  CallList calls;
  for (const Case& c : cases) {
    plat::GameObject& parent = e.CreateObject("parent");
    for (const char* name : {"a", "b", "c", "d"}) e.CreateObject(name, &parent);
    plat::GameObject& moved = *parent.GetChild(c.moved);
    moved.AddComponent<Probe>(calls, "moved");
    moved.transform().setLocalPosition({1, 2, 3});
    // Under an inactive parent nothing may wake on the way.
    parent.SetActive(false);
    // Drops the lines from adding the probe and deactivating the parent. If the move detached the
    // child and attached it again, the child would briefly be an active root and record an
    // OnEnable.
    calls.take();
    // Taken before the move to show that a reorder counts neither as a change of parent nor as a
    // write to the transform.
    const std::uint64_t parentChanges = plat::GameObject::parentChanges();
    const std::uint64_t stamp = moved.transform().writeStamp();

    moved.SetSiblingIndex(c.index);
    EXPECT_EQ(names(childrenOf(parent)), c.order) << c.moved << " to " << c.index;
    EXPECT_EQ(moved.parent(), &parent);
    EXPECT_EQ(moved.transform().parent(), &parent.transform());
    EXPECT_EQ(moved.transform().localPosition(), plat::Vector3(1, 2, 3));
    EXPECT_EQ(moved.transform().writeStamp(), stamp);
    EXPECT_EQ(plat::GameObject::parentChanges(), parentChanges);
    EXPECT_TRUE(calls.take().empty()) << c.moved << " to " << c.index;
    // The call list is declared after the Harness and dies first, so no probe may be left at
    // teardown. Destroying the parent and running a frame removes this one while the list still
    // exists.
    e.Destroy(parent);
    h.frames(1);
  }

  // Roots reorder among their scene's roots.
  plat::Scene& scene = e.scenes().activeScene();
  plat::GameObject& first = e.CreateObject("x");
  plat::GameObject& second = e.CreateObject("y");
  // The last valid index puts x behind y. Looking only at the end of the list keeps the check
  // independent of any roots before them.
  first.SetSiblingIndex(scene.rootCount() - 1);
  const std::vector<plat::GameObject*> roots = scene.GetRootObjects();
  ASSERT_GE(roots.size(), 2u);
  EXPECT_EQ(roots[roots.size() - 2], &second);
  EXPECT_EQ(roots.back(), &first);
  EXPECT_EQ(first.parent(), nullptr);
}

}  // namespace
