#pragma once
// The answers a phone's host application gives to what the client asks it at start, given
// by the tour as that host would: the installed package's name and edition
// (getPackageNameRSP) to the share service's question (handleGetPackageName), the client's
// own main edition, so the share targets are those of the main package. Main thread.
#include <memory>
#include <string>

#include "core/boot/CommonSetting.h"
#include "platform/host/DesktopHost.h"
#include "platform/host/Host.h"

namespace client_road {

class HostAnswers {
 public:
  // The edition the answer names: one low enough that the main package may share to
  // every target.
  static constexpr const char* kEdition = "1";

  // Answers the question once it has been asked; called every frame.
  void frame() {
    if (packageAnswered_) return;
    const std::shared_ptr<plat::DesktopHost> host = std::dynamic_pointer_cast<plat::DesktopHost>(plat::currentHost());
    if (!host) return;
    for (const plat::HostCall& call : host->calls()) {
      if (call.method != "handleGetPackageName") continue;
      packageAnswered_ = true;
      host->inject("getPackageNameRSP", CommonSetting::Tuning().mainEditionId + "," + kEdition);
      return;
    }
  }

 private:
  bool packageAnswered_ = false;
};

}  // namespace client_road
