// platform/vcl/Vcl.Graphics.Font.cpp: TFont's properties and the point-to-pixel rule.
#include "Vcl.Graphics.Font.hpp"

#include <cmath>

namespace Vcl::Graphics {

using System::TTypeInfo;
using namespace System::TypInfo;

namespace {

// Describes TFont to the class system and carries out its property changes. The setters here
// compare first and leave quietly when nothing differs; otherwise they store the value and call
// Changed, which fires OnChange. The point size is not stored but worked out from FHeight and
// FPixelsPerInch.
constexpr TTypeInfo FontInfo{
    .Kind = tkClass,
    .Name = "TFont",
    .UnitName = "Vcl.Graphics",
    .Parent = &System::Classes::TPersistent::ClassInfo,
    .Create = [](System::TObject*) -> System::TObject* { return new TFont; }};

// a x b / c rounded half away from zero, as the platform scales sizes.
int MulDiv(int A, int B, int C) {
  // The product is formed in double, so a large A x B does not overflow int before the division.
  return static_cast<int>(std::lround(static_cast<double>(A) * B / C));
}

}  // namespace

KV_CLASS_IMPL(TFont, FontInfo)

String FontStyleName(TFontStyle AStyle) {
  switch (AStyle) {
    case TFontStyle::fsBold:
      return "fsBold";
    case TFontStyle::fsItalic:
      return "fsItalic";
    case TFontStyle::fsUnderline:
      return "fsUnderline";
    case TFontStyle::fsStrikeOut:
      return "fsStrikeOut";
  }
  return String();
}

TFont::TFont() = default;
TFont::~TFont() = default;

void TFont::Assign(const System::Classes::TPersistent* ASource) {
  const auto* Source = dynamic_cast<const TFont*>(ASource);
  // A null source also lands here, because dynamic_cast of null gives null.
  if (!Source) {
    TPersistent::Assign(ASource);
    return;
  }
  // An equal source, this font itself included, causes no notification.
  if (SameAs(*Source)) return;
  FName = Source->FName;
  FHeight = Source->FHeight;
  FPixelsPerInch = Source->FPixelsPerInch;
  FColor = Source->FColor;
  FStyle = Source->FStyle;
  FCharset = Source->FCharset;
  // Fires once, after all six fields are copied, so a handler never sees a half-assigned font.
  Changed();
}

bool TFont::SameAs(const TFont& AOther) const {
  return FName == AOther.FName && FHeight == AOther.FHeight &&
         FPixelsPerInch == AOther.FPixelsPerInch && FColor == AOther.FColor &&
         FStyle == AOther.FStyle && FCharset == AOther.FCharset;
}

void TFont::SetName(const String& AValue) {
  if (AValue == FName) return;
  FName = AValue;
  Changed();
}

void TFont::SetHeight(int AValue) {
  if (AValue == FHeight) return;
  FHeight = AValue;
  Changed();
}

// Height -11 at 96 pixels per inch is 8.25 points, giving 8; SetSize(8) computes 10.67 and stores
// -11 again.
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int AValue) { SetHeight(-MulDiv(AValue, FPixelsPerInch, 72)); }

void TFont::SetColor(TColor AValue) {
  if (AValue == FColor) return;
  FColor = AValue;
  Changed();
}

void TFont::SetStyle(TFontStyles AValue) {
  if (AValue == FStyle) return;
  FStyle = AValue;
  Changed();
}

void TFont::SetCharset(TFontCharset AValue) {
  if (AValue == FCharset) return;
  FCharset = AValue;
  Changed();
}

void TFont::Changed() { OnChange(this); }

}  // namespace Vcl::Graphics
