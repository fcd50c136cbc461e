// host/unit/PascalTokens.cpp: the Pascal tokenizer: identifiers, numbers, strings, symbols and
// directives, with comments of the three kinds and blanks passed over.
#include "PascalTokens.hpp"

#include <cctype>

namespace PascalTokens {

ETokenError::ETokenError(int ALine, const String& ADetail)
    : Exception("line " + std::to_string(ALine) + ": " + ADetail), FLine(ALine) {}
ETokenError::~ETokenError() = default;

bool SameWord(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (std::tolower(static_cast<unsigned char>(A[I])) !=
        std::tolower(static_cast<unsigned char>(B[I])))
      return false;
  return true;
}

namespace {

bool IsIdentStart(char C) {
  return std::isalpha(static_cast<unsigned char>(C)) || C == '_' ||
         static_cast<unsigned char>(C) >= 0x80;
}
bool IsIdentPart(char C) { return IsIdentStart(C) || std::isdigit(static_cast<unsigned char>(C)); }

class TScanner {
 public:
  explicit TScanner(std::string_view AText) : FText(AText) {}

  std::vector<TToken> Scan() {
    std::vector<TToken> Tokens;
    // A byte-order mark is the file's, not the code's: it stays where it is, untouched.
    if (FText.starts_with("\xEF\xBB\xBF")) FPos = 3;
    while (FPos < FText.size()) {
      const char C = FText[FPos];
      const std::size_t Begin = FPos;
      const int Line = FLine;
      if (LineBreak()) {
        ++FLine;
        ++FPos;
      } else if (std::isspace(static_cast<unsigned char>(C))) {
        ++FPos;
      } else if (C == '/' && Next(1) == '/') {
        while (FPos < FText.size() && FText[FPos] != '\n' && FText[FPos] != '\r') ++FPos;
      } else if (C == '{') {
        ++FPos;
        SkipTo("}", Line);
        if (FText[Begin + 1] == '$') Tokens.push_back({TTokenKind::Directive, Begin, FPos, Line});
      } else if (C == '(' && Next(1) == '*') {
        FPos += 2;
        SkipTo("*)", Line);
        if (Begin + 2 < FText.size() && FText[Begin + 2] == '$')
          Tokens.push_back({TTokenKind::Directive, Begin, FPos, Line});
      } else if (IsIdentStart(C) || (C == '&' && IsIdentStart(Next(1)))) {
        ++FPos;
        while (FPos < FText.size() && IsIdentPart(FText[FPos])) ++FPos;
        Tokens.push_back({TTokenKind::Ident, Begin, FPos, Line});
      } else if (std::isdigit(static_cast<unsigned char>(C)) || C == '$' ||
                 (C == '%' && (Next(1) == '0' || Next(1) == '1'))) {
        ++FPos;
        while (FPos < FText.size() &&
               (std::isalnum(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '_' ||
                (FText[FPos] == '.' && Next(1) != '.')))
          ++FPos;
        Tokens.push_back({TTokenKind::Number, Begin, FPos, Line});
      } else if (C == '\'' || C == '#') {
        ScanText(Line);
        Tokens.push_back({TTokenKind::Text, Begin, FPos, Line});
      } else {
        static constexpr std::string_view Pairs[] = {":=", "<=", ">=", "<>", "..", "+=", "-="};
        std::size_t Length = 1;
        for (std::string_view Pair : Pairs)
          if (FText.compare(FPos, 2, Pair) == 0) Length = 2;
        FPos += Length;
        Tokens.push_back({TTokenKind::Symbol, Begin, FPos, Line});
        // What follows the unit's final `end.` is no code: the compiler never reads it.
        if (C == '.' && Length == 1 && Tokens.size() >= 2 && EndsUnit(Tokens)) break;
      }
    }
    return Tokens;
  }

 private:
  // A line ends at LF, at CR LF (counted at its LF) and at CR alone.
  bool LineBreak() const { return FText[FPos] == '\n' || (FText[FPos] == '\r' && Next(1) != '\n'); }

  bool EndsUnit(const std::vector<TToken>& ATokens) const {
    for (std::size_t I = ATokens.size() - 1; I-- > 0;)
      if (ATokens[I].Kind != TTokenKind::Directive) {
        const std::string_view Word =
            FText.substr(ATokens[I].Begin, ATokens[I].End - ATokens[I].Begin);
        return ATokens[I].Kind == TTokenKind::Ident && SameWord(Word, "end");
      }
    return false;
  }

  char Next(long AOffset) const {
    const long At = static_cast<long>(FPos) + AOffset;
    return At >= 0 && static_cast<std::size_t>(At) < FText.size() ? FText[At] : '\0';
  }

  // Past the comment's end AClose, counting its lines.
  void SkipTo(std::string_view AClose, int ALine) {
    const std::size_t End = FText.find(AClose, FPos);
    if (End == std::string_view::npos) throw ETokenError(ALine, "a comment that does not end");
    for (; FPos < End; ++FPos)
      if (LineBreak()) ++FLine;
    FPos = End + AClose.size();
  }

  // A string: quoted parts ('' a quote inside) and character codes (#13, #$0A), run together.
  void ScanText(int ALine) {
    while (FPos < FText.size()) {
      if (FText[FPos] == '#') {
        ++FPos;
        while (FPos < FText.size() &&
               (std::isxdigit(static_cast<unsigned char>(FText[FPos])) || FText[FPos] == '$'))
          ++FPos;
      } else if (FText[FPos] == '\'') {
        ++FPos;
        for (;;) {
          if (FPos >= FText.size() || FText[FPos] == '\n' || FText[FPos] == '\r')
            throw ETokenError(ALine, "a string that does not end on its line");
          if (FText[FPos++] != '\'') continue;
          if (FPos < FText.size() && FText[FPos] == '\'') {
            ++FPos;
            continue;
          }
          break;
        }
      } else {
        return;
      }
    }
  }

  std::string_view FText;
  std::size_t FPos = 0;
  int FLine = 1;
};

}  // namespace

TTokens::TTokens(std::string_view AText) : FText(AText) {
  for (const TToken& Token : TScanner(AText).Scan())
    (Token.Kind == TTokenKind::Directive ? FDirectives : FCode).push_back(Token);
}

std::string_view TTokens::Text(const TToken& AToken) const {
  return FText.substr(AToken.Begin, AToken.End - AToken.Begin);
}

bool TTokens::Is(std::size_t AIndex, std::string_view AWord) const {
  return IsIdent(AIndex) && SameWord(Text(AIndex), AWord);
}

bool TTokens::IsSymbol(std::size_t AIndex, std::string_view ASymbol) const {
  return AIndex < FCode.size() && FCode[AIndex].Kind == TTokenKind::Symbol &&
         Text(AIndex) == ASymbol;
}

std::string_view TTokens::DirectiveName(const TToken& ADirective) const {
  std::string_view Body = Text(ADirective);
  Body.remove_prefix(Body.front() == '{' ? 2 : 3);
  std::size_t Length = 0;
  while (Length < Body.size() && IsIdentPart(Body[Length])) ++Length;
  return Body.substr(0, Length);
}

std::string_view TTokens::DirectiveArgument(const TToken& ADirective) const {
  std::string_view Body = Text(ADirective);
  const bool Brace = Body.front() == '{';
  Body = Body.substr(0, Body.size() - (Brace ? 1 : 2));
  Body.remove_prefix((Brace ? 2 : 3) + DirectiveName(ADirective).size());
  while (!Body.empty() && std::isspace(static_cast<unsigned char>(Body.front())))
    Body.remove_prefix(1);
  while (!Body.empty() && std::isspace(static_cast<unsigned char>(Body.back())))
    Body.remove_suffix(1);
  return Body;
}

bool TTokens::IsConditional(const TToken& ADirective) const {
  static constexpr std::string_view Words[] = {"IF",   "IFDEF",  "IFNDEF", "IFOPT",
                                               "ELSE", "ELSEIF", "ENDIF",  "IFEND"};
  const std::string_view Name = DirectiveName(ADirective);
  for (std::string_view Word : Words)
    if (SameWord(Name, Word)) return true;
  return false;
}

}  // namespace PascalTokens
