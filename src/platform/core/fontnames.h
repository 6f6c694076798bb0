#pragma once

namespace platform {

// The font name that stands for the nearest installed Japanese gothic, as
// it named the Japanese gothic of Mac OS. Any other name is looked up as it
// is; "System" or an empty name is the default font.
inline constexpr const char *kJapaneseGothicFont = "Osaka";

} // namespace platform
