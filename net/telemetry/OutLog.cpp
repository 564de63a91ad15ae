#include "net/telemetry/OutLog.h"

#include <fmt/format.h>

#include "core/KestrionDebug.h"
#include "platform/sys/FileIo.h"
#include "platform/web/HttpClient.h"

namespace {

struct Collected {
  std::deque<std::string> lines;
  std::vector<std::string> writeTxt;
};

Collected& collected() {
  static Collected c;
  return c;
}

}  // namespace

OutLog::OutLog(std::shared_ptr<plat::web::HttpClient> http, std::function<bool()> isPlaying)
    : http_(std::move(http)), isPlaying_(std::move(isPlaying)) {}

void OutLog::HandleLog(const std::string& condition, const std::string& stackTrace, plat::LogLevel level) {
  if (level != plat::LogLevel::Error) return;
  collected().writeTxt.push_back(condition);
  collected().writeTxt.push_back(stackTrace);
  Log({condition});
  Log({stackTrace});
}

void OutLog::Log(std::initializer_list<std::string_view> values) {
  if (!isPlaying_ || !isPlaying_()) return;
  auto& lines = collected().lines;
  if (lines.size() >= kMaxLines) lines.pop_front();
  lines.push_back(fmt::format("{}", fmt::join(values, ", ")));
}

std::optional<std::string> OutLog::FileContent(const std::filesystem::path& path) {
  auto read = plat::fileio::readFile(path, kMaxUploadBytes);
  if (!read.ok()) {
    plat::log::warning(fmt::format("log file {} not read: {}", path.string(), read.error));
    return std::nullopt;
  }
  return std::move(read.bytes);
}

void OutLog::UpFileToSever(const std::string& /*path*/) {
  if (!http_) return;
  auto content = FileContent(outpath);
  if (!content) return;
  upload_ = http_->PostForm(url, {{"fileName", filename, false}, {"content", std::move(*content), true}});
}

void OutLog::Update() {
  if (!upload_ || !upload_->isDone()) return;
  const auto upload = std::move(upload_);
  if (upload->failed()) {
    KestrionDebug::LogError(upload->error());
  } else if (upload->body() == "false") {
    KestrionDebug::LogError("log upload refused by the server");
  }
}

const std::deque<std::string>& OutLog::mLines() { return collected().lines; }
const std::vector<std::string>& OutLog::mWriteTxt() { return collected().writeTxt; }

void OutLog::ClearForTests() {
  collected().lines.clear();
  collected().writeTxt.clear();
}
