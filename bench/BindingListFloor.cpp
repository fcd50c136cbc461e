// bench/BindingListFloor.cpp: the binding list benchmark's input text and its floor.
#include "BindingListFloor.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace BindingListFloor {

namespace {

// Generates a repeatable list of bindings and sends it through a bare parse and rewrite that
// serves as a baseline. The text depends only on the entry count, so equal counts give equal
// input. The round trip counts commas to size its storage, parses each entry into address, port
// and family, then joins the accepted ones. Rejected entries are dropped silently, and a port such
// as 007 comes back as 7.
struct TFloorBinding {
  std::string IP;
  unsigned short Port;
  bool IPv6;
};

constexpr std::size_t MaxAddress = 63;

}  // namespace

std::string MakeBindingText(long ACount) {
  std::string Text;
  Text.reserve(static_cast<std::size_t>(ACount) * 20);
  for (long I = 0; I < ACount; ++I) {
    if (I) Text += ',';
    // 7919 is odd, so the ports run through all of 0 to 65535 before one repeats.
    const long Port = I * 7919 % 65536;
    if (I % 4 == 3) {
      char Group[8];
      const auto End = std::to_chars(Group, Group + sizeof Group, I / 4 % 65536, 16).ptr;
      // Entry 7 is the second IPv6 one: 7 / 4 = 1 and 7 * 7919 = 55433 give [fd00::0:1]:55433.
      Text += "[fd00::" + std::to_string(I / 4 / 65536) + ":" + std::string(Group, End) +
              "]:" + std::to_string(Port);
    } else {
      Text += "10." + std::to_string(I / 65536 % 256) + "." + std::to_string(I / 256 % 256) + "." +
              std::to_string(I % 256) + ":" + std::to_string(Port);
    }
  }
  return Text;
}

std::string FloorRoundTrip(const std::string& AText) {
  std::vector<TFloorBinding> Bindings;
  // One more than the commas is the most entries there can be, so the vector never reallocates.
  Bindings.reserve(static_cast<std::size_t>(std::count(AText.begin(), AText.end(), ',')) + 1);
  const char* P = AText.data();
  const char* const End = P + AText.size();
  char Address[MaxAddress + 1];
  unsigned char Binary[16];
  std::size_t Length = 0;
  while (P < End) {
    const char* Comma = static_cast<const char*>(std::memchr(P, ',', End - P));
    if (!Comma) Comma = End;
    // The search runs backwards within this entry, since an IPv6 address has colons of its own.
    const char* Colon = static_cast<const char*>(memrchr(P, ':', Comma - P));
    const bool IPv6 = *P == '[';
    const char* AddressStart = P + (IPv6 ? 1 : 0);
    const char* AddressEnd = Colon && IPv6 ? Colon - 1 : Colon;
    // The order matters: a missing colon or a lone bracket is ruled out before AddressEnd is read.
    if (Colon && AddressEnd >= AddressStart && (!IPv6 || *AddressEnd == ']') &&
        static_cast<std::size_t>(AddressEnd - AddressStart) <= MaxAddress) {
      const auto AddressLength = static_cast<std::size_t>(AddressEnd - AddressStart);
      std::memcpy(Address, AddressStart, AddressLength);
      Address[AddressLength] = '\0';
      char* PortEnd = nullptr;
      const long Port = std::strtol(Colon + 1, &PortEnd, 10);
      // Parsing must stop exactly at the entry's end, which rejects trailing characters, and must
      // have moved, which rejects an empty port.
      if (PortEnd == Comma && PortEnd != Colon + 1 && Port >= 0 && Port < 65536 &&
          inet_pton(IPv6 ? AF_INET6 : AF_INET, Address, Binary) == 1) {
        Bindings.push_back({std::string(Address, AddressLength),
                            static_cast<unsigned short>(Port), IPv6});
        // Nine covers the most that is added to an address: two brackets, a colon, five port
        // digits and a comma.
        Length += AddressLength + 9;
      }
    }
    P = Comma + 1;
  }
  std::string Result;
  Result.reserve(Length);
  char Port[8];
  for (const TFloorBinding& B : Bindings) {
    if (!Result.empty()) Result += ',';
    if (B.IPv6) Result += '[';
    Result += B.IP;
    Result += B.IPv6 ? "]:" : ":";
    Result.append(Port, std::to_chars(Port, Port + sizeof Port, B.Port).ptr);
  }
  return Result;
}

}  // namespace BindingListFloor
