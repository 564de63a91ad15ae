#pragma once
// The census the package_bindings check reads (tools/tour/checks/BindingCheck.h), taken in the
// running client: for each panel shown, every command, property and list its models
// register (through the binding layer's own registry, Context::RegisteredMembers) and
// whether its template binds it, resolved as the bindings resolve their paths; for each
// list its template shows, the members of its items and whether the item template binds
// them; at the end, every type the template registry knows and whether an object carried
// one; and the bound buttons the command walk tapped or could not tap. Main thread.
//
// Members are named as the table names them: a name of the panel's own model (the one on
// its root) as it is registered ("Close"); of another model below it (a sub-panel's) after
// its class ("MainMission_Model::getAward"); of a list's items after the list
// ("CorpsList[].ApplyForJoin").
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/bind/Context.h"
#include "platform/core/GameObject.h"
#include "platform/ui/binding/ItemsSourceBinding.h"

namespace client_road {

// A context's class without its namespaces, as the census names it.
std::string ContextClass(const plat::bind::Context& context);

class BindingCensus {
 public:
  // Which sample item stands in for an empty list's rows: one made by the item type's
  // default constructor, or also one made from blank arguments (plat::bind::MakeBlankSample).
  enum class Samples { Default, Blank };

  explicit BindingCensus(Samples samples = Samples::Default) : samples_(samples) {}

  // Adds what the panel's tree shows now to what earlier looks at the same panel found
  // (a member is bound when one look found it bound).
  void TakePanel(const std::string& panel, const plat::GameObject& root);

  // Takes the panel as TakePanel does, named in the census as a template only the probe made.
  void TakeProbed(const std::string& panel, const plat::GameObject& root);

  // Whether a look has taken the panel.
  bool Took(const std::string& panel) const { return panels_.count(panel) != 0; }

  // A panel with a view, shown or not (the command walk's roads name every one).
  void TakeView(const std::string& panel) { views_.insert(panel); }

  // A bound button of the panel the command walk tapped, named by its command as the walk
  // names it (the binding's path less any depth prefix).
  void TakePress(const std::string& panel, const std::string& command) { pressed_[panel].insert(command); }

  // A bound button the command walk could not tap: its path from the panel's root and why.
  void TakeUnpressed(const std::string& panel, const std::string& command, const std::string& path,
                     const std::string& why);

  // Every child of the parent that no look has taken, under its own name: the panel
  // manager's children that show beside the panels (the status bar, the guide's layer).
  void TakeUntaken(const plat::GameObject& parent);

  // The census as package_bindings reads it, with the registered types as they are now;
  // false, naming the file on stderr, when it cannot be written.
  bool Write(const std::string& file) const;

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
  static std::string objectPath(const Scan& scan, const plat::GameObject& object);

  // Whether the context offers the clean path as the binding's kind asks: a name before a
  // dot must be a property holding an object; one holding none yet leaves the rest unknown.
  static Resolution resolve(const plat::bind::Context& context, std::string_view path, Kind kind);

  // The look's dangling bindings; those met with no context count only when the look found
  // a model (a template with none, such as a cell made alone, cannot tell).
  void takeDangling(const std::string& panel, const Scan& scan);

  static void note(Scan& scan, const plat::bind::Context& context, std::string qualifier);
  static std::string qualifierOf(const Scan& scan, const plat::bind::Context& context);

  // The object and those below it. `chain` holds the contexts above it, nearest first;
  // `item` stands in for the context of a list row made from a pattern.
  void walk(Scan& scan, const plat::GameObject& object, std::vector<plat::bind::Context*> chain,
            plat::bind::Context* item);

  // The items of a list its binding shows: one of each item class, walked in a row made
  // for it when there is one, else in the item pattern as a row would stand; for an empty
  // list, a sample item of its type in the pattern.
  void items(Scan& scan, const plat::ui::ItemsSourceBinding& binding, const plat::bind::Context& owner,
             std::string_view name, const std::vector<plat::bind::Context*>& chain);

  Samples samples_;
  std::map<std::string, std::map<std::pair<std::string, std::string>, Member>> panels_;
  // The bound lists a look found empty, and those it found with items.
  std::map<std::string, std::set<std::string>> emptyLists_;
  std::map<std::string, std::set<std::string>> shownLists_;
  std::set<std::string> views_;
  std::set<std::string> probed_;
  // Per panel, the commands the walk pressed, and those it left by button path and why.
  std::map<std::string, std::set<std::string>> pressed_;
  std::map<std::string, std::map<std::string, std::set<std::pair<std::string, std::string>>>> unpressed_;
  // Per panel, the bindings by object and clean path whose path named no member in a look,
  // and those that found theirs in one (which the census does not call dangling).
  std::map<std::string, std::set<std::pair<std::string, std::string>>> dangling_;
  std::map<std::string, std::set<std::pair<std::string, std::string>>> resolved_;
};

}  // namespace client_road
