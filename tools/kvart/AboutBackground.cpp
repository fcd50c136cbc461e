// tools/kvart/AboutBackground.cpp: gradient, glow, node network and two fine gold accents.
#include "AboutBackground.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kvart {

namespace {

const TColor Umber = Rgb(70, 40, 10);
const TColor Amber = Rgb(166, 116, 38);
const TColor Glow = Rgb(236, 176, 80);
const TColor Gold = Rgb(255, 214, 140);

TColor BaseColour(double AX, double AY) {
  const double T = 0.6 * AX / AboutWidth + 0.4 * (1 - AY / AboutHeight);
  TColor C = Mix(Umber, Amber, T);
  const double D = std::hypot(AX - 450, AY - 70) / 240;
  if (D < 1) C = Mix(C, Glow, 0.45 * (1 - D) * (1 - D));
  const double Edge = std::min({AX, AY, AboutWidth - AX, AboutHeight - AY}) / 40;
  if (Edge < 1) C = Mix(C, Umber, 0.35 * (1 - Edge) * (1 - Edge));
  return C;
}

// Nodes on a jittered grid inside the upper-right field, from a fixed seed.
std::vector<TPoint> Nodes() {
  std::uint32_t Seed = 20261222;
  auto Next = [&] {
    Seed = Seed * 1664525u + 1013904223u;
    return (Seed >> 8) / double(1 << 24);
  };
  std::vector<TPoint> Points;
  for (double Y = 24; Y <= 140; Y += 38)
    for (double X = 292; X <= 530; X += 46) {
      const TPoint P{X + (Next() - 0.5) * 30, Y + (Next() - 0.5) * 26};
      if (Next() < 0.82) Points.push_back(P);
    }
  return Points;
}

}  // namespace

void DrawAboutBackground(TCanvas& C) {
  C.Shade(BaseColour);
  const std::vector<TPoint> Points = Nodes();
  for (std::size_t I = 0; I < Points.size(); ++I)
    for (std::size_t J = I + 1; J < Points.size(); ++J) {
      const double D = std::hypot(Points[I].X - Points[J].X, Points[I].Y - Points[J].Y);
      if (D < 72) C.Line(Points[I], Points[J], 1.1, Gold, 0.30 * (1.2 - D / 72));
    }
  for (std::size_t I = 0; I < Points.size(); ++I) {
    const double R = 2 + (I * 7 % 5) * 0.6;
    C.FillCircle(Points[I], R + 3.5, Gold, 0.10);
    C.FillCircle(Points[I], R, Gold, 0.85);
  }
  // Signal rings round the brightest node, fading outwards.
  const TPoint Source = Points.empty() ? TPoint{470, 60} : Points[Points.size() / 2];
  for (int K = 1; K <= 3; ++K) C.Ring(Source, 12.0 * K, 1.0, Gold, 0.35 / K);
  // A fine rule between the names and the copyright, and a line down the left margin.
  for (double X = 56; X < 246; X += 0.5) {
    const double Fade = std::sin((X - 56) / 190 * 3.14159);
    C.FillRect(X, 155, X + 0.5, 156.5, Gold, 0.55 * Fade);
  }
  for (double Y = 28; Y < 308; Y += 0.5) {
    const double Fade = std::sin((Y - 28) / 280 * 3.14159);
    C.FillRect(36, Y, 37.5, Y + 0.5, Gold, 0.40 * Fade);
  }
}

}  // namespace kvart
