// platform/vcl/Vcl.Graphics.Font.hpp: TFont, the typeface, size, colour and style of a control's
// text.
#pragma once

#include "System.Classes.hpp"
#include "Vcl.Graphics.Colors.hpp"
#include "Vcl.Sets.hpp"

namespace Vcl::Graphics {

enum class TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
using TFontCharset = System::Byte;
constexpr TFontCharset DEFAULT_CHARSET = 1;

KV_EXPORT String FontStyleName(TFontStyle AStyle);  // "fsBold"

class KV_EXPORT TFont : public System::Classes::TPersistent {
  KV_CLASS(TFont)
 public:
  TFont();
  ~TFont() override;
  void Assign(const System::Classes::TPersistent* ASource) override;

  const String& Name() const { return FName; }
  void SetName(const String& AValue);
  // Height in pixels, negative for the character height without internal leading.
  int Height() const { return FHeight; }
  void SetHeight(int AValue);
  // Size in points: Height = -round(Size x PixelsPerInch / 72).
  int Size() const;
  void SetSize(int AValue);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int AValue) { FPixelsPerInch = AValue; }
  TColor Color() const { return FColor; }
  void SetColor(TColor AValue);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles AValue);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset AValue);

  bool SameAs(const TFont& AOther) const;

  System::Classes::TNotifyEvent OnChange;  // after every change

 private:
  void Changed();
  String FName = "Tahoma";
  int FHeight = -11;
  int FPixelsPerInch = 96;
  TColor FColor = clWindowText;
  TFontStyles FStyle;
  TFontCharset FCharset = DEFAULT_CHARSET;
};

}  // namespace Vcl::Graphics
