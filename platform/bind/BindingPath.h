#pragma once
// Binding paths with a depth prefix. "Name" and "Owner.Name" are resolved
// against the nearest context above the widget; "#N.Name" against the context N
// levels further up; "##.Name" against the outermost one.
#include <cstdint>
#include <span>
#include <string_view>

namespace plat::bind {

class Context;

// The depth that means the outermost context.
inline constexpr std::int32_t MaxPathDepth = 100500;

// 0 for a path without "#"; the number between "#" and the first "." otherwise
// ("##" gives MaxPathDepth). A depth that does not read as a number of 0 or
// more logs the warning "Failed to get binding context depth for: " with the
// path and gives 0.
std::int32_t GetPathDepth(std::string_view path);

// The path without its depth prefix: after the first "." of a "#" path (the
// whole path when it has no "."); any other path unchanged.
std::string_view GetCleanPath(std::string_view path);

// Walks up from node, counting the nodes that carry a context (contextOf gives
// it or null), and answers the context of the (depth + 1)-th such node, or of the
// last one found when the top comes first; null when none carries one. A
// negative depth counts as 0.
template <class Node, class ParentOf, class ContextOf>
auto FindRootContext(Node node, std::int32_t depth, ParentOf parentOf, ContextOf contextOf) -> decltype(contextOf(node)) {
  decltype(contextOf(node)) found{};
  std::int64_t seen = 0;
  for (; node; node = parentOf(node)) {
    auto context = contextOf(node);
    if (!context) continue;
    found = context;
    if (seen++ >= depth) break;
  }
  return found;
}

// The same over the contexts met walking up from a widget, nearest first; null
// entries (objects without a context) are skipped.
Context* FindRootContext(std::span<Context* const> chain, std::int32_t depth);

}  // namespace plat::bind
