// platform/vcl/Vcl.StdCtrls.ItemStrings.hpp: TItemStrings, the lines of a list box or a combo
// box. It counts the lines written and the redraws (one per change outside an update, one per
// outermost EndUpdate), and keeps its control's selection on its line as lines come and go.
#pragma once

#include <vector>

#include "System.Classes.hpp"

namespace Vcl::StdCtrls {

using System::String;

class KV_EXPORT TItemStrings : public System::Classes::TStrings {
  KV_CLASS(TItemStrings)
 public:
  TItemStrings();
  ~TItemStrings() override;
  int Count() const override;
  String Get(int AIndex) const override;
  void Put(int AIndex, const String& S) override;
  void Insert(int AIndex, const String& S) override;
  void Delete(int AIndex) override;
  void Clear() override;

  // Lines written (replaced or added) and redraws since the last ResetCounters.
  int LineWrites() const { return FLineWrites; }
  int Redraws() const { return FRedraws; }
  void ResetCounters();

  // The control's selected line (-1: none), which the lines keep pointing at the same line as
  // lines are inserted and deleted before it; it becomes -1 when its line or every line goes.
  void KeepSelection(int& ASelected) { FSelected = &ASelected; }

 protected:
  void SetUpdateState(bool AUpdating) override;

 private:
  void CheckIndex(int AIndex, int ALimit) const;
  void Changed();
  // A line was inserted at AIndex (ADelta 1) or deleted there (ADelta -1); AIndex -1: all went.
  void LinesMoved(int AIndex, int ADelta);
  std::vector<String> FLines;
  int* FSelected = nullptr;
  int FLineWrites = 0;
  int FRedraws = 0;
};

}  // namespace Vcl::StdCtrls
