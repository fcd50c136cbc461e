// platform/vcl/Vcl.ActnList.CustomAction.cpp: an action's state, its update and execution, and
// the controls that show it.
#include "Vcl.ActnList.CustomAction.hpp"

#include <algorithm>

#include "Vcl.ActnList.ActionList.hpp"
#include "Vcl.Controls.Control.hpp"

namespace Vcl::ActnList {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
// Holds the state of a command and pushes its changes to the linked controls: a setter that really
// changes a value calls Changed, which calls ActionChange on each client, and the control then
// reads the new values back. A control's SetAction keeps FClients in step through RegisterClient
// and UnregisterClient, while SetActionList edits the list's vector directly. Both kinds of link
// are plain pointers, so the destructor cuts them.
constexpr System::TTypeInfo CustomActionInfo{.Kind = tkClass,
                                             .Name = "TCustomAction",
                                             .UnitName = "Vcl.ActnList",
                                             .Parent = &TComponent::ClassInfo};
constexpr System::TTypeInfo ActionInfo{.Kind = tkClass,
                                       .Name = "TAction",
                                       .UnitName = "Vcl.ActnList",
                                       .Parent = &TCustomAction::ClassInfo,
                                       .Create = [](System::TObject* AOwner) -> System::TObject* {
                                         return new TAction(static_cast<TComponent*>(AOwner));
                                       }};
}  // namespace

KV_CLASS_IMPL(TCustomAction, CustomActionInfo)
KV_CLASS_IMPL(TAction, ActionInfo)

TCustomAction::TCustomAction(TComponent* AOwner) : TComponent(AOwner) {}

// SetAction(nullptr) makes the control call UnregisterClient, which shrinks FClients and so ends
// the loop.
TCustomAction::~TCustomAction() {
  while (!FClients.empty()) FClients.back()->SetAction(nullptr);
  SetActionList(nullptr);
}

void TCustomAction::SetCaption(const String& AValue) {
  if (AValue == FCaption) return;
  FCaption = AValue;
  Changed();
}

void TCustomAction::SetEnabled(bool AValue) {
  if (AValue == FEnabled) return;
  FEnabled = AValue;
  Changed();
}

// Leaves the old list before joining the new one, so an action is in one list at most; it joins at
// the end. Null only leaves.
void TCustomAction::SetActionList(TActionList* AValue) {
  if (AValue == FActionList) return;
  if (FActionList) {
    auto& List = FActionList->FActions;
    List.erase(std::remove(List.begin(), List.end(), this), List.end());
  }
  FActionList = AValue;
  if (FActionList) FActionList->FActions.push_back(this);
}

bool TCustomAction::Execute() {
  // Runs before FEnabled is read, so an OnUpdate handler can still enable or disable the action
  // for this very call.
  Update();
  if (!FEnabled || !OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TCustomAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

// A control registered twice keeps one entry, so a change reaches it once.
void TCustomAction::RegisterClient(Controls::TControl* AClient) {
  if (std::find(FClients.begin(), FClients.end(), AClient) == FClients.end())
    FClients.push_back(AClient);
}

void TCustomAction::UnregisterClient(Controls::TControl* AClient) {
  FClients.erase(std::remove(FClients.begin(), FClients.end(), AClient), FClients.end());
}

void TCustomAction::Changed() {
  // Walks a copy, because a client's ActionChange may link or unlink controls, which would
  // invalidate iterators into FClients.
  const auto Clients = FClients;
  for (Controls::TControl* Client : Clients) Client->ActionChange();
}

TAction::TAction(TComponent* AOwner) : TCustomAction(AOwner) {}
TAction::~TAction() = default;

}  // namespace Vcl::ActnList
