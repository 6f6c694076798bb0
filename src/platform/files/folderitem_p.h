#pragma once

// Inside the platform layer only: where the settings folder is.

#include <string>

namespace platform::detail {

// GetFolderItem resolves in this folder from now on (for tests).
void UseConfigFolder(std::string path);
void UseSystemConfigFolder(); // the user's configuration folder again

} // namespace platform::detail
