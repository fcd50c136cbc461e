// platform/vcl/Vcl.ExtCtrls.Image.hpp: TImage, a control that shows a picture on its parent,
// at its natural size or stretched to the control's bounds.
#pragma once

#include "Vcl.Controls.Align.hpp"
#include "Vcl.Controls.WinControl.hpp"
#include "Vcl.Graphics.Picture.hpp"

namespace Vcl::ExtCtrls {

class KV_EXPORT TImage : public Controls::TControl {
  KV_CLASS(TImage)
 public:
  explicit TImage(System::Classes::TComponent* AOwner);
  ~TImage() override;

  Graphics::TPicture& Picture() { return *FPicture; }
  const Graphics::TPicture& Picture() const { return *FPicture; }
  // alClient fills the parent's client area, now and whenever the image gets a parent.
  Controls::TAlign Align() const { return FAlign; }
  void SetAlign(Controls::TAlign AValue);
  bool Stretch() const { return FStretch; }
  void SetStretch(bool AValue) { FStretch = AValue; }
  void SetParent(Controls::TWinControl* AParent) override;

 protected:
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;

 private:
  void Realign();
  std::unique_ptr<Graphics::TPicture> FPicture;
  Controls::TAlign FAlign = Controls::TAlign::alNone;
  bool FStretch = false;
};

}  // namespace Vcl::ExtCtrls
