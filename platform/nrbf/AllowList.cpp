/*
 * Parses a bracketed type name into a tree of class names and generic arguments, then looks up
 * every node of that tree in a set of permitted names. A name that fails to parse is refused,
 * unless the list was made by any(), which skips parsing altogether.
 */
#include "platform/nrbf/AllowList.h"

namespace plat::nrbf {
namespace {

// Index of the bracket that closes the one at `open`, or npos.
std::size_t closing(std::string_view s, std::size_t open) {
  int depth = 0;
  // Nesting is counted so that inner pairs are passed over: in "[[A],[B]]" the bracket at 0 closes
  // at 8, not at 3.
  for (std::size_t i = open; i < s.size(); ++i) {
    if (s[i] == '[') ++depth;
    else if (s[i] == ']' && --depth == 0) return i;
  }
  return std::string_view::npos;
}

std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

bool parseAt(std::string_view s, TypeName& out, int depth) {
  // Bounds the recursion, and so the stack, for deeply nested arguments.
  if (depth > 16) return false;
  s = trim(s);
  std::size_t open = s.find('[');
  out.name = std::string(s.substr(0, open));
  out.arguments.clear();
  if (out.name.empty()) return false;
  // A library after the outermost name is refused here, as "Star, Game" holds a comma; for
  // arguments it is cut off before the recursive call.
  for (const char c : out.name) {
    if (c == ']' || c == ',') return false;
  }
  std::size_t pos = open;
  // Each pass takes one bracket group. In "List`1[[Star, Game]][]" the first fills the arguments
  // and the second is an array mark, which leaves no trace in out, so an array is judged by its
  // element class.
  while (pos != std::string_view::npos && pos < s.size()) {
    if (s[pos] != '[') return false;
    std::size_t end = closing(s, pos);
    if (end == std::string_view::npos) return false;
    std::string_view inside = s.substr(pos + 1, end - pos - 1);
    if (!inside.empty() && inside.front() == '[') {
      // Generic arguments: [[Type, Library],[Type, Library]]
      std::size_t at = 0;
      while (at < inside.size()) {
        if (inside[at] != '[') return false;
        std::size_t argEnd = closing(inside, at);
        if (argEnd == std::string_view::npos) return false;
        std::string_view arg = inside.substr(at + 1, argEnd - at - 1);
        // The library follows the first comma outside brackets.
        std::size_t cut = std::string_view::npos;
        // Commas inside nested brackets must not cut: "Pair[[A, L],[B, L]], Lib" is cut just
        // before ", Lib".
        int d = 0;
        for (std::size_t i = 0; i < arg.size(); ++i) {
          if (arg[i] == '[') ++d;
          else if (arg[i] == ']') --d;
          else if (arg[i] == ',' && d == 0) {
            cut = i;
            break;
          }
        }
        TypeName t;
        if (!parseAt(arg.substr(0, cut), t, depth + 1)) return false;
        out.arguments.push_back(std::move(t));
        at = argEnd + 1;
        if (at < inside.size()) {
          if (inside[at] != ',') return false;
          ++at;
        }
      }
    } else if (inside.find_first_not_of(",*") != std::string_view::npos) {
      return false;  // only array marks "[]", "[,]", "[*]" may follow
    }
    pos = end + 1;
  }
  return true;
}

}  // namespace

// After a false return out may be partly filled, so use it only on success.
bool parseTypeName(std::string_view text, TypeName& out) { return parseAt(text, out, 0); }

ClassAllowList ClassAllowList::any() {
  ClassAllowList list;
  list.any_ = true;
  return list;
}

ClassAllowList& ClassAllowList::allow(std::string name) {
  // Names must be in the parsed form, without arguments or library, because the lookup compares
  // them exactly.
  names_.insert(std::move(name));
  return *this;
}

bool ClassAllowList::allows(std::string_view fullName) const {
  if (any_) return true;
  TypeName t;
  return parseTypeName(fullName, t) && allows(t);
}

// A list of lists of Star needs both the list class and Star to be present; one missing name at
// any level refuses the whole.
bool ClassAllowList::allows(const TypeName& t) const {
  if (names_.find(t.name) == names_.end()) return false;
  for (const TypeName& arg : t.arguments) {
    if (!allows(arg)) return false;
  }
  return true;
}

}  // namespace plat::nrbf
