#pragma once

// Hooks for tests into the program above the platform layer: the button
// pictures and the icon picture's drawings. Only tests, benchmarks and
// fuzzers link them (tovy_program_testing).

#include <cstdint>
#include <string>

namespace tovy::testing {

void ForgetButtonPictures();                     // every accessor empty again
void SetButtonPicturesFolder(std::string path); // look there; "" for the resources folder

// How many times the icon picture has been drawn in this process.
int64_t Dock_Draw_Count();

} // namespace tovy::testing
