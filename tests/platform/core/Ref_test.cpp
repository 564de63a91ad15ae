/*
 * Follows Ref handles through the life of what they point to: set, destroyed, released from
 * memory, and not set at all. A dead or unset handle can be tested, compared and read with get(),
 * which gives null, while going through it with -> or * throws MissingReference. The last test
 * shows where such a throw ends up when it happens inside a component's callback.
 */
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "tests/support/Harness.h"
#include "tests/support/HarnessProbe.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::CallList;
using testing_support::Harness;
using testing_support::Probe;

TEST(Ref, ReadsNullAndThrowsMissingReferenceOnceDestroyed) {
  CallList list;
  Harness h;
  plat::GameObject& object = h.engine().CreateObject("target");
  Probe& probe = object.AddComponent<Probe>(list, "P");
  plat::Ref<Probe> ref = probe;
  plat::Ref<plat::Behaviour> asBase = ref;
  plat::Ref<plat::GameObject> objectRef = object;
  EXPECT_EQ(ref->label(), "P");
  EXPECT_EQ(asBase, ref);
  // Casting back down from the base handle reaches the same object, not a copy.
  EXPECT_EQ(plat::RefCast<Probe>(asBase).get(), &probe);

  plat::DestroyImmediate(object);
  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_EQ(asBase.get(), nullptr);
  EXPECT_THROW(ref->label(), plat::MissingReference);
  EXPECT_THROW(*objectRef, plat::MissingReference);
  try {
    ref->label();
  } catch (const plat::MissingReference& e) {
    // The message names the handle's type, so a log tells what kind of object was gone.
    EXPECT_NE(std::string(e.what()).find("testing_support::Probe has been destroyed"), std::string::npos) << e.what();
  }
  h.frames(1);
  EXPECT_FALSE(ref);
}

// Once the memory is released a Ref must not touch it (the sanitizer tree checks):
// reading, converting, comparing and resetting all see an empty handle.
TEST(Ref, ReadsNullWithoutTouchingReleasedMemory) {
  // The list and both handles are declared outside the inner block, so they outlive the engine and
  // the objects it owns.
  CallList list;
  plat::Ref<Probe> ref;
  plat::Ref<plat::GameObject> objectRef;
  {
    Harness h;
    plat::GameObject& object = h.engine().CreateObject("target");
    ref = object.AddComponent<Probe>(list, "P");
    objectRef = object;
    plat::Destroy(object);
    // Gives the destruction asked for above a frame to be carried out before the engine itself
    // goes.
    h.frames(1);
  }
  EXPECT_EQ(ref.get(), nullptr);
  plat::Ref<plat::Behaviour> asBase = ref;
  EXPECT_EQ(asBase.get(), nullptr);
  EXPECT_TRUE(asBase == ref);
  EXPECT_THROW(*objectRef, plat::MissingReference);
  ref.reset();
  EXPECT_EQ(ref.get(), nullptr);
}

TEST(Ref, AnUnsetRefThrowsToo) {
  plat::Ref<plat::GameObject> unset;
  EXPECT_FALSE(unset);
  try {
    unset->name();
    // Reached only if the call above did not throw.
    FAIL();
  } catch (const plat::MissingReference& e) {
    EXPECT_NE(std::string(e.what()).find("before it was set"), std::string::npos) << e.what();
  }
}

// A timer action or reply handler going through a dead Ref fails that call only.
TEST(Ref, ADeadRefInsideACallbackIsCaughtAndLogged) {
  testing_support::LogCapture log;
  CallList list;
  Harness h;
  plat::Ref<plat::GameObject> gone = h.engine().CreateObject("gone");
  plat::DestroyImmediate(*gone.get());
  Probe& user = h.engine().CreateObject("user").AddComponent<Probe>(list, "U");
  user.onCall = [&](Probe&, std::string_view call) {
    if (call == "Update") gone->SetActive(true);
  };
  h.frames(2);
  // Update throws in both frames, yet LateUpdate still runs in both: the failure costs one call
  // and does not take the component out of the loop. Hence two log entries, one per frame.
  EXPECT_EQ(list.of("U.LateUpdate").size(), 2u);
  EXPECT_EQ(log.count(plat::LogLevel::Exception, "missing reference"), 2);
}

}  // namespace
