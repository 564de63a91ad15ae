#pragma once
// While a scope lives, a binding that finds no target for its path hands the path to the
// scope instead of warning about it, so code that builds a tree of bindings (a panel from
// its template) can tell which paths its model lacks and report them once as its own
// fault. Main thread; scopes nest, the innermost takes the paths.
#include <string>
#include <string_view>
#include <vector>

namespace plat::bind {

class MissingPathScope {
 public:
  MissingPathScope();
  ~MissingPathScope();
  MissingPathScope(const MissingPathScope&) = delete;
  MissingPathScope& operator=(const MissingPathScope&) = delete;

  // The paths found missing so far, in the order found.
  const std::vector<std::string>& paths() const { return paths_; }

  // Gives the path to the innermost scope; false when none lives (the caller warns).
  static bool Take(std::string_view path);

 private:
  MissingPathScope* outer_;
  std::vector<std::string> paths_;
};

}  // namespace plat::bind
