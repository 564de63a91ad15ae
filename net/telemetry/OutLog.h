#pragma once
// A collector of recent log lines with an upload of a log file as a form.
// Nothing in the client attaches it; it is kept for support builds.
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log/Log.h"

namespace plat::web {
class HttpClient;
class HttpRequest;
}  // namespace plat::web

class OutLog {
 public:
  // mLines keeps at most this many entries.
  static constexpr std::size_t kMaxLines = 21;
  // An uploaded log larger than this is refused before it is read.
  static constexpr std::size_t kMaxUploadBytes = 16 * 1024 * 1024;

  OutLog(std::shared_ptr<plat::web::HttpClient> http, std::function<bool()> isPlaying);

  // Set with the scene.
  std::filesystem::path outpath;
  std::string url;
  std::string filename;

  // Errors only: kept for the file, then added to the recent lines.
  void HandleLog(const std::string& condition, const std::string& stackTrace, plat::LogLevel level);
  // The values joined by ", " become one recent line, while the application plays.
  void Log(std::initializer_list<std::string_view> values);
  // The whole file; none, with a warning, when it cannot be read.
  static std::optional<std::string> FileContent(const std::filesystem::path& path);
  // Posts "fileName" and the bytes of outpath as "content" to url. The path
  // argument is not used; the file stays where it is.
  void UpFileToSever(const std::string& path);
  // Once per frame: the upload's answer.
  void Update();

  static const std::deque<std::string>& mLines();
  static const std::vector<std::string>& mWriteTxt();
  static void ClearForTests();

 private:
  std::shared_ptr<plat::web::HttpClient> http_;
  std::function<bool()> isPlaying_;
  std::shared_ptr<plat::web::HttpRequest> upload_;
};
