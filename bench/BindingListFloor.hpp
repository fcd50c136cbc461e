// bench/BindingListFloor.hpp: the binding list benchmark's input text and its floor, the least
// work that reads such a text into bindings and writes them back; shared by the timed benchmark
// and the program whose instructions callgrind counts.
#pragma once

#include <string>

namespace BindingListFloor {

// The sizes of the text that the benchmark times and kivo-bench-count counts.
inline constexpr long Sizes[] = {1000, 10000, 100000, 1000000};

// N entries, every fourth one IPv6; each address and port valid and the addresses all different,
// so that every entry is read whatever the size.
std::string MakeBindingText(long ACount);

// Reads the text and writes the bindings back: split with memchr, the port at the entry's last
// colon, one inet_pton for the entry's family, strtol with an end check, the bindings and the
// text written back each in room reserved once.
std::string FloorRoundTrip(const std::string& AText);

}  // namespace BindingListFloor
