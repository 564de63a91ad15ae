/*
 * Records, panel by panel, which members of the models some binding uses and which bindings lead
 * nowhere, then writes the result as lines of text. A look walks one panel's object tree with a
 * fresh Scan, resolving bindings against the chain of data contexts around each object; bound
 * lists branch off into items(), which walks rows, the template or a sample item. The scan's
 * findings are merged into per-panel maps, so repeated looks at a panel add up. Write reads those
 * maps, so it belongs after the last look.
 */
#include "tools/tour/BindingCensus.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <typeinfo>
#include <variant>

#include "platform/bind/BindingPath.h"
#include "platform/bind/Collection.h"
#include "platform/core/Diagnostics.h"
#include "platform/ui/Localization.h"
#include "platform/ui/binding/BindingComponent.h"
#include "platform/ui/binding/ClickCommandBinding.h"
#include "platform/ui/binding/DataContext.h"
#include "platform/ui/template/TemplateRegistry.h"

namespace client_road {

// Drops the namespace and the spaces, because the name becomes one field of a space-separated
// census line: "a::b::Store_Model" gives "Store_Model".
std::string ContextClass(const plat::bind::Context& context) {
  std::string name = plat::typeName(typeid(context));
  if (const auto colons = name.rfind("::"); colons != std::string::npos) name.erase(0, colons + 2);
  std::erase(name, ' ');
  return name;
}

void BindingCensus::TakePanel(const std::string& panel, const plat::GameObject& root) {
  Scan scan;
  for (const plat::ui::ItemsSourceBinding* list : root.GetComponentsInChildren<plat::ui::ItemsSourceBinding>(true)) {
    // Templates and rows are kept out of the plain walk, where their bindings would be resolved
    // without their item in the chain; items() enters them instead.
    if (const plat::GameObject* pattern = list->itemTemplate.get()) scan.skipped.insert(pattern);
    for (const plat::GameObject* row : list->rows()) {
      if (row) scan.skipped.insert(row);
    }
  }
  const plat::GameObject* parent = root.parent();
  scan.rootObject = &root;
  // The walk starts with the contexts above the panel, so a binding inside may reach an outer
  // model. Such a model is not noted in the scan, so its members are not listed under this panel.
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
        // Contexts with the same qualifier share one entry, and so do later looks; one binding
        // found in any of them is enough, and a later look without it does not reset the mark.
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

void BindingCensus::TakeProbed(const std::string& panel, const plat::GameObject& root) {
  TakePanel(panel, root);
  probed_.insert(panel);
}

// Goes by name: TakePanel creates the panel's entry even when it finds no model, so a second child
// of the same name is passed over.
void BindingCensus::TakeUntaken(const plat::GameObject& parent) {
  for (std::size_t i = 0; i < parent.childCount(); ++i) {
    const plat::GameObject* child = parent.GetChild(i);
    if (child && !panels_.count(child->name())) TakePanel(child->name(), *child);
  }
}

void BindingCensus::TakeUnpressed(const std::string& panel, const std::string& command, const std::string& path,
                                  const std::string& why) {
  // The path is a field in mid-line, so its spaces must go; the reason ends the line and may keep
  // its spaces, but a line break in it would split the record.
  std::string word = path;
  std::replace(word.begin(), word.end(), ' ', '_');
  std::string line = why;
  std::replace(line.begin(), line.end(), '\n', ' ');
  unpressed_[panel][command].insert({word, line});
}

bool BindingCensus::Write(const std::string& file) const {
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
             "# no member of its models), pressed PANEL COMMAND (a bound button the command walk\n"
             "# tapped), unpressed PANEL COMMAND PATH WHY (one it could not tap, and why).\n",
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
      // A list empty in one look but checked in another counts as checked, and appears only among
      // the "items" lines below.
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
      // A path that failed in one look but resolved on the same object in another is not dangling:
      // its model was merely in a different state.
      if (resolved != resolved_.end() && resolved->second.count(binding)) continue;
      std::fprintf(out, "dangling %s %s %s\n", panel.c_str(), binding.first.c_str(), binding.second.c_str());
    }
  }
  for (const auto& [panel, commands] : pressed_) {
    for (const std::string& command : commands) std::fprintf(out, "pressed %s %s\n", panel.c_str(), command.c_str());
  }
  for (const auto& [panel, commands] : unpressed_) {
    for (const auto& [command, buttons] : commands) {
      for (const auto& [path, why] : buttons) {
        std::fprintf(out, "unpressed %s %s %s %s\n", panel.c_str(), command.c_str(), path.c_str(), why.c_str());
      }
    }
  }
  for (const auto& [name, made] : plat::ui::TemplateRegistry::MadeTypes()) {
    std::fprintf(out, "type %s %s\n", name.c_str(), made ? "made" : "unmade");
  }
  const bool written = std::fflush(out) == 0;
  // fclose stands first so that the file is closed even when the flush failed; a failure of either
  // one makes the result false.
  return std::fclose(out) == 0 && written;
}

// Climbs from the object to the scan's root, both included, putting each name in front. For "Buy"
// under "Right Side" under the root "Shop" the result is "Shop/Right_Side/Buy"; an unnamed object
// shows as "_".
std::string BindingCensus::objectPath(const Scan& scan, const plat::GameObject& object) {
  std::string path;
  for (const plat::GameObject* at = &object; at; at = at == scan.rootObject ? nullptr : at->parent()) {
    path.insert(0, (at->name().empty() ? std::string("_") : at->name()) + (path.empty() ? "" : "/"));
  }
  std::replace(path.begin(), path.end(), ' ', '_');
  return path;
}

// Follows a dotted path one holder at a time: for "Hero.Name" it reads the property "Hero", moves
// to the context it holds, then looks up "Name" there. Only the last name is looked up by kind.
// Unknown means that a holder is not set yet, so the path can be judged neither way.
BindingCensus::Resolution BindingCensus::resolve(const plat::bind::Context& context, std::string_view path, Kind kind) {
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

void BindingCensus::takeDangling(const std::string& panel, const Scan& scan) {
  dangling_[panel].insert(scan.dangling.begin(), scan.dangling.end());
  // Bindings without a context count as dangling only if the look found some model; in a panel
  // with none, they say nothing about their paths.
  if (!scan.contexts.empty()) dangling_[panel].insert(scan.contextless.begin(), scan.contextless.end());
  resolved_[panel].insert(scan.resolved.begin(), scan.resolved.end());
}

void BindingCensus::note(Scan& scan, const plat::bind::Context& context, std::string qualifier) {
  // try_emplace keeps the first entry, so a context met again keeps its first qualifier. items()
  // relies on this when it notes an item before walking its row.
  scan.contexts.try_emplace(&context, Seen{std::move(qualifier), ContextClass(context)});
}

// The fallback serves an owner the walk has not noted, such as a model above the panel.
std::string BindingCensus::qualifierOf(const Scan& scan, const plat::bind::Context& context) {
  const auto found = scan.contexts.find(&context);
  return found != scan.contexts.end() ? found->second.qualifier : ContextClass(context) + "::";
}

// The chain runs from the nearest context outwards and is passed by value, so what one branch adds
// does not reach its siblings. A given item takes the place of the object's own DataContext and
// has already been noted by the caller.
void BindingCensus::walk(Scan& scan, const plat::GameObject& object, std::vector<plat::bind::Context*> chain,
                         plat::bind::Context* item) {
  plat::bind::Context* own = item;
  if (!own) {
    if (const auto* data = object.GetComponentIfAny<plat::ui::DataContext>()) own = data->context();
    // The root's own model gets an empty qualifier, so its members appear under their bare names,
    // while a model deeper in the panel is prefixed with its class, as in "Store_Model::".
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
      // For "a.b.c" this marks "a" and then "a.b"; the whole path is marked further down with the
      // binding's own kind.
      if (const auto [owner, name] = target->OwnerOf(path.substr(0, dot)); owner) {
        scan.bound.insert({owner, Kind::Property, std::string(name)});
      }
    }
    const auto* list = dynamic_cast<const plat::ui::ItemsSourceBinding*>(binding);
    const Kind kind = list ? Kind::List
                      : dynamic_cast<const plat::ui::ClickCommandBinding*>(binding) ? Kind::Command
                                                                                      : Kind::Property;
    if (!path.empty()) {
      // An Unknown result is put in neither set, so a model that is not set yet raises no dangling
      // line.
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

void BindingCensus::items(Scan& scan, const plat::ui::ItemsSourceBinding& binding, const plat::bind::Context& owner,
                          std::string_view name, const std::vector<plat::bind::Context*>& chain) {
  const plat::bind::CollectionBase* list = owner.FindCollection(name);
  if (!list) return;
  // List names nest through the qualifier: a member "Name" of an item in the root model's "Goods"
  // is listed as "Goods[].Name", and a list inside that item continues from there.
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
      // Without a template, or when the item type yields no sample, the items' members cannot be
      // checked and the list is reported as empty.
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
    // One row per item class is enough: thirty rows of one class cost a single walk. A row without
    // a context is passed over and does not use up its class.
    if (!rowItem || !classes.insert(ContextClass(*rowItem)).second) continue;
    note(scan, *rowItem, listName + "[].");
    const plat::GameObject* container = row->parent();
    // The row brings its item in its own DataContext, so no item is passed. The note above must
    // come first, or walk would file the item under its class instead of the list.
    walk(scan, *row, container ? plat::ui::ContextChain(*container) : std::vector<plat::bind::Context*>{}, nullptr);
  }
  // Catches classes that no row displayed: with items A, A, B and rows only for A, B is walked on
  // the template. Without a template its members are still noted, though no binding marks them.
  for (std::size_t i = 0; i < list->size(); ++i) {
    plat::bind::Context* shown = list->contextPtrAt(i);
    if (!shown || !classes.insert(ContextClass(*shown)).second) continue;
    note(scan, *shown, listName + "[].");
    if (pattern) walk(scan, *pattern, containerChain, shown);
  }
}

}  // namespace client_road
