#pragma once

#include <array>
#include <cstdint>

namespace platform {
class CheckBox;
class Label;
class RadioButton;
class Slider;
class Window;
} // namespace platform

// The steps that the calendar window's settings panel and the settings window
// take alike. What each editor applies besides, and when, stays in its own
// handlers.
namespace tovy {

class Window1;

// The four dock-mode buttons of one editor, modes 0 to 3.
using ModeButtons = std::array<platform::RadioButton *, 4>;

template <class Editor>
ModeButtons Mode_Buttons_Of(const Editor &editor)
{
    return {editor.RadioButton1(0), editor.RadioButton1(1), editor.RadioButton1(2), editor.RadioButton1(3)};
}

// A transparency below 5 is raised to 5. The floor lies below the slider's
// own minimum of 50, so only a value set from code can reach it.
void Floor_Trans_Slider(platform::Slider &slider);

// The transparency's number beside the slider.
void Show_Trans_Number(platform::Label &transText, int32_t value);

// The background colour from the colour picker, starting from My_Col. A
// cancel keeps My_Col, which is then applied again. `hidden` stays out of the
// picker's way while it is up; `calendar` takes the colour.
void Pick_Back_Color(platform::Window &hidden, platform::Window &calendar);

// After a dock check box changed: the icon goes back to the application's
// when the box is cleared, the editor's mode buttons follow the box, and the
// calendar is drawn into the icon unless this is the first dock-box action of
// either editor, the opening's own setting of the box.
void Dock_Option_Changed(const platform::CheckBox &box, const ModeButtons &buttons, Window1 &calendar);

} // namespace tovy
