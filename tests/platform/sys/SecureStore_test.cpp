/*
 * Checks a store that keeps named secrets encrypted in a data file, with the key in a second file
 * or given by the caller. Most tests write through one store, close it, change the files and open
 * another, since a store may only trust what it finds on disk. A value that cannot be opened reads
 * as absent with a warning, and the file at fault is renamed: ".bad" for a key, ".corrupt" for
 * data. The tests rely on the layout of a sealed value, which is hex text of nonce, ciphertext and
 * tag.
 */
#include "platform/sys/SecureStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <random>

#include <nlohmann/json.hpp>

#include "platform/sys/Hex.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::LogCapture;
using testing_support::TempDir;

// The tampering test counts on the length of 23 bytes to find the nonce, so a change of length
// must be carried over there.
constexpr const char* kSecret = "hunter2-Secret-Password";

// Searches the raw bytes of the files in the folder. Paths are made relative first because the
// folder's read function takes names inside it.
bool anyFileHolds(const TempDir& dir, std::string_view needle) {
  for (const auto& file : dir.files()) {
    std::string bytes = dir.read(std::filesystem::relative(file, dir.path()).string());
    if (bytes.find(needle) != std::string::npos) return true;
  }
  return false;
}

TEST(SecureStore, SecretsSurviveAReopenAndNeverReachTheDiskInTheClear) {
  TempDir dir;
  {
    auto store = plat::SecureStore::inFolder(dir.path());
    ASSERT_TRUE(store.Put("password", kSecret));
    ASSERT_TRUE(store.Put("password", kSecret));  // rewritten under a fresh nonce
    ASSERT_TRUE(store.Put("other", "second"));
  }
  auto store = plat::SecureStore::inFolder(dir.path());
  EXPECT_EQ(store.Get("password"), kSecret);
  EXPECT_EQ(store.Get("other"), "second");
  EXPECT_EQ(store.Get("absent"), std::nullopt);

  EXPECT_FALSE(anyFileHolds(dir, kSecret));
  // Sealed values are stored as hex, so a secret merely encoded and not encrypted would slip past
  // the plain search above.
  EXPECT_FALSE(anyFileHolds(dir, plat::toHex(kSecret)));
  EXPECT_FALSE(anyFileHolds(dir, "second"));

  struct stat st {};
  ASSERT_EQ(::stat((dir / plat::SecureStore::kKeyFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  ASSERT_EQ(::stat((dir / plat::SecureStore::kDataFileName).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);

  EXPECT_TRUE(store.Remove("password"));
  EXPECT_EQ(store.Get("password"), std::nullopt);
  EXPECT_EQ(store.Get("other"), "second");
}

TEST(SecureStore, TheSameSecretSealsDifferentlyEachTime) {
  TempDir dir;
  auto store = plat::SecureStore::inFolder(dir.path());
  ASSERT_TRUE(store.Put("p", kSecret));
  const std::string first = dir.read(plat::SecureStore::kDataFileName);
  ASSERT_TRUE(store.Put("p", kSecret));
  // Key, name and secret are the same in both writes, so the difference comes from the nonce.
  EXPECT_NE(dir.read(plat::SecureStore::kDataFileName), first);
}

// Flips one hex digit of the entry's sealed value, counted from its end.
std::string tamper(const std::string& data, const char* entry, std::size_t offsetFromEnd) {
  // The entry must exist as a string longer than the offset; offset 0 is the last digit.
  nlohmann::json doc = nlohmann::json::parse(data);
  std::string& sealed = doc["entries"][entry].get_ref<std::string&>();
  char& digit = sealed[sealed.size() - 1 - offsetFromEnd];
  // The digit always changes and stays valid hex, so the value still decodes and is refused only
  // when it is opened.
  digit = digit == '0' ? '1' : '0';
  return doc.dump();
}

// Counted from the end, the tag takes 32 hex digits and the 23-byte ciphertext the next 46. So
// offset 3 falls in the tag, 32 + 4 = 36 in the ciphertext and 32 + 46 + 4 = 82 in the nonce.
TEST(SecureStore, AlteredFilesReadAsAbsentWithAWarning) {
  struct Case {
    const char* name;
    std::size_t offset;  // hex digits from the end of the sealed value
  };
  // The tag, the ciphertext and the nonce (nonce | ciphertext | tag).
  const Case cases[] = {{"tag", 3}, {"ciphertext", 32 + 4}, {"nonce", 32 + 2 * 23 + 4}};
  for (const Case& c : cases) {
    TempDir dir;
    {
      auto store = plat::SecureStore::inFolder(dir.path());
      ASSERT_TRUE(store.Put("password", kSecret));
    }
    dir.write(plat::SecureStore::kDataFileName, tamper(dir.read(plat::SecureStore::kDataFileName), "password", c.offset));
    LogCapture log;
    auto store = plat::SecureStore::inFolder(dir.path());
    EXPECT_EQ(store.Get("password"), std::nullopt) << c.name;
    EXPECT_EQ(log.count(plat::LogLevel::Warning, "cannot be opened"), 1) << c.name;
  }
}

TEST(SecureStore, AnEntryMovedToAnotherNameOrReadWithAnotherKeyIsAbsent) {
  TempDir dir;
  // 64 hex digits give a key; the dereference relies on that, as keyFromHex returns an empty
  // optional for bad input.
  const plat::SecureStore::Key keyA = *plat::SecureStore::keyFromHex(std::string(64, 'a'));
  const plat::SecureStore::Key keyB = *plat::SecureStore::keyFromHex(std::string(64, 'b'));
  const auto file = dir / "given.dat";
  {
    plat::SecureStore store(file, keyA);
    ASSERT_TRUE(store.Put("password", kSecret));
  }
  EXPECT_FALSE(std::filesystem::exists(dir / plat::SecureStore::kKeyFileName));  // a given key makes no key file

  LogCapture log;
  plat::SecureStore wrongKey(file, keyB);
  EXPECT_EQ(wrongKey.Get("password"), std::nullopt);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "cannot be opened"), 1);

  // The file that failed to open was kept aside whole.
  std::string data = dir.read("given.dat.corrupt");
  // Without this check a failed search would hand npos to replace, which throws.
  ASSERT_NE(data.find("\"password\""), std::string::npos);
  // Both quoted names are 10 characters long, so only the name changes and the sealed value stays
  // as it was.
  data.replace(data.find("\"password\""), 10, "\"renamed!\"");
  dir.write("given.dat", data);
  // This key did seal the value, so the failure below can only come from the name: a sealed value
  // is bound to the entry it was stored under.
  plat::SecureStore rightKey(file, keyA);
  EXPECT_EQ(rightKey.Get("renamed!"), std::nullopt);
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "cannot be opened"), 2);
}

TEST(SecureStore, ABrokenKeyFileIsKeptAsideAndReplaced) {
  TempDir dir;
  dir.write(plat::SecureStore::kKeyFileName, "short");
  LogCapture log;
  auto store = plat::SecureStore::inFolder(dir.path());
  ASSERT_TRUE(store.Put("p", "v"));
  EXPECT_EQ(store.Get("p"), "v");
  EXPECT_EQ(log.count(plat::LogLevel::Warning, "not a key"), 1);
  EXPECT_EQ(dir.read(std::string(plat::SecureStore::kKeyFileName) + ".bad"), "short");
  // The new key is 32 raw bytes, not hex text.
  EXPECT_EQ(dir.read(plat::SecureStore::kKeyFileName).size(), 32u);
}

// What a damaged or exposed file does to a stored secret: it reads as absent
// (or, for a data file merely open to others, as stored), the damaged file is
// kept aside, and the secret can be stored again at once.
TEST(SecureStore, DamagedOrExposedFilesAreKeptAsideAndTheSecretCanBeStoredAgain) {
  namespace fs = std::filesystem;
  using Damage = std::function<void(const TempDir&)>;
  const std::string key = plat::SecureStore::kKeyFileName;
  const std::string data = plat::SecureStore::kDataFileName;
  // Returns a damage step that passes the file's content through the given function. File name and
  // function are captured by value because the step runs long after this call has returned.
  const auto rewrite = [](const std::string& file, std::function<std::string(std::string)> change) {
    return [file, change](const TempDir& dir) { dir.write(file, change(dir.read(file))); };
  };
  // The inner folder makes the new one non-empty, so a plain remove cannot clear it out of the
  // way.
  const auto replaceByFolder = [](const std::string& file) {
    return [file](const TempDir& dir) {
      fs::remove(dir / file);
      fs::create_directories(dir / file / "inside");
    };
  };
  // Adds read permission for others, which turns 0600 into 0604.
  const auto openUp = [](const std::string& file) {
    return [file](const TempDir& dir) { fs::permissions(dir / file, fs::perms::others_read, fs::perm_options::add); };
  };
  struct Case {
    const char* name;
    Damage damage;
    bool survives;        // the damaged secret still reads back
    std::string keptAs;   // the file kept aside, empty when none
    bool otherSurvives = false;  // the undamaged one beside it
  };
  // A key of the right size but other bytes looks sound, so it is the data file that fails to open
  // and is moved. Being open to others costs a key its use, while a data file in that state is
  // still read. If one entry is altered, the other is still readable; if the key is lost or the
  // document does not parse, both are gone.
  const Case cases[] = {
      {"key cut short", rewrite(key, [](std::string k) { return k.substr(0, 16); }), false, key + ".bad"},
      {"key of other bytes", rewrite(key, [](std::string k) { return std::string(k.size(), 'k'); }), false,
       data + ".corrupt"},
      {"key too large", rewrite(key, [](std::string k) { return k + std::string(8000, 'x'); }), false, key + ".bad"},
      {"key is a folder", replaceByFolder(key), false, key + ".bad"},
      {"key open to others", openUp(key), false, key + ".bad"},
      {"ciphertext altered", rewrite(data, [](std::string d) { return tamper(d, "password", 40); }), false,
       data + ".corrupt", true},
      {"ciphertext not hex", rewrite(data, [](std::string d) {
         nlohmann::json doc = nlohmann::json::parse(d);
         doc["entries"]["password"] = "zz";
         return doc.dump();
       }), false, data + ".corrupt", true},
      {"data cut short", rewrite(data, [](std::string d) { return d.substr(0, d.size() / 2); }), false,
       data + ".corrupt"},
      {"data of random bytes", rewrite(data, [](std::string d) {
         // The fixed seed gives the same bytes on each run.
         std::mt19937 random(7);
         for (char& c : d) c = static_cast<char>(random());
         return d;
       }), false, data + ".corrupt"},
      {"data is a folder", replaceByFolder(data), false, data + ".corrupt"},
      {"data open to others", openUp(data), true, "", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    {
      auto store = plat::SecureStore::inFolder(dir.path());
      ASSERT_TRUE(store.Put("password", kSecret));
      ASSERT_TRUE(store.Put("other", "second"));
    }
    c.damage(dir);
    LogCapture log;
    {
      auto store = plat::SecureStore::inFolder(dir.path());
      EXPECT_EQ(store.Get("password"), c.survives ? std::optional<std::string>(kSecret) : std::nullopt);
      // How many warnings appear depends on the damage, so only their presence is checked.
      EXPECT_GE(log.count(plat::LogLevel::Warning), 1);
      // The store that met the damage must itself be able to write again, without being reopened.
      ASSERT_TRUE(store.Put("password", "typed again"));
    }
    auto reopened = plat::SecureStore::inFolder(dir.path());
    EXPECT_EQ(reopened.Get("password"), "typed again");
    EXPECT_EQ(reopened.Get("other"), c.otherSurvives ? std::optional<std::string>("second") : std::nullopt);
    if (!c.keptAs.empty()) {
      // symlink_status looks at the name itself and does not follow a link.
      EXPECT_TRUE(fs::exists(fs::symlink_status(dir / c.keptAs))) << c.keptAs;
    }
    // Whatever the damage was, a folder or a mode of 0604 included, both names must end up as
    // private regular files.
    for (const std::string& file : {key, data}) {
      struct stat st {};
      ASSERT_EQ(::stat((dir / file).c_str(), &st), 0) << file;
      EXPECT_TRUE(S_ISREG(st.st_mode)) << file;
      EXPECT_EQ(st.st_mode & 0777, 0600u) << file;
    }
    // Selects kept-aside key files by their prefix and skips the case where a folder was moved.
    // Such a copy may still hold a usable key, so it must be private too, even if the file was
    // open to others before.
    if (c.keptAs.rfind(key, 0) == 0 && fs::is_regular_file(dir / c.keptAs)) {
      EXPECT_EQ(fs::status(dir / c.keptAs).permissions() & fs::perms::all,
                fs::perms::owner_read | fs::perms::owner_write);
    }
  }
}

// 62 and 66 digits are whole bytes, so they fail on length alone; the last string has the right
// length but a letter outside hex. Capital digits are accepted.
TEST(SecureStore, KeySettingsMustBe64HexDigits) {
  EXPECT_TRUE(plat::SecureStore::keyFromHex(std::string(64, 'F')));
  EXPECT_FALSE(plat::SecureStore::keyFromHex(std::string(62, 'a')));
  EXPECT_FALSE(plat::SecureStore::keyFromHex(std::string(66, 'a')));
  EXPECT_FALSE(plat::SecureStore::keyFromHex(std::string(63, 'a') + "g"));
}

}  // namespace
