#pragma once

#include <cstdint>

// What a screen counter (bench/ScreenCounter.cpp on Linux,
// bench/msw/ScreenCounter.cpp on Windows) counts in the program it is put
// into. The counts live in the file named by SCREEN_COUNTER_FILE, mapped
// shared, so that bench/measure-one.sh can read them while the program runs:
// six unsigned 64-bit numbers, in this order. memory counts the memory DCs
// made (one a scene pass), client and paint the client and paint DCs (the
// copies to the screen), firstScreenNs is the wall-clock time of the first
// client or paint DC in nanoseconds since 1970, ticks counts timer events.
struct ScreenCounts {
    std::uint64_t memory, client, paint, firstScreenNs, ticks, unused;
};
