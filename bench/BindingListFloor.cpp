// bench/BindingListFloor.cpp: the binding list benchmark's input text and its floor.
#include "BindingListFloor.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "KvStack.hpp"

namespace BindingListFloor {

namespace {

bool IsDigit(char C) { return C >= '0' && C <= '9'; }

// The port: one to five decimal digits up to AEnd, at most 65535; -1 otherwise.
long PortOf(const char* P, const char* AEnd) {
  if (P == AEnd || AEnd - P > 5) return -1;
  long Port = 0;
  for (; P < AEnd; ++P) {
    if (!IsDigit(*P)) return -1;
    Port = Port * 10 + (*P - '0');
  }
  return Port <= 65535 ? Port : -1;
}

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
  // No entry is longer written back than as read (a port loses its leading zeros), so the text
  // is written into room of the read text's size, entry by entry as each is read.
  std::string Result(AText.size(), '\0');
  char* Out = Result.data();
  const char* P = AText.data();
  const char* const End = P + AText.size();
  while (P < End) {
    const char* Comma = static_cast<const char*>(std::memchr(P, ',', End - P));
    if (!Comma) Comma = End;
    const char* Colon = static_cast<const char*>(memrchr(P, ':', Comma - P));
    const bool IPv6 = *P == '[';
    const char* AddressStart = P + (IPv6 ? 1 : 0);
    const char* AddressEnd = Colon && IPv6 ? Colon - 1 : Colon;
    if (Colon && AddressEnd >= AddressStart && (!IPv6 || *AddressEnd == ']')) {
      const std::string_view Address(AddressStart,
                                     static_cast<std::size_t>(AddressEnd - AddressStart));
      const long Port = PortOf(Colon + 1, Comma);
      if (Port >= 0 && (IPv6 ? KvStack::TKvIPAddress::IsIPv6Text(Address)
                             : KvStack::TKvIPAddress::IsIPv4Text(Address))) {
        if (Out != Result.data()) *Out++ = ',';
        if (IPv6) *Out++ = '[';
        Out = std::copy(Address.begin(), Address.end(), Out);
        if (IPv6) *Out++ = ']';
        *Out++ = ':';
        Out = std::to_chars(Out, Out + 5, Port).ptr;
      }
    }
    P = Comma + 1;
  }
  Result.resize(static_cast<std::size_t>(Out - Result.data()));
  return Result;
}

}  // namespace BindingListFloor
