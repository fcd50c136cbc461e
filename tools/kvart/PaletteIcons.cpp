// tools/kvart/PaletteIcons.cpp: each picture is a base figure (a screen for clients, a tower for
// servers, plates, pages, a clock) with a badge or detail that tells the class apart.
#include "PaletteIcons.hpp"

#include <cmath>
#include <numbers>

namespace kvart {

namespace {

// Paints each palette picture in layers on a canvas, where a later shape covers an earlier one. A
// picture function first lays a base that fills the whole face, either through Background itself
// or through Screen, Tower or Page, which call it, and then adds a badge or details on top.
// Coordinates are final pixels with y growing downwards. The functions share only constant
// colours, so the pictures can be drawn in any order. PaletteIcons ties each function to the class
// name it is drawn for, and the caller supplies a canvas of IconSize by IconSize.
const TColor Face = Rgb(240, 240, 240);
const TColor Ink = Rgb(38, 44, 56);
const TColor White = Rgb(255, 255, 255);
const TColor TcpRed = Rgb(208, 58, 44);
const TColor UdpGreen = Rgb(40, 150, 64);
const TColor CastPurple = Rgb(128, 60, 168);
const TColor PingOrange = Rgb(232, 128, 24);
const TColor SimpleTeal = Rgb(0, 140, 150);
const TColor Blue = Rgb(44, 108, 200);
const TColor Amber = Rgb(230, 170, 40);

double Rad(double ADegrees) { return ADegrees * std::numbers::pi / 180; }
// The sine is subtracted because y grows downwards, so angles run counter-clockwise from the right
// as they do in TCanvas::Arc. From (12, 12) with radius 10.5, 90 degrees gives (12, 1.5), straight
// up.
TPoint Polar(TPoint C, double R, double ADegrees) {
  return {C.X + R * std::cos(Rad(ADegrees)), C.Y - R * std::sin(Rad(ADegrees))};
}

// Must be the first layer of a picture, since it is opaque and covers the full face.
void Background(TCanvas& C) { C.FillRect(0, 0, IconSize, IconSize, Face); }

void Screen(TCanvas& C, TColor AScreen) {
  Background(C);
  C.FillRoundRect(1, 2.5, 19, 16, 1.5, Ink);
  C.FillRect(2.5, 4, 17.5, 14.5, AScreen);
  // A quarter-strength white strip over the top two pixels of the glass lightens whatever screen
  // colour was passed, so it works for both the blue and the dark screen.
  C.FillRect(2.5, 4, 17.5, 6, White, 0.25);
  C.FillRect(8.5, 16, 11.5, 19, Ink);
  C.FillRoundRect(5, 18.5, 15, 20.5, 1, Ink);
}

void Tower(TCanvas& C) {
  Background(C);
  C.FillRoundRect(3, 1.5, 14.5, 22.5, 1.5, Rgb(84, 94, 110));
  C.FillRect(4.5, 3, 13, 4.5, Rgb(130, 140, 155));
  // Slots 1.5 high at a pitch of 3 leave equal gaps of 1.5 between them.
  for (double Y : {6.5, 9.5, 12.5}) C.FillRect(5, Y, 12.5, Y + 1.5, Ink);
  C.FillCircle({6.5, 19}, 1.2, Rgb(90, 220, 110));
}

// A round badge at the lower right carrying a letter or a sign.
void Badge(TCanvas& C, TColor AColor) {
  // The white disc is one pixel larger than the coloured one and leaves a rim that separates the
  // badge from the figure beneath. It reaches 17 + 6.8 = 23.8, just inside the 24-pixel face.
  C.FillCircle({17, 17}, 6.8, White);
  C.FillCircle({17, 17}, 5.8, AColor);
}
void BadgeLetter(TCanvas& C, TColor AColor, char ALetter) {
  Badge(C, AColor);
  // At size 1 a glyph is 5 x 7 pixels, so starting at (14.5, 13.5) puts its middle on the badge
  // centre: 14.5 + 2.5 = 17 and 13.5 + 3.5 = 17.
  C.Text(14.5, 13.5, std::string(1, ALetter), 1, White);
}
// One sender fanning out to three receivers.
void BadgeCast(TCanvas& C) {
  Badge(C, CastPurple);
  const TPoint Source{13.8, 17};
  for (double Y : {13.6, 17.0, 20.4}) {
    C.Line(Source, {19.6, Y}, 1.0, White);
    C.FillCircle({19.6, Y}, 1.2, White);
  }
  // Drawn last so that the larger dot covers the point where the three lines meet.
  C.FillCircle(Source, 1.6, White);
}
void BadgePing(TCanvas& C) {
  Badge(C, PingOrange);
  C.FillCircle({14.5, 17}, 1.3, White);
  // Both arcs are centred on the dot, and their angles run through 0, so they open to the right.
  C.Arc({14.5, 17}, 3.2, 1.1, -50, 50, White);
  C.Arc({14.5, 17}, 5.4, 1.1, -40, 40, White);
}
void BadgeTerminal(TCanvas& C) {
  Badge(C, Ink);
  C.Line({13.8, 14.5}, {16.3, 17}, 1.3, Rgb(120, 240, 120));
  C.Line({16.3, 17}, {13.8, 19.5}, 1.3, Rgb(120, 240, 120));
  C.Line({17.5, 20}, {20.5, 20}, 1.3, Rgb(120, 240, 120));
}

// Stacks three slanted plates in a box 20 x 15 units large, multiplied by AScale, with its upper
// left corner at (AX, AY). At (0.5, 6) and scale 0.75 the stack spans x 0.5 to 15.5 and y 6 to
// 17.25.
void Plates(TCanvas& C, double AX, double AY, double AScale) {
  const TColor Colors[] = {Rgb(232, 128, 24), Rgb(0, 150, 150), Blue};
  for (int I = 0; I < 3; ++I) {
    // The index is reversed, so Colors runs from the bottom plate to the top one: I = 0 lies 10
    // units below AY and I = 2 at AY itself.
    const double Y = AY + (2 - I) * 5 * AScale;
    C.FillPolygon({{AX + 4 * AScale, Y},
                   {AX + 20 * AScale, Y},
                   {AX + 16 * AScale, Y + 5 * AScale},
                   {AX, Y + 5 * AScale}},
                  Ink);
    C.FillPolygon({{AX + 4.8 * AScale, Y + 0.8 * AScale},
                   {AX + 18.4 * AScale, Y + 0.8 * AScale},
                   {AX + 15.4 * AScale, Y + 4.2 * AScale},
                   {AX + 1.6 * AScale, Y + 4.2 * AScale}},
                  Colors[I]);
  }
}

// Draws a sheet from AX to AX + AW with a folded upper right corner, and clears the face first, so
// anything else must follow it. The defaults give a sheet from x = 3 to 17.
void Page(TCanvas& C, double AX = 3, double AW = 14) {
  Background(C);
  const double X2 = AX + AW;
  C.FillPolygon({{AX, 1.5}, {X2 - 4, 1.5}, {X2, 5.5}, {X2, 22.5}, {AX, 22.5}}, Ink);
  C.FillPolygon({{AX + 1, 2.5}, {X2 - 4.5, 2.5}, {X2 - 1, 6}, {X2 - 1, 21.5}, {AX + 1, 21.5}},
                White);
  // The fold fills the triangle under the slanted edge of the white polygon and shares its two end
  // points, so no gap shows between them.
  C.FillPolygon({{X2 - 4.5, 2.5}, {X2 - 1, 6}, {X2 - 4.5, 6}}, Rgb(190, 200, 215));
}
// Rows start at y = 8 with a pitch of 3, and odd rows end 3 pixels earlier to look like ragged
// text. Five rows end at 21.2, just above the sheet's inner edge at 21.5, so ACount must not
// exceed 5.
void PageLines(TCanvas& C, double AX, double AX2, int ACount) {
  for (int I = 0; I < ACount; ++I)
    C.FillRect(AX, 8 + I * 3, AX2 - (I % 2) * 3, 9.2 + I * 3, Rgb(120, 130, 150));
}

void Diamond(TCanvas& C, TPoint AC, double AR, TColor AColor) {
  C.FillPolygon({{AC.X, AC.Y - AR}, {AC.X + AR, AC.Y}, {AC.X, AC.Y + AR}, {AC.X - AR, AC.Y}}, Ink);
  // Taking 1.3 off the half-diagonal leaves a rim about 0.9 pixels thick, because the sides run at
  // 45 degrees (1.3 / 1.41).
  const double R = AR - 1.3;
  C.FillPolygon({{AC.X, AC.Y - R}, {AC.X + R, AC.Y}, {AC.X, AC.Y + R}, {AC.X - R, AC.Y}}, AColor);
}

void Clock(TCanvas& C, TPoint AC, double AR) {
  C.FillCircle(AC, AR, Ink);
  C.FillCircle(AC, AR - 1.4, White);
  // H counts hours in steps of three, 30 degrees each, which puts the four marks at 0, 90, 180 and
  // 270 degrees.
  for (int H = 0; H < 12; H += 3) C.FillCircle(Polar(AC, AR - 2.6, H * 30), 0.7, Ink);
  // One hand points straight up and the red one 20 degrees below the right, between three and four
  // o'clock.
  C.Line(AC, Polar(AC, AR - 3.2, 90), 1.4, Ink);
  C.Line(AC, Polar(AC, AR - 4.2, -20), 1.4, TcpRed);
}

// Approximates a sine curve by half-pixel segments, each starting where the last one ended. The
// phase depends on X alone, so waves drawn at different heights run parallel. One period is about
// 5.7 pixels (2 pi / 1.1).
void Wave(TCanvas& C, double AY, double AX1, double AX2, TColor AColor) {
  for (double X = AX1; X < AX2; X += 0.5)
    C.Line({X, AY + 1.2 * std::sin(X * 1.1)}, {X + 0.5, AY + 1.2 * std::sin((X + 0.5) * 1.1)}, 1.3,
           AColor);
}

// The comma operator evaluates left to right, so the base figure is finished before its badge goes
// on top. The other one-line pictures rely on the same order.
void TcpClient(TCanvas& C) { Screen(C, Blue), BadgeLetter(C, TcpRed, 'T'); }
void UdpClient(TCanvas& C) { Screen(C, Blue), BadgeLetter(C, UdpGreen, 'U'); }
void CmdTcpClient(TCanvas& C) {
  Screen(C, Rgb(20, 24, 30));
  C.Text(3.5, 5.5, ">", 1, Rgb(120, 240, 120));
  // The cursor bar ends at y = 12.5, level with the bottom of the 7-pixel-high prompt sign that
  // starts at 5.5.
  C.FillRect(9, 11.5, 13, 12.5, Rgb(120, 240, 120));
  BadgeLetter(C, TcpRed, 'T');
}
void IpmCastClient(TCanvas& C) { Screen(C, Blue), BadgeCast(C); }
void IcmpClient(TCanvas& C) { Screen(C, Blue), BadgePing(C); }
void UdpServer(TCanvas& C) { Tower(C), BadgeLetter(C, UdpGreen, 'U'); }
void CmdTcpServer(TCanvas& C) { Tower(C), BadgeTerminal(C); }
void SimpleServer(TCanvas& C) { Tower(C), BadgeLetter(C, SimpleTeal, 'S'); }
void TcpServer(TCanvas& C) { Tower(C), BadgeLetter(C, TcpRed, 'T'); }
void IpmCastServer(TCanvas& C) { Tower(C), BadgeCast(C); }

void IoHandlerStack(TCanvas& C) {
  Background(C);
  Plates(C, 2, 3, 1);
}
void IoHandlerStream(TCanvas& C) {
  Background(C);
  C.FillRoundRect(1, 7, 23, 17, 5, Ink);
  C.FillRoundRect(2.3, 8.3, 21.7, 15.7, 3.7, Rgb(90, 160, 230));
  for (double X : {5.0, 10.5, 16.0}) {
    C.Line({X, 9.8}, {X + 2.6, 12}, 1.5, White);
    C.Line({X + 2.6, 12}, {X, 14.2}, 1.5, White);
  }
}
void ServerIoHandlerStack(TCanvas& C) {
  Background(C);
  Plates(C, 0.5, 6, 0.75);
  // Drawn after the plates, whose right tip reaches 15.5, so the tower covers the half pixel where
  // they overlap.
  C.FillRoundRect(15, 2, 23, 22, 1.2, Rgb(84, 94, 110));
  for (double Y : {5.0, 8.0, 11.0}) C.FillRect(16.5, Y, 21.5, Y + 1.3, Ink);
  C.FillCircle({18, 19}, 1.1, Rgb(90, 220, 110));
}
void ConnectionIntercept(TCanvas& C) {
  Background(C);
  C.Line({1.5, 12}, {22.5, 12}, 2.2, Ink);
  C.FillRect(0.5, 9, 4, 15, Ink);
  C.FillRect(20, 9, 23.5, 15, Ink);
  // The diamond goes over the middle of the line, so the line seems to pass through it from one
  // end block to the other.
  Diamond(C, {12, 12}, 7, Amber);
}
void InterceptSimLog(TCanvas& C) {
  Page(C, 2, 15);
  PageLines(C, 4, 14, 5);
  Diamond(C, {17.5, 17.5}, 5.8, Amber);
}
void InterceptThrottler(TCanvas& C) {
  Background(C);
  // The half circle is split into three bands of 60 degrees, red on the right and green on the
  // left. The needle at 140 degrees therefore points into the green band.
  C.Arc({12, 15}, 9, 3, 0, 60, TcpRed);
  C.Arc({12, 15}, 9, 3, 60, 120, Amber);
  C.Arc({12, 15}, 9, 3, 120, 180, UdpGreen);
  C.Arc({12, 15}, 10.6, 0.9, 0, 180, Ink);
  C.Line({12, 15}, Polar({12, 15}, 8, 140), 1.8, Ink);
  C.FillCircle({12, 15}, 2.2, Ink);
  C.FillRect(3, 17.5, 21, 19, Ink);
}
void LogDebug(TCanvas& C) {
  Background(C);
  // Legs and feelers come before the body and head, which hide their inner ends.
  for (double Y : {9.0, 13.0, 17.0}) {
    C.Line({12, Y}, {4, Y - 2}, 1.2, Ink);
    C.Line({12, Y}, {20, Y - 2}, 1.2, Ink);
  }
  C.Line({10.5, 5}, {8, 1.5}, 1, Ink);
  C.Line({13.5, 5}, {16, 1.5}, 1, Ink);
  C.FillCircle({12, 6}, 3.2, Ink);
  C.FillRoundRect(6.5, 7.5, 17.5, 21.5, 5.5, Ink);
  C.FillRoundRect(7.7, 8.7, 16.3, 20.3, 4.3, TcpRed);
  C.Line({12, 9}, {12, 20}, 1, Ink);
  for (TPoint P : {TPoint{9.8, 12}, TPoint{14.2, 12}, TPoint{10, 17}, TPoint{14, 17}})
    C.FillCircle(P, 1.1, Ink);
}
void LogEvent(TCanvas& C) {
  Page(C);
  PageLines(C, 5, 15, 2);
  C.FillPolygon({{15, 10}, {8, 17}, {12, 17}, {9, 23.5}, {18, 14.5}, {13.5, 14.5}, {17, 10}}, Ink);
  C.FillPolygon(
      {{14.8, 11}, {9.8, 16}, {13.4, 16}, {11.2, 21}, {16.4, 15.4}, {12.2, 15.4}, {15.2, 11}},
      Amber);
}
void LogFile(TCanvas& C) {
  Page(C);
  PageLines(C, 5, 15, 5);
  // Covers the start of the first text row, which runs from y = 8 to 9.2.
  C.FillRect(5, 7.5, 7, 9.5, Blue);
}
void LogStream(TCanvas& C) {
  Page(C, 2, 14);
  PageLines(C, 4, 13, 3);
  C.FillRoundRect(10, 14, 23.5, 23.5, 2, Blue);
  Wave(C, 17, 11.5, 22, White);
  Wave(C, 20.5, 11.5, 22, White);
}
void SocksInfo(TCanvas& C) {
  Background(C);
  const std::vector<TPoint> Sock = {{8, 1.5},  {17, 1.5}, {17, 15},  {13, 21.5},
                                    {7, 22.5}, {3, 21},   {3.5, 17}, {8, 13.5}};
  C.FillPolygon(Sock, Ink);
  C.FillPolygon({{9, 2.5},
                 {16, 2.5},
                 {16, 14.7},
                 {12.4, 20.6},
                 {7, 21.5},
                 {4.2, 20.4},
                 {4.6, 17.6},
                 {9, 14.2}},
                TcpRed);
  // The stripes span exactly the inner width of the leg, 9 to 16, and stop at y = 12, above the
  // bend at 14.2, so the dark outline stays whole.
  C.FillRect(9, 2.5, 16, 5, White);
  C.FillRect(9, 7, 16, 8.5, White);
  C.FillRect(9, 10.5, 16, 12, White);
}
void AntiFreeze(TCanvas& C) {
  Background(C);
  const TPoint Centre{12, 12};
  const TColor Ice = Rgb(30, 120, 210);
  // Six arms 60 degrees apart, turned by 90 so that the first points up. Its tip is at (12, 1.5)
  // and its fork at (12, 5.5), with a branch 45 degrees to either side.
  for (double A = 0; A < 360; A += 60) {
    const TPoint Tip = Polar(Centre, 10.5, A + 90);
    C.Line(Centre, Tip, 1.8, Ice);
    const TPoint Fork = Polar(Centre, 6.5, A + 90);
    C.Line(Fork, Polar(Fork, 3.2, A + 90 + 45), 1.4, Ice);
    C.Line(Fork, Polar(Fork, 3.2, A + 90 - 45), 1.4, Ice);
  }
  C.FillCircle(Centre, 2, Ice);
}
void SchedulerOfThreadDefault(TCanvas& C) {
  Background(C);
  Clock(C, {12, 12}, 10.5);
}
void SchedulerOfThreadPool(TCanvas& C) {
  Background(C);
  Clock(C, {8.5, 8.5}, 7.5);
  const TColor Threads[] = {TcpRed, UdpGreen, Blue};
  for (int I = 0; I < 3; ++I) Wave(C, 16 + I * 3, 4, 23, Threads[I]);
}
void ThreadComponent(TCanvas& C) {
  Background(C);
  C.FillRoundRect(4, 2, 16, 5, 1, Rgb(150, 100, 50));
  C.FillRoundRect(4, 19, 16, 22, 1, Rgb(150, 100, 50));
  C.FillRect(6, 5, 14, 19, Blue);
  for (double Y = 6; Y < 19; Y += 2) C.Line({6, Y}, {14, Y + 1}, 0.8, Rgb(140, 190, 250));
  // The loose thread has phase zero at X = 14, so it leaves the reel's edge at mid-height, (14,
  // 12). X - 13.5 is the phase at the segment's end, X + 0.5.
  for (double X = 14; X < 22; X += 0.5)
    C.Line({X, 12 + 3 * std::sin((X - 14) * 0.6)}, {X + 0.5, 12 + 3 * std::sin((X - 13.5) * 0.6)},
           1.1, Blue);
}

}  // namespace

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. The generator derives each file name from ClassName, so the names must stay unique even
// when upper-cased.
const std::vector<TPaletteIcon>& PaletteIcons() {
  static const std::vector<TPaletteIcon> Icons = {
      {"TKvTCPClient", TcpClient},
      {"TKvUDPClient", UdpClient},
      {"TKvCmdTCPClient", CmdTcpClient},
      {"TKvIPMCastClient", IpmCastClient},
      {"TKvIcmpClient", IcmpClient},
      {"TKvUDPServer", UdpServer},
      {"TKvCmdTCPServer", CmdTcpServer},
      {"TKvSimpleServer", SimpleServer},
      {"TKvTCPServer", TcpServer},
      {"TKvIPMCastServer", IpmCastServer},
      {"TKvIOHandlerStack", IoHandlerStack},
      {"TKvIOHandlerStream", IoHandlerStream},
      {"TKvServerIOHandlerStack", ServerIoHandlerStack},
      {"TKvConnectionIntercept", ConnectionIntercept},
      {"TKvInterceptSimLog", InterceptSimLog},
      {"TKvInterceptThrottler", InterceptThrottler},
      {"TKvLogDebug", LogDebug},
      {"TKvLogEvent", LogEvent},
      {"TKvLogFile", LogFile},
      {"TKvLogStream", LogStream},
      {"TKvSocksInfo", SocksInfo},
      {"TKvAntiFreeze", AntiFreeze},
      {"TKvSchedulerOfThreadDefault", SchedulerOfThreadDefault},
      {"TKvSchedulerOfThreadPool", SchedulerOfThreadPool},
      {"TKvThreadComponent", ThreadComponent},
  };
  return Icons;
}

}  // namespace kvart
