// The friends' chat history file: what is saved, what reads back, and every damaged
// or foreign file giving an empty history (set aside, one warning).
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/nrbf/ObjectForm.h"
#include "platform/sys/AppPaths.h"
#include "platform/sys/FileIo.h"
#include "platform/sys/Sha256.h"
#include "player/Player.h"
#include "social/friends/ChatRecordStorage.h"
#include "social/friends/ChatRecordStorageFormat.h"
#include "social/friends/FriendManager.h"
#include "tests/platform/nrbf/NrbfFixtures.h"
#include "tests/support/FriendWire.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ReplyDelivery.h"
#include "tests/support/TempDir.h"

namespace {

using namespace testing_support;

std::string dataPath(const std::string& name) { return std::string(CORVANE_TEST_DATA_DIR) + "/chat/" + name; }

std::string readAll(const std::filesystem::path& path) {
  // The read is capped at 8 << 20 = 8388608 bytes, and only the bytes are handed on to the caller.
  const auto r = plat::fileio::readFile(path, std::size_t{8} << 20);
  return r.bytes;
}

// Builds one friend, "f1", with an unread count of 2 and the given number of lines: odd lines come
// from "f1", even ones from "me", and line i has the time 1000 + i. The golden files hold these
// exact records, so a change here means writing them again. With 0 lines the friend is still
// there, which is not the same as an empty history.
ChatRecordStorageData sampleRecord(int lines) {
  ChatRecordStorageData d;
  ChatRecordStorage s{"f1", {}, 2};
  for (int i = 1; i <= lines; ++i) s.chatRecordList.push_back({i % 2 ? "f1" : "me", "line " + std::to_string(i), 1000 + i});
  d.storage.push_back(s);
  return d;
}

// Replaces the first occurrence of the text in the bytes.
std::string replaced(std::string bytes, const std::string& from, const std::string& to) {
  // When the text is not found the bytes come back unchanged, so a caller that depends on the
  // change has to check that the result differs.
  const auto at = bytes.find(from);
  if (at != std::string::npos) bytes.replace(at, from.size(), to);
  return bytes;
}

std::string lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, so each char passes through
  // unsigned char first.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

TEST(ChatRecordStorageTest, ReadsBackAndAcceptsLowerCasePrefixAndHash) {
  ChatRecordStorageData d = sampleRecord(3);
  const std::string bytes = d.Serialize();
  ASSERT_FALSE(bytes.empty());
  // Serialize also fills in d.hash, 64 hex digits for the 32 bytes of a SHA-256. The replacement
  // further down needs that value, so Serialize has to run first.
  EXPECT_EQ(d.hash.size(), 64u);
  auto back = ChatRecordStorageData::Read(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->storage, d.storage);
  const std::string lowered = replaced(replaced(bytes, d.hash, lower(d.hash)), "CHAT", "chat");
  // Guards against replacements that matched nothing, which would make the second read a repeat of
  // the first.
  ASSERT_NE(lowered, bytes);
  auto relaxed = ChatRecordStorageData::Read(lowered);
  ASSERT_TRUE(relaxed);
  EXPECT_EQ(relaxed->storage, d.storage);
}

TEST(ChatRecordStorageTest, DamagedOrForeignFilesGiveNothing) {
  ChatRecordStorageData d = sampleRecord(3);
  const std::string bytes = d.Serialize();
  // The stored list on its own, so that a case can wrap it in a record with a version, prefix or
  // hash of its choice.
  const std::string stored = plat::nrbf::toBytes(d.storage).bytes;
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"cut", bytes.substr(0, bytes.size() / 2)},
      {"one stored byte changed", replaced(bytes, "line 2", "line 3")},
      {"version 2", ChatRecordStorageData::WriteEntries(2, "CHAT", d.hash, stored)},
      {"a hash of other bytes", ChatRecordStorageData::WriteEntries(1, "CHAT", plat::sys::sha256Hex("x"), stored)},
      {"another prefix", replaced(bytes, "CHAT", "CHAR")},
      {"a foreign class", replaced(bytes, "ChatRecordStorageData", "ChatRecordStorageDatX")},
      {"garbage", std::string(200, '\x07')},
      {"oversized", std::string(ChatRecordStorageData::kMaxFileBytes + 1, '\0')},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(ChatRecordStorageData::Read(c.file, &why)) << c.what;
    // A refusal must also give its reason.
    EXPECT_FALSE(why.empty()) << c.what;
  }
}

TEST(ChatRecordStorageTest, GoldenFilesRead) {
  struct Case {
    const char* file;
    int lines;  // -1: no history
  };
  // The lower-case file differs from an ordinary one only in the case of its prefix and hash and
  // has to read; the foreign, cut and version 2 files must give no history at all, which is not
  // the same as a history with 0 lines.
  for (const Case c : {Case{"history-0.chat", 0}, Case{"history-1.chat", 1}, Case{"history-25.chat", 25},
                       Case{"history-lower.chat", 1}, Case{"history-foreign.chat", -1}, Case{"history-cut.chat", -1},
                       Case{"history-version2.chat", -1}}) {
    const auto read = ChatRecordStorageData::Read(readAll(dataPath(c.file)));
    if (c.lines < 0) {
      EXPECT_FALSE(read) << c.file;
      continue;
    }
    ASSERT_TRUE(read) << c.file;
    std::size_t total = 0;
    // Lines are summed over all friends, so a file without friends counts as 0.
    for (const auto& s : read->storage) total += s.chatRecordList.size();
    EXPECT_EQ(total, static_cast<std::size_t>(c.lines)) << c.file;
  }
}

// The file as the object form builds it from a tree of the record: what the history's
// own writer must match byte for byte.
std::string treeFile(std::int32_t version, const std::string& prefix, const std::string& hash, const std::string& stored) {
  using namespace plat::nrbf;
  auto root = std::make_shared<ClassObject>();
  root->name = "ChatRecordStorageData";
  root->library = "Assembly-CSharp";
  auto bytes = std::make_shared<ArrayObject>();
  bytes->shape = ArrayShape::SinglePrimitive;
  bytes->element = MemberType::ofPrimitive(PrimitiveType::Byte);
  // The array's length is stated apart from its bytes and has to agree with them.
  bytes->lengths = {static_cast<std::int32_t>(stored.size())};
  bytes->bytes = stored;
  // Members are written in this order, so it has to match the order the history's own writer uses,
  // or the byte comparison fails.
  root->members = {
      {"Version", MemberType::ofPrimitive(PrimitiveType::Int32), Value{Primitive{PrimitiveType::Int32, std::int64_t{version}}}},
      {"Prefix", MemberType::ofString(), Value{prefix}},
      {"Hash", MemberType::ofString(), Value{hash}},
      {"StorageBytes", MemberType{BinaryType::PrimitiveArray, PrimitiveType::Byte, {}, {}}, Value{std::move(bytes)}},
  };
  const WriteResult written = write(Value{std::move(root)});
  // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a value.
  EXPECT_TRUE(written.ok()) << written.error;
  return written.bytes;
}

// Fills in the current version, the usual prefix and the hash of the stored list, which gives the
// file Serialize is expected to produce for the same friends.
std::string treeFile(const std::vector<ChatRecordStorage>& storage) {
  const std::string stored = plat::nrbf::toBytes(storage).bytes;
  return treeFile(ChatRecordStorageData::VERSION, "CHAT", plat::sys::sha256Hex(stored), stored);
}

// Friends of several shapes: none, one without lines, empty and non-ASCII texts,
// negative and large numbers, and a generated history of many friends.
std::vector<std::pair<std::string, std::vector<ChatRecordStorage>>> histories() {
  std::vector<std::pair<std::string, std::vector<ChatRecordStorage>>> out;
  out.emplace_back("no friends", std::vector<ChatRecordStorage>{});
  out.emplace_back("a friend without lines", std::vector<ChatRecordStorage>{{"f1", {}, 0}});
  out.emplace_back("empty and non-ASCII texts",
                   std::vector<ChatRecordStorage>{{"", {{"", "", 0}}, -1},
                                                  {"f\xC3\xA9", {{"me", "\xE4\xBD\xA0\xE5\xA5\xBD \xF0\x9F\x98\x80", -5}}, 2147483647}});
  std::vector<ChatRecordStorage> many;
  // A friend whose number is not a multiple of five gets f % 23 lines: friend 22 has 22 lines,
  // friend 23 has none and friend 24 has one.
  for (int f = 0; f < 40; ++f) {
    ChatRecordStorage entry{"friend_" + std::to_string(f), {}, f % 5};
    // Every fifth friend has no lines; texts up to 300 bytes, past one length byte.
    for (int l = 0; l < (f % 5 ? f % 23 : 0); ++l) {
      entry.chatRecordList.push_back({l % 2 ? "me" : entry.userId, std::string(static_cast<std::size_t>(l * 13 % 300), 'a' + l % 26),
                                      std::int64_t{1700000000} + l * 61 - (std::int64_t{1} << 40) * (l % 3)});
    }
    many.push_back(std::move(entry));
  }
  out.emplace_back("forty friends", std::move(many));
  return out;
}

TEST(ChatRecordStorageTest, WritesTheBytesOfTheObjectTreeAndReadsThemBack) {
  for (auto& [what, storage] : histories()) {
    ChatRecordStorageData d;
    d.storage = storage;
    const std::string bytes = d.Serialize();
    EXPECT_EQ(bytes, treeFile(storage)) << what;
    const auto back = ChatRecordStorageData::Read(bytes);
    ASSERT_TRUE(back) << what;
    EXPECT_EQ(back->storage, storage) << what;
    // The hash read from the file must be the one Serialize left in the record.
    EXPECT_EQ(back->hash, d.hash) << what;
  }
  // The golden files were written from the tree: the same records give the same bytes.
  for (int lines : {0, 1, 25}) {
    // The file for 0 lines holds no friends at all, so it comes from a default record and not from
    // sampleRecord(0), which would still contain "f1".
    ChatRecordStorageData d = lines ? sampleRecord(lines) : ChatRecordStorageData();
    EXPECT_EQ(d.Serialize(), readAll(dataPath("history-" + std::to_string(lines) + ".chat"))) << lines;
  }
  const std::string stored = plat::nrbf::toBytes(sampleRecord(2).storage).bytes;
  // WriteEntries takes its values as given: "x" is not the hash of the stored bytes and 7 is not
  // the current version, yet both are written. The tests for refused files build on this.
  EXPECT_EQ(ChatRecordStorageData::WriteEntries(7, "chat", "x", stored), treeFile(7, "chat", "x", stored));
}

// Another writer's layout of the same records (a list's array with spare slots, a
// library record at another place) is not the one this client writes; the general
// reader takes it, and it reads as the same history.
TEST(ChatRecordStorageTest, OtherLayoutsOfTheRecordsReadAsTheGeneralReaderReadsThem) {
  const std::vector<ChatRecordStorage> storage = sampleRecord(3).storage;
  // Starts from the tree of the same records, so that only the layout is changed and never the
  // content.
  plat::nrbf::Value tree = plat::nrbf::toTree(&storage, plat::refl::typeOf<std::vector<ChatRecordStorage>>());
  // Spare slots: the list's array one longer than the list, as a growing list leaves it.
  auto& list = std::get<std::shared_ptr<plat::nrbf::ClassObject>>(tree.data);
  auto& items = std::get<std::shared_ptr<plat::nrbf::ArrayObject>>(list->members.at(0).value.data);
  // Only the array grows, by one empty slot, and its stated length follows. Nothing else in the
  // list's record is touched, so the list still counts three lines' worth of the same single
  // friend.
  items->items.emplace_back();
  items->lengths = {static_cast<std::int32_t>(items->items.size())};
  const std::string spare = plat::nrbf::write(tree).bytes;
  ASSERT_FALSE(spare.empty());
  // The direct reader has to decline this layout; if it took it, the read below would not exercise
  // the general reader.
  EXPECT_FALSE(chat_history_format::readList(spare));
  // The hash is taken over the altered bytes, so the file is valid in everything but its layout.
  const std::string file = ChatRecordStorageData::WriteEntries(1, "CHAT", plat::sys::sha256Hex(spare), spare);
  const auto read = ChatRecordStorageData::Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->storage, storage);

  // The record's prefix as a reference to a text written after the stored bytes.
  const std::string canonical = treeFile(storage);
  // The literals contain zero bytes, so their length is given explicitly; without it the string
  // would end at the first zero.
  const std::string prefixText = std::string("\x06\x03\0\0\0\x04", 6) + "CHAT";
  const std::string laterText = std::string("\x06\x06\0\0\0\x04", 6) + "CHAT";
  std::string referred = replaced(canonical, prefixText, std::string("\x09\x06\0\0\0", 5));
  // If the writer's bytes for the prefix ever change, nothing is replaced and the test stops here
  // instead of passing on an ordinary file.
  ASSERT_NE(referred, canonical);
  // The text goes in just before the last byte, because the record that ends the stream has to
  // stay last.
  referred.insert(referred.size() - 1, laterText);
  EXPECT_FALSE(chat_history_format::readEntries(referred));
  const auto again = ChatRecordStorageData::Read(referred);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->storage, storage);
}

// Each byte of a small file changed in a few ways, and every cut: whatever the
// history's own readers take, the general reader takes as well and reads the same.
TEST(ChatRecordStorageTest, TheDirectReadersTakeNothingTheGeneralReaderReadsOtherwise) {
  ChatRecordStorageData d;
  d.storage = {{"f1", {{"f1", "hi \xC3\xA9", 5}, {"me", "yo", -7}}, 3}, {"f2", {}, 0}, {"f3", {{"me", "", 1}}, 1}};
  const std::string file = d.Serialize();
  // The list and the whole file have different layouts and different direct readers, so both serve
  // as a source of variants.
  const std::string stored = plat::nrbf::toBytes(d.storage).bytes;
  std::vector<std::string> variants;
  for (const std::string* source : {&file, &stored}) {
    for (std::size_t at = 0; at < source->size(); ++at) {
      // Cuts the source to its first `at` bytes, from nothing at all up to all but the last byte.
      variants.push_back(source->substr(0, at));
      for (const unsigned char change : {0x00, 0x01, 0x80, 0xFF}) {
        std::string v = *source;
        // 0x01 flips the lowest bit, so 'h' becomes 'i'; the other three values overwrite the
        // byte. With the cut, that makes five variants for each byte. Where a byte already has the
        // value, the variant is simply the unchanged source.
        v[at] = static_cast<char>(change == 0x01 ? static_cast<unsigned char>(v[at]) ^ 1u : change);
        variants.push_back(std::move(v));
      }
    }
  }
  // These counts keep the test from passing emptily: direct readers that declined everything would
  // leave nothing to compare.
  int listsTaken = 0;
  int filesTaken = 0;
  for (const std::string& v : variants) {
    // The rule runs one way only. A direct reader may decline what the general one accepts, since
    // Read then falls back, but what it accepts must give the same records in both.
    if (const auto fast = chat_history_format::readList(v)) {
      ++listsTaken;
      const auto tree = plat::nrbf::fromBytes<std::vector<ChatRecordStorage>>(v);
      ASSERT_TRUE(tree.ok()) << tree.error;
      EXPECT_EQ(*tree.value, *fast);
    }
    if (const auto entries = chat_history_format::readEntries(v)) {
      ++filesTaken;
      // The general reader is told which class it may build; the history's record is the only one
      // named.
      const auto tree = plat::nrbf::read(v, plat::nrbf::ReadOptions{plat::nrbf::ClassAllowList().allow("ChatRecordStorageData"), {}});
      ASSERT_TRUE(tree.ok()) << tree.error;
      const plat::nrbf::ClassObject* root = tree.root.object();
      ASSERT_TRUE(root);
      const auto* version = root->find("Version")->value.primitive();
      ASSERT_TRUE(version);
      EXPECT_EQ(std::get<std::int64_t>(version->value), entries->version);
      EXPECT_EQ(*root->find("Prefix")->value.text(), entries->prefix);
      EXPECT_EQ(*root->find("Hash")->value.text(), entries->hash);
      EXPECT_EQ(root->find("StorageBytes")->value.array()->bytes, entries->storageBytes);
    }
  }
  // Changed texts, numbers and stored bytes keep the layout: both readers were compared.
  EXPECT_GT(listsTaken, 100);
  EXPECT_GT(filesTaken, 100);
}

TEST(Sha256Test, UpperCaseDigitsAndCaseInsensitiveCompare) {
  // The digest is spelled out in upper case, so a change in the case of the digits fails here just
  // as a wrong hash would.
  EXPECT_EQ(plat::sys::sha256Hex("abc"), "BA7816BF8F01CFEA414140DE5DAE2223B00361A396177A9CB410FF61F20015AD");
  EXPECT_TRUE(plat::sys::equalsIgnoringCase("AbC1", "aBc1"));
  EXPECT_FALSE(plat::sys::equalsIgnoringCase("abc", "abd"));
  // A text that is only the beginning of the other does not count as equal.
  EXPECT_FALSE(plat::sys::equalsIgnoringCase("abc", "ab"));
}

// Runs the friend manager against a temporary folder. The manager keeps its state in statics, so
// each test resets it before and after, and a new login stands for a restart of the game or a
// change of player.
class ChatHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The paths belong to the whole process; they are kept before being replaced so that TearDown
    // can put them back for later tests.
    saved = plat::appPaths();
    plat::setAppPaths(plat::AppPaths::under(folder / "package", folder / "data"));
    FriendManager::Reset();
    // A temporary object is enough to register the handlers, because the lists they work on are
    // static. Without them the pushes delivered by the tests would not reach the manager.
    FriendManager().RegistNetHandler();
    login("p1");
  }
  void TearDown() override {
    FriendManager::Reset();
    Player::player.reset();
    plat::setAppPaths(saved);
  }
  void login(const std::string& id) {
    Player::player = std::make_shared<Player>();
    // The id has to be set before OnPlayerLoaded, since the history file is found by the player's
    // id.
    Player::player->UserId(id);
    FriendManager::OnPlayerLoaded();
  }
  std::filesystem::path file(const std::string& id) const { return FriendManager::ChatRecordPath(id); }

  TempDir folder;
  plat::AppPaths saved;
};

TEST_F(ChatHistoryTest, TwentyFiveLinesSaveAsTheNewestTwentyAndComeBack) {
  deliverReply(peopleListPush({friendPerson("f1"), friendPerson("f2")}));
  // Lines "l1" to "l25" get the times 101 to 125. Saving keeps the newest 20, so "l1" to "l5" are
  // dropped.
  for (int i = 1; i <= 25; ++i) deliverReply(friendChatPush("f1", "p1", "l" + std::to_string(i), 100 + i));
  FriendManager::SaveChatRecord();
  ASSERT_TRUE(std::filesystem::exists(file("p1")));
  // Another player on the same device, sharing the friend id, sees nothing of it.
  login("p2");
  EXPECT_TRUE(FriendManager::chatRecordStorageData.storage.empty());
  deliverReply(peopleListPush({friendPerson("f1")}));
  EXPECT_TRUE(FriendManager::FindPeopleInFriendList("f1")->chatRecordList.empty());
  // Saves for "p2" while its history is empty; the file of "p1" must not be affected.
  FriendManager::SaveChatRecord();
  login("p1");
  // Loading only fills the stored records. They reach the friends with the first list push after
  // the login, so that push has to come before the checks.
  deliverReply(peopleListPush({friendPerson("f1"), friendPerson("f2")}));
  const auto f1 = FriendManager::FindPeopleInFriendList("f1");
  ASSERT_EQ(f1->chatRecordList.size(), 20u);
  EXPECT_EQ(f1->chatRecordList.front().text, "l6");
  EXPECT_EQ(f1->chatRecordList.back().text, "l25");
  // The unread count is stored as its own number and is not reduced to the 20 lines kept.
  EXPECT_EQ(f1->unreadCount, 25);
}

TEST_F(ChatHistoryTest, SaveBeforeTheFirstListKeepsTheLoadedHistory) {
  deliverReply(peopleListPush({friendPerson("f1")}));
  deliverReply(friendChatPush("f1", "p1", "kept", 5));
  FriendManager::SaveChatRecord();
  login("p1");
  // A pause between the load and the first list push.
  FriendManager::SaveChatRecord();
  // The friend list was still empty at that second save, so saving from it alone would have wiped
  // the file. Reading the file again shows that the loaded records were written back.
  login("p1");
  ASSERT_EQ(FriendManager::chatRecordStorageData.storage.size(), 1u);
  EXPECT_EQ(FriendManager::chatRecordStorageData.storage[0].chatRecordList.at(0).text, "kept");
}

TEST_F(ChatHistoryTest, DamagedFileIsSetAsideWithOneWarning) {
  std::filesystem::create_directories(file("p1").parent_path());
  // TempDir takes a path relative to its folder, while file() gives the full one. The directories
  // have to exist already, hence the call above.
  folder.write(std::filesystem::relative(file("p1"), folder.path()).string(), "not a history");
  LogCapture log;
  login("p1");
  EXPECT_TRUE(FriendManager::chatRecordStorageData.storage.empty());
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "chat history"), 1);
  EXPECT_FALSE(std::filesystem::exists(file("p1")));
  // The damaged file is renamed and not deleted, so its content is kept and the next login finds
  // no file under the normal name.
  EXPECT_TRUE(std::filesystem::exists(file("p1").string() + ".damaged"));
  // A missing file is simply no history.
  log.clear();
  login("p3");
  EXPECT_EQ(log.count(plat::LogLevel::Warning), 0);
}

// A history file around a stored list in another writer's layout: one friend with one
// line of `text`, the friend named `friends` times in the list and the line `lines` times
// in the friend's.
std::string sharedHistory(std::size_t friends, std::size_t lines, const std::string& text) {
  const std::vector<ChatRecordStorage> storage{{"f1", {{"f1", text, 5}}, 1}};
  const plat::nrbf::Value tree = plat::nrbf::toTree(&storage, plat::refl::typeOf<std::vector<ChatRecordStorage>>());
  // Repeats references to one friend instead of copying it, so the file stays small while the
  // records it describes multiply. Because every entry is the same friend, the lines repeated next
  // count once for each entry.
  nameFirstItem(tree, friends);
  nameFirstItem(memberOf(firstItem(tree), "chatRecordList").value, lines);
  const std::string stored = plat::nrbf::write(tree).bytes;
  return ChatRecordStorageData::WriteEntries(1, "CHAT", plat::sys::sha256Hex(stored), stored);
}

TEST_F(ChatHistoryTest, SharedRecordsPastTheLimitsAreADamagedHistoryWithOneWarningNamingTheLimit) {
  struct Case {
    const char* what;
    std::string file;
    const char* limit;
  };
  // The first case describes 2000 * 2000 = 4000000 lines, each with several fields, which passes
  // the limit on values. In the second, one line has 65536 bytes, so 128 copies come to exactly
  // 8388608 and the 129th goes over.
  const Case cases[] = {
      {"a friend named 2000 times, its line 2000 times", sharedHistory(2000, 2000, "hi"), "more than 4194368 values"},
      {"a line of 64 KiB named 1000 times", sharedHistory(1, 1000, std::string(std::size_t{64} << 10, 'x')),
       "more than 8388608 bytes of texts"},
  };
  const std::string relative = std::filesystem::relative(file("p1"), folder.path()).string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The limits apply to what the references expand to; a check of the file's size alone would
    // let these through.
    EXPECT_LT(c.file.size(), std::size_t{80} << 10) << "a small file";
    folder.write(relative, c.file);
    LogCapture log;
    login("p1");
    EXPECT_TRUE(FriendManager::chatRecordStorageData.storage.empty());
    // The first count allows no other warning of any kind, and the second makes sure that the one
    // given names the limit that was passed.
    EXPECT_EQ(log.count(plat::LogLevel::Warning), 1);
    EXPECT_EQ(log.count(plat::LogLevel::Warning, std::string("the stored list: ") + c.limit), 1);
  }

  // Shared within the limits: a copy at each place.
  folder.write(relative, sharedHistory(3, 2, "hi"));
  login("p1");
  // Three entries with two lines each, all equal: a shared record reads as separate copies with
  // the same content.
  const ChatRecordStorage one{"f1", {{"f1", "hi", 5}, {"f1", "hi", 5}}, 1};
  EXPECT_EQ(FriendManager::chatRecordStorageData.storage, (std::vector<ChatRecordStorage>{one, one, one}));
}

TEST_F(ChatHistoryTest, UnsafeIdsAreHashedIntoTheFolder) {
  // Used as it stands, this id would lead out of the folder. Its hash has only hex digits, so the
  // file stays inside.
  const auto path = file("../evil");
  EXPECT_EQ(path.parent_path().filename(), "ChatRecord");
  EXPECT_EQ(path.filename().string(), plat::sys::sha256Hex("../evil") + ".chat");
  // An id made of letters, digits, '_' and '-' is kept readable as the file's name.
  EXPECT_EQ(file("user_01-x").filename(), "user_01-x.chat");
}

TEST(ChatTimeStampTest, UnixSecondsWhateverTheZone) {
  const char* before = std::getenv("TZ");
  // A later setenv may invalidate the pointer from getenv, so the text is copied; the pointer
  // itself then serves only to tell whether TZ was set.
  const std::string kept = before ? before : "";
  for (const char* zone : {"UTC", "CET-1CEST,M3.5.0,M10.5.0/3"}) {
    setenv("TZ", zone, 1);
    tzset();
    const auto now = static_cast<std::int64_t>(std::time(nullptr));
    // In the second zone local time is one or two hours from UTC, so a stamp built from local time
    // would be off by at least 3600 seconds, far beyond the 2 allowed.
    EXPECT_NEAR(static_cast<double>(FriendManager::GetCurrentTimeStamp()), static_cast<double>(now), 2.0) << zone;
  }
  if (before)
    setenv("TZ", kept.c_str(), 1);
  else
    unsetenv("TZ");
  // The C library takes up the restored zone only with this call; without it later tests could
  // still run in the last zone tried.
  tzset();
}

}  // namespace

namespace {

// Writes the golden files of tests/data/chat (run by hand with
// --gtest_also_run_disabled_tests when the layout changes by design).
TEST(ChatRecordStorageTest, DISABLED_WriteGoldenFiles) {
  const std::filesystem::path dir = std::filesystem::path(CORVANE_TEST_DATA_DIR) / "chat";
  std::filesystem::create_directories(dir);
  const auto put = [&dir](const char* name, const std::string& bytes) {
    // writeAtomically gives back an error, so false means that the file was written.
    ASSERT_FALSE(plat::fileio::writeAtomically(dir / name, bytes));
  };
  for (int lines : {0, 1, 25}) {
    // Has to build the records exactly as the comparison in
    // WritesTheBytesOfTheObjectTreeAndReadsThemBack does.
    ChatRecordStorageData d = lines ? sampleRecord(lines) : ChatRecordStorageData();
    put(("history-" + std::to_string(lines) + ".chat").c_str(), d.Serialize());
  }
  ChatRecordStorageData one = sampleRecord(1);
  const std::string stored = plat::nrbf::toBytes(one.storage).bytes;
  // The lower-case hash still belongs to these stored bytes, so this file stays a valid one.
  put("history-lower.chat", ChatRecordStorageData::WriteEntries(1, "chat", lower(plat::sys::sha256Hex(stored)), stored));
  put("history-version2.chat", ChatRecordStorageData::WriteEntries(2, "CHAT", plat::sys::sha256Hex(stored), stored));
  const std::string full = one.Serialize();
  put("history-cut.chat", full.substr(0, full.size() - 7));
  // Both class names have the same length, so the layout stays intact and the name alone makes the
  // file foreign.
  put("history-foreign.chat", replaced(full, "ChatRecordStorageData", "ChatRecordStorageDatX"));
}

}  // namespace
