/*
 * Keeps a process-wide map from type name to the functions that add a component and read its
 * fields. Lookups go through entries(), which registers the built-in types on first use, while add
 * writes to rawEntries() directly.
 */
#include "platform/ui/template/TemplateRegistry.h"

#include <map>

namespace plat::ui {

namespace detail {
// The toolkit's own component classes (BuiltInTemplates.cpp).
void RegisterBuiltInTemplates();
}  // namespace detail

namespace {

struct Entry {
  TemplateRegistry::AddFn add;
  TemplateRegistry::ApplyFn apply;
  const ComponentType* componentType = nullptr;
};

using Entries = std::map<std::string, Entry, std::less<>>;

Entries& rawEntries() {
  static Entries entries;
  return entries;
}

// The static initializer runs once. add must not come through here: a registration made during it
// would re-enter the initializer that is still running.
Entries& entries() {
  static const bool builtIns = [] {
    detail::RegisterBuiltInTemplates();
    return true;
  }();
  (void)builtIns;
  return rawEntries();
}

}  // namespace

void TemplateRegistry::add(std::string type, AddFn addFn, ApplyFn apply, const ComponentType& componentType) {
  rawEntries()[std::move(type)] = Entry{std::move(addFn), std::move(apply), &componentType};
}

void TemplateRegistry::Unregister(std::string_view type) {
  Entries& all = entries();
  if (auto found = all.find(type); found != all.end()) all.erase(found);
}

bool TemplateRegistry::Has(std::string_view type) { return entries().count(type) != 0; }

Component* TemplateRegistry::Create(std::string_view type, GameObject& object) {
  Entries& all = entries();
  auto found = all.find(type);
  if (found == all.end()) return nullptr;
  return &found->second.add(object);
}

// The stored function casts without a check, so component must come from the entry registered
// under this name. A type registered without a reader has an empty apply, and nothing is read for
// it.
void TemplateRegistry::Apply(std::string_view type, Component& component, FieldReader& fields) {
  Entries& all = entries();
  auto found = all.find(type);
  if (found == all.end() || !found->second.apply) return;
  found->second.apply(component, fields);
}

std::vector<std::pair<std::string, bool>> TemplateRegistry::MadeTypes() {
  std::vector<std::pair<std::string, bool>> types;
  for (const auto& [name, entry] : entries()) {
    types.emplace_back(name, entry.componentType->made.load(std::memory_order_relaxed));
  }
  return types;
}

}  // namespace plat::ui
