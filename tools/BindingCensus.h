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
#include <algorithm>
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
#include <variant>
#include <vector>

#include "platform/bind/BindingPath.h"
#include "platform/bind/Collection.h"
#include "platform/bind/Context.h"
#include "platform/core/Diagnostics.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/BindingComponent.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/Localization.h"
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

// Whether the flag was among the arguments; taken off them.
inline bool TakeFlag(int& argc, char** argv, std::string_view flag) {
  bool found = false;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (!found && std::string_view(argv[i]) == flag) {
      found = true;
    } else {
      argv[kept++] = argv[i];
    }
  }
  argc = kept;
  return found;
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
  // Which sample item stands in for an empty list's rows: one made by the item type's
  // default constructor, or also one made from blank arguments (plat::bind::MakeBlankSample).
  enum class Samples { Default, Blank };

  explicit BindingCensus(Samples samples = Samples::Default) : samples_(samples) {}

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
    takeDangling(panel, scan);
  }

  // Takes the panel as TakePanel does, named in the census as a template only the probe made.
  void TakeProbed(const std::string& panel, const plat::GameObject& root) {
    TakePanel(panel, root);
    probed_.insert(panel);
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
               "# view PANEL (a panel with a view), panel PANEL (a panel a look took), probed PANEL (a\n"
               "# template only the probe made), dangling PANEL OBJECT PATH (a binding whose path names\n"
               "# no member of its models).\n",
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
    for (const auto& entry : panels_) {
      std::fprintf(out, "%s %s\n", probed_.count(entry.first) ? "probed" : "panel", entry.first.c_str());
    }
    for (const auto& [panel, bindings] : dangling_) {
      const auto resolved = resolved_.find(panel);
      for (const auto& binding : bindings) {
        if (resolved != resolved_.end() && resolved->second.count(binding)) continue;
        std::fprintf(out, "dangling %s %s %s\n", panel.c_str(), binding.first.c_str(), binding.second.c_str());
      }
    }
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
    // Bindings by object path (from the panel's root) and clean path: those that found their
    // member, those whose path names none, and those met with no context above them.
    std::set<std::pair<std::string, std::string>> resolved;
    std::set<std::pair<std::string, std::string>> dangling;
    std::set<std::pair<std::string, std::string>> contextless;
  };
  enum class Resolution { Found, Missing, Unknown };

  // The object's path from the panel's root (or from the top of a detached item pattern),
  // blanks made "_" so the census line keeps its words.
  static std::string objectPath(const Scan& scan, const plat::GameObject& object) {
    std::string path;
    for (const plat::GameObject* at = &object; at; at = at == scan.rootObject ? nullptr : at->parent()) {
      path.insert(0, (at->name().empty() ? std::string("_") : at->name()) + (path.empty() ? "" : "/"));
    }
    std::replace(path.begin(), path.end(), ' ', '_');
    return path;
  }

  // Whether the context offers the clean path as the binding's kind asks: a name before a
  // dot must be a property holding an object; one holding none yet leaves the rest unknown.
  static Resolution resolve(const plat::bind::Context& context, std::string_view path, Kind kind) {
    const plat::bind::Context* at = &context;
    for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
      const plat::bind::PropertyBase* holder = at->FindProperty(path.substr(0, dot));
      if (!holder) return Resolution::Missing;
      const plat::bind::Value held = holder->value();
      const auto* object = std::get_if<plat::bind::ObjectRef>(&held);
      // A value that is no object can never lead on; an object not set yet may.
      if (!object) return std::holds_alternative<std::monostate>(held) ? Resolution::Unknown : Resolution::Missing;
      if (!object->context()) return Resolution::Unknown;
      at = object->context().get();
      path.remove_prefix(dot + 1);
    }
    const bool found = kind == Kind::List      ? at->FindCollection(path) != nullptr
                       : kind == Kind::Command ? at->FindCommand(path) != nullptr
                                               : at->FindProperty(path) != nullptr;
    return found ? Resolution::Found : Resolution::Missing;
  }

  // The look's dangling bindings; those met with no context count only when the look found
  // a model (a template with none, such as a cell made alone, cannot tell).
  void takeDangling(const std::string& panel, const Scan& scan) {
    dangling_[panel].insert(scan.dangling.begin(), scan.dangling.end());
    if (!scan.contexts.empty()) dangling_[panel].insert(scan.contextless.begin(), scan.contextless.end());
    resolved_[panel].insert(scan.resolved.begin(), scan.resolved.end());
  }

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
      const std::string_view path = plat::bind::GetCleanPath(binding->path);
      if (!target) {
        if (!path.empty()) scan.contextless.insert({objectPath(scan, object), std::string(path)});
        continue;
      }
      // The properties a dotted path reads on its way are read, so bound.
      for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.', dot + 1)) {
        if (const auto [owner, name] = target->OwnerOf(path.substr(0, dot)); owner) {
          scan.bound.insert({owner, Kind::Property, std::string(name)});
        }
      }
      const auto* list = dynamic_cast<const plat::ui::ItemsSourceBinding*>(binding);
      const Kind kind = list ? Kind::List
                        : dynamic_cast<const plat::ui::ClickCommandBinding*>(binding) ? Kind::Command
                                                                                        : Kind::Property;
      if (!path.empty()) {
        const Resolution resolution = resolve(*target, path, kind);
        if (resolution == Resolution::Found) scan.resolved.insert({objectPath(scan, object), std::string(path)});
        if (resolution == Resolution::Missing) scan.dangling.insert({objectPath(scan, object), std::string(path)});
      }
      const auto [owner, name] = target->OwnerOf(path);
      if (!owner) continue;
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
      // One item made by the item type's default constructor (or from blank arguments)
      // stands in for the rows no run showed; the scan keeps it until its members are read.
      // The keys it asks for are blank data's, which no screen asks for.
      const plat::ui::Localization::UnrecordedMisses blankKeys;
      std::shared_ptr<plat::bind::Context> sample;
      if (pattern) sample = samples_ == Samples::Blank ? list->MakeBlankSampleItem() : list->MakeSampleItem();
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

  Samples samples_;
  std::map<std::string, std::map<std::pair<std::string, std::string>, Member>> panels_;
  // The bound lists a look found empty, and those it found with items.
  std::map<std::string, std::set<std::string>> emptyLists_;
  std::map<std::string, std::set<std::string>> shownLists_;
  std::set<std::string> views_;
  std::set<std::string> probed_;
  // Per panel, the bindings by object and clean path whose path named no member in a look,
  // and those that found theirs in one (which the census does not call dangling).
  std::map<std::string, std::set<std::pair<std::string, std::string>>> dangling_;
  std::map<std::string, std::set<std::pair<std::string, std::string>>> resolved_;
};

}  // namespace client_road
