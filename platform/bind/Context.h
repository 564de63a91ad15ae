#pragma once
// Namespace plat::bind: the data-binding layer between models and widgets.
//
// Context: the base of every panel model and list item. A context registers its
// properties, lists and commands by name in its constructor; widgets find them by
// a dotted path: "Name" on this context, "Owner.Name" on the context held by this
// context's property Owner, and so on. Depth prefixes ("#1.", "##.") are taken
// off before a path reaches a context (BindingPath.h).
//
//   class ChatPanel_Model : public plat::bind::Context {
//    public:
//     ChatPanel_Model() {
//       registerProperty("ShowChat", ShowChatProperty);
//       registerCollection("Lines", Lines);
//       registerCommand("Close", [this] { Close(); });
//     }
//     plat::bind::Property<bool> ShowChatProperty{false};
//     bool ShowChat() const { return ShowChatProperty.get(); }
//     void ShowChat(bool value) { ShowChatProperty.set(value); }
//     plat::bind::ObservableList<ChatLine> Lines;
//     void Close();
//   };
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/bind/Lifeline.h"
#include "platform/bind/Property.h"

namespace plat::bind {

class CollectionBase;

// A button command: a public method of the model without parameters.
using Command = std::function<void()>;

class Context {
 public:
  Context() : lifeline_(this) {}
  virtual ~Context() = default;
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // Look-ups by dotted path; null when a name along the path is unknown or a
  // property along it holds no context. What they return lives as long as the
  // context that holds it: keep a Handle (or a binding, Binding.h), not the pointer.
  virtual const Command* FindCommand(std::string_view path) const;
  virtual PropertyBase* FindProperty(std::string_view path) const;
  virtual CollectionBase* FindCollection(std::string_view path) const;

  // Runs the command at the path. An unknown command logs a warning, does nothing
  // and answers false.
  bool Invoke(std::string_view path) const;

  Handle<Context> handle() const { return lifeline_.handle(); }

  // The names this context's own look-ups answer (no dotted paths), each kind in
  // name order: what a template can bind on it.
  struct Members {
    std::vector<std::string> commands;
    std::vector<std::string> properties;
    std::vector<std::string> collections;
  };
  virtual Members RegisteredMembers() const;

  // The context that holds the last name of the path, with that name, as the look-ups
  // walk it (the last name itself is not looked up); null when a name before it is
  // unknown or a property along the path holds no context.
  std::pair<const Context*, std::string_view> OwnerOf(std::string_view path) const;

 protected:
  // Registration under a non-empty name without dots (others are refused with an
  // error); a second registration of a name replaces the first and logs an error. The property or list must be a member
  // of this context or outlive it (a model's class-wide property, for instance).
  void registerProperty(std::string name, PropertyBase& property);
  void registerCollection(std::string name, CollectionBase& collection);
  void registerCommand(std::string name, Command command);

 private:
  Lifeline<Context> lifeline_;
  std::map<std::string, Handle<PropertyBase>, std::less<>> properties_;
  std::map<std::string, Handle<CollectionBase>, std::less<>> collections_;
  std::map<std::string, Command, std::less<>> commands_;
};

}  // namespace plat::bind
