// platform/vcl/Vcl.StdCtrls.LabelLayout.cpp: a label's own size: with AutoSize it measures its
// caption in its font and takes that size whenever the caption, the font or the wrapping changes.
#include "Vcl.Graphics.TextMetrics.hpp"
#include "Vcl.StdCtrls.Label.hpp"

namespace Vcl::StdCtrls {

void TLabel::SetAutoSize(bool AValue) {
  FAutoSize = AValue;
  AdjustBounds();
}

void TLabel::SetWordWrap(bool AValue) {
  FWordWrap = AValue;
  AdjustBounds();
}

void TLabel::SetText(const String& AValue) {
  TControl::SetText(AValue);
  AdjustBounds();
}

void TLabel::FontChanged() {
  TControl::FontChanged();
  AdjustBounds();
}

void TLabel::AdjustBounds() {
  if (!FAutoSize) return;
  const Graphics::TTextExtent Extent =
      Graphics::TextExtent(Font(), Caption(), FWordWrap ? Width() : 0, true);
  const int NewWidth = FWordWrap ? Width() : Extent.Width;
  const int NewLeft =
      FAlignment == TAlignment::taRightJustify ? Left() + Width() - NewWidth : Left();
  SetBounds(NewLeft, Top(), NewWidth, Extent.Height);
}

}  // namespace Vcl::StdCtrls
