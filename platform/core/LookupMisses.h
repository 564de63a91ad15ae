#pragma once
// The tally of lookups by name that found nothing: a child path asked of an object, a
// component asked of an object built from a template (GameObject.h), a template asked of
// the package. Each miss is
// kept once by (kind, who asked, name, on what) with its count; who asked is the source
// file of the call (project-relative), given by a plat::SourcePlace default argument
// of the lookup, or for a template by an Asker scope around a loader asking on its
// caller's behalf. Off by
// default: a lookup then pays one relaxed load on a miss and nothing on a hit. The walks
// and the client turn it on and print what it holds at their end. Any thread.
#include <atomic>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SourcePlace.h"

namespace plat::lookups {

enum class Kind { Child, Component, Template };

// "child", "component", "template".
std::string_view KindName(Kind kind);

struct Miss {
  Kind kind;
  std::string asker;  // the asking source file, relative to the source tree
  std::string name;   // the child path, "path:Type" or "Type" for a component, or the template path
  std::string on;     // the object asked (its name), the template a component was asked on
                      // (its package path); "-" for a template
  std::size_t count;
};

namespace detail {
inline std::atomic<bool> enabled{false};
void record(Kind kind, std::string_view name, std::string_view on, const plat::SourcePlace& where);
void recordFound(Kind kind, std::string_view name, const plat::SourcePlace& where);
}  // namespace detail

void Enable(bool on);
inline bool Enabled() { return detail::enabled.load(std::memory_order_relaxed); }

// Counts the miss when the tally is on. For a template, the outermost Asker scope living
// on this thread, when there is one, names the asker instead of where.
inline void Record(Kind kind, std::string_view name, std::string_view on,
                   const plat::SourcePlace& where = plat::SourcePlace::here()) {
  if (Enabled()) detail::record(kind, name, on, where);
}

// Counts a lookup that found what it asked, when the tally is on, once per kind, asker
// and name: the checks tell how many distinct lookups the runs made beside those that
// missed. A component is named by its type as the compiler names it.
inline void RecordFound(Kind kind, std::string_view name, const plat::SourcePlace& where = plat::SourcePlace::here()) {
  if (Enabled()) detail::recordFound(kind, name, where);
}

struct Found {
  Kind kind;
  std::string asker;
  std::string name;
};
// The distinct lookups that found what they asked, sorted by kind, asker, then name.
std::vector<Found> Founds();

// The one lasting copy of a template's package path, which the objects built from it name
// (GameObject::templateOrigin): interned once per distinct path, never freed.
const std::string* InternOrigin(std::string_view origin);

// The misses so far, sorted by kind, asker, name, then the object.
std::vector<Miss> Misses();
// Empties the tally of misses and of lookups found (the switch stays as it is).
void Forget();

// The source file of a location, relative to the source tree (the folder holding
// platform/); a relative name (a header named from the build folder) without its leading
// "../" and "./".
std::string AskerOf(const plat::SourcePlace& where);

// While it lives, templates found missing on this thread are asked by where: a loader
// whose public calls take the caller's location sets one for the reads below it. The
// children and components that code run meanwhile (a copy waking) looks up stay that
// code's own.
class Asker {
 public:
  explicit Asker(const plat::SourcePlace& where);
  ~Asker();
  Asker(const Asker&) = delete;
  Asker& operator=(const Asker&) = delete;

 private:
  const plat::SourcePlace* outer_;
  plat::SourcePlace where_;
};

}  // namespace plat::lookups
