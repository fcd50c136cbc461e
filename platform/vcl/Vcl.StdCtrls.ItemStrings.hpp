// platform/vcl/Vcl.StdCtrls.ItemStrings.hpp: TItemStrings, the lines of a list box or a combo
// box. It counts the lines written and the redraws (one per change outside an update, one per
// outermost EndUpdate), and tells its control where lines came and went.
#pragma once

#include <functional>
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

  // Told after a line was inserted at AIndex (ADelta 1) or deleted there (ADelta -1), and after
  // all lines went (AIndex -1).
  std::function<void(int AIndex, int ADelta)> OnLinesMoved;

 protected:
  void SetUpdateState(bool AUpdating) override;

 private:
  void CheckIndex(int AIndex, int ALimit) const;
  void Changed();
  std::vector<String> FLines;
  int FLineWrites = 0;
  int FRedraws = 0;
};

}  // namespace Vcl::StdCtrls
