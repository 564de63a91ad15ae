// The triggers file's limits on what its shared records stand for: a file whose records,
// named again and again, would make millions of values or megabytes of texts is refused
// whole, as is one whose reading runs out of memory; sharing within the limits reads.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "guide/trigger/CampaignTriggers.h"
#include "guide/trigger/TriggerManager.h"
#include "platform/nrbf/ObjectForm.h"
#include "platform/nrbf/Node.h"
#include "platform/nrbf/Wire.h"
#include "platform/nrbf/Writer.h"
#include "platform/sys/FileIo.h"
#include "tests/platform/nrbf/NrbfFixtures.h"
#include "tests/guide/trigger/TriggerJson.h"
#include "tests/support/LogCapture.h"

namespace {

using Corvane::Trigger::Trigger;
using Corvane::Trigger::TriggerManager;
using plat::nrbf::Value;
using testing_support::firstItem;
using testing_support::memberOf;
using testing_support::nameFirstItem;

// A list naming one trigger `triggers` times, whose conditions name one condition
// `conditions` times.
std::string fannedOutTriggers(std::size_t triggers, std::size_t conditions) {
  RegisterCampaignTriggers();
  auto trigger = std::make_shared<Trigger>();
  auto customs = std::make_shared<PassedCustoms>();
  customs->sid = 101;
  trigger->conditions = {customs};
  const TriggerManager::TriggerList list{trigger};
  const Value tree = plat::nrbf::toTree(&list, plat::refl::typeOf<TriggerManager::TriggerList>());
  nameFirstItem(tree, triggers);
  nameFirstItem(memberOf(firstItem(tree), "conditions").value, conditions);
  return plat::nrbf::write(tree).bytes;
}

// A list of `triggers` triggers whose node names are one text of `length` bytes, written
// in the first and named by reference in every other.
std::string fannedOutText(std::size_t triggers, std::size_t length) {
  using plat::nrbf::BinaryType;
  using plat::nrbf::RecordType;
  const auto code = [](auto v) { return static_cast<std::uint8_t>(v); };
  const plat::refl::Type& listType = plat::refl::typeOf<TriggerManager::TriggerList>();
  const std::string triggerClass = Trigger::fields().name();
  const auto n = static_cast<std::int32_t>(triggers);
  constexpr std::int32_t library = 2, array = 3, firstTrigger = 4, text = 5;
  testing_support::RawStream s;
  s.u8(code(RecordType::BinaryLibrary)).i32(library).text(listType.element()->classInfo()->library());
  // The list: its items' array by reference, and its size.
  s.u8(code(RecordType::SystemClassWithMembersAndTypes)).i32(1).text(plat::nrbf::typeName(listType));
  s.i32(2).text("_items").text("_size").u8(code(BinaryType::Class)).u8(code(BinaryType::Primitive));
  s.text(triggerClass + "[]").i32(library).u8(code(plat::nrbf::PrimitiveType::Int32));
  s.u8(code(RecordType::MemberReference)).i32(array).i32(n);
  // The array, one dimension from 0, of triggers held in place.
  s.u8(code(RecordType::BinaryArray)).i32(array).u8(0).i32(1).i32(n).u8(code(BinaryType::Class)).text(triggerClass).i32(library);
  s.u8(code(RecordType::ClassWithMembersAndTypes)).i32(firstTrigger).text(triggerClass);
  s.i32(1).text("nodeName").u8(code(BinaryType::String)).i32(library);
  s.u8(code(RecordType::BinaryObjectString)).i32(text).text(std::string(length, 'n'));
  for (std::int32_t i = 1; i < n; ++i) {
    s.u8(code(RecordType::ClassWithId)).i32(text + i).i32(firstTrigger).u8(code(RecordType::MemberReference)).i32(text);
  }
  return s.end();
}

struct Crafted {
  const char* seed;  // its name among the fuzz targets' seeds
  std::string bytes;
  const char* limit;  // what the refusal names
};

// Files of a few kilobytes standing for gigabytes in what reads them: the reader refuses them.
std::vector<Crafted> crafted() {
  return {{"fan_out_two_levels", fannedOutTriggers(1000, 1000), "more than 200000 values"},
          {"fan_out_long_text", fannedOutText(1000, std::size_t{64} << 10), "more than 4194304 bytes of texts"}};
}

const std::filesystem::path kSeeds = std::filesystem::path(CORVANE_SOURCE_DIR) / "tests" / "fuzz" / "corpus";
constexpr const char* kSeededTargets[] = {"triggers_file", "nrbf"};

// A condition whose making runs out of memory, as any allocation of a read may.
class Starved : public Corvane::Trigger::Condition {
 public:
  static inline bool starving = false;
  Starved() {
    if (starving) throw std::bad_alloc();
  }
  static const plat::refl::Fields<Starved>& fields() {
    static const auto f = plat::refl::Fields<Starved>("TestStarved").base<Corvane::Trigger::Condition>();
    return f;
  }
};

using TriggerFileLimits = trigger_tests::TriggerFileTest;

TEST_F(TriggerFileLimits, SharedRecordsPastTheLimitsRefuseTheWholeFileWithOneLineNamingTheLimit) {
  for (const Crafted& file : crafted()) {
    SCOPED_TRACE(file.seed);
    EXPECT_LT(file.bytes.size(), std::size_t{80} << 10) << "a small file";
    ASSERT_TRUE(engine.loadBytes(fannedOutTriggers(1, 1)));
    testing_support::LogCapture log;
    EXPECT_FALSE(engine.loadBytes(file.bytes));
    EXPECT_FALSE(engine.triggers.has_value());
    EXPECT_EQ(log.count(plat::LogLevel::Error), 1);
    EXPECT_EQ(log.count(plat::LogLevel::Error, std::string("triggers rejected: ") + file.limit), 1);
  }
}

TEST_F(TriggerFileLimits, RecordsSharedWithinTheLimitsReadAsACopyAtEachPlace) {
  ASSERT_TRUE(engine.loadBytes(fannedOutTriggers(3, 2)));
  ASSERT_EQ(engine.triggers->size(), 3u);
  EXPECT_NE(engine.triggers->at(0), engine.triggers->at(2)) << "each place is a trigger of its own";
  for (const std::shared_ptr<Trigger>& trigger : *engine.triggers) {
    ASSERT_EQ(trigger->conditions.size(), 2u);
    EXPECT_NE(trigger->conditions[0], trigger->conditions[1]);
    EXPECT_EQ(dynamic_cast<const PassedCustoms&>(*trigger->conditions[1]).sid, 101);
  }

  ASSERT_TRUE(engine.loadBytes(fannedOutText(5, 100)));
  ASSERT_EQ(engine.triggers->size(), 5u);
  for (const std::shared_ptr<Trigger>& trigger : *engine.triggers) EXPECT_EQ(trigger->nodeName, std::string(100, 'n'));
}

TEST_F(TriggerFileLimits, RunningOutOfMemoryRefusesTheFileAsDamaged) {
  plat::refl::DerivedClasses<Corvane::Trigger::Condition>::add<Starved>();
  auto trigger = std::make_shared<Trigger>();
  trigger->conditions = {std::make_shared<Starved>()};
  const std::string bytes = plat::nrbf::toBytes(TriggerManager::TriggerList{trigger}).bytes;
  ASSERT_TRUE(engine.loadBytes(bytes));
  testing_support::LogCapture log;
  Starved::starving = true;
  bool loaded = true;
  EXPECT_NO_THROW(loaded = engine.loadBytes(bytes));
  Starved::starving = false;
  EXPECT_FALSE(loaded);
  EXPECT_FALSE(engine.triggers.has_value());
  EXPECT_EQ(log.count(plat::LogLevel::Error, "triggers rejected: not enough memory"), 1);
}

// The fuzz targets of the triggers file and of object files start from the crafted files.
TEST(TriggerFileSeeds, TheCraftedFilesAreSeedsOfBothFuzzTargets) {
  for (const Crafted& file : crafted()) {
    for (const char* target : kSeededTargets) {
      const std::filesystem::path seed = kSeeds / target / file.seed;
      EXPECT_TRUE(plat::fileio::readFile(seed, std::size_t{1} << 20).bytes == file.bytes) << seed << " is not the crafted file";
    }
  }
}

// Writes the seeds when the crafted files change.
TEST(TriggerFileSeeds, DISABLED_WriteTheSeeds) {
  for (const Crafted& file : crafted()) {
    for (const char* target : kSeededTargets) std::ofstream(kSeeds / target / file.seed, std::ios::binary) << file.bytes;
  }
}

}  // namespace
