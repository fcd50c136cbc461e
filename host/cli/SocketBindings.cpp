// host/cli/SocketBindings.cpp: socket-bindings properties, and why an entry of a typed list is not
// kept.
#include "SocketBindings.hpp"

#include <arpa/inet.h>

#include "System.Classes.hpp"
#include "System.QuotedText.hpp"
#include "System.SysUtils.hpp"

namespace SocketBindings {

namespace {

bool IsIPv4(const String& AText) {
  unsigned char Address[4];
  return inet_pton(AF_INET, AText.c_str(), Address) == 1;
}

bool IsIPv6(const String& AText) {
  unsigned char Address[16];
  return inet_pton(AF_INET6, AText.c_str(), Address) == 1;
}

// An address as the socket stack reads it: what the operating system takes as IPv4 or IPv6.
bool IsIPAddress(const String& AText) { return IsIPv4(AText) || IsIPv6(AText); }

// The entry as it should have been written, for an IPv6 address without brackets, which the
// reader cuts at its first colon: "::1:80" as [::1]:80, "::1" as [::1]:PORT; empty when the
// entry is no such address.
String BracketedIPv6(const String& AEntry) {
  const std::size_t Last = AEntry.rfind(':');
  const String Port = Last == String::npos ? String() : AEntry.substr(Last + 1);
  const bool PortIsDigits = !Port.empty() && Port.find_first_not_of("0123456789") == String::npos;
  if (PortIsDigits && IsIPv6(AEntry.substr(0, Last)))
    return "[" + AEntry.substr(0, Last) + "]:" + Port;
  if (IsIPv6(AEntry)) return "[" + AEntry + "]:PORT";
  return {};
}

// Empty when the entry is kept. The entry splits as the editor splits it: "[" starts an IPv6
// address that ends at the first "]:", else the address ends at the first ":"; the rest is the
// port, an integer in the run-time library's syntax.
String DropReason(const String& AEntry) {
  const bool Bracketed = AEntry.starts_with('[');
  if (!Bracketed)
    if (const String Written = BracketedIPv6(AEntry); !Written.empty())
      return "an IPv6 address is written in brackets, as [ADDRESS]:PORT: " +
             System::QuotedText::Quote(Written, '"');
  const String Body = AEntry.substr(Bracketed ? 1 : 0);
  const String Delimiter = Bracketed ? "]:" : ":";
  const std::size_t At = Body.find(Delimiter);
  const String Address = Body.substr(0, At);
  const bool IsAddress = IsIPAddress(Address);
  if (At == String::npos) return IsAddress ? "no port" : "not an address and port";
  const String PortText = Body.substr(At + Delimiter.size());
  if (!IsAddress) {
    if (Address.empty()) return "no address before the port";
    return System::QuotedText::Quote(Address, '"') + " is not an IP address";
  }
  if (PortText.empty()) return "no port";
  System::Int64 Port = 0;
  if (!System::SysUtils::TryStrToInt64(PortText, Port))
    return PortText.find(';') == String::npos
               ? "the port is not a number"
               : "not an address and port (entries are separated by commas)";
  if (Port < 0 || Port > 65535) return "the port is not from 0 to 65535";
  return {};
}

bool IsOrInherits(System::PTypeInfo AClass, const String& AName) {
  for (; AClass; AClass = AClass->ParentClass())
    if (AName == AClass->Name) return true;
  return false;
}

}  // namespace

bool IsSocketBindings(System::PTypeInfo AType) {
  return AType && AType->Kind == System::TypInfo::tkClass &&
         IsOrInherits(AType, "TKvSocketHandles");
}

std::vector<TDroppedBinding> DroppedBindings(const String& AText) {
  System::Classes::TStringList Entries;
  Entries.SetCommaText(AText);
  std::vector<TDroppedBinding> Dropped;
  for (int I = 0; I < Entries.Count(); ++I) {
    String Entry = Entries.Get(I);
    if (Entry.empty()) continue;
    if (String Reason = DropReason(Entry); !Reason.empty())
      Dropped.push_back({std::move(Entry), std::move(Reason)});
  }
  return Dropped;
}

String Describe(const TDroppedBinding& ADropped) {
  return "dropped " + System::QuotedText::Quote(ADropped.Entry, '"') + ": " + ADropped.Reason;
}

}  // namespace SocketBindings
