// host/formfile/FormFileReader.cpp: the lexer and parser of the text form. Tokens remember where
// their text lies so that the tree can point back into the file; a token's text is a view into
// the file (or, for strings and binary data, into the lexer's decoded text). The tree keeps views
// of the file's text, and copies into the document's arena what the lexer decoded.
#include "FormFileReader.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <limits>
#include <string_view>
#include <vector>

#include "System.QuotedText.hpp"

namespace FormFileReader {

using namespace FormFile;
using System::SysUtils::IntToStr;

namespace {

constexpr int MaxNesting = 200;
// A tree may take this many times the bytes of its text, and SmallestRoom at least.
constexpr std::size_t RoomPerTextByte = 8;
constexpr std::size_t SmallestRoom = 64 << 20;

enum class TTokenKind { End, Ident, Integer, Float, String, Binary, Symbol };

// The words that the syntax gives a meaning, in any letter case; an identifier is known as one
// of them once, when it is read.
enum class TKeyword { None, Object, Inherited, Inline, End, Item };

// Each token sets the fields of its kind only; what the others hold is left from earlier tokens.
struct TToken {
  TTokenKind Kind = TTokenKind::End;
  // Ident and numbers: as written; String: decoded; Binary: the digits. Valid until the next
  // token is read.
  std::string_view Text;
  Int64 Int = 0;                      // Integer: its value
  char Symbol = 0;                    // Symbol: the character
  TKeyword Keyword = TKeyword::None;  // Ident: the word it is
  TTextPos Pos;
  std::size_t EndOffset = 0;
};

// The classes of each byte, looked up rather than tested range by range: the lexer asks them of
// every byte of the text. The text's terminating NUL is of no class, so that the loops over
// blanks, identifiers and digits stop at the end without a test of their own.
enum : unsigned char {
  ccBlank = 1,
  ccIdentStart = 2,
  ccDigit = 4,
  ccHexLetter = 8,
  ccSymbol = 16,
  ccQuoteStop = 32  // what ends the run of plain characters in a quoted piece
};

constexpr std::array<unsigned char, 256> CharClasses = [] {
  std::array<unsigned char, 256> Classes{};
  for (const unsigned char C : {' ', '\t', '\r', '\n', '\f'}) Classes[C] = ccBlank;
  for (int C = 'a'; C <= 'z'; ++C) Classes[C] = ccIdentStart;
  for (int C = 'A'; C <= 'Z'; ++C) Classes[C] = ccIdentStart;
  for (int C = 'a'; C <= 'f'; ++C) Classes[C] |= ccHexLetter;
  for (int C = 'A'; C <= 'F'; ++C) Classes[C] |= ccHexLetter;
  for (int C = '0'; C <= '9'; ++C) Classes[C] = ccDigit;
  Classes['_'] = ccIdentStart;
  for (int C = 0x80; C <= 0xFF; ++C) Classes[C] = ccIdentStart;
  for (const unsigned char C : std::string_view("=:[](),<>+.")) Classes[C] = ccSymbol;
  for (const unsigned char C : {'\'', '\r', '\n', '\0'}) Classes[C] |= ccQuoteStop;
  return Classes;
}();

// What a byte can start, looked up once for each token.
enum class TStart : unsigned char { Other, Ident, Digit, Sign, Dollar, Quote, Brace, Symbol };

constexpr std::array<TStart, 256> Starts = [] {
  std::array<TStart, 256> Kinds{};
  for (std::size_t C = 0; C < Kinds.size(); ++C) {
    const unsigned char Class = CharClasses[C];
    Kinds[C] = (Class & ccIdentStart) ? TStart::Ident
               : (Class & ccDigit)    ? TStart::Digit
               : (Class & ccSymbol)   ? TStart::Symbol
                                      : TStart::Other;
  }
  Kinds['-'] = Kinds['+'] = TStart::Sign;
  Kinds['$'] = TStart::Dollar;
  Kinds['\''] = Kinds['#'] = TStart::Quote;
  Kinds['{'] = TStart::Brace;
  return Kinds;
}();

TStart StartOf(char C) { return Starts[static_cast<unsigned char>(C)]; }

bool HasClass(char C, unsigned char AClass) {
  return (CharClasses[static_cast<unsigned char>(C)] & AClass) != 0;
}
bool IsBlank(char C) { return HasClass(C, ccBlank); }
bool IsDigit(char C) { return HasClass(C, ccDigit); }
bool IsHexDigit(char C) { return HasClass(C, ccDigit | ccHexLetter); }
bool IsIdentChar(char C) { return HasClass(C, ccIdentStart | ccDigit); }
// A byte that continues a character rather than starting one: columns do not count these.
bool ContinuesCharacter(char C) { return (static_cast<unsigned char>(C) & 0xC0) == 0x80; }

// Whether AText is ALowerWord, of the same length, in any ASCII letter case. AText is an
// identifier, whose digits, '_' and bytes past ASCII never become a letter when 0x20 is set.
bool IsWord(std::string_view AText, const char* ALowerWord) {
  for (const char C : AText)
    if ((C | 0x20) != *ALowerWord++) return false;
  return true;
}

TKeyword KeywordOf(std::string_view AText) {
  switch (AText.size()) {
    case 3:
      return IsWord(AText, "end") ? TKeyword::End : TKeyword::None;
    case 4:
      return IsWord(AText, "item") ? TKeyword::Item : TKeyword::None;
    case 6:
      return IsWord(AText, "object")   ? TKeyword::Object
             : IsWord(AText, "inline") ? TKeyword::Inline
                                       : TKeyword::None;
    case 9:
      return IsWord(AText, "inherited") ? TKeyword::Inherited : TKeyword::None;
    default:
      return TKeyword::None;
  }
}

int HexValue(char C) {
  if (IsDigit(C)) return C - '0';
  return (C | 0x20) - 'a' + 10;
}

void AppendUtf8(String& AOut, std::uint32_t ACode) {
  if (ACode < 0x80) {
    AOut += static_cast<char>(ACode);
  } else if (ACode < 0x800) {
    AOut += static_cast<char>(0xC0 | (ACode >> 6));
    AOut += static_cast<char>(0x80 | (ACode & 0x3F));
  } else if (ACode < 0x10000) {
    AOut += static_cast<char>(0xE0 | (ACode >> 12));
    AOut += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AOut += static_cast<char>(0x80 | (ACode & 0x3F));
  } else {
    AOut += static_cast<char>(0xF0 | (ACode >> 18));
    AOut += static_cast<char>(0x80 | ((ACode >> 12) & 0x3F));
    AOut += static_cast<char>(0x80 | ((ACode >> 6) & 0x3F));
    AOut += static_cast<char>(0x80 | (ACode & 0x3F));
  }
}

// The character that starts AText, for an error message: a control byte by its code, any other
// character quoted, a byte that starts no well-formed character as \xNN.
String Shown(std::string_view AText) {
  const auto U = static_cast<unsigned char>(AText.front());
  if (U < ' ' || U == 0x7F) return "#" + IntToStr(U);
  const std::size_t Expected = U >= 0xF0 ? 4 : U >= 0xE0 ? 3 : U >= 0xC0 ? 2 : 1;
  std::size_t Length = 1;
  while (Length < Expected && Length < AText.size() && ContinuesCharacter(AText[Length])) ++Length;
  return System::QuotedText::Quote(AText.substr(0, Length));
}

// The lexer keeps the start of the current line and the bytes on it so far that continue a
// character, rather than a running column: a token's column is worked out when the token starts,
// and the loops over blanks and identifiers do no counting per byte.
class TLexer {
 public:
  explicit TLexer(const String& AText) : FText(AText), FData(AText.data()) {
    if (FText.starts_with(ByteOrderMark)) FPos = FLineStart = ByteOrderMark.size();
  }

  // Reads the next token into AToken, in place of the one it held.
  void Next(TToken& Token) {
    SkipBlanks();
    Token.Pos = Here();
    const char C = FData[FPos];
    switch (StartOf(C)) {
      case TStart::Ident:
        ReadIdent(Token);
        break;
      case TStart::Sign:
        if (StartOf(FData[FPos + 1]) == TStart::Digit || FData[FPos + 1] == '$') {
          ReadNumber(Token);
        } else if (C == '+') {
          ReadSymbol(Token, C);
        } else {
          FailUnexpected(Token.Pos, "");
        }
        break;
      case TStart::Digit:
      case TStart::Dollar:
        ReadNumber(Token);
        break;
      case TStart::Quote:
        ReadString(Token);
        break;
      case TStart::Brace:
        ReadBinary(Token);
        break;
      case TStart::Symbol:
        ReadSymbol(Token, C);
        break;
      case TStart::Other:
        if (!AtEnd()) FailUnexpected(Token.Pos, "");
        Token.Kind = TTokenKind::End;
        break;
    }
    Token.EndOffset = FPos;
  }

  [[noreturn]] static void Fail(const TTextPos& APos, const String& ADetail) {
    throw EFormFileError(APos.Line, APos.Column, ADetail);
  }

  // Takes C when it follows on the same line after blanks, as '=' mostly follows a property's
  // name: read so, it needs no token of its own. Takes nothing otherwise.
  bool TakeSymbol(char C) {
    std::size_t Pos = FPos;
    while (FData[Pos] == ' ' || FData[Pos] == '\t') ++Pos;
    if (FData[Pos] != C) return false;
    FPos = Pos + 1;
    return true;
  }

 private:
  // The character at the lexer's place, named at APos, with what AWhere adds.
  [[noreturn, gnu::cold, gnu::noinline]] void FailUnexpected(const TTextPos& APos,
                                                             const char* AWhere) const {
    Fail(APos, "unexpected character " + Shown(Rest()) + AWhere);
  }

  void ReadSymbol(TToken& AToken, char C) {
    AToken.Kind = TTokenKind::Symbol;
    AToken.Symbol = C;
    ++FPos;
  }

  TTextPos Here() const {
    return {.Offset = FPos,
            .Line = FLine,
            .Column = static_cast<int>(FPos - FLineStart - FContinuations) + 1};
  }

  char Peek() const { return FData[FPos]; }
  std::string_view Rest() const { return std::string_view(FText).substr(FPos); }
  bool AtEnd() const { return FPos >= FText.size(); }

  // A line break is LF, CR LF, or a CR alone; AAfter is the place after the break's last byte.
  void NewLine(std::size_t AAfter) {
    ++FLine;
    FLineStart = AAfter;
    FContinuations = 0;
  }

  void Advance() {
    const char C = FData[FPos++];
    if (C == '\n' || (C == '\r' && Peek() != '\n'))
      NewLine(FPos);
    else if (ContinuesCharacter(C))
      ++FContinuations;
  }

  void CountContinuations(std::size_t AFrom, std::size_t ATo) {
    for (std::size_t I = AFrom; I < ATo; ++I) FContinuations += ContinuesCharacter(FData[I]);
  }

  void SkipBlanks() {
    const char* const Text = FData;
    std::size_t Pos = FPos;
    for (;;) {
      while (Text[Pos] == ' ') ++Pos;
      const char C = Text[Pos];
      if (!IsBlank(C)) break;
      ++Pos;
      if (C == '\n' || (C == '\r' && Text[Pos] != '\n')) NewLine(Pos);
    }
    FPos = Pos;
  }

  void ReadIdent(TToken& AToken) {
    AToken.Kind = TTokenKind::Ident;
    const std::size_t Start = FPos;
    std::size_t Pos = Start;
    unsigned char Bytes = 0;  // the bits of every byte: the high one tells of bytes past ASCII
    while (IsIdentChar(FData[Pos])) Bytes |= static_cast<unsigned char>(FData[Pos++]);
    if (Bytes & 0x80) CountContinuations(Start, Pos);
    FPos = Pos;
    AToken.Text = std::string_view(FData + Start, Pos - Start);
    AToken.Keyword = KeywordOf(AToken.Text);
  }

  // Digits, or "$" and hexadecimal digits, after an optional sign; a fraction or an exponent
  // (and a one-letter type suffix) makes a floating-point number.
  void ReadNumber(TToken& AToken) {
    const std::size_t Start = FPos;
    const bool Negative = Peek() == '-';
    if (Negative || Peek() == '+') ++FPos;
    AToken.Kind = TTokenKind::Integer;
    const bool Hex = Peek() == '$';
    if (Hex) ++FPos;
    const std::size_t DigitsStart = FPos;
    if (Hex) {
      while (IsHexDigit(Peek())) ++FPos;
      if (FPos == DigitsStart) Fail(AToken.Pos, "expected hexadecimal digits after '$'");
      AToken.Int = DigitsValue(AToken, DigitsStart, true, Negative);
    } else {
      // Decimal digits are taken as they are scanned; more than 18 are checked for range.
      std::uint64_t Value = 0;
      std::size_t Pos = FPos;
      while (IsDigit(FData[Pos])) Value = Value * 10 + static_cast<unsigned>(FData[Pos++] - '0');
      FPos = Pos;
      if (Peek() == '.' || Peek() == 'e' || Peek() == 'E' || AtFloatSuffix())
        ReadFloatRest(AToken);
      else if (FPos - DigitsStart > 18)
        AToken.Int = DigitsValue(AToken, DigitsStart, false, Negative);
      else
        AToken.Int = Negative ? static_cast<Int64>(0 - Value) : static_cast<Int64>(Value);
    }
    if (IsIdentChar(Peek())) FailUnexpected(Here(), " in a number");
    AToken.Text = std::string_view(FData + Start, FPos - Start);
  }

  [[gnu::noinline]] void ReadFloatRest(TToken& AToken) {
    AToken.Kind = TTokenKind::Float;
    if (Peek() == '.') {
      Advance();
      if (!IsDigit(Peek())) Fail(Here(), "expected digits after the decimal point");
      while (IsDigit(Peek())) Advance();
    }
    if (Peek() == 'e' || Peek() == 'E') {
      Advance();
      if (Peek() == '+' || Peek() == '-') Advance();
      if (!IsDigit(Peek())) Fail(Here(), "expected digits in the exponent");
      while (IsDigit(Peek())) Advance();
    }
    if (AtFloatSuffix()) Advance();
  }

  // A floating-point type's letter ends a number, integer or not: 37622d (a date), 1s, 5c.
  bool AtFloatSuffix() const {
    const char C = static_cast<char>(Peek() | 0x20);
    return (C == 's' || C == 'c' || C == 'd') && !IsIdentChar(FData[FPos + 1]);
  }

  Int64 DigitsValue(const TToken& AToken, std::size_t AStart, bool AHex, bool ANegative) const {
    // Hexadecimal numbers are bit patterns: $FFFFFFFFFFFFFFFF is -1.
    std::uint64_t Value = 0;
    const unsigned Base = AHex ? 16 : 10;
    // Up to 15 hexadecimal or 18 decimal digits stay below every limit; longer ones are checked
    // digit by digit.
    const bool Short = FPos - AStart <= (AHex ? 15u : 18u);
    const std::uint64_t Limit =
        AHex ? std::numeric_limits<std::uint64_t>::max()
             : static_cast<std::uint64_t>(std::numeric_limits<Int64>::max()) + (ANegative ? 1 : 0);
    for (std::size_t I = AStart; I < FPos; ++I) {
      const unsigned Digit = HexValue(FData[I]);
      if (!Short && Value > (Limit - Digit) / Base) Fail(AToken.Pos, "number out of range");
      Value = Value * Base + Digit;
    }
    return ANegative ? static_cast<Int64>(0 - Value) : static_cast<Int64>(Value);
  }

  // Quoted pieces ('' is a quote) and character codes (#65, #$41) written without blanks between
  // them make one string. Codes are UTF-16 units; a surrogate pair makes one character.
  [[gnu::noinline]] void ReadString(TToken& AToken) {
    AToken.Kind = TTokenKind::String;
    FDecoded.clear();
    std::uint32_t High = 0;
    TTextPos HighPos;
    while (Peek() == '\'' || Peek() == '#') {
      const TTextPos PiecePos = Here();
      if (Peek() == '\'') {
        if (High) Fail(HighPos, "unpaired surrogate character code");
        ReadQuoted(FDecoded, PiecePos);
        continue;
      }
      const std::uint32_t Code = ReadCharCode(PiecePos);
      if (Code >= 0xDC00 && Code <= 0xDFFF) {
        if (!High) Fail(PiecePos, "unpaired surrogate character code");
        AppendUtf8(FDecoded, 0x10000 + ((High - 0xD800) << 10) + (Code - 0xDC00));
        High = 0;
      } else if (High) {
        Fail(HighPos, "unpaired surrogate character code");
      } else if (Code >= 0xD800 && Code <= 0xDBFF) {
        High = Code;
        HighPos = PiecePos;
      } else {
        AppendUtf8(FDecoded, Code);
      }
    }
    if (High) Fail(HighPos, "unpaired surrogate character code");
    AToken.Text = FDecoded;
  }

  // A quoted piece, taken a run of plain characters at a time up to the next quote or line
  // break. A NUL byte is no text: the platform writes that character as #0.
  void ReadQuoted(String& AOut, const TTextPos& AStart) {
    ++FPos;
    for (;;) {
      std::size_t Stop = FPos;
      while (!HasClass(FData[Stop], ccQuoteStop)) ++Stop;
      CountContinuations(FPos, Stop);
      AOut.append(FData + FPos, Stop - FPos);
      FPos = Stop;
      if (Peek() == '\0' && !AtEnd()) FailUnexpected(Here(), " in a string (written #0)");
      if (Peek() != '\'') Fail(AStart, "string not closed before the end of the line");
      ++FPos;
      if (Peek() != '\'') return;
      AOut += '\'';
      ++FPos;
    }
  }

  std::uint32_t ReadCharCode(const TTextPos& AStart) {
    Advance();
    const bool Hex = Peek() == '$';
    if (Hex) Advance();
    std::uint32_t Code = 0;
    const std::size_t DigitsStart = FPos;
    while (!AtEnd() && (Hex ? IsHexDigit(Peek()) : IsDigit(Peek()))) {
      Code = Code * (Hex ? 16 : 10) + HexValue(Peek());
      if (Code > 0xFFFF) Fail(AStart, "character code out of range");
      Advance();
    }
    if (FPos == DigitsStart) Fail(AStart, "expected a character code after '#'");
    return Code;
  }

  // Hexadecimal digits in pairs, each run of them between blanks whole pairs, as the platform
  // reads them: a digit left without its pair is refused where it stands.
  [[gnu::noinline]] void ReadBinary(TToken& AToken) {
    AToken.Kind = TTokenKind::Binary;
    FDecoded.clear();
    Advance();
    for (;;) {
      SkipBlanks();
      if (AtEnd()) Fail(AToken.Pos, "binary data not closed with '}'");
      if (Peek() == '}') break;
      while (IsHexDigit(Peek())) {
        const TTextPos Digit = Here();
        FDecoded += Peek();
        Advance();
        if (!IsHexDigit(Peek())) {
          if (IsBlank(Peek()) || Peek() == '}')
            Fail(Digit, "binary data with an odd number of digits: this one has no pair");
          break;
        }
        FDecoded += Peek();
        Advance();
      }
      if (!IsBlank(Peek()) && Peek() != '}' && !AtEnd())
        Fail(Here(), "unexpected character " + Shown(Rest()) + " in binary data");
    }
    Advance();
    AToken.Text = FDecoded;
  }

  const String& FText;
  const char* FData;  // FText's bytes, with the NUL after them
  String FDecoded;    // the text of the last string or binary token
  std::size_t FPos = 0;
  int FLine = 1;
  std::size_t FLineStart = 0;  // where the current line starts
  std::size_t FContinuations =
      0;  // the bytes between FLineStart and FPos that continue a character
};

bool IsObjectKeyword(const TToken& AToken) {
  return AToken.Kind == TTokenKind::Ident &&
         (AToken.Keyword == TKeyword::Object || AToken.Keyword == TKeyword::Inherited ||
          AToken.Keyword == TKeyword::Inline);
}

bool IsKeyword(const TToken& AToken, TKeyword AWord) {
  return AToken.Kind == TTokenKind::Ident && AToken.Keyword == AWord;
}

String Describe(const TToken& AToken) {
  switch (AToken.Kind) {
    case TTokenKind::End:
      return "the end of the file";
    case TTokenKind::Symbol:
      return String("'") + AToken.Symbol + "'";
    case TTokenKind::String:
      return "a string";
    case TTokenKind::Binary:
      return "binary data";
    default:
      return System::QuotedText::Quote(AToken.Text);
  }
}

// The lists being read at each depth of nesting, kept by the thread for its next read so that
// reading a form again (the designer does so at every undo) makes no new room for them. A list
// is read into the one of its depth, then moved into room of its exact size in the arena: what is
// nested in it is read at greater depths, so the one being read is never touched meanwhile. The
// room of a list longer than KeptListRoom goes once it is moved: a collection of a million items
// would otherwise hold a second copy of their records for as long as the thread lives.
constexpr std::size_t KeptListRoom = 4096;

// Empties a list being read, and gives its room back when it is longer than KeptListRoom.
template <typename T>
void Release(std::vector<T>& AList) {
  if (AList.capacity() > KeptListRoom)
    std::vector<T>().swap(AList);
  else
    AList.clear();
}

struct TReadLists {
  std::vector<std::vector<TFormProperty>> Properties;
  std::vector<std::vector<TFormObject>> Children;
  std::vector<std::vector<TFormItem>> Items;
  std::vector<std::vector<TFormValue>> Values;
  std::vector<std::vector<TFormText>> Elements;
  TReadLists()
      : Properties(MaxNesting + 4),
        Children(MaxNesting + 4),
        Items(MaxNesting + 4),
        Values(MaxNesting + 4),
        Elements(MaxNesting + 4) {}
  // Ends what a failed read left in them while its arena still lives.
  void Clear() {
    Clear(Properties);
    Clear(Children);
    Clear(Items);
    Clear(Values);
    Clear(Elements);
  }

 private:
  template <typename T>
  static void Clear(std::vector<std::vector<T>>& ALists) {
    for (auto& List : ALists) Release(List);
  }
};

TReadLists& ReadLists() {
  thread_local TReadLists Lists;
  return Lists;
}

// A hash of a name that ignores ASCII letter case, as the platform compares names.
std::uint64_t NameHash(std::string_view AName) {
  std::uint64_t Hash = 14695981039346656037u;
  for (const char C : AName) {
    const char Lower = C >= 'A' && C <= 'Z' ? static_cast<char>(C | 0x20) : C;
    Hash = (Hash ^ static_cast<unsigned char>(Lower)) * 1099511628211u;
  }
  return Hash;
}

// Gathers the named objects inside AObject that share its scope, in the text's order: those
// inside a frame (an `inline` object, which owns its components) are left for the frame's scope,
// and the frames are gathered into AFrames.
void GatherScope(const TFormObject& AObject, std::vector<const TFormObject*>& ANamed,
                 std::vector<const TFormObject*>& AFrames) {
  for (const TFormObject& Child : AObject.Children) {
    if (!Child.Name.empty()) ANamed.push_back(&Child);
    if (Child.Kind == TObjectKind::Inline)
      AFrames.push_back(&Child);
    else
      GatherScope(Child, ANamed, AFrames);
  }
}

class TParser {
 public:
  TParser(TFormArena& AArena, TNames ANames)
      : FArena(AArena),
        FText(AArena.Text()),
        FLexer(FText),
        FLists(ReadLists()),
        FNames(ANames),
        FRoom(std::max(RoomPerTextByte * FText.size(), SmallestRoom)) {
    Take();
  }
  TParser(const TParser&) = delete;
  TParser& operator=(const TParser&) = delete;
  ~TParser() { FLists.Clear(); }

  void ReadDocumentRoot(TFormObject& ARoot) {
    if (!IsObjectKeyword(FToken)) Expected("'object'");
    ReadObject(ARoot, 0);
    if (FToken.Kind != TTokenKind::End) TLexer::Fail(FToken.Pos, "text after the form's 'end'");
    if (FNames == TNames::Unique) CheckUnique(ARoot);
  }

 private:
  void Take() {
    FLastEnd = FToken.EndOffset;
    FLexer.Next(FToken);
  }

  [[noreturn]] void Expected(std::string_view AWhat) const {
    TLexer::Fail(FToken.Pos, "expected " + String(AWhat) + ", found " + Describe(FToken));
  }

  bool IsSymbol(char C) const { return FToken.Kind == TTokenKind::Symbol && FToken.Symbol == C; }

  void ExpectSymbol(char C) {
    if (!IsSymbol(C)) Expected(String("'") + C + "'");
    Take();
  }

  // A piece of the text as read, from AStart up to AEnd.
  TFormText SourceView(std::size_t AStart, std::size_t AEnd) const {
    return TFormText::ViewOf(std::string_view(FText).substr(AStart, AEnd - AStart));
  }

  TFormText ReadIdent(const char* AWhat) {
    if (FToken.Kind != TTokenKind::Ident) Expected(AWhat);
    TFormText Name = TFormText::ViewOf(FToken.Text);
    Take();
    return Name;
  }

  // Names joined by dots; written without blanks between them they are one piece of the text,
  // else the joined name is kept in the arena.
  TFormText ReadDottedIdent(const char* AWhat) {
    if (FToken.Kind != TTokenKind::Ident) Expected(AWhat);
    const std::size_t Start = FToken.Pos.Offset;
    Take();
    if (!IsSymbol('.')) return SourceView(Start, FLastEnd);
    String Name(std::string_view(FText).substr(Start, FLastEnd - Start));
    while (IsSymbol('.')) {
      Take();
      Name += '.';
      Name += ReadIdent("a name after '.'").View();
    }
    if (FLastEnd - Start == Name.size()) return SourceView(Start, FLastEnd);
    return TFormText::ViewOf(FArena.Keep(Name));
  }

  void CheckNesting(int ADepth) const {
    if (ADepth > MaxNesting) TLexer::Fail(FToken.Pos, "nested too deeply");
  }

  TFormText ReadOrder() {
    Take();
    if (FToken.Kind != TTokenKind::Integer) Expected("an integer");
    TFormText Order = TFormText::ViewOf(FToken.Text);
    Take();
    ExpectSymbol(']');
    return Order;
  }

  // The room a tree may take: a few times its text, and some for any text, so that a form of an
  // odd shape (a list of a million one-digit numbers) is refused where it outgrows it rather than
  // taking all the memory there is.
  void CheckRoom(std::size_t AMore) const {
    if (FArena.Used() + AMore <= FRoom) return;
    TLexer::Fail(FToken.Pos, "the form's tree would take more than " +
                                 IntToStr(static_cast<Int64>(FRoom >> 20)) +
                                 " MiB here (the room of a form is " + IntToStr(RoomPerTextByte) +
                                 " times its text, and " + IntToStr(SmallestRoom >> 20) +
                                 " MiB at least): a form of this shape is not read");
  }

  // A new piece at the end of a list being read, which may grow only within the tree's room.
  template <typename T, typename A>
  T& Append(std::vector<T, A>& AList) {
    if (AList.size() == AList.capacity()) CheckRoom((2 * AList.capacity() + 1) * sizeof(T));
    return AList.emplace_back();
  }

  // The list read at a depth, moved into room of its exact size in the arena.
  template <typename T>
  TFormList<T> Kept(std::vector<T>& ARead) {
    CheckRoom(ARead.size() * sizeof(T));
    TFormList<T> List(std::make_move_iterator(ARead.begin()), std::make_move_iterator(ARead.end()),
                      TFormAllocator<T>(&FArena));
    Release(ARead);
    return List;
  }

  template <typename T>
  static std::vector<T>& ListAt(std::vector<std::vector<T>>& ALists, int ADepth) {
    return ALists[static_cast<std::size_t>(ADepth)];
  }

  // Each piece of the tree is read in place, into the list that keeps it: a reference stays
  // valid while it is read, since what is nested in it goes into lists of its own.
  void ReadObject(TFormObject& Object, int ADepth) {
    CheckNesting(ADepth);
    Object.Pos = FToken.Pos;
    Object.Kind = FToken.Keyword == TKeyword::Object      ? TObjectKind::Object
                  : FToken.Keyword == TKeyword::Inherited ? TObjectKind::Inherited
                                                          : TObjectKind::Inline;
    Take();
    Object.NamePos = FToken.Pos;
    if (FToken.Kind == TTokenKind::Ident && FLexer.TakeSymbol(':')) {
      Object.Name = TFormText::ViewOf(FToken.Text);
      Take();
      Object.ClassName = ReadDottedIdent("the object's class name");
    } else if (TFormText FirstName = ReadDottedIdent("the object's name"); IsSymbol(':')) {
      Take();
      Object.Name = std::move(FirstName);
      Object.ClassName = ReadDottedIdent("the object's class name");
    } else {
      Object.ClassName = std::move(FirstName);
    }
    if (!Object.Name.empty()) CheckName(Object);
    if (IsSymbol('[')) Object.Order = ReadOrder();
    Object.HeaderEnd = FLastEnd;
    Object.Properties = ReadProperties(ADepth, true);
    Object.Children = ADepth == 0 ? ReadRootObjects() : ReadObjects(ADepth);
    if (!IsKeyword(FToken, TKeyword::End))
      Expected(Object.Children.empty() ? "a property, an object or 'end'" : "an object or 'end'");
    Object.EndStart = FToken.Pos.Offset;
    Object.EndEnd = FToken.EndOffset;
    Take();
  }

  // Every object's name is an identifier as the platform's are (letters of any script, digits,
  // _), whatever its class.
  static void CheckName(const TFormObject& AObject) {
    if (!System::SysUtils::IsValidIdent(AObject.Name))
      TLexer::Fail(AObject.NamePos,
                   System::QuotedText::Quote(AObject.Name) + " is not a valid component name");
  }

  // Names are unique in their scope, ignoring letter case: the form's, its own name among them,
  // and each frame's. The first name given again is refused where it stands.
  static void CheckUnique(const TFormObject& ARoot) {
    std::vector<const TFormObject*> Named, Frames;
    if (!ARoot.Name.empty()) Named.push_back(&ARoot);
    GatherScope(ARoot, Named, Frames);
    CheckUniqueIn(Named, ARoot);
    for (std::size_t I = 0; I < Frames.size(); ++I) {
      Named.clear();
      GatherScope(*Frames[I], Named, Frames);
      CheckUniqueIn(Named, ARoot);
    }
  }

  // Sorted by the names' hashes, then by place, equal names come together in the text's order:
  // the first of each is the one given first, and the next the one refused.
  static void CheckUniqueIn(const std::vector<const TFormObject*>& ANamed,
                            const TFormObject& ARoot) {
    std::vector<std::pair<std::uint64_t, const TFormObject*>> Sorted;
    Sorted.reserve(ANamed.size());
    for (const TFormObject* Object : ANamed) Sorted.emplace_back(NameHash(Object->Name), Object);
    std::sort(Sorted.begin(), Sorted.end(), [](const auto& A, const auto& B) {
      return A.first != B.first ? A.first < B.first
                                : A.second->NamePos.Offset < B.second->NamePos.Offset;
    });
    const TFormObject* Again = nullptr;
    const TFormObject* First = nullptr;
    for (std::size_t Start = 0, End = 0; Start < Sorted.size(); Start = End) {
      while (End < Sorted.size() && Sorted[End].first == Sorted[Start].first) ++End;
      for (std::size_t I = Start + 1; I < End; ++I)
        for (std::size_t J = Start; J < I; ++J)
          if (System::SysUtils::SameText(Sorted[J].second->Name, Sorted[I].second->Name) &&
              (!Again || Sorted[I].second->NamePos.Offset < Again->NamePos.Offset)) {
            Again = Sorted[I].second;
            First = Sorted[J].second;
            I = End;  // the next ones of this name come later still
            break;
          }
    }
    if (!Again) return;
    const String Name = System::QuotedText::Quote(Again->Name);
    const String Rule =
        ": a name is unique on the form, the form's own name included, ignoring letter case";
    if (First == &ARoot)
      TLexer::Fail(Again->NamePos, Name + " is the form's name, " + ARoot.Name + Rule);
    TLexer::Fail(Again->NamePos, Name + " is the name of " + First->Name + " (line " +
                                     IntToStr(First->NamePos.Line) + ") already" + Rule);
  }

  // The objects in an object at ADepth.
  TFormList<TFormObject> ReadObjects(int ADepth) {
    std::vector<TFormObject>& Children = ListAt(FLists.Children, ADepth);
    while (IsObjectKeyword(FToken)) ReadObject(Append(Children), ADepth + 1);
    return Kept(Children);
  }

  // The root's objects, read straight into their room in the arena: a generated form's root may
  // hold tens of thousands, which would otherwise be written twice. Room is made for as many as
  // the rest of the text holds at the size of those read so far, and a quarter more (but never
  // more than twice the rest of the text in bytes): first once the first is read, then whenever
  // that room is full.
  TFormList<TFormObject> ReadRootObjects() {
    TFormList<TFormObject> Objects{TFormAllocator<TFormObject>(&FArena)};
    if (!IsObjectKeyword(FToken)) return Objects;
    const std::size_t FirstStart = FToken.Pos.Offset;
    TFormObject First;
    ReadObject(First, 1);
    Objects.reserve(RootRoom(1, FirstStart));
    Objects.push_back(std::move(First));
    while (IsObjectKeyword(FToken)) {
      if (Objects.size() == Objects.capacity())
        Objects.reserve(Objects.size() + RootRoom(Objects.size(), FirstStart));
      ReadObject(Objects.emplace_back(), 1);
    }
    return Objects;
  }

  // The room for the root's objects that the rest of the text may hold, ARead of them read
  // from AFirstStart on, within the tree's room.
  std::size_t RootRoom(std::size_t ARead, std::size_t AFirstStart) const {
    const std::size_t Rest = FText.size() - FLastEnd;
    const std::size_t Average = std::max<std::size_t>((FLastEnd - AFirstStart) / ARead, 1);
    const std::size_t Room = 1 + std::min(Rest / Average * 5 / 4, 2 * Rest / sizeof(TFormObject));
    CheckRoom((ARead + Room) * sizeof(TFormObject));
    return Room;
  }

  // The properties up to the 'end' (or, in an object, up to its first object).
  TPropertyList ReadProperties(int ADepth, bool AInObject) {
    std::vector<TFormProperty>& Properties = ListAt(FLists.Properties, ADepth);
    while (FToken.Kind == TTokenKind::Ident && !IsKeyword(FToken, TKeyword::End) &&
           !(AInObject && IsObjectKeyword(FToken)))
      ReadProperty(Append(Properties), ADepth);
    return Kept(Properties);
  }

  void ReadProperty(TFormProperty& Property, int ADepth) {
    Property.Pos = FToken.Pos;
    if (FLexer.TakeSymbol('=')) {
      Property.Name = TFormText::ViewOf(FToken.Text);
      Take();
    } else {
      Property.Name = ReadDottedIdent("a property name");
      ExpectSymbol('=');
    }
    Property.ValueStart = FToken.Pos.Offset;
    ReadValue(Property.Value, ADepth + 1);
    Property.ValueEnd = FLastEnd;
  }

  void ReadValue(TFormValue& Value, int ADepth) {
    CheckNesting(ADepth);
    Value.Pos = FToken.Pos;
    switch (FToken.Kind) {
      case TTokenKind::Integer:
        Value.Kind = TValueKind::Integer;
        Value.Int = FToken.Int;
        Value.Text = TFormText::ViewOf(FToken.Text);
        Take();
        return;
      case TTokenKind::Float:
        Value.Kind = TValueKind::Float;
        Value.Text = TFormText::ViewOf(FToken.Text);
        Take();
        return;
      case TTokenKind::String:
        Value.Kind = TValueKind::String;
        Value.Text = ReadStringSum();
        return;
      case TTokenKind::Binary:
        Value.Kind = TValueKind::Binary;
        Value.Text = TFormText::ViewOf(FArena.Keep(FToken.Text));
        Take();
        return;
      case TTokenKind::Ident:
        // A missing value would otherwise take the object's 'end' for one.
        if (IsKeyword(FToken, TKeyword::End)) Expected("a value");
        Value.Kind = TValueKind::Ident;
        Value.Text = ReadDottedIdent("a value");
        return;
      default:
        break;
    }
    const TTextPos Pos = Value.Pos;
    Value = TFormValue(FArena);
    Value.Pos = Pos;
    if (IsSymbol('[')) {
      Value.Kind = TValueKind::Set;
      Value.EditElements() = ReadSet(ADepth);
    } else if (IsSymbol('(')) {
      Value.Kind = TValueKind::List;
      Take();
      std::vector<TFormValue>& Items = ListAt(FLists.Values, ADepth);
      while (!IsSymbol(')')) {
        if (FToken.Kind == TTokenKind::End) Expected("')'");
        ReadValue(Append(Items), ADepth + 1);
      }
      Value.EditItems() = Kept(Items);
      Take();
    } else if (IsSymbol('<')) {
      Value.Kind = TValueKind::Collection;
      ReadCollection(Value.EditCollection(), ADepth);
    } else {
      Expected("a value");
    }
  }

  // Strings joined with '+', also across lines.
  TFormText ReadStringSum() {
    FJoined = FToken.Text;
    Take();
    while (IsSymbol('+')) {
      Take();
      if (FToken.Kind != TTokenKind::String) Expected("a string after '+'");
      FJoined += FToken.Text;
      Take();
    }
    return TFormText::ViewOf(FArena.Keep(FJoined));
  }

  TFormList<TFormText> ReadSet(int ADepth) {
    Take();
    std::vector<TFormText>& Elements = ListAt(FLists.Elements, ADepth);
    if (!IsSymbol(']')) {
      for (;;) {
        Append(Elements) = ReadIdent("a set element");
        if (IsSymbol(']')) break;
        ExpectSymbol(',');
      }
    }
    Take();
    return Kept(Elements);
  }

  void ReadCollection(TFormList<TFormItem>& AItems, int ADepth) {
    Take();
    std::vector<TFormItem>& Items = ListAt(FLists.Items, ADepth);
    while (IsKeyword(FToken, TKeyword::Item)) {
      TFormItem& Item = Append(Items);
      Item.Pos = FToken.Pos;
      Take();
      if (IsSymbol('[')) Item.Order = ReadOrder();
      Item.HeaderEnd = FLastEnd;
      Item.Properties = ReadProperties(ADepth + 1, false);
      if (!IsKeyword(FToken, TKeyword::End)) Expected("a property or 'end'");
      Item.EndEnd = FToken.EndOffset;
      Take();
    }
    if (!IsSymbol('>')) Expected("'item' or '>'");
    AItems = Kept(Items);
    Take();
  }

  TFormArena& FArena;
  const String& FText;
  TLexer FLexer;
  TReadLists& FLists;
  const TNames FNames;
  const std::size_t FRoom;  // the most the tree may take
  TToken FToken;
  String FJoined;  // the pieces of a string joined with '+'
  std::size_t FLastEnd = 0;
};

// The break most of the text's lines end in: CR LF, LF or a lone CR (the first line's where two
// are as common); CR LF for a text of one line.
String DetectLineBreak(const String& AText) {
  const auto Feeds = static_cast<std::size_t>(std::count(AText.begin(), AText.end(), '\n'));
  const auto Returns = static_cast<std::size_t>(std::count(AText.begin(), AText.end(), '\r'));
  std::size_t Pairs = 0;
  if (Feeds && Returns)
    for (std::size_t P = AText.find('\r'); P != String::npos; P = AText.find('\r', P + 1))
      Pairs += P + 1 < AText.size() && AText[P + 1] == '\n';
  const std::size_t Counts[] = {Pairs, Feeds - Pairs, Returns - Pairs};
  const char* const Breaks[] = {"\r\n", "\n", "\r"};
  const std::size_t Most = *std::max_element(std::begin(Counts), std::end(Counts));
  if (Most == 0) return "\r\n";
  const std::size_t FirstBreak = AText.find_first_of("\r\n");
  const std::size_t First = AText[FirstBreak] == '\n'                                        ? 1
                            : FirstBreak + 1 < AText.size() && AText[FirstBreak + 1] == '\n' ? 0
                                                                                             : 2;
  if (Counts[First] == Most) return Breaks[First];
  return Breaks[std::max_element(std::begin(Counts), std::end(Counts)) - std::begin(Counts)];
}

// The blanks that one level of nesting adds in the text: what the first line indented deeper
// than the root's starts with beyond the root's own; two blanks for a text without one.
String DetectIndentStep(const String& AText, const TFormObject& ARoot) {
  const std::size_t RootLine = AText.find_last_of("\r\n", ARoot.Pos.Offset);
  const std::size_t RootStart = RootLine == String::npos ? 0 : RootLine + 1;
  const std::string_view RootIndent =
      std::string_view(AText).substr(RootStart, ARoot.Pos.Offset - RootStart);
  for (std::size_t Break = AText.find_first_of("\r\n", ARoot.Pos.Offset); Break != String::npos;
       Break = AText.find_first_of("\r\n", Break + 1)) {
    const std::size_t Start = Break + 1;
    const std::size_t End = std::min(AText.find_first_not_of(" \t", Start), AText.size());
    if (End == AText.size() || AText[End] == '\r' || AText[End] == '\n') continue;
    const std::string_view Indent = std::string_view(AText).substr(Start, End - Start);
    if (Indent.size() > RootIndent.size() && Indent.starts_with(RootIndent))
      return String(Indent.substr(RootIndent.size()));
    return "  ";
  }
  return "  ";
}

// The platform's other, binary form format: its signature, alone or after a resource header. It
// is told before any NUL byte it holds, whatever follows the signature.
void CheckNotBinary(std::string_view AText) {
  if (AText.starts_with("TPF0") || AText.starts_with(std::string_view("\xFF\x0A\x00", 3)))
    throw EFormFileError(1, 1, "a form in the binary format; only the text form is read");
}

// What the text is when it is UTF-16 rather than UTF-8: its first character's second byte (or
// first) is 0, as no text form's is.
void CheckNotUtf16(std::string_view AText) {
  const auto Fail = [](const char* AHow) {
    throw EFormFileError(1, 1, String("a form in UTF-16 (") + AHow + "); only UTF-8 text is read");
  };
  if (AText.starts_with("\xFF\xFE")) Fail("little-endian, with a byte-order mark");
  if (AText.starts_with("\xFE\xFF")) Fail("big-endian, with a byte-order mark");
  if (AText.size() >= 2 && AText[0] != '\0' && AText[1] == '\0')
    Fail("little-endian, without a byte-order mark");
  if (AText.size() >= 2 && AText[0] == '\0' && AText[1] != '\0')
    Fail("big-endian, without a byte-order mark");
}

// The line and column of the byte at AOffset, counted as the lexer counts them.
TTextPos PlaceOf(std::string_view AText, std::size_t AOffset) {
  TTextPos Place{.Offset = AOffset, .Line = 1, .Column = 1};
  std::size_t LineStart = AText.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
  for (std::size_t P = LineStart; P < AOffset; ++P) {
    if (AText[P] == '\n' || (AText[P] == '\r' && (P + 1 >= AText.size() || AText[P + 1] != '\n'))) {
      ++Place.Line;
      LineStart = P + 1;
    }
  }
  for (std::size_t P = LineStart; P < AOffset; ++P) Place.Column += !ContinuesCharacter(AText[P]);
  return Place;
}

}  // namespace

void CheckBlock(std::string_view ARead, std::size_t ANew) {
  if (ANew == 0) {
    CheckNotBinary(ARead);
    CheckNotUtf16(ARead);
  }
  if (const std::size_t Nul = ARead.find('\0', ANew); Nul != std::string_view::npos) {
    const TTextPos Place = PlaceOf(ARead, Nul);
    throw EFormFileError(Place.Line, Place.Column,
                         "unexpected character #0: a NUL byte, which no text form holds");
  }
}

TFormDocument ReadForm(String AText, TNames ANames) {
  CheckNotBinary(AText);
  CheckNotUtf16(AText);
  TFormDocument Document(std::move(AText));
  TParser(*Document.Arena(), ANames).ReadDocumentRoot(Document.Root);
  Document.LineBreak = DetectLineBreak(Document.Source());
  Document.IndentStep = DetectIndentStep(Document.Source(), Document.Root);
  return Document;
}

}  // namespace FormFileReader
