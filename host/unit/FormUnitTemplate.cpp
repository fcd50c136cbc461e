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
