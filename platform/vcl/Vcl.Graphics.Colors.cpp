// platform/vcl/Vcl.Graphics.Colors.cpp: the colour identifiers that form files use.
#include "Vcl.Graphics.Colors.hpp"

#include <cstdio>

namespace Vcl::Graphics {

namespace {

// Turns a colour value into the text a form file uses for it. ColorToString walks a fixed table
// from the top and returns the identifier of the matching entry; a value with no entry is written
// as a number instead, so every input gives some text.
struct TColorName {
  TColor Value;
  const char* Name;
};

// The walk stops at the first match, so if two identifiers had the same value the earlier row
// would be the one written.
constexpr TColorName ColorNames[] = {
    {clBlack, "clBlack"},
    {clMaroon, "clMaroon"},
    {clGreen, "clGreen"},
    {clOlive, "clOlive"},
    {clNavy, "clNavy"},
    {clPurple, "clPurple"},
    {clTeal, "clTeal"},
    {clGray, "clGray"},
    {clSilver, "clSilver"},
    {clRed, "clRed"},
    {clLime, "clLime"},
    {clYellow, "clYellow"},
    {clBlue, "clBlue"},
    {clFuchsia, "clFuchsia"},
    {clAqua, "clAqua"},
    {clWhite, "clWhite"},
    {clScrollBar, "clScrollBar"},
    {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"},
    {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"},
    {clWindow, "clWindow"},
    {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"},
    {clWindowText, "clWindowText"},
    {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"},
    {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"},
    {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"},
    {clBtnFace, "clBtnFace"},
    {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"},
    {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"},
    {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"},
    {cl3DLight, "cl3DLight"},
    {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"},
    {clHotLight, "clHotLight"},
    {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

String ColorToString(TColor AColor) {
  for (const TColorName& Entry : ColorNames)
    if (Entry.Value == AColor) return Entry.Name;
  char Text[16];
  // "$", eight hex digits and the closing NUL take 10 of the 16 bytes. The digits are zero-padded:
  // 0x123456 comes out as "$00123456".
  std::snprintf(Text, sizeof Text, "$%08X", static_cast<unsigned>(AColor));
  return Text;
}

}  // namespace Vcl::Graphics
