/*
 * Reads and writes stored settings under keys that belong to the local player. Every accessor
 * builds its key through Key, so writing, reading, testing and deleting agree on the same entry as
 * long as the user id stays the same.
 */
#include "core/tools/PlayerValues.h"

#include "core/boot/ProcessServices.h"
#include "platform/sys/Prefs.h"

// The user id is asked for on each call, so a change of player takes effect at once. Without the
// hook the key is the bare name. Changing this format would leave values already stored out of
// reach.
std::string PlayerValues::Key(std::string_view name) {
  const auto& userId = processServices().userId;
  return (userId ? userId() : std::string()) + std::string(name);
}

void PlayerValues::SetInt(std::string_view name, std::int32_t value) { processPrefs().SetInt(Key(name), value); }
std::int32_t PlayerValues::GetInt(std::string_view name) { return processPrefs().GetInt(Key(name)); }
void PlayerValues::SetFloat(std::string_view name, float value) { processPrefs().SetFloat(Key(name), value); }
float PlayerValues::GetFloat(std::string_view name) { return processPrefs().GetFloat(Key(name)); }
void PlayerValues::SetString(std::string_view name, std::string_view value) { processPrefs().SetString(Key(name), value); }
std::string PlayerValues::GetString(std::string_view name) { return processPrefs().GetString(Key(name)); }
bool PlayerValues::JudgeHas(std::string_view name) { return processPrefs().HasKey(Key(name)); }
void PlayerValues::Delete(std::string_view name) { processPrefs().DeleteKey(Key(name)); }
