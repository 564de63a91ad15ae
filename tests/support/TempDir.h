#pragma once
// A fresh folder under the system's temporary folder, removed with everything
// in it when the object goes.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view relative) const { return path_ / relative; }

  // Writes bytes to a file below the folder, making its folders.
  std::filesystem::path write(std::string_view relative, std::string_view bytes) const;
  // The file's bytes; the empty text when it cannot be read.
  std::string read(std::string_view relative) const;
  // Every regular file below the folder, sorted.
  std::vector<std::filesystem::path> files() const;

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
