// platform/vcl/Vcl.ActnList.CustomAction.hpp: TCustomAction and TAction, a command with a caption
// and an enabled state that the controls linked to it show and run.
#pragma once

#include <vector>

#include "System.Classes.hpp"

namespace Vcl::Controls {
class TControl;
}

namespace Vcl::ActnList {

using System::String;
class TActionList;

class KV_EXPORT TCustomAction : public System::Classes::TComponent {
  KV_CLASS(TCustomAction)
 public:
  explicit TCustomAction(System::Classes::TComponent* AOwner);
  // Unlinks the controls that still show it and leaves its action list.
  ~TCustomAction() override;

  const String& Caption() const { return FCaption; }
  void SetCaption(const String& AValue);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue);
  TActionList* ActionList() const { return FActionList; }
  void SetActionList(TActionList* AValue);

  System::Classes::TNotifyEvent OnExecute;
  System::Classes::TNotifyEvent OnUpdate;

  // Updates the action, then runs OnExecute when it is enabled; true when it ran.
  bool Execute();
  // Runs OnUpdate; true when the action has one.
  bool Update();

  // Links and unlinks a control that shows the action (its SetAction does this).
  void RegisterClient(Controls::TControl* AClient);
  void UnregisterClient(Controls::TControl* AClient);

 private:
  void Changed();
  String FCaption;
  bool FEnabled = true;
  TActionList* FActionList = nullptr;
  std::vector<Controls::TControl*> FClients;
};

class KV_EXPORT TAction : public TCustomAction {
  KV_CLASS(TAction)
 public:
  explicit TAction(System::Classes::TComponent* AOwner);
  ~TAction() override;
};

}  // namespace Vcl::ActnList
