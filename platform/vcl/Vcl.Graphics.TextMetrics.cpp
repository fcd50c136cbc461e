// platform/vcl/Vcl.Graphics.TextMetrics.cpp: metrics tables for the typefaces the dialogs use
// (Arial, Arial bold, Arial Black; other names measure as Arial) and text layout over them.
// Widths are in thousandths of the em and rounded to whole pixels a character, as a screen font
// hints them.
#include "Vcl.Graphics.TextMetrics.hpp"

#include <algorithm>
#include <cmath>

#include "System.SysUtils.hpp"

namespace Vcl::Graphics {

namespace {

// Advance widths of the characters 32 to 126, sixteen a row.
using TWidthTable = short[95];

// clang-format off
constexpr TWidthTable ArialWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
    333, 556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
    556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};

constexpr TWidthTable ArialBoldWidths = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556, 333, 333, 584, 584, 584, 611,
    975, 722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833, 722, 778,
    667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 333, 278, 333, 584, 556,
    333, 556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889, 611, 611,
    611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500, 389, 280, 389, 584};

constexpr TWidthTable ArialBlackWidths = {
    333, 389, 500, 667, 667, 1000, 889, 278, 389, 389, 556, 667, 333, 333, 333, 278,
    667, 667, 667, 667, 667, 667, 667, 667, 667, 667, 333, 333, 667, 667, 667, 611,
    944, 778, 778, 778, 778, 722, 667, 833, 833, 389, 611, 833, 667, 944, 833, 833,
    722, 833, 778, 722, 722, 833, 778, 1056, 778, 778, 722, 389, 278, 389, 667, 500,
    333, 667, 667, 667, 667, 667, 389, 667, 667, 333, 333, 667, 333, 1000, 667, 667,
    667, 667, 444, 611, 444, 667, 611, 889, 667, 611, 556, 389, 278, 389, 667};
// clang-format on

// A typeface: its widths and its ascent and descent in units of its em.
struct TFaceMetrics {
  const TWidthTable* Widths;
  int Ascent;
  int Descent;
  int UnitsPerEm;
};

constexpr TFaceMetrics Arial{&ArialWidths, 1854, 434, 2048};
constexpr TFaceMetrics ArialBold{&ArialBoldWidths, 1854, 434, 2048};
constexpr TFaceMetrics ArialBlack{&ArialBlackWidths, 2254, 634, 2048};

const TFaceMetrics& FaceOf(const TFont& AFont) {
  if (System::SysUtils::SameText(AFont.Name(), "Arial Black")) return ArialBlack;
  return AFont.Style().Contains(TFontStyle::fsBold) ? ArialBold : Arial;
}

// The em in pixels: a negative height is the character height itself, a positive one the whole
// cell (ascent plus descent).
double EmPixels(const TFont& AFont, const TFaceMetrics& AFace) {
  const int Height = AFont.Height();
  if (Height < 0) return -Height;
  return static_cast<double>(Height) * AFace.UnitsPerEm / (AFace.Ascent + AFace.Descent);
}

// The next code point of UTF-8 text at AIndex, which it moves past; a broken sequence gives one
// byte as its own character.
char32_t NextCodePoint(const String& AText, std::size_t& AIndex) {
  const auto Lead = static_cast<unsigned char>(AText[AIndex++]);
  const int Extra = Lead >= 0xF0 ? 3 : Lead >= 0xE0 ? 2 : Lead >= 0xC0 ? 1 : 0;
  if (Extra == 0 || AIndex + Extra > AText.size()) return Lead;
  char32_t Code = Lead & (0x3F >> Extra);
  for (int I = 0; I < Extra; ++I) {
    const auto Next = static_cast<unsigned char>(AText[AIndex + I]);
    if ((Next & 0xC0) != 0x80) return Lead;
    Code = (Code << 6) | (Next & 0x3F);
  }
  AIndex += Extra;
  return Code;
}

// The character whose width a Latin-1 letter shares (its base letter); '0' for the rest.
char WidthSample(char32_t ACode) {
  if (ACode >= 32 && ACode <= 126) return static_cast<char>(ACode);
  constexpr const char* Latin1 =  // U+00C0 to U+00FF
      "AAAAAAMCEEEEIIIIDNOOOOO+OUUUUYPbaaaaaamceeeeiiiionooooo+ouuuuypy";
  if (ACode >= 0xC0 && ACode <= 0xFF) return Latin1[ACode - 0xC0];
  if (ACode == 0xA9 || ACode == 0xAE) return 'O';  // copyright and registered signs
  return '0';
}

int CharWidth(const TFaceMetrics& AFace, double AEm, char32_t ACode) {
  if (ACode < 32 || ACode == 127) return 0;
  const int Units = (*AFace.Widths)[WidthSample(ACode) - 32];
  return static_cast<int>(std::lround(Units * AEm / 1000.0));
}

// The text without its accelerator marks.
String DrawnText(const String& AText) {
  String Result;
  for (std::size_t I = 0; I < AText.size(); ++I) {
    if (AText[I] == '&') {
      if (I + 1 == AText.size()) break;
      ++I;
    }
    Result += AText[I];
  }
  return Result;
}

// Breaks one paragraph at blanks so that its lines fit AWidth where the words allow.
void WrapParagraph(const TFont& AFont, const String& AText, int AWidth,
                   std::vector<String>& ALines) {
  String Line;
  bool HasWord = false;
  std::size_t P = 0;
  while (P < AText.size()) {
    const std::size_t WordStart = AText.find_first_not_of(' ', P);
    if (WordStart == String::npos) break;  // blanks at the end take no room
    std::size_t WordEnd = AText.find(' ', WordStart);
    if (WordEnd == String::npos) WordEnd = AText.size();
    const String Piece = AText.substr(P, WordEnd - P);  // the blanks before the word, and the word
    if (HasWord && TextWidth(AFont, Line + Piece) > AWidth) {
      ALines.push_back(Line);
      Line = AText.substr(WordStart, WordEnd - WordStart);
    } else {
      Line += Piece;
    }
    HasWord = true;
    P = WordEnd;
  }
  ALines.push_back(Line);
}

}  // namespace

int TextHeight(const TFont& AFont) {
  const TFaceMetrics& Face = FaceOf(AFont);
  const double Em = EmPixels(AFont, Face);
  return static_cast<int>(std::lround(Em * Face.Ascent / Face.UnitsPerEm) +
                          std::lround(Em * Face.Descent / Face.UnitsPerEm));
}

int TextWidth(const TFont& AFont, const String& AText) {
  const TFaceMetrics& Face = FaceOf(AFont);
  const double Em = EmPixels(AFont, Face);
  int Width = 0;
  for (std::size_t I = 0; I < AText.size();) Width += CharWidth(Face, Em, NextCodePoint(AText, I));
  return Width;
}

std::vector<String> TextLines(const TFont& AFont, const String& AText, int AWrapWidth,
                              bool AShowAccelChar) {
  const String Text = AShowAccelChar ? DrawnText(AText) : AText;
  std::vector<String> Lines;
  std::size_t Start = 0;
  while (true) {
    std::size_t End = Text.find_first_of("\r\n", Start);
    const String Paragraph = Text.substr(Start, End == String::npos ? String::npos : End - Start);
    if (AWrapWidth > 0)
      WrapParagraph(AFont, Paragraph, AWrapWidth, Lines);
    else
      Lines.push_back(Paragraph);
    if (End == String::npos) break;
    if (Text[End] == '\r' && End + 1 < Text.size() && Text[End + 1] == '\n') ++End;
    Start = End + 1;
  }
  return Lines;
}

TTextExtent TextExtent(const TFont& AFont, const String& AText, int AWrapWidth,
                       bool AShowAccelChar) {
  const std::vector<String> Lines =
      TextLines(AFont, AText.empty() ? String(" ") : AText, AWrapWidth, AShowAccelChar);
  int Width = 0;
  for (const String& Line : Lines) Width = std::max(Width, TextWidth(AFont, Line));
  return {Width, TextHeight(AFont) * static_cast<int>(Lines.size())};
}

}  // namespace Vcl::Graphics
