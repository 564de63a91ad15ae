#include "platform/core/LookupMisses.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <tuple>

#include "platform/core/LookupAsker.h"

namespace plat::lookups {
namespace {

using Key = std::tuple<Kind, std::string, std::string, std::string>;

// A found lookup by its kind, the asking file as the compiler named it (made relative
// only when read) and its name.
using FoundKey = std::tuple<Kind, const char*, std::string>;

struct Tally {
  std::mutex lock;
  std::map<Key, std::size_t> counts;
  std::set<FoundKey> found;
};

Tally& tally() {
  static Tally t;
  return t;
}

thread_local const plat::SourcePlace* innermost = nullptr;

// This checkout's path, which the build gives.
#ifdef CORVANE_SOURCE_ROOT
constexpr std::string_view kSourceRoot = CORVANE_SOURCE_ROOT;
#else
constexpr std::string_view kSourceRoot;
#endif

// The tree's top folders, as the layout gives them.
bool IsTopFolder(std::string_view name) {
  static constexpr std::string_view kTop[] = {"platform", "core",  "net",      "proto",  "ui",       "player", "login",
                                              "hub",      "scene", "battle",   "fleet",  "base",     "strategy",
                                              "social",   "commerce", "guide", "app",    "tools",    "tests",
                                              "bench",    "fuzz"};
  for (std::string_view top : kTop) {
    if (name == top) return true;
  }
  return false;
}

}  // namespace

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Child: return "child";
    case Kind::Component: return "component";
    case Kind::Template: return "template";
  }
  return "?";
}

std::string AskerOf(const plat::SourcePlace& where) { return AskerOfFile(where.file_name()); }

std::string AskerOfFile(std::string_view file) {
  if (!kSourceRoot.empty() && file.starts_with(kSourceRoot)) return std::string(file.substr(kSourceRoot.size()));
  // A file named from the build folder ("../ui/x.h").
  while (file.starts_with("../") || file.starts_with("./")) file.remove_prefix(file.find('/') + 1);
  // An absolute name from another checkout of the tree (a unit reused from a compiler
  // cache): cut before a top folder. The checkout's own folders may bear a top folder's
  // name ("/work/base/strategy/x.cpp"), so the cut is the first that names a file of this
  // checkout, else the first.
  if (file.starts_with('/')) {
    std::optional<std::string_view> first;
    for (std::size_t at = 0; at != std::string_view::npos; at = file.find('/', at + 1)) {
      const std::string_view rest = file.substr(at + 1);
      const std::string_view top = rest.substr(0, rest.find('/'));
      if (rest.find('/') == std::string_view::npos || !IsTopFolder(top)) continue;
      std::error_code unreadable;
      if (!kSourceRoot.empty() &&
          std::filesystem::is_regular_file(std::string(kSourceRoot) + std::string(rest), unreadable)) {
        return std::string(rest);
      }
      if (!first) first = rest;
    }
    if (first) return std::string(*first);
  }
  return std::string(file);
}

void detail::record(Kind kind, std::string_view name, std::string_view on, const plat::SourcePlace& where) {
  // A scope names the asker of the templates read below it; the children and components
  // the copies it makes look up are their own code's.
  std::string asker = AskerOf(innermost && kind == Kind::Template ? *innermost : where);
  Tally& t = tally();
  std::lock_guard guard(t.lock);
  ++t.counts[Key{kind, std::move(asker), std::string(name), std::string(on)}];
}

void detail::recordFound(Kind kind, std::string_view name, const plat::SourcePlace& where) {
  const char* file = (innermost && kind == Kind::Template ? *innermost : where).file_name();
  Tally& t = tally();
  std::lock_guard guard(t.lock);
  t.found.emplace(kind, file, std::string(name));
}

std::vector<Found> Founds() {
  std::set<std::tuple<Kind, std::string, std::string>> distinct;
  {
    Tally& t = tally();
    std::lock_guard guard(t.lock);
    // Two spellings of one file's name are one asker.
    for (const auto& [kind, file, name] : t.found) distinct.emplace(kind, AskerOfFile(file), name);
  }
  std::vector<Found> out;
  out.reserve(distinct.size());
  for (const auto& [kind, asker, name] : distinct) out.push_back({kind, asker, name});
  return out;
}

void Enable(bool on) { detail::enabled.store(on, std::memory_order_relaxed); }

std::vector<Miss> Misses() {
  Tally& t = tally();
  std::lock_guard guard(t.lock);
  std::vector<Miss> out;
  out.reserve(t.counts.size());
  for (const auto& [key, count] : t.counts) {
    out.push_back({std::get<0>(key), std::get<1>(key), std::get<2>(key), std::get<3>(key), count});
  }
  return out;
}

const std::string* InternOrigin(std::string_view origin) {
  static std::mutex lock;
  static std::set<std::string, std::less<>> origins;
  std::lock_guard guard(lock);
  auto found = origins.find(origin);
  if (found == origins.end()) found = origins.emplace(origin).first;
  return &*found;
}

void Forget() {
  Tally& t = tally();
  std::lock_guard guard(t.lock);
  t.counts.clear();
  t.found.clear();
}

Asker::Asker(const plat::SourcePlace& where) : outer_(innermost), where_(where) {
  // The outermost scope names the asker: a loader calling its own public calls keeps its caller.
  if (!outer_) innermost = &where_;
}

Asker::~Asker() {
  if (!outer_) innermost = nullptr;
}

}  // namespace plat::lookups
