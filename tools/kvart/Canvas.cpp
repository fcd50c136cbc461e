// tools/kvart/Canvas.cpp: sample-grid drawing, the capital font and the bitmap file writer.
#include "Canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvart {

namespace {

// 5 x 7 capitals, digits and a few signs; each row is five characters, '#' set.
struct TGlyph {
  // GlyphOf compares this exactly, so a lowercase letter does not match its capital.
  char Char;
  // Text reads five characters of each of the seven rows without checking, so a shorter row would
  // be read past its end.
  const char* Rows[7];
};
constexpr TGlyph Font[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'>', {"#    ", " #   ", "  #  ", "   # ", "  #  ", " #   ", "#    "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
};

const TGlyph& GlyphOf(char AChar) {
  for (const TGlyph& G : Font)
    if (G.Char == AChar) return G;
  // A character without a glyph of its own is drawn as the last entry, so '?' must stay last when
  // the table grows.
  return Font[std::size(Font) - 1];
}

// Projects P onto the line through A and B, with T running from 0 at A to 1 at B. Equal ends leave
// T at 0, which avoids dividing by zero and measures the distance to A.
double DistanceToSegment(TPoint P, TPoint A, TPoint B) {
  const double DX = B.X - A.X, DY = B.Y - A.Y;
  const double Length2 = DX * DX + DY * DY;
  double T = Length2 > 0 ? ((P.X - A.X) * DX + (P.Y - A.Y) * DY) / Length2 : 0;
  // Past either end the nearest point is the end itself, which gives Line its round caps.
  T = std::clamp(T, 0.0, 1.0);
  return std::hypot(P.X - (A.X + T * DX), P.Y - (A.Y + T * DY));
}

// Low byte first, as the bitmap format wants: 54 in four bytes goes out as 54, 0, 0, 0.
void PutLe(std::vector<std::uint8_t>& AOut, std::uint32_t AValue, int ABytes) {
  for (int I = 0; I < ABytes; ++I) AOut.push_back(static_cast<std::uint8_t>(AValue >> (8 * I)));
}

}  // namespace

TColor Rgb(int AR, int AG, int AB) { return TColor{double(AR), double(AG), double(AB)}; }

TColor Mix(TColor A, TColor B, double AT) {
  AT = std::clamp(AT, 0.0, 1.0);
  return TColor{A.R + (B.R - A.R) * AT, A.G + (B.G - A.G) * AT, A.B + (B.B - A.B) * AT};
}

// Each pixel holds AScale x AScale samples, so 10 x 10 pixels at scale 4 take 1600. Shapes are
// drawn on samples and only BitmapFile averages them, which smooths the edges.
TCanvas::TCanvas(int AWidth, int AHeight, int AScale)
    : FWidth(AWidth),
      FHeight(AHeight),
      FScale(AScale),
      FSamples(static_cast<std::size_t>(AWidth * AScale) * AHeight * AScale) {}

void TCanvas::Blend(int ASX, int ASY, TColor AColor, double AAlpha) {
  if (ASX < 0 || ASY < 0 || ASX >= FWidth * FScale || ASY >= FHeight * FScale) return;
  // Samples lie row by row from the top: at width 10 and scale 2, sample (3, 1) is at 1 * 20 + 3 =
  // 23.
  TColor& S = FSamples[static_cast<std::size_t>(ASY) * FWidth * FScale + ASX];
  S = Mix(S, AColor, AAlpha);
}

// The shapes below all draw through this: it walks the samples of a bounding box given in pixels
// and blends those whose centre AInside accepts. Each sample is visited once, so a translucent
// shape has even strength, while separate shapes that overlap build up.
template <class Inside>
void TCanvas::FillWhere(double AX1, double AY1, double AX2, double AY2, TColor AColor,
                        double AAlpha, Inside AInside) {
  // The box is rounded outwards to whole samples and cut to the canvas. At scale 4, 1.1 to 2.3
  // becomes samples 4 to 9, since 4.4 rounds down to 4 and 9.2 up to an exclusive 10.
  const int SX1 = std::max(0, int(std::floor(AX1 * FScale)));
  const int SY1 = std::max(0, int(std::floor(AY1 * FScale)));
  const int SX2 = std::min(FWidth * FScale, int(std::ceil(AX2 * FScale)));
  const int SY2 = std::min(FHeight * FScale, int(std::ceil(AY2 * FScale)));
  for (int Y = SY1; Y < SY2; ++Y)
    for (int X = SX1; X < SX2; ++X)
      if (AInside(TPoint{(X + 0.5) / FScale, (Y + 0.5) / FScale})) Blend(X, Y, AColor, AAlpha);
}

void TCanvas::FillRect(double AX1, double AY1, double AX2, double AY2, TColor AColor,
                       double AAlpha) {
  FillWhere(AX1, AY1, AX2, AY2, AColor, AAlpha, [](TPoint) { return true; });
}

void TCanvas::FillRoundRect(double AX1, double AY1, double AX2, double AY2, double ARadius,
                            TColor AColor, double AAlpha) {
  FillWhere(AX1, AY1, AX2, AY2, AColor, AAlpha, [&](TPoint P) {
    // (CX, CY) is the nearest point of the rectangle shrunk by ARadius. With a 20 x 20 square at
    // the origin and radius 4, point (1, 1) is 4.24 from (4, 4) and left out, while (1, 10) is 3
    // from (4, 10) and filled. ARadius must not exceed half of either side, or the clamp bounds
    // cross.
    const double CX = std::clamp(P.X, AX1 + ARadius, AX2 - ARadius);
    const double CY = std::clamp(P.Y, AY1 + ARadius, AY2 - ARadius);
    return std::hypot(P.X - CX, P.Y - CY) <= ARadius;
  });
}

void TCanvas::FillCircle(TPoint ACentre, double ARadius, TColor AColor, double AAlpha) {
  FillWhere(ACentre.X - ARadius, ACentre.Y - ARadius, ACentre.X + ARadius, ACentre.Y + ARadius,
            AColor, AAlpha,
            [&](TPoint P) { return std::hypot(P.X - ACentre.X, P.Y - ACentre.Y) <= ARadius; });
}

void TCanvas::Ring(TPoint ACentre, double ARadius, double AWidth, TColor AColor, double AAlpha) {
  Arc(ACentre, ARadius, AWidth, 0, 360, AColor, AAlpha);
}

// Angles are in degrees, 0 to the right and growing anticlockwise on screen; the Y difference is
// reversed below because Y grows downwards. The stroke lies half inside ARadius and half outside.
void TCanvas::Arc(TPoint ACentre, double ARadius, double AWidth, double AFrom, double ATo,
                  TColor AColor, double AAlpha) {
  const double Outer = ARadius + AWidth / 2;
  FillWhere(ACentre.X - Outer, ACentre.Y - Outer, ACentre.X + Outer, ACentre.Y + Outer, AColor,
            AAlpha, [&](TPoint P) {
              const double D = std::hypot(P.X - ACentre.X, P.Y - ACentre.Y);
              if (std::abs(D - ARadius) > AWidth / 2) return false;
              double Angle = std::atan2(ACentre.Y - P.Y, P.X - ACentre.X) * 180 / std::numbers::pi;
              // atan2 gives -180 to 180, so angles below AFrom move up a turn. For an arc from 90
              // to 270, straight down comes as -90 and becomes 270, which is in.
              if (Angle < AFrom) Angle += 360;
              return Angle >= AFrom && Angle <= ATo;
            });
}

void TCanvas::Line(TPoint A, TPoint B, double AWidth, TColor AColor, double AAlpha) {
  const double R = AWidth / 2;
  FillWhere(std::min(A.X, B.X) - R, std::min(A.Y, B.Y) - R, std::max(A.X, B.X) + R,
            std::max(A.Y, B.Y) + R, AColor, AAlpha,
            [&](TPoint P) { return DistanceToSegment(P, A, B) <= R; });
}

void TCanvas::FillPolygon(const std::vector<TPoint>& APoints, TColor AColor, double AAlpha) {
  double X1 = 1e9, Y1 = 1e9, X2 = -1e9, Y2 = -1e9;
  for (TPoint P : APoints) {
    X1 = std::min(X1, P.X), Y1 = std::min(Y1, P.Y), X2 = std::max(X2, P.X), Y2 = std::max(Y2, P.Y);
  }
  FillWhere(X1, Y1, X2, Y2, AColor, AAlpha, [&](TPoint P) {
    bool In = false;  // even-odd rule
    for (std::size_t I = 0, J = APoints.size() - 1; I < APoints.size(); J = I++) {
      const TPoint A = APoints[I], B = APoints[J];
      // Counts edges crossed by a ray going right from P. Comparing both ends with the same >
      // counts a shared corner consistently and skips level edges, so the division is never by
      // zero. In the triangle (0,0), (10,0), (0,10), point (2, 2) crosses only the slanted edge,
      // at X = 8, and is inside.
      if ((A.Y > P.Y) != (B.Y > P.Y) && P.X < (B.X - A.X) * (P.Y - A.Y) / (B.Y - A.Y) + A.X)
        In = !In;
    }
    return In;
  });
}

// AX, AY is the top left corner and ASize the side of one font cell, so a capital is 5 * ASize
// wide and 7 * ASize high.
void TCanvas::Text(double AX, double AY, const std::string& AText, double ASize, TColor AColor) {
  for (char C : AText) {
    const TGlyph& G = GlyphOf(C);
    for (int Row = 0; Row < 7; ++Row)
      for (int Col = 0; Col < 5; ++Col)
        if (G.Rows[Row][Col] == '#')
          FillRect(AX + Col * ASize, AY + Row * ASize, AX + (Col + 1) * ASize,
                   AY + (Row + 1) * ASize, AColor);
    // Five columns and a blank one between letters.
    AX += 6 * ASize;
  }
}

double TCanvas::TextWidth(const std::string& AText, double ASize) {
  // The last letter has no gap after it: three letters at size 2 take 17 * 2 = 34. Empty text is
  // handled apart because the unsigned 0 - 1 would wrap to a huge number.
  return AText.empty() ? 0 : (6 * AText.size() - 1) * ASize;
}

std::vector<std::uint8_t> TCanvas::BitmapFile() const {
  // Bitmap rows are padded to a multiple of four bytes: width 5 needs 15 and takes 16.
  const std::uint32_t RowSize = (FWidth * 3 + 3) & ~3u;
  const std::uint32_t ImageSize = RowSize * FHeight;
  std::vector<std::uint8_t> Out;
  Out.push_back('B');
  Out.push_back('M');
  PutLe(Out, 14 + 40 + ImageSize, 4);
  PutLe(Out, 0, 4);
  // Pixels start right after the 14-byte file header and the 40-byte info header.
  PutLe(Out, 14 + 40, 4);
  for (std::uint32_t V : {40u, std::uint32_t(FWidth), std::uint32_t(FHeight)}) PutLe(Out, V, 4);
  PutLe(Out, 1, 2);   // planes
  PutLe(Out, 24, 2);  // bits a pixel
  for (std::uint32_t V : {0u /* BI_RGB */, ImageSize, 0u, 0u, 0u, 0u}) PutLe(Out, V, 4);
  const double Count = double(FScale) * FScale;
  // A positive height in the header means the bottom row comes first.
  for (int Y = FHeight - 1; Y >= 0; --Y) {
    for (int X = 0; X < FWidth; ++X) {
      TColor Sum;
      for (int SY = 0; SY < FScale; ++SY)
        for (int SX = 0; SX < FScale; ++SX) {
          const TColor& S = FSamples[static_cast<std::size_t>(Y * FScale + SY) * FWidth * FScale +
                                     X * FScale + SX];
          Sum.R += S.R, Sum.G += S.G, Sum.B += S.B;
        }
      // Stored blue, green, red. The average is rounded and clamped before narrowing, since 256
      // would otherwise wrap to 0.
      for (double V : {Sum.B, Sum.G, Sum.R})
        Out.push_back(static_cast<std::uint8_t>(std::clamp(std::lround(V / Count), 0L, 255L)));
    }
    for (std::uint32_t Pad = FWidth * 3; Pad < RowSize; ++Pad) Out.push_back(0);
  }
  return Out;
}

}  // namespace kvart
