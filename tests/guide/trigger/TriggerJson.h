#pragma once
// The triggers file's two forms for tests: a trigger list as the object-file tree in
// JSON (the form of the fixtures under tests/data/guide/) and such JSON as the file's
// bytes; and the engine that loads such bytes.
#include <gtest/gtest.h>

#include <string>

#include "guide/trigger/TriggerManager.h"
#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/TreeJson.h"
#include "platform/nrbf/Writer.h"
#include "tests/support/Harness.h"

namespace trigger_tests {

inline plat::nrbf::Json jsonOf(const Corvane::Trigger::TriggerManager::TriggerList& list) {
  return plat::nrbf::treeToJson(plat::nrbf::toTree(&list, plat::refl::typeOf<Corvane::Trigger::TriggerManager::TriggerList>()));
}

inline std::string bytesOf(const plat::nrbf::Json& json) {
  plat::nrbf::TreeFromJson tree = plat::nrbf::treeFromJson(json);
  EXPECT_TRUE(tree.ok()) << tree.error;
  plat::nrbf::WriteResult bytes = plat::nrbf::write(tree.root);
  EXPECT_TRUE(bytes.ok()) << bytes.error;
  return bytes.bytes;
}

// The trigger engine on the "universe" of a harness's engine.
class TriggerFileTest : public ::testing::Test {
 protected:
  testing_support::Harness h;
  Corvane::Trigger::TriggerManager& engine = h.engine().CreateObject("universe").AddComponent<Corvane::Trigger::TriggerManager>();
};

}  // namespace trigger_tests
