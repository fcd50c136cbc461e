// host/unit/PascalTokens.hpp: a Pascal source text cut into its tokens, each with its place, so
// that a change can be made at a token without touching a byte around it. Comments and blanks
// are no tokens; compiler directives are, since a reader must see them.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "System.SysUtils.hpp"

namespace PascalTokens {

using System::String;

enum class TTokenKind { Ident, Number, Text, Symbol, Directive };

struct TToken {
  TTokenKind Kind;
  std::size_t Begin;  // offset of its first byte
  std::size_t End;    // offset just after its last byte
  int Line;           // from 1
};

// A text that cannot be cut into tokens (a comment or a string that does not end), at a line.
class ETokenError : public System::SysUtils::Exception {
 public:
  ETokenError(int ALine, const String& ADetail);
  ~ETokenError() override;
  int Line() const { return FLine; }

 private:
  int FLine;
};

// The code tokens apart from the directives: a reader follows the code and looks at the
// directives where it must.
class TTokens {
 public:
  // Raises ETokenError.
  explicit TTokens(std::string_view AText);

  std::size_t Count() const { return FCode.size(); }
  const TToken& operator[](std::size_t AIndex) const { return FCode[AIndex]; }
  std::string_view Text(std::size_t AIndex) const { return Text(FCode[AIndex]); }
  std::string_view Text(const TToken& AToken) const;
  // Whether code token AIndex is the identifier or keyword AWord (letter case ignored); false
  // past the end.
  bool Is(std::size_t AIndex, std::string_view AWord) const;
  // Whether code token AIndex is the symbol ASymbol; false past the end.
  bool IsSymbol(std::size_t AIndex, std::string_view ASymbol) const;
  bool IsIdent(std::size_t AIndex) const {
    return AIndex < FCode.size() && FCode[AIndex].Kind == TTokenKind::Ident;
  }

  const std::vector<TToken>& Directives() const { return FDirectives; }
  // A directive that starts or ends a part compiled on a condition ($IF, $IFDEF, $ELSE, ...).
  bool IsConditional(const TToken& ADirective) const;
  // The directive's name and argument: "R" and "*.dfm" for {$R *.dfm}.
  std::string_view DirectiveName(const TToken& ADirective) const;
  std::string_view DirectiveArgument(const TToken& ADirective) const;

 private:
  std::string_view FText;
  std::vector<TToken> FCode;
  std::vector<TToken> FDirectives;
};

// Letter-case blind equality of two ASCII words.
bool SameWord(std::string_view A, std::string_view B);

}  // namespace PascalTokens
