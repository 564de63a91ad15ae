#pragma once
// The embedded Lua 5.4 environment. Scripts come only from the package's
// script folder: `require` finds "a.b" as "<folder>/a/b.lua" and nowhere else,
// loads text chunks only (no precompiled code), and no C modules. The
// libraries open are base (without dofile and loadfile; print goes to the
// log), package, coroutine, table, string, math and utf8: no io, os or debug.
//
// Every call into Lua is protected: a script error is logged with its
// traceback and the caller gets a failure value; it never ends the process.
// Main thread only.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct lua_State;

namespace plat {

class LuaEnv {
 public:
  // Name of the patch script run at boot.
  inline static constexpr const char* kPatchModule = "main";

  explicit LuaEnv(std::filesystem::path scriptFolder);
  ~LuaEnv();
  LuaEnv(const LuaEnv&) = delete;
  LuaEnv& operator=(const LuaEnv&) = delete;

  // The one environment of the process, made by the first call; later calls
  // return it whatever folder they name. It lives until the process ends.
  static LuaEnv& process(const std::filesystem::path& scriptFolder);
  static LuaEnv* processIfCreated();
  // How many times process() made an environment: 0 or 1.
  static int processCreations();

  const std::filesystem::path& scriptFolder() const { return folder_; }

  // Runs a text chunk; false when it does not compile or fails (logged as an error).
  bool run(std::string_view code, std::string_view chunkName);
  // require(module); false when missing or failing (logged as an error).
  bool require(std::string_view module);
  // The boot step: "require 'main'" as the chunk "chunk". A package without
  // the script gives a warning; a failing script an error. Boot goes on either way.
  bool runPatchScript();

  bool hasFunction(std::string_view name);
  // Calls the global function with text arguments. The first result as text:
  // strings and numbers as Lua writes them, booleans "true"/"false", anything
  // else through tostring, nil the empty text. Nothing when there is no such
  // function (warning) or it fails (error).
  std::optional<std::string> call(std::string_view function, const std::vector<std::string>& args = {});

  // For bindings that later code registers; null when the state could not be made.
  lua_State* state() { return L_; }

 private:
  bool protectedCall(int nargs, int nresults, std::string_view what);

  std::filesystem::path folder_;
  lua_State* L_ = nullptr;
};

}  // namespace plat
