#include "support/programtesting.h"

#include "dock/dockdrawcount.h"
#include "window/buttonpictures.h"

#include <utility>

namespace tovy::testing {

void ForgetButtonPictures() { detail::ForgetLoadedButtonPictures(); }

void SetButtonPicturesFolder(std::string path) { detail::LookForButtonPicturesIn(std::move(path)); }

int64_t Dock_Draw_Count() { return detail::DockDrawingsSoFar(); }

} // namespace tovy::testing
