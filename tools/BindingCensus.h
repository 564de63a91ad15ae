#pragma once
// The census the package_bindings check reads (tools/BindingCheck.h), taken in the
// running client: for each panel shown, every command, property and list its models
// register (through the binding layer's own registry, Context::RegisteredMembers) and
// whether its template binds it, resolved as the bindings resolve their paths; for each
// list its template shows, the members of its items and whether the item template binds
// them; at the end, every type the template registry knows and whether an object carried
// one. Main thread.
//
// Members are named as the table names them: a name of the panel's own model (the one on
// its root) as it is registered ("Close"); of another model below it (a sub-panel's) after
// its class ("MainMission_Model::getAward"); of a list's items after the list
// ("CorpsList[].ApplyForJoin").
#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/bind/BindingPath.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/BindingComponent.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/binding/ItemsSourceBinding.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace client_road {

// "OPTION FILE" taken off the arguments; "" without.
inline std::string TakeFileOption(int& argc, char** argv, std::string_view option) {
  std::string file;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (file.empty() && std::string_view(argv[i]) == option && i + 1 < argc) {
      file = argv[++i];
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return file;
}

// "--census FILE" taken off the arguments; "" without.
inline std::string TakeCensusFile(int& argc, char** argv) { return TakeFileOption(argc, argv, "--census"); }

// A context's class without its namespaces, as the census names it.
inline std::string ContextClass(const plat::bind::Context& context) {
  std::string name = plat::typeName(typeid(context));
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  std::erase(name, ' ');
  return name;
}

class BindingCensus {
 public:
  // Adds what the panel's tree shows now to what earlier looks at the same panel found
  // (a member is bound when one look found it bound).
  void TakePanel(const std::string& panel, const plat::GameObject& root) {
    Scan scan;
    for (const plat::ui::ItemsSourceBinding* list : root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>(true)) {
      if (const plat::GameObject* pattern = list->itemTemplate.get()) scan.skipped.insert(pattern);
      for (const plat::GameObject* row : list->rows()) {
        if (row) scan.skipped.insert(row);
      }
    }
    const plat::GameObject* parent = root.parent();
    scan.rootObject = &root;
    walk(scan, root, parent ? plat::ui::ContextChain(*parent) : std::vector<plat::bind::Context*>{}, nullptr);
    std::map<std::pair<std::string, std::string>, Member>& members = panels_[panel];
    for (const auto& entry : scan.contexts) {
      const plat::bind::Context* context = entry.first;
      const Seen& seen = entry.second;
      const plat::bind::Context::Members offered = context->RegisteredMembers();
      const auto add = [&](const char* kind, Kind bindKind, const std::vector<std::string>& names) {
        for (const std::string& name : names) {
          Member& member = members[{kind, seen.qualifier + name}];
          member.className = seen.className;
          member.bound = member.bound || scan.bound.count({context, bindKind, name}) != 0;
        }
      };
      add("command", Kind::Command, offered.commands);
      add("property", Kind::Property, offered.properties);
      add("list", Kind::List, offered.collections);
    }
    emptyLists_[panel].insert(scan.emptyLists.begin(), scan.emptyLists.end());
    shownLists_[panel].insert(scan.shownLists.begin(), scan.shownLists.end());
  }

  // Whether a look has taken the panel.
  bool Took(const std::string& panel) const { return panels_.count(panel) != 0; }

  // A panel with a view, shown or not (the command walk's roads name every one).
  void TakeView(const std::string& panel) { views_.insert(panel); }

  // Every child of the parent that no look has taken, under its own name: the panel
  // manager's children that show beside the panels (the status bar, the guide's layer).
  void TakeUntaken(const plat::GameObject& parent) {
    for (std::size_t i = 0; i < parent.childCount(); ++i) {
      const plat::GameObject* child = parent.GetChild(i);
      if (child && !panels_.count(child->name())) TakePanel(child->name(), *child);
    }
  }

  // The census as package_bindings reads it, with the registered types as they are now;
  // false, naming the file on stderr, when it cannot be written.
  bool Write(const std::string& file) const {
    std::FILE* out = std::fopen(file.c_str(), "w");
    if (!out) {
      std::fprintf(stderr, "tour_client: cannot write the census \"%s\"\n", file.c_str());
      return false;
    }
    std::fputs("# The client's census for package_bindings: member PANEL KIND MEMBER CLASS bound|unbound,\n"
               "# empty PANEL LIST (a bound list whose items went unchecked), items PANEL LIST (one whose\n"
               "# items were checked, shown or by a sample item), type NAME made|unmade,\n"
               "# view PANEL (a panel with a view), panel PANEL (a panel a look took).\n",
               out);
    for (const auto& [panel, members] : panels_) {
      for (const auto& [key, member] : members) {
        std::fprintf(out, "member %s %s %s %s %s\n", panel.c_str(), key.first.c_str(), key.second.c_str(),
                     member.className.c_str(), member.bound ? "bound" : "unbound");
      }
    }
    for (const auto& [panel, lists] : emptyLists_) {
      const auto shown = shownLists_.find(panel);
      for (const std::string& list : lists) {
        if (shown == shownLists_.end() || !shown->second.count(list)) {
          std::fprintf(out, "empty %s %s\n", panel.c_str(), list.c_str());
        }
      }
    }
    for (const auto& [panel, lists] : shownLists_) {
      for (const std::string& list : lists) std::fprintf(out, "items %s %s\n", panel.c_str(), list.c_str());
    }
    for (const std::string& panel : views_) std::fprintf(out, "view %s\n", panel.c_str());
    for (const auto& entry : panels_) std::fprintf(out, "panel %s\n", entry.first.c_str());
    for (const auto& [name, made] : plat::ui::TemplateRegistry::MadeTypes()) {
      std::fprintf(out, "type %s %s\n", name.c_str(), made ? "made" : "unmade");
    }
    const bool written = std::fflush(out) == 0;
    return std::fclose(out) == 0 && written;
  }

 private:
  enum class Kind { Command, Property, List };
  struct Member {
    std::string className;
    bool bound = false;
  };
  struct Seen {
    std::string qualifier;
    std::string className;
  };
  struct Scan {
    const plat::GameObject* rootObject = nullptr;
    // List rows and item patterns: walked with their items, not as the panel's own objects.
    std::set<const plat::GameObject*> skipped;
    std::map<const plat::bind::Context*, Seen> contexts;
    std::set<std::tuple<const plat::bind::Context*, Kind, std::string>> bound;
    // The bound lists whose items went unchecked (empty, and no item could be made), and
    // those whose items were checked (shown with rows, or by a sample item).
    std::set<std::string> emptyLists;
    std::set<std::string> shownLists;
    std::vector<std::shared_ptr<plat::bind::Context>> samples;
  };

  static void note(Scan& scan, const plat::bind::Context& context, std::string qualifier) {
    scan.contexts.try_emplace(&context, Seen{std::move(qualifier), ContextClass(context)});
  }
  static std::string qualifierOf(const Scan& scan, const plat::bind::Context& context) {
    const auto found = scan.contexts.find(&context);
    return found != scan.contexts.end() ? found->second.qualifier : ContextClass(context) + "::";
  }

  // The object and those below it. `chain` holds the contexts above it, nearest first;
  // `item` stands in for the context of a list row made from a pattern.
  void walk(Scan& scan, const plat::GameObject& object, std::vector<plat::bind::Context*> chain,
            plat::bind::Context* item) {
    plat::bind::Context* own = item;
    if (!own) {
      if (const auto* data = object.GetComponentIfAny<plat::ui::DataContext>()) own = data->context();
      if (own) note(scan, *own, &object == scan.rootObject ? std::string() : ContextClass(*own) + "::");
    }
    if (own) chain.insert(chain.begin(), own);
    for (const plat::ui::BindingComponent* binding : object.GetComponents<plat::ui::BindingComponent>()) {
      plat::bind::Context* target = plat::bind::FindRootContext(chain, plat::bind::GetPathDepth(binding->path));
      if (!target) continue;
      const std::string_view path = plat::bind::GetCleanPath(binding->path);
      // The properties a dotted path reads on its way are read, so bound.
      for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
        if (const auto [owner, name] = target->OwnerOf(path.substr(0, dot)); owner) {
          scan.bound.insert({owner, Kind::Property, std::string(name)});
        }
      }
      const auto [owner, name] = target->OwnerOf(path);
      if (!owner) continue;
      const auto* list = dynamic_cast<const plat::ui::ItemsSourceBinding*>(binding);
      const Kind kind = list ? Kind::List
                        : dynamic_cast<const plat::ui::ClickCommandBinding*>(binding) ? Kind::Command
                                                                                        : Kind::Property;
      scan.bound.insert({owner, kind, std::string(name)});
      if (list) items(scan, *list, *owner, name, chain);
    }
    for (std::size_t i = 0; i < object.childCount(); ++i) {
      const plat::GameObject* child = object.GetChild(i);
      if (child && !scan.skipped.count(child)) walk(scan, *child, chain, nullptr);
    }
  }

  // The items of a list its binding shows: one of each item class, walked in a row made
  // for it when there is one, else in the item pattern as a row would stand; for an empty
  // list, a sample item of its type in the pattern.
  void items(Scan& scan, const plat::ui::ItemsSourceBinding& binding, const plat::bind::Context& owner,
             std::string_view name, const std::vector<plat::bind::Context*>& chain) {
    const plat::bind::CollectionBase* list = owner.FindCollection(name);
    if (!list) return;
    const std::string listName = qualifierOf(scan, owner) + std::string(name);
    const plat::GameObject* pattern = binding.itemTemplate.get();
    const plat::GameObject* container = binding.container.get();
    // A container of its own stands elsewhere in the tree: its chain is the tree's.
    const std::vector<plat::bind::Context*> containerChain =
        container && container != &binding.gameObject() ? plat::ui::ContextChain(*container) : chain;
    if (list->empty()) {
      // One item made by the item type's default constructor stands in for the rows no
      // run showed; the scan keeps it until its members are read.
      std::shared_ptr<plat::bind::Context> sample = pattern ? list->MakeSampleItem() : nullptr;
      if (!sample) {
        scan.emptyLists.insert(listName);
        return;
      }
      scan.shownLists.insert(listName);
      scan.samples.push_back(sample);
      note(scan, *sample, listName + "[].");
      walk(scan, *pattern, containerChain, sample.get());
      return;
    }
    scan.shownLists.insert(listName);
    std::set<std::string> classes;
    for (const plat::GameObject* row : binding.rows()) {
      const auto* data = row ? row->GetComponentIfAny<plat::ui::DataContext>() : nullptr;
      plat::bind::Context* rowItem = data ? data->context() : nullptr;
      if (!rowItem || !classes.insert(ContextClass(*rowItem)).second) continue;
      note(scan, *rowItem, listName + "[].");
      const plat::GameObject* container = row->parent();
      walk(scan, *row, container ? plat::ui::ContextChain(*container) : std::vector<plat::bind::Context*>{}, nullptr);
    }
    for (std::size_t i = 0; i < list->size(); ++i) {
      plat::bind::Context* shown = list->contextPtrAt(i);
      if (!shown || !classes.insert(ContextClass(*shown)).second) continue;
      note(scan, *shown, listName + "[].");
      if (pattern) walk(scan, *pattern, containerChain, shown);
    }
  }

  std::map<std::string, std::map<std::pair<std::string, std::string>, Member>> panels_;
  // The bound lists a look found empty, and those it found with items.
  std::map<std::string, std::set<std::string>> emptyLists_;
  std::map<std::string, std::set<std::string>> shownLists_;
  std::set<std::string> views_;
};

}  // namespace client_road
