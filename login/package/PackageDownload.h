#pragma once
// The package update of the login scene: downloads either the whole new
// application package (a mandatory update) or a binary patch to the installed
// one, applies a patch on a worker thread, and hands the result,
// "kes_v{version}.apk" in the persistent data folder, to the host for
// installation. Driven by one step() a frame on the main thread.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/web/HttpClient.h"

class PatchJob;

// Localisation keys: the two stages shown in Info, and the warnings a failed
// download or a failed patch shows to the player.
inline constexpr const char* kPackageDownloadKey = "package_Download";
inline constexpr const char* kPackageInstallPreKey = "package_Install_Pre";
inline constexpr const char* kPackageDownloadFailedKey = "package_Download_Fail";
inline constexpr const char* kPackageInstallFailedKey = "package_Install_Fail";

struct PackageDownloadSetup {
  std::shared_ptr<plat::web::HttpClient> http;  // see packageHttpSettings()
  std::filesystem::path dataFolder;             // the persistent data folder
  std::filesystem::path installedPackage;       // the patch's source
  std::string maxVersion;                       // LoginManager's m_maxVersion
  std::filesystem::path patchProgram = "/usr/bin/xdelta3";
};

// Every hook may be empty. None is called from the worker thread, and none
// may drop the task that calls it: release it after step() has returned.
struct PackageDownloadHooks {
  std::function<void()> hideEmailLogin;                     // once, at the first step
  std::function<void(const std::string& key)> showInfo;     // Info, a localisation key
  std::function<void(double fraction)> showProgress;        // Progress, 0 to 1
  std::function<void(const std::string& key)> warn;         // a failure, a localisation key
  std::function<void(const std::string& path)> installApp;  // clears `updating`, host call "installApp"
};

class PackageDownload {
 public:
  enum class State { Pending, Downloading, Decoding, Installed, Failed };

  PackageDownload(PackageDownloadSetup setup, PackageDownloadHooks hooks, std::string url, bool mandatory);
  // A running patch decode is killed and its worker joined; the partial output
  // is removed.
  ~PackageDownload();
  PackageDownload(const PackageDownload&) = delete;
  PackageDownload& operator=(const PackageDownload&) = delete;

  // One frame's work; false once the task has ended (installed or failed).
  // A failure logs its text, warns the player and leaves no file under the
  // package's name.
  bool step();

  State state() const { return state_; }
  bool finished() const { return state_ == State::Installed || state_ == State::Failed; }
  // The failure text; empty unless failed.
  const std::string& error() const { return error_; }
  // The fraction last shown: the download's (0 while the body's size is not
  // known), then the decode's from 0 again.
  double progress() const { return progress_; }
  // The package path; empty until known, and for a refused version text.
  const std::filesystem::path& target() const { return target_; }

 private:
  void begin();
  void awaitDownload();
  void startDecode();
  void awaitDecode();
  void install();
  void fail(const std::string& key, std::string text);
  void showInfo(const std::string& key);
  void showProgress(double fraction);

  PackageDownloadSetup setup_;
  PackageDownloadHooks hooks_;
  std::string url_;
  bool mandatory_;
  State state_ = State::Pending;
  std::shared_ptr<plat::web::HttpRequest> request_;
  std::shared_ptr<const std::string> body_;
  std::unique_ptr<PatchJob> patch_;
  std::filesystem::path target_;
  std::string error_;
  double progress_ = 0;
};
