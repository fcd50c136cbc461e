// host/unit/FormUnitReader.cpp: follows a unit's code tokens far enough to place its uses
// clauses, the form's class and the class's method bodies; anything else is passed over whole.
#include "FormUnitReader.hpp"

#include <initializer_list>

namespace FormUnitReader {

EUnitNotFollowed::~EUnitNotFollowed() = default;

namespace {

using PascalTokens::SameWord;
using PascalTokens::TTokenKind;

bool IsOneOf(const PascalTokens::TTokens& T, std::size_t I,
             std::initializer_list<std::string_view> AWords) {
  for (std::string_view Word : AWords)
    if (T.Is(I, Word)) return true;
  return false;
}

class TReader {
 public:
  TReader(const PascalTokens::TTokens& ATokens, std::string_view AClassName)
      : T(ATokens), FClass(AClassName) {}

  TFormUnit Read() {
    TFormUnit Unit;
    if (!T.Is(0, "unit")) Fail(0, "it does not start with a unit header");
    std::size_t I = SkipTo(1, ";") + 1;
    if (!T.Is(I, "interface")) Fail(I, "no interface after the unit header");
    Unit.Interface = I++;
    if (T.Is(I, "uses")) I = ReadUses(I, Unit.InterfaceUses);
    Unit.Implementation = Find(I, "implementation");
    ReadClass(FindClass(I, Unit.Implementation), Unit);
    I = Unit.Implementation + 1;
    if (T.Is(I, "uses")) I = ReadUses(I, Unit.ImplementationUses);
    ReadBodies(I, Unit);
    FindResource(Unit);
    return Unit;
  }

 private:
  [[noreturn]] void Fail(std::size_t AIndex, const String& AWhat) const {
    const int Line = AIndex < T.Count() ? T[AIndex].Line : (T.Count() ? T[T.Count() - 1].Line : 1);
    throw EUnitNotFollowed("line " + std::to_string(Line) + ": " + AWhat);
  }

  std::size_t Find(std::size_t AFrom, std::string_view AWord) const {
    for (std::size_t I = AFrom; I < T.Count(); ++I)
      if (T.Is(I, AWord)) return I;
    Fail(T.Count(), "no " + String(AWord) + " section");
  }

  // The next `;` (or other symbol) from AFrom outside parentheses and brackets.
  std::size_t SkipTo(std::size_t AFrom, std::string_view ASymbol) const {
    int Depth = 0;
    for (std::size_t I = AFrom; I < T.Count(); ++I) {
      if (Depth == 0 && T.IsSymbol(I, ASymbol)) return I;
      if (T.IsSymbol(I, "(") || T.IsSymbol(I, "[")) ++Depth;
      if (T.IsSymbol(I, ")") || T.IsSymbol(I, "]")) --Depth;
      if (IsBlockOpener(I)) I = SkipBlock(I);
    }
    Fail(AFrom, "no '" + String(ASymbol) + "' where one was expected");
  }

  std::size_t Closing(std::size_t AOpen) const {
    int Depth = 0;
    for (std::size_t I = AOpen; I < T.Count(); ++I) {
      if (T.IsSymbol(I, "(") || T.IsSymbol(I, "[")) ++Depth;
      if ((T.IsSymbol(I, ")") || T.IsSymbol(I, "]")) && --Depth == 0) return I;
    }
    Fail(AOpen, "a parenthesis that is not closed");
  }

  // A type whose declaration runs to an `end` of its own: record, object, class, interface
  // (not a forward declaration, a class reference or a method pointer type).
  bool IsBlockOpener(std::size_t I) const {
    if (!IsOneOf(T, I, {"record", "object", "class", "interface", "dispinterface"})) return false;
    if (I == 0 || !(T.IsSymbol(I - 1, "=") || T.IsSymbol(I - 1, ":") || T.Is(I - 1, "packed")))
      return false;
    if (T.Is(I, "record")) return true;
    std::size_t Next = I + 1;
    if (T.IsSymbol(Next, "(")) Next = Closing(Next) + 1;
    return !T.IsSymbol(Next, ";") && !T.Is(Next, "of");
  }

  // The `end` of the type that starts at AOpen.
  std::size_t SkipBlock(std::size_t AOpen) const {
    for (std::size_t I = AOpen + 1; I < T.Count(); ++I) {
      if (T.Is(I, "end")) return I;
      if (IsBlockOpener(I)) I = SkipBlock(I);
    }
    Fail(AOpen, "a type declaration without its end");
  }

  // The `end` of the statements that start at ABegin (`begin` or `asm`).
  std::size_t SkipStatements(std::size_t ABegin) const {
    int Depth = 0;
    for (std::size_t I = ABegin; I < T.Count(); ++I) {
      if (IsOneOf(T, I, {"begin", "case", "try", "asm"})) ++Depth;
      if (T.Is(I, "end") && --Depth == 0) return I;
    }
    Fail(ABegin, "a block without its end");
  }

  std::size_t ReadUses(std::size_t AKeyword, TUsesClause& AClause) const {
    AClause.Present = true;
    AClause.Keyword = AKeyword;
    std::size_t I = AKeyword + 1;
    for (;;) {
      if (!T.IsIdent(I)) Fail(I, "a uses clause the reader cannot follow");
      String Name(T.Text(I));
      AClause.ItemFirsts.push_back(I);
      while (T.IsSymbol(I + 1, ".") && T.IsIdent(I + 2)) {
        Name += "." + String(T.Text(I + 2));
        I += 2;
      }
      if (T.Is(I + 1, "in") && I + 2 < T.Count() && T[I + 2].Kind == TTokenKind::Text) I += 2;
      AClause.Names.push_back(std::move(Name));
      AClause.ItemEnds.push_back(I);
      ++I;
      if (T.IsSymbol(I, ";")) {
        AClause.Semicolon = I;
        return I + 1;
      }
      if (!T.IsSymbol(I, ",")) Fail(I, "a uses clause the reader cannot follow");
      ++I;
    }
  }

  // The form class's declaration with a body: `TForm1 = class(...)` followed by members.
  std::size_t FindClass(std::size_t AFrom, std::size_t ATo) const {
    for (std::size_t I = AFrom; I + 2 < ATo; ++I)
      if (T.Is(I, FClass) && T.IsSymbol(I + 1, "=") && T.Is(I + 2, "class") && IsBlockOpener(I + 2))
        return I;
    throw EUnitNotFollowed("its interface declares no class " + String(FClass));
  }

  bool IsRoutine(std::size_t I) const {
    return IsOneOf(T, I, {"procedure", "function", "constructor", "destructor"}) ||
           (T.Is(I, "class") && IsOneOf(T, I + 1, {"procedure", "function", "operator"}));
  }

  struct THeader {
    std::size_t Name;  // the first name token
    std::size_t Last;  // the last `;` of the header and its directives
    bool HasBody;
  };

  THeader ReadHeader(std::size_t AFirst) const {
    std::size_t I = T.Is(AFirst, "class") ? AFirst + 2 : AFirst + 1;
    if (!T.IsIdent(I)) Fail(I, "a routine without a name");
    const std::size_t Name = I;
    while (T.IsSymbol(I + 1, ".") && T.IsIdent(I + 2)) I += 2;
    ++I;
    if (T.IsSymbol(I, "(")) I = Closing(I) + 1;
    I = SkipTo(I, ";");
    bool HasBody = true;
    for (;;) {
      if (IsOneOf(T, I + 1, {"forward", "external"})) HasBody = false;
      if (!IsOneOf(T, I + 1, {"overload", "inline",    "register",    "cdecl",       "stdcall",
                              "safecall", "pascal",    "static",      "virtual",     "override",
                              "dynamic",  "abstract",  "reintroduce", "message",     "forward",
                              "external", "assembler", "deprecated",  "platform",    "experimental",
                              "final",    "dispid",    "varargs",     "nostackframe"}))
        break;
      I = SkipTo(I + 1, ";");
    }
    return {Name, I, HasBody};
  }

  // The `;` after the `end` of the routine whose declarations start at AFrom.
  std::size_t SkipRoutineBody(std::size_t AFrom) const {
    for (std::size_t I = AFrom; I < T.Count(); ++I) {
      if (IsRoutine(I)) {
        const THeader Nested = ReadHeader(I);
        I = Nested.HasBody ? SkipRoutineBody(Nested.Last + 1) : Nested.Last;
      } else if (T.Is(I, "begin") || T.Is(I, "asm")) {
        const std::size_t End = SkipStatements(I);
        if (!T.IsSymbol(End + 1, ";")) Fail(End, "no ';' after a routine's end");
        return End + 1;
      } else if (IsBlockOpener(I)) {
        I = SkipBlock(I);
      }
    }
    Fail(AFrom, "a routine without its end");
  }

  void ReadClass(std::size_t AName, TFormUnit& AUnit) const {
    AUnit.ClassFirst = AName;
    std::size_t I = AName + 3;
    if (T.IsSymbol(I, "(")) I = Closing(I) + 1;
    AUnit.SectionBegin = I;
    bool First = true;
    while (I < T.Count() && !T.Is(I, "end")) {
      if (IsOneOf(T, I, {"private", "protected", "public", "published", "strict", "automated"})) {
        if (First) AUnit.SectionEnd = I;
        First = false;
        ++I;
      } else if (IsRoutine(I)) {
        const THeader Header = ReadHeader(I);
        const String Name(T.Text(Header.Name));
        (First ? AUnit.Methods : AUnit.OtherMethods).push_back({Name, Header.Name, I, Header.Last});
        I = Header.Last + 1;
      } else if (T.Is(I, "property")) {
        if (T.IsIdent(I + 1)) AUnit.OtherFields.emplace_back(T.Text(I + 1));
        I = SkipTo(I, ";") + 1;
        if (T.Is(I, "default") && T.IsSymbol(I + 1, ";")) I += 2;
      } else if (IsOneOf(T, I, {"type", "const", "var", "threadvar", "class"})) {
        if (First) Fail(I, "a declaration section inside the first part of " + String(FClass));
        ++I;
      } else if (T.IsIdent(I)) {
        const std::size_t Begin = I;
        std::vector<std::size_t> Names{I};
        while (T.IsSymbol(I + 1, ",") && T.IsIdent(I + 2)) Names.push_back(I += 2);
        if (!T.IsSymbol(I + 1, ":"))
          Fail(I, "a declaration in " + String(FClass) + " the reader cannot follow");
        const std::size_t Semicolon = SkipTo(I + 2, ";");
        for (std::size_t Name : Names)
          if (First)
            AUnit.Fields.push_back(
                {String(T.Text(Name)), Name, Begin, Semicolon, static_cast<int>(Names.size())});
          else
            AUnit.OtherFields.emplace_back(T.Text(Name));
        I = Semicolon + 1;
      } else {
        Fail(I, "a declaration in " + String(FClass) + " the reader cannot follow");
      }
    }
    if (I >= T.Count()) Fail(AName, "the class " + String(FClass) + " has no end");
    if (First) AUnit.SectionEnd = I;
    AUnit.ClassEnd = I;
  }

  void ReadBodies(std::size_t AFrom, TFormUnit& AUnit) const {
    AUnit.BodiesEnd = T.Count() ? T[T.Count() - 1].End : 0;
    for (std::size_t I = AFrom; I < T.Count(); ++I) {
      if (IsOneOf(T, I, {"initialization", "finalization", "begin"}) ||
          (T.Is(I, "end") && T.IsSymbol(I + 1, "."))) {
        AUnit.BodiesEnd = T[I].Begin;
        return;
      }
      if (IsRoutine(I)) {
        const THeader Header = ReadHeader(I);
        if (!Header.HasBody) {
          I = Header.Last;
          continue;
        }
        const std::size_t Last = SkipRoutineBody(Header.Last + 1);
        if (T.Is(Header.Name, FClass) && T.IsSymbol(Header.Name + 1, ".") &&
            T.IsIdent(Header.Name + 2))
          AUnit.Bodies.push_back({String(T.Text(Header.Name + 2)), Header.Name + 2, I, Last,
                                  IsEmptyBody(Header.Last, Last)});
        I = Last;
      } else if (IsBlockOpener(I)) {
        I = SkipBlock(I);
      }
    }
  }

  // Only `begin` and `end` after the header, with blanks around them and nothing else.
  bool IsEmptyBody(std::size_t AHeaderLast, std::size_t ALast) const {
    return ALast == AHeaderLast + 3 && T.Is(AHeaderLast + 1, "begin") &&
           T.Is(AHeaderLast + 2, "end") && NothingBetween(AHeaderLast, AHeaderLast + 1) &&
           NothingBetween(AHeaderLast + 1, AHeaderLast + 2);
  }

  // No comment or directive between two adjacent code tokens.
  bool NothingBetween(std::size_t A, std::size_t B) const {
    const std::string_view Before = T.Text(A);
    const char* From = Before.data() + Before.size();
    const char* To = T.Text(B).data();
    for (const char* C = From; C < To; ++C)
      if (*C != ' ' && *C != '\t' && *C != '\r' && *C != '\n') return false;
    return true;
  }

  void FindResource(TFormUnit& AUnit) const {
    // Where the routines end, the unit's own initialization or end begins: a body put after a
    // directive past that point would not be read back as one.
    const std::size_t From = T[AUnit.Implementation].End;
    for (const PascalTokens::TToken& Directive : T.Directives())
      if (Directive.Begin > From && Directive.Begin < AUnit.BodiesEnd &&
          (SameWord(T.DirectiveName(Directive), "R") ||
           SameWord(T.DirectiveName(Directive), "RESOURCE")) &&
          SameWord(T.DirectiveArgument(Directive), "*.dfm")) {
        AUnit.ResourceDirective = Directive.Begin;
        return;
      }
    throw EUnitNotFollowed("its implementation holds no {$R *.dfm} before its end");
  }

  const PascalTokens::TTokens& T;
  std::string_view FClass;
};

}  // namespace

TFormUnit ReadFormUnit(const PascalTokens::TTokens& ATokens, std::string_view AClassName) {
  return TReader(ATokens, AClassName).Read();
}

}  // namespace FormUnitReader
