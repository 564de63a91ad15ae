/*
 * Checks the Lua environment from the C++ side: chunks are run, global functions called with text
 * arguments, and results come back as text. Scripts load only from the given folder, with a
 * reduced set of libraries. Script errors are caught and logged, and show as false or an empty
 * optional, so the environment can be used after a failure. One environment can also be shared by
 * the whole process, and its state then lasts from one user to the next.
 */
#include "platform/script/LuaEnv.h"

#include <gtest/gtest.h>

#include "tests/support/LogCapture.h"
#include "tests/support/TempDir.h"

namespace {

using plat::LogLevel;
using testing_support::LogCapture;
using testing_support::TempDir;

class LuaEnvTest : public ::testing::Test {
 protected:
  TempDir package;
  std::filesystem::path scripts = package / "lua";
};

TEST_F(LuaEnvTest, ScriptsComeOnlyFromTheScriptFolder) {
  package.write("lua/util/text.lua", "return { up = string.upper }");
  package.write("outside.lua", "leaked = true return {}");
  plat::LuaEnv lua(scripts);
  LogCapture log;

  // probe looks in the package table first and then among the globals. An empty string counts as
  // true in Lua, so an empty cpath is returned as it is and doesn't fall through to the globals.
  ASSERT_TRUE(lua.run(R"(
    function probe(name) return tostring(package[name] or _G[name]) end
    function count_searchers() return #package.searchers end
    function up(s) return require('util.text').up(s) end
  )", "helpers"));
  EXPECT_EQ(lua.call("tostring", {"x"}), "x");
  EXPECT_EQ(lua.call("probe", {"path"}), scripts.string() + "/?.lua");
  EXPECT_EQ(lua.call("probe", {"cpath"}), "");
  // Stock Lua has four searchers, two of which load C libraries.
  EXPECT_EQ(lua.call("count_searchers"), "2");
  EXPECT_EQ(lua.call("up", {"abc"}), "ABC");
  EXPECT_TRUE(log.lines().empty());

  // Missing, outside or refused module names fail the require, logged, and nothing runs.
  for (const char* name : {"absent", "..outside", "util..text", "/etc/passwd"}) {
    log.clear();
    EXPECT_FALSE(lua.require(name)) << name;
    EXPECT_EQ(log.count(LogLevel::Error, "not found"), 1) << name;
  }
  // A script may overwrite package.path, and the chunk itself succeeds, but require doesn't follow
  // the new path. The global "leaked" staying nil shows that outside.lua never ran.
  EXPECT_TRUE(lua.run("package.path = '" + package.path().string() + "/?.lua'", "repath"));
  EXPECT_FALSE(lua.require("outside"));
  EXPECT_EQ(lua.call("probe", {"leaked"}), "nil");
}

TEST_F(LuaEnvTest, OnlyTheSafeLibrariesAreOpen) {
  plat::LuaEnv lua(scripts);
  // Compiling "return name" lets dotted names such as package.loadlib be looked up too. It also
  // relies on load() still taking source text.
  ASSERT_TRUE(lua.run("function kind(name) return type(load('return ' .. name)()) end", "helpers"));
  const std::pair<const char*, const char*> cases[] = {
      {"io", "nil"},          {"os", "nil"},           {"debug", "nil"},         {"dofile", "nil"},
      {"loadfile", "nil"},    {"package.loadlib", "nil"}, {"string.format", "function"},
      {"table.concat", "function"}, {"math.floor", "function"}, {"utf8.char", "function"},
      {"coroutine.wrap", "function"}, {"require", "function"}, {"pcall", "function"},
  };
  for (const auto& [name, type] : cases) EXPECT_EQ(lua.call("kind", {name}), type) << name;

  // Precompiled chunks are refused even when asked for explicitly.
  ASSERT_TRUE(lua.run(R"(
    function binary()
      local f, err = load(string.dump(function() return 1 end), 'b', 'b')
      return f == nil and err:find('binary') ~= nil
    end
  )", "dump"));
  EXPECT_EQ(lua.call("binary"), "true");
}

TEST_F(LuaEnvTest, PatchScriptRunsAtBootAndAFailureIsLoggedNotFatal) {
  struct Case {
    const char* name;
    const char* script;  // null: no patch script in the package
    LogLevel level;
    const char* fragment;
    bool ok;
  };
  // A Lua error needn't be a string: error({}) throws a table, which must still give a readable
  // line. The level and fragment of the passing case are not used, as it must log nothing.
  const Case cases[] = {
      {"patches", "patched = 'yes'", LogLevel::Log, "", true},
      {"missing", nullptr, LogLevel::Warning, "no patch script", false},
      {"runtime error", "patched = 'half' error('broken patch')", LogLevel::Error, "broken patch", false},
      {"syntax error", "patched = = 1", LogLevel::Error, "main.lua", false},
      {"error object", "error({})", LogLevel::Error, "table value", false},
  };
  for (const Case& c : cases) {
    // A new package and environment for each case, so that no script or global is left over from
    // the one before.
    TempDir pkg;
    if (c.script) pkg.write("lua/main.lua", c.script);
    plat::LuaEnv lua(pkg / "lua");
    LogCapture log;
    EXPECT_EQ(lua.runPatchScript(), c.ok) << c.name;
    if (c.ok) {
      EXPECT_TRUE(log.lines().empty()) << c.name;
    } else {
      EXPECT_EQ(log.count(c.level, c.fragment), 1) << c.name;
      if (c.level == LogLevel::Error) {
        EXPECT_TRUE(log.contains("chunk")) << c.name;
      }
    }
    // Boot goes on: the environment still answers.
    EXPECT_EQ(lua.call("tostring", {"alive"}), "alive") << c.name;
  }
}

TEST_F(LuaEnvTest, CallsGlobalFunctionsWithTextArguments) {
  plat::LuaEnv lua(scripts);
  ASSERT_TRUE(lua.run(R"(
    function join(a, b) return a .. '+' .. b end
    function nothing() end
    function number() return 2.5 end
    function flag() return false end
    function fails() error('bad call') end
    function count(...) return select('#', ...) end
    not_a_function = 3
  )", "defs"));
  EXPECT_TRUE(lua.hasFunction("join"));
  EXPECT_FALSE(lua.hasFunction("not_a_function"));
  EXPECT_FALSE(lua.hasFunction("absent"));

  // Built with explicit lengths, since a plain literal would end at the zero byte. Arguments and
  // results go by length: "a", "+" and the three bytes of "b\0c" make five.
  EXPECT_EQ(lua.call("join", {"a", std::string("b\0c", 3)}), std::string("a+b\0c", 5));
  // A function that returns nothing gives an empty text, which is a success; a failed call gives
  // nullopt.
  EXPECT_EQ(lua.call("nothing"), "");
  EXPECT_EQ(lua.call("number"), "2.5");
  EXPECT_EQ(lua.call("flag"), "false");
  // Lua guarantees a C caller only 20 free stack slots, so this many arguments need the stack to
  // be grown first.
  EXPECT_EQ(lua.call("count", std::vector<std::string>(300, "x")), "300");

  LogCapture log;
  EXPECT_EQ(lua.call("fails"), std::nullopt);
  EXPECT_EQ(log.count(LogLevel::Error, "bad call"), 1);
  // A name that is missing or not a function is a warning, while a function that throws is an
  // error. Both give nullopt.
  EXPECT_EQ(lua.call("absent"), std::nullopt);
  EXPECT_EQ(lua.call("not_a_function"), std::nullopt);
  EXPECT_EQ(log.count(LogLevel::Warning, "no function"), 2);

  // A global table that throws on look-ups cannot take the client down.
  ASSERT_TRUE(lua.run("setmetatable(_G, {__index = function() error('trap') end})", "trap"));
  EXPECT_FALSE(lua.hasFunction("missing"));
  EXPECT_EQ(lua.call("missing"), std::nullopt);
  EXPECT_EQ(log.count(LogLevel::Error, "trap"), 2);
}

TEST_F(LuaEnvTest, PrintGoesToTheLog) {
  plat::LuaEnv lua(scripts);
  LogCapture log;
  ASSERT_TRUE(lua.run("print('patch', 1, nil, true)", "p"));
  // One call makes one line, with the values turned to text and parted by tabs, nil included.
  EXPECT_EQ(log.count(LogLevel::Log, "patch\t1\tnil\ttrue"), 1);
}

TEST_F(LuaEnvTest, TheProcessHasOneEnvironment) {
  package.write("lua/main.lua", "boots = (boots or 0) + 1");
  // Holds only if nothing else in the test process has asked for the shared environment before; it
  // can't be run twice in one process.
  EXPECT_EQ(plat::LuaEnv::processCreations(), 0);
  plat::LuaEnv& first = plat::LuaEnv::process(scripts);
  first.runPatchScript();
  // A reloaded login scene asks again, even with another folder: same environment.
  plat::LuaEnv& second = plat::LuaEnv::process(package / "elsewhere");
  EXPECT_EQ(&first, &second);
  EXPECT_EQ(plat::LuaEnv::processIfCreated(), &first);
  EXPECT_EQ(plat::LuaEnv::processCreations(), 1);
  EXPECT_EQ(second.scriptFolder(), scripts);
  // Arguments are passed as text: "boots" comes back as the word, not as the global's value.
  EXPECT_EQ(second.call("tostring", {"boots"}), "boots");
  ASSERT_TRUE(second.run("function boot_count() return boots end", "q"));
  // Still 1: asking for the environment again neither makes a new one nor runs the patch script a
  // second time.
  EXPECT_EQ(second.call("boot_count"), "1");
}

}  // namespace
