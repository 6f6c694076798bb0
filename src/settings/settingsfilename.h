#pragma once

#include <string_view>

namespace tovy {

// The settings file's bare name in the user's configuration folder.
inline constexpr std::string_view kSettingsFileName = "Tovy prefs";

} // namespace tovy
