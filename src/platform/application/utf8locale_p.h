#pragma once

// Inside the platform layer only.

namespace platform::detail {

// After the QApplication, which applies the environment's locale: where that
// locale is not UTF-8 (C, POSIX, none set), its character type becomes
// UTF-8, as Qt's own text always is, so that window names reach the window
// system intact.
void UseUtf8CharacterType();

} // namespace platform::detail
