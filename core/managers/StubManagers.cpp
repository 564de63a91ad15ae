/*
 * Builds the name and factory table from the CORVANE_STUB_MANAGERS list once, on the first call;
 * an empty list gives an empty table.
 */
#include "core/managers/StubManagers.h"

#include <memory>

namespace core_managers {

const std::vector<std::pair<std::string_view, GeneralManager::Factory>>& StubFactories() {
// The explicit return type lets each lambda yield the IManager pointer whatever class it makes.
#define CORVANE_STUB_FACTORY(Name) \
  {#Name, []() -> std::unique_ptr<IManager> { return std::make_unique<Name>(); }},
  static const std::vector<std::pair<std::string_view, GeneralManager::Factory>> factories{
      CORVANE_STUB_MANAGERS(CORVANE_STUB_FACTORY)};
#undef CORVANE_STUB_FACTORY
  return factories;
}

}  // namespace core_managers
