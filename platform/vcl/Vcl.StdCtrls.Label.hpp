// platform/vcl/Vcl.StdCtrls.Label.hpp: TLabel, a caption drawn on its parent that can hand the
// focus to another control.
#pragma once

#include "Vcl.Controls.WinControl.hpp"

namespace Vcl::StdCtrls {

using System::String;

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
KV_EXPORT String AlignmentName(TAlignment AValue);  // "taLeftJustify"

class KV_EXPORT TLabel : public Controls::TControl {
  KV_CLASS(TLabel)
 public:
  explicit TLabel(System::Classes::TComponent* AOwner);
  ~TLabel() override;

  const String& Caption() const { return GetText(); }
  void SetCaption(const String& AValue) { SetText(AValue); }
  // The control that a click on the label, or its accelerator, focuses; linked by
  // FreeNotification, so that freeing it clears the reference.
  Controls::TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(Controls::TWinControl* AValue);
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool AValue) { FTransparent = AValue; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment AValue) { FAlignment = AValue; }
  bool AutoSize() const { return FAutoSize; }
  // With AutoSize the label sizes itself to its caption: a word-wrapping label keeps its width
  // and fits its height; a right-aligned one keeps its right edge.
  void SetAutoSize(bool AValue);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool AValue);

  // Focuses FocusControl when it can take the focus, then clicks as any control does.
  void Click() override;

 protected:
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;
  void SetText(const String& AValue) override;
  void FontChanged() override;
  void Notification(System::Classes::TComponent* AComponent,
                    System::Classes::TOperation AOperation) override;

 private:
  void AdjustBounds();  // in Vcl.StdCtrls.LabelLayout.cpp
  Controls::TWinControl* FFocusControl = nullptr;
  bool FTransparent = false;
  TAlignment FAlignment = TAlignment::taLeftJustify;
  bool FAutoSize = true;
  bool FWordWrap = false;
};

}  // namespace Vcl::StdCtrls
