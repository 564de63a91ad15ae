#pragma once
// Where a call was made: the file its compiler named. A default argument
// `where = plat::SourcePlace::here()` takes the caller's file, as std::source_location
// does; the standard type needs a compiler builtin not every supported compiler has.
namespace plat {

struct SourcePlace {
  const char* file = "";

  static constexpr SourcePlace here(const char* file = __builtin_FILE()) { return SourcePlace{file}; }
  constexpr const char* file_name() const { return file; }
};

}  // namespace plat
