#pragma once
// The named methods a behaviour class offers to SendMessage (host callbacks, animation
// events, "OnClick") and SendGesture ("OnTap", "OnPinch"): an explicit table, no reflection.
//
//   bool ReceiveMessage(std::string_view method, const std::string& text) override {
//     static const plat::MessageTable<Client> table{
//         {"DoLogout", &Client::DoLogout}, {"PopWarning", &Client::PopWarning}};
//     return table.Invoke(*this, method, text) || Behaviour::ReceiveMessage(method, text);
//   }
//   bool ReceiveGesture(std::string_view method, const plat::Gesture& gesture) override {
//     static const plat::MessageTable<Camera> table{{"OnTap", &Camera::OnTap}};
//     return table.Invoke(*this, method, gesture);
//   }
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

struct Gesture;

template <class T>
class MessageTable {
 public:
  using WithoutText = void (T::*)();
  using WithText = void (T::*)(const std::string&);
  using WithGesture = void (T::*)(const Gesture&);
  struct Entry {
    std::string_view name;
    std::variant<WithoutText, WithText, WithGesture> method;
  };

  MessageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Runs the named method (a method without a parameter ignores the text); false when
  // the table has no such name or the name takes a gesture.
  bool Invoke(T& target, std::string_view name, const std::string& text) const {
    return invoke<WithText>(target, name, text);
  }
  // The same with a gesture: a method without a parameter ignores it; false when the
  // table has no such name or the name takes a text.
  bool Invoke(T& target, std::string_view name, const Gesture& gesture) const {
    return invoke<WithGesture>(target, name, gesture);
  }

 private:
  template <class WithArgument, class Argument>
  bool invoke(T& target, std::string_view name, const Argument& argument) const {
    for (const Entry& entry : entries_) {
      if (entry.name != name) continue;
      if (auto* plain = std::get_if<WithoutText>(&entry.method)) {
        (target.**plain)();
      } else if (auto* withArgument = std::get_if<WithArgument>(&entry.method)) {
        (target.**withArgument)(argument);
      } else {
        return false;
      }
      return true;
    }
    return false;
  }

  std::vector<Entry> entries_;
};

}  // namespace plat
