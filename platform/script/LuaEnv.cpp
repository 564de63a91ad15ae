/*
 * Owns one Lua state, restricts it during construction, and runs chunks and global functions in
 * it. Calls from C++ push a function with its arguments and go through protectedCall, which adds a
 * traceback, logs a failure and leaves the stack without leftovers. Inside Lua, require reaches
 * scriptFolderSearcher, which finds its LuaEnv through the registry and compiles files from that
 * environment's folder. When the state cannot be made or set up, L_ is null and run, hasFunction
 * and call return their failure values.
 */
#include "platform/script/LuaEnv.h"

#include <lua.hpp>

#include <memory>
#include <system_error>
#include <utility>

#include <fmt/format.h>

#include "platform/log/Log.h"
#include "platform/sys/SafePath.h"

// Lua raises errors with longjmp (it is built as C), which skips C++
// destructors. The C functions below therefore never hold a C++ object with a
// destructor at a point where Lua may raise: C++ work is done in helpers that
// have returned before any lua_error.

namespace plat {

namespace fs = std::filesystem;

namespace {

// Registry slot of the owning LuaEnv; its address is the key.
const char kEnvKey = 0;

// Gives null when the slot was never filled, since a nil is not userdata.
LuaEnv* owner(lua_State* L) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kEnvKey);
  auto* env = static_cast<LuaEnv*>(lua_touserdata(L, -1));
  lua_pop(L, 1);
  return env;
}

// Message handler for protectedCall. It runs before the stack unwinds, while the failing frames
// can still be listed; level 1 leaves the handler itself out. An error object that is neither
// string nor number is replaced by a text naming its type.
int traceback(lua_State* L) {
  const char* message = lua_tostring(L, 1);
  if (!message) message = lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
  luaL_traceback(L, L, message, 1);
  return 1;
}

// A C++ exception must not travel through Lua's C frames, so a failure to log is swallowed and the
// line is lost.
void logLine(const char* text, std::size_t size) noexcept {
  try {
    log::info(std::string_view(text, size));
  } catch (...) {
  }
}

// print(...) to the engine log as one plain line, values separated by tabs.
int print(lua_State* L) {
  const int n = lua_gettop(L);
  luaL_Buffer buffer;
  luaL_buffinit(L, &buffer);
  for (int i = 1; i <= n; ++i) {
    if (i > 1) luaL_addchar(&buffer, '\t');
    // Pushes the text form, honouring __tostring, and luaL_addvalue then pops it, so the arguments
    // keep their indexes.
    luaL_tolstring(L, i, nullptr);
    luaL_addvalue(&buffer);
  }
  luaL_pushresult(&buffer);
  std::size_t size = 0;
  // The pointer stays valid because the string remains on the stack until print returns.
  const char* text = lua_tolstring(L, -1, &size);
  logLine(text, size);
  return 0;
}

// load() with its mode forced to text: precompiled chunks can break the VM.
int textOnlyLoad(lua_State* L) {
  // An environment argument counts even when nil, so only the given ones are passed on.
  const int nargs = lua_gettop(L) < 3 ? 3 : lua_gettop(L);
  // Pads the arguments so that slot 3, the mode, exists to be overwritten. load(s) becomes load(s,
  // nil, "t"), while a call with an environment keeps all four arguments.
  lua_settop(L, nargs);
  lua_pushliteral(L, "t");
  lua_replace(L, 3);
  // The upvalue is the standard load that setUp captured; it goes below the arguments, where
  // lua_call expects the function.
  lua_pushvalue(L, lua_upvalueindex(1));
  lua_insert(L, 1);
  lua_call(L, nargs, LUA_MULTRET);
  return lua_gettop(L);
}

// Missing lets require carry on and collect the reason, while Broken stops it with an error.
enum class Search { Found, Missing, Broken };

// Finds and compiles the module's file. Found: pushes the chunk and its file
// name; otherwise pushes the reason.
Search findModule(lua_State* L, const fs::path& folder, const char* module) {
  std::string relative(module);
  for (char& c : relative) {
    if (c == '.') c = '/';
  }
  relative += ".lua";
  // The dots are turned into slashes first, so the check sees the very path that is opened: "a.b"
  // is checked as "a/b.lua".
  ConfinedPath file = confinePath(folder, relative);
  if (!file) {
    lua_pushfstring(L, "\n\tmodule name refused: %s", file.error.c_str());
    return Search::Missing;
  }
  std::error_code ec;
  if (!fs::is_regular_file(file.path, ec)) {
    lua_pushfstring(L, "\n\tno file '%s'", file.path.c_str());
    return Search::Missing;
  }
  if (luaL_loadfilex(L, file.path.c_str(), "t") != LUA_OK) {
    const char* reason = lua_tostring(L, -1);
    lua_pushfstring(L, "error loading module '%s' from file '%s':\n\t%s", module, file.path.c_str(),
                    reason ? reason : "?");
    // Drops Lua's own message from under the longer one, so that one value is left for the caller
    // to raise.
    lua_remove(L, -2);
    return Search::Broken;
  }
  lua_pushstring(L, file.path.c_str());
  return Search::Found;
}

// The only searcher besides package.preload.
int scriptFolderSearcher(lua_State* L) {
  const char* module = luaL_checkstring(L, 1);
  LuaEnv* env = owner(L);
  if (!env) return luaL_error(L, "no environment");
  // findModule has returned by the time lua_error runs, so its strings and paths are already
  // destroyed. The two values of Found are the loader and the extra value that require hands to
  // it.
  switch (findModule(L, env->scriptFolder(), module)) {
    case Search::Found: return 2;
    case Search::Missing: return 1;
    case Search::Broken: break;
  }
  return lua_error(L);
}

// (name) -> whether the global of that name is a function.
int globalIsFunction(lua_State* L) {
  // The look-up can raise, for example through a metamethod on the global table, so hasFunction
  // runs it inside a protected call.
  lua_getglobal(L, luaL_checkstring(L, 1));
  lua_pushboolean(L, lua_isfunction(L, -1));
  return 1;
}

// (name, args...) -> false, or true and the first result as text.
int callGlobal(lua_State* L) {
  const int nargs = lua_gettop(L) - 1;
  lua_getglobal(L, luaL_checkstring(L, 1));
  if (!lua_isfunction(L, -1)) {
    lua_pushboolean(L, 0);
    return 1;
  }
  // The function takes the slot of its name, directly below the arguments. With the stack "f", a,
  // b, nargs is 2 and the result is f, a, b, ready for lua_call.
  lua_replace(L, 1);
  lua_call(L, nargs, 1);
  if (lua_isnil(L, -1)) lua_pushliteral(L, "");
  else if (lua_type(L, -1) == LUA_TBOOLEAN) lua_pushstring(L, lua_toboolean(L, -1) ? "true" : "false");
  else luaL_tolstring(L, -1, nullptr);
  lua_pushboolean(L, 1);
  // Puts the flag below the text. A lone false from the early return is padded with nil, because
  // LuaEnv::call asks for two results, so the flag is at -2 in both cases.
  lua_insert(L, -2);
  return 2;
}

void openLibraries(lua_State* L) {
  static const luaL_Reg kLibraries[] = {
      {LUA_GNAME, luaopen_base},          {LUA_LOADLIBNAME, luaopen_package}, {LUA_COLIBNAME, luaopen_coroutine},
      {LUA_TABLIBNAME, luaopen_table},    {LUA_STRLIBNAME, luaopen_string},   {LUA_MATHLIBNAME, luaopen_math},
      {LUA_UTF8LIBNAME, luaopen_utf8},
  };
  for (const luaL_Reg& lib : kLibraries) {
    // Sets the library as a global and also leaves a copy on the stack, which is popped.
    luaL_requiref(L, lib.name, lib.func, 1);
    lua_pop(L, 1);
  }
}

// Runs under lua_pcall because opening libraries and creating strings can raise. The folder string
// belongs to the constructor and arrives as a pointer, so a raise here skips no destructor.
int setUp(lua_State* L) {
  auto* folder = static_cast<const std::string*>(lua_touserdata(L, 1));
  openLibraries(L);

  lua_pushnil(L);
  lua_setglobal(L, "dofile");
  lua_pushnil(L);
  lua_setglobal(L, "loadfile");
  lua_pushcfunction(L, print);
  lua_setglobal(L, "print");
  // The standard load must be fetched before the global is replaced, since textOnlyLoad forwards
  // to it.
  lua_getglobal(L, "load");
  lua_pushcclosure(L, textOnlyLoad, 1);
  lua_setglobal(L, "load");

  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_pushfstring(L, "%s/?.lua", folder->c_str());
  lua_setfield(L, -2, "path");
  lua_pushliteral(L, "");
  lua_setfield(L, -2, "cpath");
  lua_pushnil(L);
  lua_setfield(L, -2, "loadlib");
  lua_getfield(L, -1, "searchers");
  // A fresh table with two entries takes the place of the standard one, which drops the searchers
  // for package.path and for C libraries.
  lua_createtable(L, 2, 0);
  lua_rawgeti(L, -2, 1);  // the package.preload searcher
  lua_rawseti(L, -2, 1);
  lua_pushcfunction(L, scriptFolderSearcher);
  lua_rawseti(L, -2, 2);
  // Index -3 is the package table, below the old searchers and the new table.
  lua_setfield(L, -3, "searchers");
  lua_pop(L, 2);
  return 0;
}

struct ProcessEnv {
  std::unique_ptr<LuaEnv> env;
  int creations = 0;
};

ProcessEnv& processEnv() {
  static ProcessEnv p;
  return p;
}

}  // namespace

// Stores this in the registry before set-up, so the searcher can find its owner. The address must
// stay the same for the life of the state, which the deleted copy operations help to keep.
LuaEnv::LuaEnv(fs::path scriptFolder) : folder_(std::move(scriptFolder)) {
  L_ = luaL_newstate();
  if (!L_) {
    log::error("Lua: cannot create a state (out of memory)");
    return;
  }
  lua_pushlightuserdata(L_, this);
  lua_rawsetp(L_, LUA_REGISTRYINDEX, &kEnvKey);
  const std::string folder = folder_.string();
  lua_pushcfunction(L_, setUp);
  lua_pushlightuserdata(L_, const_cast<std::string*>(&folder));
  if (lua_pcall(L_, 1, 0, 0) != LUA_OK) {
    log::error(fmt::format("Lua: set-up failed: {}", lua_tostring(L_, -1) ? lua_tostring(L_, -1) : "?"));
    lua_close(L_);
    L_ = nullptr;
  }
}

LuaEnv::~LuaEnv() {
  if (L_) lua_close(L_);
}

LuaEnv& LuaEnv::process(const fs::path& scriptFolder) {
  // An environment whose state could not be made is kept too: later calls return it and do not try
  // again.
  ProcessEnv& p = processEnv();
  if (!p.env) {
    p.env = std::make_unique<LuaEnv>(scriptFolder);
    ++p.creations;
  }
  return *p.env;
}

LuaEnv* LuaEnv::processIfCreated() { return processEnv().env.get(); }

int LuaEnv::processCreations() { return processEnv().creations; }

bool LuaEnv::protectedCall(int nargs, int nresults, std::string_view what) {
  // Index of the function to call, which the caller must have pushed with its arguments. With top
  // 3 and nargs 2 the function is at 1; the handler is inserted there and the function moves to 2.
  // On success nresults values are left for the caller, on failure none.
  const int handler = lua_gettop(L_) - nargs;
  lua_pushcfunction(L_, traceback);
  lua_insert(L_, handler);
  const int status = lua_pcall(L_, nargs, nresults, handler);
  lua_remove(L_, handler);
  if (status == LUA_OK) return true;
  const char* message = lua_tostring(L_, -1);
  log::error(fmt::format("Lua error in {}: {}", what, message ? message : "(no message)"));
  lua_pop(L_, 1);
  return false;
}

bool LuaEnv::run(std::string_view code, std::string_view chunkName) {
  if (!L_) return false;
  const std::string name(chunkName);
  // A compile error is reported here without a traceback, as nothing has run yet. On success the
  // chunk is on top, ready for protectedCall.
  if (luaL_loadbufferx(L_, code.data(), code.size(), name.c_str(), "t") != LUA_OK) {
    const char* message = lua_tostring(L_, -1);
    log::error(fmt::format("Lua error in {}: {}", name, message ? message : "(no message)"));
    lua_pop(L_, 1);
    return false;
  }
  return protectedCall(0, 0, name);
}

// Success means that the call went through: a module that returns false still counts as loaded.
bool LuaEnv::require(std::string_view module) { return call("require", {std::string(module)}).has_value(); }

bool LuaEnv::runPatchScript() {
  std::error_code ec;
  // Checked first so that an absent script gives a warning, not the error a failed require would
  // log.
  if (!fs::is_regular_file(folder_ / (std::string(kPatchModule) + ".lua"), ec)) {
    log::warning(fmt::format("Lua: no patch script '{}' in '{}'; nothing patched", kPatchModule, folder_.string()));
    return false;
  }
  return run(fmt::format("require '{}'", kPatchModule), "chunk");
}

bool LuaEnv::hasFunction(std::string_view name) {
  if (!L_) return false;
  lua_pushcfunction(L_, globalIsFunction);
  lua_pushlstring(L_, name.data(), name.size());
  if (!protectedCall(1, 1, "a global look-up")) return false;
  const bool found = lua_toboolean(L_, -1);
  lua_pop(L_, 1);
  return found;
}

std::optional<std::string> LuaEnv::call(std::string_view function, const std::vector<std::string>& args) {
  if (!L_) return std::nullopt;
  // Room for the arguments plus callGlobal, the function name and the traceback handler, with one
  // slot to spare.
  if (!lua_checkstack(L_, static_cast<int>(args.size()) + 4)) {
    log::error(fmt::format("Lua: too many arguments ({}) for '{}'", args.size(), printableName(function)));
    return std::nullopt;
  }
  lua_pushcfunction(L_, callGlobal);
  lua_pushlstring(L_, function.data(), function.size());
  for (const std::string& arg : args) lua_pushlstring(L_, arg.data(), arg.size());
  // The name counts as an argument, hence the extra one; the two results are the flag and the
  // text.
  if (!protectedCall(static_cast<int>(args.size()) + 1, 2, fmt::format("'{}'", printableName(function))))
    return std::nullopt;
  std::optional<std::string> result;
  if (lua_toboolean(L_, -2)) {
    std::size_t size = 0;
    const char* text = lua_tolstring(L_, -1, &size);
    // Copied before the pop, after which Lua may free the string. The explicit size keeps zero
    // bytes inside the text.
    result.emplace(text ? text : "", text ? size : 0);
  } else {
    log::warning(fmt::format("Lua: no function '{}'", printableName(function)));
  }
  lua_pop(L_, 2);
  return result;
}

}  // namespace plat
