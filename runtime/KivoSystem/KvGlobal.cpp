// runtime/KivoSystem/KvGlobal.cpp: the library's shared text and number routines, its byte array
// type and the list of well-known ports.
#include "KvGlobal.hpp"

namespace KvGlobal {

namespace {

using namespace System::TypInfo;

constexpr System::TTypeInfo KvBytesInfo{
    .Kind = tkDynArray, .Name = "TKvBytes", .UnitName = "KvGlobal"};

// The services the library has protocol support for. Several (bootps, tftp, ntp, talk, the
// proxy port 3128 and others) have no TCP entry in a usual services database.
constexpr int WellKnownPorts[] = {
    7,    9,    11,   13,   17,   19,   20,   21,   22,   23,   25,   37,   43,  49,  53,
    67,   68,   69,   70,   79,   80,   88,   110,  113,  119,  123,  135,  137, 138, 139,
    143,  161,  162,  179,  194,  389,  443,  445,  464,  465,  500,  512,  513, 514, 515,
    517,  518,  520,  540,  554,  563,  587,  631,  636,  873,  989,  990,  992, 993, 995,
    1080, 1433, 1812, 1813, 2049, 3128, 3306, 3389, 5060, 5222, 5432, 6667, 8080};

class TWellKnownPortList : public System::Classes::TList {
 public:
  TWellKnownPortList() {
    for (int Port : WellKnownPorts)
      Add(reinterpret_cast<void*>(static_cast<System::NativeInt>(Port)));
  }
};

char AsciiLower(char C) { return (C >= 'A' && C <= 'Z') ? static_cast<char>(C + 32) : C; }

}  // namespace

System::PTypeInfo TypeInfoKvBytes() { return &KvBytesInfo; }

String KivoFormat(const String& AFormat, std::initializer_list<System::SysUtils::TVarRec> AArgs) {
  return System::SysUtils::Format(AFormat, AArgs);
}

Integer KivoStrToInt(const String& S) { return System::SysUtils::StrToInt(S); }

Integer KivoStrToInt(const String& S, Integer ADefault) {
  return System::SysUtils::StrToIntDef(S, ADefault);
}

Integer KivoMin(Integer AValueOne, Integer AValueTwo) {
  return AValueOne < AValueTwo ? AValueOne : AValueTwo;
}

bool IsNumeric(char16_t AChar) { return AChar >= u'0' && AChar <= u'9'; }

bool IsNumeric(char AChar) { return AChar >= '0' && AChar <= '9'; }

bool TextStartsWith(std::string_view S, std::string_view ASubText) {
  if (ASubText.size() > S.size()) return false;
  for (std::size_t I = 0; I < ASubText.size(); ++I)
    if (AsciiLower(S[I]) != AsciiLower(ASubText[I])) return false;
  return true;
}

bool TextIsSame(const String& A1, const String& A2) { return System::SysUtils::SameText(A1, A2); }

String Fetch(String& AInput, const String& ADelim) {
  std::string_view Rest = AInput;
  String Result(Fetch(Rest, ADelim));
  AInput.erase(0, AInput.size() - Rest.size());
  return Result;
}

std::string_view Fetch(std::string_view& AInput, std::string_view ADelim) {
  // A delimiter of one character is found by a plain search for the character.
  const std::size_t P = ADelim.empty()       ? std::string_view::npos
                        : ADelim.size() == 1 ? AInput.find(ADelim[0])
                                             : AInput.find(ADelim);
  const std::string_view Result = AInput.substr(0, P);
  AInput.remove_prefix(P == std::string_view::npos ? AInput.size() : P + ADelim.size());
  return Result;
}

const System::Classes::TList& KvPorts() {
  static const TWellKnownPortList Ports;  // built at the first call, not when the library loads
  return Ports;
}

}  // namespace KvGlobal
