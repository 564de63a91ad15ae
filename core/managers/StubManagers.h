#pragma once
// Placeholder managers: each answers the life-cycle calls by doing nothing
// until its subsystem supplies the real class. They live in core_managers so
// that the real class can take the manager's own name in the global
// namespace; a subsystem that lands registers its factory with
// GeneralManager::SetFactory and its placeholder is then never made.
#include <string_view>
#include <utility>
#include <vector>

#include "core/GeneralManager.h"

// Only managers whose class is not built yet (none today); each built manager's
// library sets its factory, and a program that does not link that library leaves it out.
#define CORVANE_STUB_MANAGERS(X)

#define CORVANE_DECLARE_STUB_MANAGER(Name)    \
  class Name final : public IManager {        \
   public:                                    \
    void Initialize() override {}             \
    void UnInitialize() override {}           \
    void RegistNetHandler() override {}       \
  };
namespace core_managers {
CORVANE_STUB_MANAGERS(CORVANE_DECLARE_STUB_MANAGER)
#undef CORVANE_DECLARE_STUB_MANAGER

// (name, factory) of every placeholder still in the list above.
const std::vector<std::pair<std::string_view, GeneralManager::Factory>>& StubFactories();
}  // namespace core_managers
