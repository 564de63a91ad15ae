#include "login/package/PackageDownload.h"

#include <system_error>
#include <utility>

#include "login/package/PackageFile.h"
#include "login/package/PatchJob.h"
#include "platform/log/Log.h"
#include "platform/web/UrlText.h"

namespace {

// The share of the body that has arrived; 0 while its size is not known.
double downloadedFraction(const plat::web::TransferProgress& progress) {
  if (progress.expected <= 0 || progress.received <= 0) return 0;
  if (progress.received >= progress.expected) return 1;
  return static_cast<double>(progress.received) / static_cast<double>(progress.expected);
}

}  // namespace

PackageDownload::PackageDownload(PackageDownloadSetup setup, PackageDownloadHooks hooks, std::string url,
                                 bool mandatory)
    : setup_(std::move(setup)), hooks_(std::move(hooks)), url_(std::move(url)), mandatory_(mandatory) {}

PackageDownload::~PackageDownload() = default;

bool PackageDownload::step() {
  switch (state_) {
    case State::Pending:
      begin();
      break;
    case State::Downloading:
      awaitDownload();
      break;
    case State::Decoding:
      awaitDecode();
      break;
    case State::Installed:
    case State::Failed:
      break;
  }
  return !finished();
}

void PackageDownload::begin() {
  if (hooks_.hideEmailLogin) hooks_.hideEmailLogin();
  auto target = packagePath(setup_.dataFolder, setup_.maxVersion);
  if (!target) return fail(kPackageDownloadFailedKey, "package version \"" + setup_.maxVersion + "\" refused as a file name");
  if (!plat::web::isWebUrl(url_)) return fail(kPackageDownloadFailedKey, "package address refused: " + url_);
  if (!setup_.http) return fail(kPackageDownloadFailedKey, "no web client for the package download");
  target_ = std::move(*target);
  request_ = setup_.http->Get(url_);
  state_ = State::Downloading;
  showInfo(kPackageDownloadKey);
  showProgress(0);
}

void PackageDownload::awaitDownload() {
  // The worker only counts bytes; the fraction is read here, once a frame.
  if (!request_->isDone()) return showProgress(downloadedFraction(request_->progress()));
  if (request_->failed() || request_->status() >= 400) {
    const std::string reason = request_->error().empty() ? "HTTP " + std::to_string(request_->status()) : request_->error();
    return fail(kPackageDownloadFailedKey, "package download from " + url_ + " failed: " + reason);
  }
  showProgress(1);
  // The body stays in the request; sharing it spares a copy of the whole package.
  body_ = std::shared_ptr<const std::string>(request_, &request_->body());
  request_.reset();

  std::error_code ignored;
  std::filesystem::remove(target_, ignored);
  if (!mandatory_) return startDecode();

  std::string error;
  auto file = PendingFile::create(target_, error);
  if (!file || !file->write(*body_, error) || !file->commit(error)) return fail(kPackageInstallFailedKey, error);
  install();
}

void PackageDownload::startDecode() {
  state_ = State::Decoding;
  showInfo(kPackageInstallPreKey);
  patch_ = std::make_unique<PatchJob>(setup_.patchProgram, setup_.installedPackage, body_, target_);
  showProgress(0);
}

void PackageDownload::awaitDecode() {
  if (!patch_->done()) return showProgress(patch_->progress());
  if (!patch_->error().empty()) return fail(kPackageInstallFailedKey, patch_->error());
  showProgress(patch_->progress());
  plat::log::info("len " + std::to_string(patch_->outputLength()) + " bytes:" + std::to_string(body_->size()));
  install();
}

void PackageDownload::install() {
  state_ = State::Installed;
  request_.reset();
  body_.reset();
  patch_.reset();
  if (hooks_.installApp) hooks_.installApp(target_.string());
}

void PackageDownload::fail(const std::string& key, std::string text) {
  state_ = State::Failed;
  error_ = std::move(text);
  request_.reset();
  body_.reset();
  patch_.reset();
  plat::log::error(error_);
  if (hooks_.warn) hooks_.warn(key);
}

void PackageDownload::showInfo(const std::string& key) {
  if (hooks_.showInfo) hooks_.showInfo(key);
}

void PackageDownload::showProgress(double fraction) {
  progress_ = fraction;
  if (hooks_.showProgress) hooks_.showProgress(fraction);
}
