// platform/vcl/Vcl.Controls.SizeConstraints.hpp: TSizeConstraints, the smallest and largest size
// a control may take (0: no limit).
#pragma once

#include "System.Classes.hpp"

namespace Vcl::Controls {

class KV_EXPORT TSizeConstraints : public System::Classes::TPersistent {
  KV_CLASS(TSizeConstraints)
 public:
  TSizeConstraints();
  ~TSizeConstraints() override;
  int MaxWidth() const { return FMaxWidth; }
  void SetMaxWidth(int AValue);
  int MaxHeight() const { return FMaxHeight; }
  void SetMaxHeight(int AValue);
  int MinWidth() const { return FMinWidth; }
  void SetMinWidth(int AValue);
  int MinHeight() const { return FMinHeight; }
  void SetMinHeight(int AValue);

  // A width or height brought within the limits.
  int ConstrainWidth(int AWidth) const;
  int ConstrainHeight(int AHeight) const;

  System::Classes::TNotifyEvent OnChange;  // after a limit changed: the control applies it

 private:
  void Set(int& AField, int AValue);
  int FMaxWidth = 0;
  int FMaxHeight = 0;
  int FMinWidth = 0;
  int FMinHeight = 0;
};

}  // namespace Vcl::Controls
