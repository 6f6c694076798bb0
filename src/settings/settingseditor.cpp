#include "settings/settingseditor.h"

#include "design/required.h"
#include "platform/application/application.h"
#include "platform/drawing/dockitem.h"
#include "platform/files/text.h"
#include "platform/windows/checkbox.h"
#include "platform/windows/label.h"
#include "platform/windows/radiobutton.h"
#include "platform/windows/selectcolor.h"
#include "platform/windows/slider.h"
#include "platform/windows/window.h"
#include "settings/module1.h"
#include "window/window1.h"

namespace tovy {

namespace {

constexpr const char *kColourPrompt = "背景色を選んでください。";
constexpr int32_t kTransFloor = 5;

} // namespace

void Floor_Trans_Slider(platform::Slider &slider)
{
    if (slider.Value() < kTransFloor)
        slider.SetValue(kTransFloor);
}

void Show_Trans_Number(platform::Label &transText, int32_t value)
{
    transText.SetText(platform::Str(value));
}

void Pick_Back_Color(platform::Window &hidden, platform::Window &calendar)
{
    hidden.Hide();
    platform::Color colour = Module1::My_Col;
    platform::SelectColor(colour, kColourPrompt);
    calendar.SetBackColor(colour);
    Module1::My_Col = colour;
    hidden.Show();
}

void Dock_Option_Changed(const platform::CheckBox &box, const ModeButtons &buttons, Window1 &calendar)
{
    const bool on = box.Value();
    if (!on)
        platform::Application::Running().DockItem().ResetIcon();
    for (platform::RadioButton *button : buttons)
        Required(button, "RadioButton1").SetEnabled(on);
    if (Module1::Flag_Start && box.Value())
        calendar.Draw_Dock();
    Module1::Flag_Start = true;
}

} // namespace tovy
