#pragma once
// The named methods a behaviour class offers to SendMessage (host callbacks, animation
// events, "OnClick"): an explicit table, no reflection.
//
//   bool ReceiveMessage(std::string_view method, const std::string& text) override {
//     static const plat::MessageTable<Client> table{
//         {"DoLogout", &Client::DoLogout}, {"PopWarning", &Client::PopWarning}};
//     return table.Invoke(*this, method, text) || Behaviour::ReceiveMessage(method, text);
//   }
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace plat {

template <class T>
class MessageTable {
 public:
  using WithoutText = void (T::*)();
  using WithText = void (T::*)(const std::string&);
  struct Entry {
    std::string_view name;
    std::variant<WithoutText, WithText> method;
  };

  MessageTable(std::initializer_list<Entry> entries) : entries_(entries) {}

  // Runs the named method (a method without a parameter ignores the text); false when
  // the table has no such name.
  bool Invoke(T& target, std::string_view name, const std::string& text) const {
    for (const Entry& entry : entries_) {
      if (entry.name != name) continue;
      if (auto* plain = std::get_if<WithoutText>(&entry.method)) {
        (target.**plain)();
      } else {
        (target.*std::get<WithText>(entry.method))(text);
      }
      return true;
    }
    return false;
  }

 private:
  std::vector<Entry> entries_;
};

}  // namespace plat
