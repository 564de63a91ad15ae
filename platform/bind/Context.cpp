/*
 * Resolves dotted paths against the name maps of a context. Each look-up first has OwnerOf walk
 * all but the last name through properties that hold contexts, then either searches its own map or
 * hands the last name to the owner's look-up. Properties and lists are stored as handles, so a
 * registered name whose object is gone answers null, just as an unknown one does.
 */
#include "platform/bind/Context.h"

#include "platform/bind/Collection.h"
#include "platform/log/Log.h"

namespace plat::bind {
namespace {

template <class Map, class Item>
void registerIn(Map& map, std::string name, Item item, const char* kind) {
  if (name.empty() || name.find('.') != std::string::npos) {
    plat::log::error(std::string("Binding ") + kind + " name must be one word: \"" + name + "\"");
    return;
  }
  // A copy goes in, so that `item` is still whole for the replacement below when the name is
  // taken.
  auto [it, inserted] = map.try_emplace(std::move(name), item);
  if (!inserted) {
    plat::log::error(std::string("Duplicate binding ") + kind + " name: " + it->first);
    it->second = std::move(item);
  }
}

template <class Map>
auto lookUp(const Map& map, std::string_view name) -> const typename Map::mapped_type* {
  auto it = map.find(name);
  return it == map.end() ? nullptr : &it->second;
}

template <class Map>
std::vector<std::string> namesOf(const Map& map) {
  std::vector<std::string> names;
  names.reserve(map.size());
  for (const auto& entry : map) names.push_back(entry.first);
  return names;
}

}  // namespace

Context::Members Context::RegisteredMembers() const {
  return Members{namesOf(commands_), namesOf(properties_), namesOf(collections_)};
}

std::pair<const Context*, std::string_view> Context::OwnerOf(std::string_view path) const {
  const Context* context = this;
  // For "A.B.Name" the rounds look up "A" here, then "B" on the context A holds, and leave "Name".
  // A path ending in a dot leaves an empty name, which registration refuses, so the maps have no
  // match for it.
  for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    // The part before the dot has no dot of its own, so the OwnerOf inside this call returns at
    // once and the recursion ends.
    PropertyBase* holder = context->FindProperty(path.substr(0, dot));
    if (!holder) return {nullptr, {}};
    // The holder keeps the nested context alive after this copy goes.
    Value held = holder->value();
    const ObjectRef* object = std::get_if<ObjectRef>(&held);
    if (!object || !object->context()) return {nullptr, {}};
    context = object->context().get();
    path.remove_prefix(dot + 1);
  }
  return {context, path};
}

const Command* Context::FindCommand(std::string_view path) const {
  auto [owner, name] = OwnerOf(path);
  if (!owner) return nullptr;
  // Goes through the virtual look-up, so that an owner overriding it answers for itself.
  if (owner != this) return owner->FindCommand(name);
  return lookUp(commands_, name);
}

PropertyBase* Context::FindProperty(std::string_view path) const {
  auto [owner, name] = OwnerOf(path);
  if (!owner) return nullptr;
  if (owner != this) return owner->FindProperty(name);
  const Handle<PropertyBase>* found = lookUp(properties_, name);
  return found ? found->get() : nullptr;
}

CollectionBase* Context::FindCollection(std::string_view path) const {
  auto [owner, name] = OwnerOf(path);
  if (!owner) return nullptr;
  if (owner != this) return owner->FindCollection(name);
  const Handle<CollectionBase>* found = lookUp(collections_, name);
  return found ? found->get() : nullptr;
}

bool Context::Invoke(std::string_view path) const {
  const Command* command = FindCommand(path);
  // A command registered as an empty function counts as unknown; calling it would throw.
  if (!command || !*command) {
    plat::log::warning(std::string("Unknown command: ") + std::string(path));
    return false;
  }
  // A command may destroy this context (closing its panel); run a copy.
  Command run = *command;
  run();
  return true;
}

void Context::registerProperty(std::string name, PropertyBase& property) {
  registerIn(properties_, std::move(name), property.handle(), "property");
}

void Context::registerCollection(std::string name, CollectionBase& collection) {
  registerIn(collections_, std::move(name), collection.handle(), "collection");
}

void Context::registerCommand(std::string name, Command command) {
  registerIn(commands_, std::move(name), std::move(command), "command");
}

}  // namespace plat::bind
