// platform/vcl/Vcl.ActnList.ActionList.cpp: the list of actions a TActionList groups.
#include "Vcl.ActnList.ActionList.hpp"

namespace Vcl::ActnList {

using namespace System::TypInfo;
using System::Classes::TComponent;

namespace {
// Keeps an ordered list of actions that it does not own. Entries come and go through
// TCustomAction::SetActionList, which edits FActions from the action's side, and Actions reads
// them by index.
constexpr System::TTypeInfo ActionListInfo{
    .Kind = tkClass,
    .Name = "TActionList",
    .UnitName = "Vcl.ActnList",
    .Parent = &TComponent::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      return new TActionList(static_cast<TComponent*>(AOwner));
    }};
}  // namespace

KV_CLASS_IMPL(TActionList, ActionListInfo)

TActionList::TActionList(TComponent* AOwner) : TComponent(AOwner) {}

// SetActionList(nullptr) erases the action from FActions, so each pass shortens the list until the
// loop ends.
TActionList::~TActionList() {
  while (!FActions.empty()) FActions.back()->SetActionList(nullptr);
}

TCustomAction* TActionList::Actions(int AIndex) const {
  // With three actions, 0 to 2 pass; -1 and 3 raise EListError.
  if (AIndex < 0 || AIndex >= ActionCount())
    throw System::SysUtils::EListError("Action index out of bounds (" +
                                       System::SysUtils::IntToStr(AIndex) + ")");
  return FActions[AIndex];
}

}  // namespace Vcl::ActnList
