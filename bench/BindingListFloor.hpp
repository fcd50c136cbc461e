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
// colon read digit by digit, the address checked for the entry's family alone (IPv4, IPv6 in
// brackets) by the socket stack's own reading of address text, each accepted entry written back
// at once into room made once; no collection of the bindings and no string for any of them.
std::string FloorRoundTrip(const std::string& AText);

}  // namespace BindingListFloor
