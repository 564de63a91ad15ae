// Package files for the screens and prices: a UI template built into live
// objects with every game component registered, woken, run a frame and
// destroyed; a language file selected and its texts looked up and parsed as
// label markup; "contents.xml" read and priced. The first byte picks the file
// kind; the rest is the file. None may crash the client.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Messenger.h"
#include "core/contents/GameContents.h"
#include "core/tables/SampleFactory.h"
#include "core/timer/TimeEventManager.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/log/Log.h"
#include "platform/ui/Localization.h"
#include "platform/ui/Markup.h"
#include "platform/ui/template/Template.h"
#include "tests/fuzz/StillEngine.h"
#include "ui/shell/ShellComponents.h"

namespace {

void buildTemplate(std::string_view json) {
  const auto parsed = plat::ui::Template::Parse(json, "fuzz");
  if (!parsed) return;
  plat::Engine& e = fuzz_support::stillEngine();
  plat::GameObject& root = parsed->Instantiate(e);
  e.Step();
  e.DestroyImmediate(root);
  e.Step();
  Messenger::ResetForTests();
  TimeEventManager::Instance().Release();
}

void readLanguage(std::string_view json) {
  auto table = plat::ui::Localization::ParseTable(json, "fuzz");
  if (!table) return;
  const auto texts = *table;
  plat::ui::Localization::SetTable("EN", std::move(*table));
  for (const auto& [key, text] : texts) {
    (void)plat::ui::Localization::Get(key);
    (void)plat::ui::ParseMarkup(text);
  }
  plat::ui::Localization::Reset();
}

void readContents(std::string_view xml) {
  const SampleFactory loader(TableSettings{}, [xml](std::string_view) -> std::optional<std::string> {
    return std::string(xml);
  });
  GameContents::initContents(loader);
  if (const auto& contents = GameContents::Contents()) {
    for (const TimeCost& r : contents->timeCostList) {
      (void)contents->timeCost(r.rangeMin);
      (void)contents->timeCost(r.rangeMax);
    }
    for (const TimeCost& r : contents->shipTimeCostList) (void)contents->shipTimeCost(r.rangeMax);
    // A range end outside the amounts a request can carry is not probed (the cast would be undefined).
    for (const ResCost& r : contents->resCostList) {
      if (r.rangeMax >= std::numeric_limits<std::int32_t>::min() && r.rangeMax <= std::numeric_limits<std::int32_t>::max())
        (void)contents->resCost(static_cast<std::int32_t>(r.rangeMax));
    }
    for (float seconds : {1.0f, 59.5f, 3600.0f, 86400.0f}) (void)GameContents::getTimeCost(seconds);
    (void)GameContents::getResCost(1000);
  }
  GameContents::setContents(nullptr);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool once = [] {
    plat::log::setEcho(false);
    (void)fuzz_support::stillEngine();
    RegisterShellComponents();
    return true;
  }();
  (void)once;
  if (size == 0) return 0;
  const std::string_view file(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 3) {
    case 0: buildTemplate(file); break;
    case 1: readLanguage(file); break;
    default: readContents(file); break;
  }
  return 0;
}
