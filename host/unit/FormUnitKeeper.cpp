// host/unit/FormUnitKeeper.cpp: works out the few edits that bring a unit in step with its form
// (renames, removals, insertions at the places the reader found) and makes them, left to right.
#include "FormUnitKeeper.hpp"

#include <algorithm>
#include <optional>

#include "FormUnitReader.hpp"
#include "HandlerSignature.hpp"

namespace FormUnitKeeper {

namespace {

using FormUnitReader::TFormUnit;
using FormUnitReader::TMember;
using PascalTokens::SameWord;

// Replaces [Begin, End) by Insert.
struct TEdit {
  std::size_t Begin;
  std::size_t End;
  String Insert;
};

bool Has(const std::vector<String>& ANames, const String& AName) {
  return std::any_of(ANames.begin(), ANames.end(),
                     [&](const String& N) { return SameWord(N, AName); });
}

class TKeeper {
 public:
  TKeeper(const String& AText, const TFormDesign& ADesign)
      : FText(AText),
        T(AText),
        FDesign(ADesign),
        U(FormUnitReader::ReadFormUnit(T, ADesign.ClassName)) {
    const std::size_t Break = FText.find_first_of("\r\n");
    FEol = Break == String::npos || FText[Break] == '\n' ? "\n"
           : FText.compare(Break, 2, "\r\n") == 0        ? "\r\n"
                                                         : "\r";
    for (const TField& Field : FDesign.Fields) FFieldNames.push_back(Field.Name);
    for (const THandler& Handler : FDesign.Handlers) FHandlerNames.push_back(Handler.Name);
  }

  String Keep() {
    Rename();
    Fields();
    Handlers();
    Uses();
    CheckConditionals();
    std::stable_sort(FEdits.begin(), FEdits.end(),
                     [](const TEdit& A, const TEdit& B) { return A.Begin < B.Begin; });
    String Result;
    std::size_t At = 0;
    for (const TEdit& Edit : FEdits) {
      if (Edit.Begin < At) Fail(Edit.Begin, "two changes meet at one place");
      Result.append(FText, At, Edit.Begin - At);
      Result += Edit.Insert;
      At = Edit.End;
    }
    Result.append(FText, At);
    return Result;
  }

 private:
  [[noreturn]] void Fail(std::size_t AOffset, const String& AWhat) const {
    long Line = 1;
    for (std::size_t I = 0; I < AOffset; ++I)
      Line += FText[I] == '\n' || (FText[I] == '\r' && FText.compare(I, 2, "\r\n") != 0);
    throw FormUnitReader::EUnitNotFollowed("line " + std::to_string(Line) + ": " + AWhat);
  }

  std::size_t LineStart(std::size_t AOffset) const {
    std::size_t At = AOffset;  // a CR LF's LF is on the line that CR LF ends
    if (At > 0 && At < FText.size() && FText[At] == '\n' && FText[At - 1] == '\r') --At;
    const std::size_t Break = At ? FText.find_last_of("\r\n", At - 1) : String::npos;
    return Break == String::npos ? 0 : Break + 1;
  }
  // Just after the line break that ends the line holding AOffset (the text's end on its last line).
  std::size_t NextLine(std::size_t AOffset) const {
    const std::size_t Break = FText.find_first_of("\r\n", AOffset);
    if (Break == String::npos) return FText.size();
    return Break + (FText.compare(Break, 2, "\r\n") == 0 ? 2 : 1);
  }
  bool Blank(std::size_t ABegin, std::size_t AEnd) const {
    return std::all_of(FText.begin() + static_cast<long>(ABegin),
                       FText.begin() + static_cast<long>(AEnd),
                       [](char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; });
  }
  String Indent(std::size_t AOffset) const {
    const std::size_t Start = LineStart(AOffset);
    std::size_t End = Start;
    while (End < FText.size() && (FText[End] == ' ' || FText[End] == '\t')) ++End;
    return FText.substr(Start, End - Start);
  }
  // The start of the line of token AToken, which must come first on its line.
  std::size_t LineOf(std::size_t AToken, const char* AWhat) const {
    const std::size_t Start = LineStart(T[AToken].Begin);
    if (!Blank(Start, T[AToken].Begin)) Fail(T[AToken].Begin, String(AWhat) + " shares its line");
    return Start;
  }

  // The edit that takes out code tokens AFirst to ALast: their whole lines when nothing else
  // is on them, and with them one blank line next to them when AWithBlank.
  TEdit TakeOut(std::size_t AFirst, std::size_t ALast, bool AWithBlank) const {
    const std::size_t Begin = T[AFirst].Begin, End = T[ALast].End;
    const std::size_t Start = LineStart(Begin), Next = NextLine(End);
    if (!Blank(Start, Begin) || !Blank(End, Next)) return {Begin, End, String()};
    if (AWithBlank) {
      if (Next < FText.size() && Blank(Next, NextLine(Next))) return {Start, NextLine(Next), ""};
      if (Start > 0 && Blank(LineStart(Start - 1), Start)) return {LineStart(Start - 1), Next, ""};
    }
    return {Start, Next, String()};
  }

  void Replace(std::size_t AToken, const String& AText) {
    FEdits.push_back({T[AToken].Begin, T[AToken].End, AText});
    FClassChanged |= AToken > U.ClassFirst && AToken < U.ClassEnd;
    FTouched.push_back({T[AToken].Begin, T[AToken].End});
  }

  TMember* FindMember(std::vector<TMember>& AMembers, const String& AName) {
    for (TMember& Member : AMembers)
      if (SameWord(Member.Name, AName)) return &Member;
    return nullptr;
  }
  FormUnitReader::TBody* FindBody(const String& AName) {
    for (FormUnitReader::TBody& Body : U.Bodies)
      if (SameWord(Body.Method, AName)) return &Body;
    return nullptr;
  }
  bool Declared(const String& AName) {
    return FindMember(U.Methods, AName) || FindMember(U.OtherMethods, AName);
  }

  void Rename() {
    for (const TRename& Rename : FDesign.ComponentRenames) {
      TMember* Field = FindMember(U.Fields, Rename.Old);
      if (!Field || FindMember(U.Fields, Rename.New) || !Has(FFieldNames, Rename.New) ||
          Has(FFieldNames, Rename.Old))
        continue;
      Replace(Field->NameToken, Rename.New);
      Field->Name = Rename.New;
    }
    for (const TRename& Rename : FDesign.HandlerRenames) {
      TMember* Method = FindMember(U.Methods, Rename.Old);
      if (!Method || Declared(Rename.New) || FindBody(Rename.New) ||
          !Has(FHandlerNames, Rename.New) || Has(FHandlerNames, Rename.Old))
        continue;
      Replace(Method->NameToken, Rename.New);
      Method->Name = Rename.New;
      if (FormUnitReader::TBody* Body = FindBody(Rename.Old)) {
        Replace(Body->NameToken, Rename.New);
        Body->Method = Rename.New;
      }
    }
  }

  String MemberIndent() const {
    if (!U.Fields.empty()) return Indent(T[U.Fields.front().First].Begin);
    if (!U.Methods.empty()) return Indent(T[U.Methods.front().First].Begin);
    return Indent(T[U.ClassFirst].Begin) + "  ";
  }

  void Fields() {
    // A field goes after the last field that stays (fields come before methods in a section).
    const TMember* Anchor = nullptr;
    std::vector<std::size_t> Groups;  // the declarations whose every name goes
    for (const TMember& Field : U.Fields) {
      if (!Has(FDesign.Deleted, Field.Name) || Has(FFieldNames, Field.Name)) {
        Anchor = &Field;
        continue;
      }
      const long Going = std::count_if(U.Fields.begin(), U.Fields.end(), [&](const TMember& M) {
        return M.First == Field.First && Has(FDesign.Deleted, M.Name) && !Has(FFieldNames, M.Name);
      });
      if (Going == Field.Names) {
        if (std::find(Groups.begin(), Groups.end(), Field.First) == Groups.end()) {
          Groups.push_back(Field.First);
          AddClassEdit(TakeOut(Field.First, Field.Last, false));
        }
      } else {
        AddClassEdit(TakeName(Field));
      }
    }
    String Added;
    const String Indent = MemberIndent();
    for (const TField& Field : FDesign.Fields)
      if (!FindMember(U.Fields, Field.Name) && !Declared(Field.Name))
        Added += Indent + Field.Name + ": " + Field.ClassName + ";" + FEol;
    if (Added.empty()) return;
    std::size_t At;
    if (Anchor)
      At = NextLine(T[Anchor->Last].End);
    else if (!U.Methods.empty())
      At = LineOf(U.Methods.front().First, "the form class's first method");
    else
      At = SectionEndLine();
    AddClassEdit({At, At, Added});
  }

  // One name out of a declaration of several: "B, " or ", B".
  TEdit TakeName(const TMember& AField) const {
    const std::size_t Name = AField.NameToken;
    if (T.IsSymbol(Name + 1, ",")) return {T[Name].Begin, T[Name + 2].Begin, String()};
    return {T[Name - 2].End, T[Name].End, String()};
  }

  std::size_t SectionEndLine() const {
    return LineOf(U.SectionEnd, T.Is(U.SectionEnd, "end")
                                    ? "the form class's end"
                                    : "the form class's first visibility word");
  }

  void AddClassEdit(TEdit AEdit) {
    FClassChanged = true;
    FTouched.push_back({AEdit.Begin, AEdit.End});
    FEdits.push_back(std::move(AEdit));
  }

  void Handlers() {
    for (const TMember& Method : U.Methods) {
      if (Has(FHandlerNames, Method.Name)) continue;
      FormUnitReader::TBody* Body = FindBody(Method.Name);
      if (!Body || !Body->Empty) continue;
      AddClassEdit(TakeOut(Method.First, Method.Last, false));
      const TEdit Out = TakeOut(Body->First, Body->Last, true);
      FTouched.push_back({Out.Begin, Out.End});
      FEdits.push_back(Out);
      Body->Method.clear();  // gone: no anchor for new bodies
    }
    String Declarations, Bodies;
    const String Indent = MemberIndent();
    for (const THandler& Handler : FDesign.Handlers) {
      if (!Handler.Event) continue;
      if (!Declared(Handler.Name))
        Declarations += Indent + HandlerSignature::Declaration(Handler.Name, Handler.Event) + FEol;
      if (!FindBody(Handler.Name))
        Bodies += FEol +
                  HandlerSignature::BodyHeader(FDesign.ClassName, Handler.Name, Handler.Event) +
                  FEol + "begin" + FEol + FEol + "end;" + FEol;
    }
    if (!Declarations.empty()) {
      const std::size_t At = SectionEndLine();
      AddClassEdit({At, At, Declarations});
    }
    if (Bodies.empty()) return;
    std::size_t At = NextLine(U.ResourceDirective);
    for (const FormUnitReader::TBody& Body : U.Bodies)
      if (!Body.Method.empty()) At = NextLine(T[Body.Last].End);
    FTouched.push_back({At, At});
    FEdits.push_back({At, At, Bodies});
  }

  void Uses() {
    std::vector<String> Wanted;
    for (const String& Unit : FDesign.Units)
      if (!SameWord(Unit, "System") && !Has(U.InterfaceUses.Names, Unit) &&
          !Has(U.ImplementationUses.Names, Unit) && !Has(Wanted, Unit))
        Wanted.push_back(Unit);
    if (Wanted.empty()) return;
    const FormUnitReader::TUsesClause& Clause = U.InterfaceUses;
    if (!Clause.Present) {
      const std::size_t At = NextLine(T[U.Interface].End);
      if (!Blank(T[U.Interface].End, At)) Fail(T[U.Interface].End, "the interface shares its line");
      String Line = "  ";
      String Added = FEol + "uses" + FEol;
      for (std::size_t I = 0; I < Wanted.size(); ++I) {
        const String Item = Wanted[I] + (I + 1 < Wanted.size() ? "," : ";");
        if (Line.size() > 2 && Line.size() + 1 + Item.size() > 80) {
          Added += Line + FEol;
          Line = "  ";
        }
        Line += (Line.size() > 2 ? " " : "") + Item;
      }
      FEdits.push_back({At, At, Added + Line + FEol});
      FTouched.push_back({At, At});
      return;
    }
    FUsesChanged = true;
    const std::size_t First = T[Clause.ItemFirsts.front()].Begin;
    const std::size_t End = T[Clause.ItemEnds.back()].End;
    const std::size_t Keyword = T[Clause.Keyword].Begin;
    // The clause's layout: one unit a line, or lines filled to the clause's width.
    bool OneALine = Clause.ItemEnds.size() >= 2;
    for (std::size_t I = 1; I < Clause.ItemEnds.size(); ++I)
      OneALine &= T[Clause.ItemEnds[I]].Line != T[Clause.ItemEnds[I - 1]].Line;
    const bool FirstOnKeywordLine = LineStart(First) == LineStart(Keyword);
    const String Indent =
        FirstOnKeywordLine ? String(First - LineStart(First), ' ') : this->Indent(First);
    std::size_t Width = 0;
    for (std::size_t Line = LineStart(First); Line < T[Clause.Semicolon].End; Line = NextLine(Line))
      Width = std::max(Width, LineLength(Line));
    if (LineStart(First) == LineStart(T[Clause.Semicolon].Begin))
      Width = std::max<std::size_t>(Width, 80);
    String Added;
    std::size_t Column = End - LineStart(End);
    for (const String& Unit : Wanted) {
      if (OneALine || Column + 2 + Unit.size() + 1 > Width) {
        Added += "," + FEol + Indent + Unit;
        Column = Indent.size() + Unit.size();
      } else {
        Added += ", " + Unit;
        Column += 2 + Unit.size();
      }
    }
    FEdits.push_back({End, End, Added});
    FTouched.push_back({End, End});
  }

  std::size_t LineLength(std::size_t AStart) const {
    std::size_t End = FText.find_first_of("\r\n", AStart);
    if (End == String::npos) End = FText.size();
    return End - AStart;
  }

  // A change where a conditional directive decides what is compiled is not made: the reader
  // follows every branch as one text, and the change could land in the wrong one.
  void CheckConditionals() const {
    const auto Within = [&](std::size_t ABegin, std::size_t AEnd, const char* AWhat) {
      for (const PascalTokens::TToken& Directive : T.Directives())
        if (T.IsConditional(Directive) && Directive.Begin >= ABegin && Directive.Begin < AEnd)
          Fail(Directive.Begin,
               "a conditional directive " + String(T.Text(Directive)) + " inside " + AWhat);
    };
    if (FClassChanged)
      Within(T[U.ClassFirst].Begin, T[U.ClassEnd].End, ("the class " + FDesign.ClassName).c_str());
    if (FUsesChanged)
      Within(T[U.InterfaceUses.Keyword].Begin, T[U.InterfaceUses.Semicolon].End, "the uses clause");
    for (const auto& [Begin, End] : FTouched) {
      Within(Begin, End, "a part to change");
      int Depth = 0;
      for (const PascalTokens::TToken& Directive : T.Directives()) {
        if (Directive.Begin >= Begin) break;
        if (!T.IsConditional(Directive)) continue;
        const std::string_view Name = T.DirectiveName(Directive);
        if (SameWord(Name, "ENDIF") || SameWord(Name, "IFEND"))
          --Depth;
        else if (!SameWord(Name, "ELSE") && !SameWord(Name, "ELSEIF"))
          ++Depth;
      }
      if (Depth != 0) Fail(Begin, "a part to change lies between conditional directives");
    }
  }

  const String& FText;
  PascalTokens::TTokens T;
  const TFormDesign& FDesign;
  TFormUnit U;
  String FEol;
  std::vector<String> FFieldNames;
  std::vector<String> FHandlerNames;
  std::vector<TEdit> FEdits;
  std::vector<std::pair<std::size_t, std::size_t>> FTouched;  // the ranges the edits change
  bool FClassChanged = false;
  bool FUsesChanged = false;
};

}  // namespace

TKept KeepUnit(const String& AText, const TFormDesign& ADesign) {
  try {
    return {TKeeper(AText, ADesign).Keep(), String()};
  } catch (const System::SysUtils::Exception& E) {
    return {AText, E.Message()};
  }
}

}  // namespace FormUnitKeeper
