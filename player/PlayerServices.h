#pragma once
// What the player model asks of the host application and of the login (its screens
// are reached through PlayerView, the feature managers above it through
// PlayerFeatures). Every entry may be empty; an empty entry does nothing (or answers
// the stated default). The real subsystems install theirs when they start; tests
// install fakes.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/shell/UIArgs.h"

class Blueprint;

struct PlayerServices {
  // The per-player stored "Level" (0 when never stored) and its writer.
  std::function<std::int32_t()> storedLevel;
  std::function<void(std::int32_t)> storeLevel;

  // Host application method calls ("login", "qlmLoginSuc").
  std::function<void(const std::string& method, const std::string& argument)> callHost;
  // Push notifications: alias with sequence 1, and tags.
  std::function<void(const std::string& alias)> setPushAlias;
  std::function<void(const std::vector<std::string>& tags)> setPushTags;
  std::function<std::string()> currentLanguage;
  std::function<std::uint8_t()> accountPlatform;
  std::function<std::string()> loginArgument;  // saved e-mail and register type joined by ","

  // The login's part of a snapshot's start: login state 2, guest flag off, store first-open.
  std::function<void()> onSnapshotStart;
};

// The process's services of the player model.
PlayerServices& playerServices();

// The reveal pop-up's arguments: element 0 the list of gained blueprints,
// element 1 the replaced blueprint when there is one.
Corvane::UI::UIArgs blueprintRevealArgs(const std::vector<std::shared_ptr<Blueprint>>& gained,
                                        const std::shared_ptr<Blueprint>& old);

// The localised text of a key (plat::ui::Localization::Get).
std::string localizedKey(const std::string& key);
