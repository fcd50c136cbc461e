// host/unit/FormUnitTemplate.cpp: the texts of a new data module or form and its unit.
#include "FormUnitTemplate.hpp"

#include <algorithm>
#include <cctype>

#include "PascalTokens.hpp"
#include "System.QuotedText.hpp"

namespace FormUnitTemplate {

namespace {

struct TAncestor {
  const char* Class;
  const char* Uses;   // the new unit's uses clause
  const char* Sizes;  // the new form's stored size
};

constexpr TAncestor Ancestors[] = {
    {"TDataModule", "System.SysUtils, System.Classes", "  Height = 150\r\n  Width = 215\r\n"},
    {"TForm", "System.SysUtils, System.Classes, Vcl.Forms",
     "  Caption = 'Form1'\r\n  ClientHeight = 441\r\n  ClientWidth = 624\r\n"},
};

// The compiler's reserved words (its object Pascal mode's), each between blanks: no part of a
// unit's name.
constexpr std::string_view Reserved =
    " and array as asm begin case class const constref constructor destructor dispinterface "
    "div do downto else end except exports file finalization finally for function generic "
    "goto if implementation in inherited initialization inline interface is label library mod "
    "nil not object of on operator or out packed procedure program property raise record "
    "repeat resourcestring self set shl shr specialize string then threadvar to try type unit "
    "until uses var while with xor ";

// The platform's own units, which a new unit's name would hide or clash with.
constexpr std::string_view PlatformUnits[] = {
    "System", "System.SysUtils", "System.Classes", "SysUtils", "Classes", "Vcl.Forms", "Forms"};

// Why AName cannot name a new unit, or empty.
String UnitNameFault(const String& AName) {
  const auto Quoted = System::QuotedText::Quote(AName);
  for (std::string_view Unit : PlatformUnits)
    if (PascalTokens::SameWord(AName, Unit))
      return "a unit is named after its file, and " + Quoted +
             " is one of the platform's own units";
  std::size_t Start = 0;
  for (;;) {
    const std::size_t Dot = AName.find('.', Start);
    const String Part = AName.substr(Start, Dot - Start);
    if (Reserved.find(" " + System::SysUtils::LowerCase(Part) + " ") != std::string_view::npos)
      return "a unit is named after its file, and " + Quoted + " holds the reserved word " + Part;
    if (Dot == String::npos) return String();
    Start = Dot + 1;
  }
}

// A unit name: identifiers joined by dots.
bool IsUnitName(const String& AName) {
  bool Start = true;
  for (char C : AName) {
    if (C == '.' && !Start) {
      Start = true;
      continue;
    }
    const bool Letter = std::isalpha(static_cast<unsigned char>(C)) || C == '_';
    if (!Letter && (Start || !std::isdigit(static_cast<unsigned char>(C)))) return false;
    Start = false;
  }
  return !AName.empty() && !Start;
}

}  // namespace

TNewForm NewForm(const String& AUnitName, const String& AAncestor,
                 const std::vector<String>& ATaken) {
  const TAncestor* Ancestor = nullptr;
  for (const TAncestor& A : Ancestors)
    if (PascalTokens::SameWord(A.Class, AAncestor)) Ancestor = &A;
  if (!Ancestor)
    throw System::SysUtils::Exception("a new form's class is TDataModule or TForm, not " +
                                      System::QuotedText::Quote(AAncestor));
  if (!IsUnitName(AUnitName))
    throw System::SysUtils::Exception(
        "a unit is named after its file, and " + System::QuotedText::Quote(AUnitName) +
        " is no Pascal unit name (letters, digits and underscores, dots between parts)");
  if (const String Fault = UnitNameFault(AUnitName); !Fault.empty())
    throw System::SysUtils::Exception(Fault);
  const String Base = String(Ancestor->Class).substr(1);
  String Name;
  for (int N = 1;; ++N) {
    Name = Base + std::to_string(N);
    const auto Same = [&](const String& A) { return PascalTokens::SameWord(A, Name); };
    if (!Same(AUnitName) && std::none_of(ATaken.begin(), ATaken.end(), Same)) break;
  }
  String Sizes = Ancestor->Sizes;
  if (const std::size_t At = Sizes.find("'Form1'"); At != String::npos)
    Sizes.replace(At, 7, "'" + Name + "'");
  const String Class = "T" + Name;
  TNewForm Form;
  Form.FormName = Name;
  Form.FormText = "object " + Name + ": " + Class + "\r\n" + Sizes + "end\r\n";
  Form.UnitText = "unit " + AUnitName + ";\r\n\r\ninterface\r\n\r\nuses\r\n  " + Ancestor->Uses +
                  ";\r\n\r\ntype\r\n  " + Class + " = class(" + Ancestor->Class +
                  ")\r\n  private\r\n    { Private declarations }\r\n  public\r\n"
                  "    { Public declarations }\r\n  end;\r\n\r\nvar\r\n  " +
                  Name + ": " + Class + ";\r\n\r\nimplementation\r\n\r\n{$R *.dfm}\r\n\r\nend.\r\n";
  return Form;
}

}  // namespace FormUnitTemplate
