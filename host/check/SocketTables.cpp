// host/check/SocketTables.cpp: reading the system's socket tables for a port that is held.
#include "SocketTables.hpp"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

namespace SocketTables {

namespace {

// Address16 and ParseAddress both put these bytes before an IPv4 address, so that addresses from
// either source can be compared byte by byte.
constexpr std::array<unsigned char, 12> MappedPrefix{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};

bool IsWildcard(const TAddress16& AAddress) {
  const auto Zero = [](const unsigned char* AFrom, const unsigned char* ATo) {
    return std::all_of(AFrom, ATo, [](unsigned char B) { return B == 0; });
  };
  return IsMapped(AAddress) ? Zero(AAddress.data() + 12, AAddress.data() + 16)
                            : Zero(AAddress.data(), AAddress.data() + 16);
}

// Whether two sockets' addresses on one port clash: equal, or one of them a wildcard that takes
// the other's family (the IPv6 wildcard taking every address).
bool Clash(const TAddress16& A, const TAddress16& B) {
  const auto Takes = [](const TAddress16& AWildcard, const TAddress16& AOther) {
    return IsWildcard(AWildcard) && (!IsMapped(AWildcard) || IsMapped(AOther));
  };
  return A == B || Takes(A, B) || Takes(B, A);
}

// A table's local address: eight hex digits for IPv4, thirty-two for IPv6, each group of eight
// the bytes of one 32-bit word as this system holds it in memory.
std::optional<TAddress16> ParseAddress(std::string_view AHex) {
  // This length check keeps the writes below inside the array: eight digits fill bytes 12 to 15,
  // thirty-two fill all sixteen.
  if (AHex.size() != 8 && AHex.size() != 32) return std::nullopt;
  TAddress16 Address{};
  unsigned char* Into = Address.data();
  if (AHex.size() == 8) {
    std::copy(MappedPrefix.begin(), MappedPrefix.end(), Address.begin());
    Into += 12;
  }
  for (std::size_t At = 0; At < AHex.size(); At += 8, Into += 4) {
    std::uint32_t Word = 0;
    for (const char C : AHex.substr(At, 8)) {
      // Only upper-case hex digits are accepted; any other character rejects the whole address.
      const int Digit = C >= '0' && C <= '9' ? C - '0' : C >= 'A' && C <= 'F' ? C - 'A' + 10 : -1;
      if (Digit < 0) return std::nullopt;
      Word = Word << 4 | static_cast<std::uint32_t>(Digit);
    }
    // Copying the word's memory undoes the way the table printed it. On a little-endian machine
    // 0100007F becomes the bytes 7F 00 00 01, which is 127.0.0.1.
    std::memcpy(Into, &Word, 4);
  }
  return Address;
}

// Compared as text with the table's state column, so it must keep both digits and the capital
// letter.
constexpr std::string_view Listening = "0A";

}  // namespace

std::optional<TAddress16> Address16(const System::String& AText) {
  TAddress16 Address{};
  in_addr V4{};
  if (inet_pton(AF_INET6, AText.c_str(), Address.data()) == 1) return Address;
  if (inet_pton(AF_INET, AText.c_str(), &V4) != 1) return std::nullopt;
  std::copy(MappedPrefix.begin(), MappedPrefix.end(), Address.begin());
  // inet_pton leaves V4 in network byte order, so its bytes are copied without conversion.
  std::memcpy(Address.data() + 12, &V4, 4);
  return Address;
}

bool IsMapped(const TAddress16& AAddress) {
  return std::equal(MappedPrefix.begin(), MappedPrefix.end(), AAddress.begin());
}

bool TableHolds(std::string_view ATable, TTransport ATransport, const TAddress16& AAddress,
                System::Word APort) {
  std::istringstream Lines{std::string(ATable)};
  std::string Line;
  std::getline(Lines, Line);  // the heading
  while (std::getline(Lines, Line)) {
    std::istringstream Fields(Line);
    std::string Slot, Local, Remote, State;
    // The first four columns are enough. A line with fewer is skipped, not treated as a failure.
    if (!(Fields >> Slot >> Local >> Remote >> State)) continue;
    const std::size_t Colon = Local.find(':');
    if (Colon == std::string::npos) continue;
    const std::optional<TAddress16> Address = ParseAddress(std::string_view(Local).substr(0, Colon));
    // The port is in hex after the colon: in 0100007F:1F90 it is 8080.
    const unsigned long Port = std::strtoul(Local.c_str() + Colon + 1, nullptr, 16);
    if (!Address || Port != APort) continue;
    if (ATransport == TTransport::TCP && State != Listening) continue;
    if (Clash(*Address, AAddress)) return true;
  }
  return false;
}

std::optional<bool> SystemHolds(TTransport ATransport, const TAddress16& AAddress,
                                System::Word APort) {
  const bool TCP = ATransport == TTransport::TCP;
  bool Read = false;
  // Both tables are searched whatever the address's family, since a socket on the IPv6 wildcard,
  // listed in the second table, also clashes with an IPv4 address.
  for (const char* Path : TCP ? std::array{"/proc/net/tcp", "/proc/net/tcp6"}
                              : std::array{"/proc/net/udp", "/proc/net/udp6"}) {
    std::ifstream In(Path);
    if (!In) continue;
    Read = true;
    std::ostringstream Table;
    Table << In.rdbuf();
    if (TableHolds(Table.str(), ATransport, AAddress, APort)) return true;
  }
  // One readable table is enough for an answer of false; no value means that nothing could be
  // looked at, which a caller must not take for a free port.
  return Read ? std::optional(false) : std::nullopt;
}

}  // namespace SocketTables
