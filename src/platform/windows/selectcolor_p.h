#pragma once

// Inside the platform layer only: where the colour picker's answer comes from.

#include "platform/core/color.h"

#include <functional>
#include <optional>
#include <string_view>

namespace platform::detail {

// Answers the colour pickers from now on instead of the user: a colour
// confirms, nullopt cancels; an empty function shows the picker again.
void AnswerColorPickers(std::function<std::optional<Color>(Color initial, std::string_view prompt)> answer);

} // namespace platform::detail
