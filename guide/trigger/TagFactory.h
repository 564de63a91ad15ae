#pragma once
// Creates the trigger engine's actions or conditions by their tag; the features
// register their kinds.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

namespace Corvane::Trigger {

template <class Base>
class TagFactory {
 public:
  using Maker = std::function<std::shared_ptr<Base>()>;
  static void Register(std::int32_t tag, Maker maker) { makers()[tag] = std::move(maker); }
  // Null for a tag no feature registered.
  static std::shared_ptr<Base> Create(std::int32_t tag) {
    const auto it = makers().find(tag);
    return it == makers().end() || !it->second ? nullptr : it->second();
  }

 private:
  static std::map<std::int32_t, Maker>& makers() {
    static std::map<std::int32_t, Maker> table;
    return table;
  }
};

}  // namespace Corvane::Trigger
