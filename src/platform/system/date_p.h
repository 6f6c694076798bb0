#pragma once

// Inside the platform layer only: where the time comes from.

namespace platform::detail {

// Every Date made from now on reads this time (for tests and benchmarks).
void FixClock(int year, int month, int day, int hour, int minute, int second);
void UseSystemClock(); // the system's clock again

} // namespace platform::detail
