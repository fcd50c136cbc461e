// platform/vcl/Vcl.Controls.WinControl.hpp: TWinControl, a control that holds other controls and
// takes part in the focus order.
#pragma once

#include <optional>
#include <vector>

#include "Vcl.Controls.Control.hpp"

namespace Vcl::Controls {

class KV_EXPORT TWinControl : public TControl {
  KV_CLASS(TWinControl)
 public:
  explicit TWinControl(System::Classes::TComponent* AOwner);
  // Unparents its children first, so that they outlive it safely until their owner frees them.
  ~TWinControl() override;

  // Children in the order they were given this parent.
  int ControlCount() const { return static_cast<int>(FControls.size()); }
  TControl* Controls(int AIndex) const;

  // Position in the parent's focus order. Setting it moves the control there, limited to the
  // controls the parent holds at that moment; -1 without a parent.
  int TabOrder() const;
  void SetTabOrder(int AValue);
  bool TabStop() const { return FTabStop; }
  void SetTabStop(bool AValue) { FTabStop = AValue; }
  // The windowed children in focus order.
  const std::vector<TWinControl*>& TabList() const { return FTabList; }

  // Showing, enabled and a tab stop: a person can move the focus here.
  bool CanFocus() const;
  // Makes this the active control of its form.
  void SetFocus();
  // The active control of its form.
  bool Focused() const;

  // A key pressed while this control has the focus (AShift: MK_SHIFT, MK_CONTROL); true when the
  // control used it, and the form then does nothing more with it.
  virtual bool KeyDown(Winapi::Messages::WPARAM AKey, Winapi::Messages::LPARAM AShift);
  // Takes typed characters: a letter pressed here is typed, not an accelerator.
  virtual bool WantsChars() const { return false; }
  // The focus came by the keyboard (Tab, or the form's first focus): an edit box selects its
  // whole text, so that typing replaces it.
  virtual void SelectAll() {}
  // A person's click (CM_INPUTCLICK, CM_INPUTFOCUS) focuses the control first.
  Winapi::Messages::LRESULT WndProc(const MSG& AMsg) override;

 protected:
  // A person's click or typing moves the focus here first, as a mouse click does.
  void FocusByPerson();
  void WriteSnapshotFields(TJsonWriter& AWriter) const override;
  void BoundsChanged(int AOldWidth, int AOldHeight) override;
  void FontChanged() override;

 private:
  friend class TControl;
  void InsertControl(TControl* AControl);
  void RemoveControl(TControl* AControl);
  std::vector<TControl*> FControls;
  std::vector<TWinControl*> FTabList;
  bool FTabStop = false;
};

// The line that a key moves a list's selection to from AIndex (-1: none) among ACount lines:
// Up and Left one back, Down and Right one on, stopping at the ends or, with AWrap, going round;
// Home and End (not with AWrap) the first and the last. Empty for any other key.
KV_EXPORT std::optional<int> MovedIndex(Winapi::Messages::WPARAM AKey, int AIndex, int ACount,
                                        bool AWrap);

// Every control of the tree below AParent, depth first in parenting order.
KV_EXPORT std::vector<TControl*> AllControls(const TWinControl& AParent);

// The font as the snapshot writes it: name, height, colour and style.
KV_EXPORT void WriteFontSnapshot(TJsonWriter& AWriter, const Graphics::TFont& AFont);

}  // namespace Vcl::Controls
