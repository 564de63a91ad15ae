/*
 * Splits the depth prefix from a binding path and picks the context that depth refers to.
 * GetPathDepth and GetCleanPath read the two halves of the same string, and FindRootContext
 * applies the depth to a chain of contexts.
 */
#include "platform/bind/BindingPath.h"

#include <charconv>
#include <string>

#include "platform/log/Log.h"

namespace plat::bind {

std::int32_t GetPathDepth(std::string_view path) {
  if (!path.starts_with('#')) return 0;
  std::size_t dot = path.find('.');
  std::string_view depth = path.substr(1, dot == std::string_view::npos ? dot : dot - 1);
  if (depth == "#") return MaxPathDepth;
  std::int32_t number = -1;
  auto [end, error] = std::from_chars(depth.data(), depth.data() + depth.size(), number);
  // The whole text must be digits: "#2.Name" gives 2, while "#2x.Name" and "#.Name" warn and give
  // 0.
  if (error != std::errc() || end != depth.data() + depth.size() || number < 0) {
    plat::log::warning("Failed to get binding context depth for: " + std::string(path));
    return 0;
  }
  return number;
}

std::string_view GetCleanPath(std::string_view path) {
  if (!path.starts_with('#')) return path;
  std::size_t dot = path.find('.');
  return dot == std::string_view::npos ? path : path.substr(dot + 1);
}

Context* FindRootContext(std::span<Context* const> chain, std::int32_t depth) {
  if (chain.empty()) return nullptr;
  Context* const* last = &chain.back();
  // Pointers into the span serve as nodes, with null as the end. For {A, null, B}, depth 1 gives
  // B, and so does depth 5.
  auto parentOf = [last](Context* const* at) -> Context* const* { return at == last ? nullptr : at + 1; };
  auto contextOf = [](Context* const* at) { return *at; };
  return FindRootContext(chain.data(), depth, parentOf, contextOf);
}

}  // namespace plat::bind
