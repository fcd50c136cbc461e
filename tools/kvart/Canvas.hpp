// tools/kvart/Canvas.hpp: a small anti-aliased raster canvas for the artwork: shapes are drawn
// on a finer grid and averaged down, and the result is written as a 24-bit bottom-up bitmap.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kvart {

struct TColor {
  double R = 0, G = 0, B = 0;
};
TColor Rgb(int AR, int AG, int AB);
TColor Mix(TColor A, TColor B, double AT);  // AT = 0 gives A, 1 gives B

struct TPoint {
  double X = 0, Y = 0;
};

// Coordinates are in final pixels; the canvas keeps Scale x Scale samples a pixel.
class TCanvas {
 public:
  TCanvas(int AWidth, int AHeight, int AScale);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }

  // Each sample's colour from a function of its position (gradients, textures).
  template <class F>
  void Shade(F AColorAt) {
    for (int Y = 0; Y < FHeight * FScale; ++Y)
      for (int X = 0; X < FWidth * FScale; ++X)
        Blend(X, Y, AColorAt((X + 0.5) / FScale, (Y + 0.5) / FScale), 1.0);
  }
  void FillRect(double AX1, double AY1, double AX2, double AY2, TColor AColor, double AAlpha = 1);
  void FillRoundRect(double AX1, double AY1, double AX2, double AY2, double ARadius, TColor AColor,
                     double AAlpha = 1);
  void FillCircle(TPoint ACentre, double ARadius, TColor AColor, double AAlpha = 1);
  void Ring(TPoint ACentre, double ARadius, double AWidth, TColor AColor, double AAlpha = 1);
  // An arc of a ring from angle AFrom to ATo, in degrees counter-clockwise from the right.
  void Arc(TPoint ACentre, double ARadius, double AWidth, double AFrom, double ATo, TColor AColor,
           double AAlpha = 1);
  void Line(TPoint A, TPoint B, double AWidth, TColor AColor, double AAlpha = 1);
  void FillPolygon(const std::vector<TPoint>& APoints, TColor AColor, double AAlpha = 1);
  // Text in the built-in 5 x 7 capital font, each font pixel ASize pixels wide.
  void Text(double AX, double AY, const std::string& AText, double ASize, TColor AColor);
  static double TextWidth(const std::string& AText, double ASize);

  // The averaged pixels as a device-independent bitmap file: file header, 40-byte info header,
  // bottom-up rows of blue, green, red, each padded to four bytes.
  std::vector<std::uint8_t> BitmapFile() const;

 private:
  template <class Inside>
  void FillWhere(double AX1, double AY1, double AX2, double AY2, TColor AColor, double AAlpha,
                 Inside AInside);
  void Blend(int ASX, int ASY, TColor AColor, double AAlpha);

  int FWidth, FHeight, FScale;
  std::vector<TColor> FSamples;
};

}  // namespace kvart
