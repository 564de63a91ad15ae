#pragma once
// The classes that a reader expects in one kind of file. Records name their
// class in the platform's type-name form, generic arguments included
// ("System.Collections.Generic.List`1[[Star, Game, Version=...]]"); a name is
// allowed when its class and each generic argument are on the list, whatever
// libraries the name quotes.
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace plat::nrbf {

struct TypeName {
  std::string name;  // without generic arguments, array marks or library
  std::vector<TypeName> arguments;
};

// Parses a type name; false when it is malformed (unbalanced brackets and the like).
bool parseTypeName(std::string_view text, TypeName& out);

class ClassAllowList {
 public:
  // Every class: for tools that only convert a file's data to another form.
  static ClassAllowList any();

  ClassAllowList& allow(std::string name);
  bool allows(std::string_view fullName) const;
  bool allowsAny() const { return any_; }

 private:
  bool allows(const TypeName& name) const;
  bool any_ = false;
  std::set<std::string, std::less<>> names_;
};

}  // namespace plat::nrbf
