// platform/vcl/Vcl.ExtCtrls.Image.cpp: the image's picture, alignment and snapshot.
#include "Vcl.ExtCtrls.Image.hpp"

namespace Vcl::ExtCtrls {

using namespace System::TypInfo;
using Controls::TAlign;
using System::Classes::TComponent;

namespace {
constexpr System::TTypeInfo ImageInfo{.Kind = tkClass,
                                      .Name = "TImage",
                                      .UnitName = "Vcl.ExtCtrls",
                                      .Parent = &Controls::TControl::ClassInfo,
                                      .Create = [](System::TObject* AOwner) -> System::TObject* {
                                        // The owner arrives as a plain TObject and the cast is
                                        // unchecked, so whoever calls Create must pass a
                                        // TComponent or null.
                                        return new TImage(static_cast<TComponent*>(AOwner));
                                      }};
}  // namespace

KV_CLASS_IMPL(TImage, ImageInfo)

TImage::TImage(TComponent* AOwner)
    : TControl(AOwner), FPicture(std::make_unique<Graphics::TPicture>()) {
  // The position stays as the base class set it; only the size becomes 105 by 105.
  SetBounds(Left(), Top(), 105, 105);
}

TImage::~TImage() = default;

// Only alClient moves the image. Changing from alClient to another alignment leaves the bounds
// last set.
void TImage::SetAlign(TAlign AValue) {
  FAlign = AValue;
  Realign();
}

void TImage::SetParent(Controls::TWinControl* AParent) {
  // The base call comes first because Realign reads Parent(), which must already be the new one.
  // With a null parent Realign does nothing.
  TControl::SetParent(AParent);
  Realign();
}

void TImage::Realign() {
  if (FAlign == TAlign::alClient && Parent())
    SetBounds(0, 0, Parent()->ClientWidth(), Parent()->ClientHeight());
}

void TImage::WriteSnapshotFields(TJsonWriter& AWriter) const {
  TControl::WriteSnapshotFields(AWriter);
  // The picture is recorded by its resource name, not its pixels.
  AWriter.Field("picture", FPicture->Bitmap().ResourceName());
  AWriter.Field("align", Controls::AlignName(FAlign));
  AWriter.Field("stretch", FStretch);
}

}  // namespace Vcl::ExtCtrls
