// platform/vcl/Vcl.StdCtrls.ItemStrings.cpp: a control's lines with their write and redraw counts.
#include "Vcl.StdCtrls.ItemStrings.hpp"

namespace Vcl::StdCtrls {

using namespace System::TypInfo;

namespace {
// Stores the lines in a vector and reports their changes in two ways. Insertions and deletions go
// through LinesMoved, which corrects the owner's selected index in place, and changes go through
// Changed, which counts a redraw unless an update is open. The end of an update counts its redraw
// in SetUpdateState.
constexpr System::TTypeInfo ItemStringsInfo{.Kind = tkClass,
                                            .Name = "TItemStrings",
                                            .UnitName = "Vcl.StdCtrls",
                                            .Parent = &System::Classes::TStrings::ClassInfo};
}  // namespace

KV_CLASS_IMPL(TItemStrings, ItemStringsInfo)

TItemStrings::TItemStrings() = default;
TItemStrings::~TItemStrings() = default;

// ALimit is inclusive. Reading, replacing and deleting pass Count() - 1, so an empty list refuses
// any index, while Insert passes Count() to allow appending.
void TItemStrings::CheckIndex(int AIndex, int ALimit) const {
  if (AIndex < 0 || AIndex > ALimit)
    throw System::SysUtils::EListError("List index out of bounds (" +
                                       System::SysUtils::IntToStr(AIndex) + ")");
}

int TItemStrings::Count() const { return static_cast<int>(FLines.size()); }

String TItemStrings::Get(int AIndex) const {
  CheckIndex(AIndex, Count() - 1);
  return FLines[AIndex];
}

void TItemStrings::Put(int AIndex, const String& S) {
  CheckIndex(AIndex, Count() - 1);
  FLines[AIndex] = S;
  ++FLineWrites;
  Changed();
}

void TItemStrings::Insert(int AIndex, const String& S) {
  CheckIndex(AIndex, Count());
  FLines.insert(FLines.begin() + AIndex, S);
  ++FLineWrites;
  LinesMoved(AIndex, 1);
  Changed();
}

void TItemStrings::Delete(int AIndex) {
  CheckIndex(AIndex, Count() - 1);
  FLines.erase(FLines.begin() + AIndex);
  LinesMoved(AIndex, -1);
  Changed();
}

void TItemStrings::Clear() {
  if (FLines.empty()) return;
  FLines.clear();
  LinesMoved(-1, 0);
  Changed();
}

void TItemStrings::LinesMoved(int AIndex, int ADelta) {
  if (!FSelected) return;
  int& Selected = *FSelected;
  if (AIndex < 0 || (ADelta < 0 && AIndex == Selected))
    Selected = -1;
  else if (Selected >= 0 && AIndex <= Selected)
    Selected += ADelta;
}

void TItemStrings::ResetCounters() {
  FLineWrites = 0;
  FRedraws = 0;
}

void TItemStrings::SetUpdateState(bool AUpdating) {
  if (!AUpdating) ++FRedraws;
}

// Ten insertions inside one update count ten line writes but a single redraw, added when the
// update ends.
void TItemStrings::Changed() {
  if (UpdateCount() == 0) ++FRedraws;
}

}  // namespace Vcl::StdCtrls
