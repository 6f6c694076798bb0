// The settings panel at the right of the calendar window, seen while the
// window is widened. Its controls only record: unlike the settings window,
// it applies neither the transparency nor a new dock mode at once.

#include "window/window1.h"

#include "design/calendarlook.h"
#include "design/required.h"
#include "platform/system/screen.h"
#include "platform/windows/label.h"
#include "platform/windows/radiobutton.h"
#include "platform/windows/slider.h"
#include "settings/module1.h"
#include "settings/settingseditor.h"

namespace tovy {

bool Window1::_My_Pref_Action()
{
    SetWidth(kWidenedWidth);
    SetHeight(kNormalHeight);
    if (platform::Screen(0).Width < Left() + kWidenedWidth)
        SetLeft(platform::Screen(0).Width - kWidenedWidth);
    return false;
}

void Window1::PushButton2_Action(platform::PushButton &)
{
    // Left stays: a window pulled back by the widening does not move back.
    SetWidth(kNormalWidth);
    SetHeight(kNormalHeight);
}

void Window1::Slider1_ValueChanged(platform::Slider &sender)
{
    Floor_Trans_Slider(sender);
    Show_Trans_Number(Required(TransText(), "TransText"), sender.Value());
    Module1::Trans = sender.Value();
}

void Window1::Label1_Open(platform::Label &) {}

void Window1::PushButton1_Action(platform::PushButton &)
{
    Set_Color();
}

void Window1::Set_Color()
{
    Pick_Back_Color(*this, *this);
}

void Window1::CheckBox1_Action(platform::CheckBox &sender)
{
    Dock_Option_Changed(sender, Mode_Buttons_Of(*this), *this);
}

void Window1::RadioButton1_Action(platform::RadioButton &sender)
{
    if (sender.Value())
        Module1::MyDock = sender.Index();
    Module1::Flag_Radio = true;
}

void Window1::PushButton3_Action(platform::PushButton &)
{
    Save_State();
}

} // namespace tovy
