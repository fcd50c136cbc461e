// platform/vcl/Vcl.ActnList.ActionList.hpp: TActionList, a component that groups actions.
#pragma once

#include <vector>

#include "Vcl.ActnList.CustomAction.hpp"

namespace Vcl::ActnList {

class KV_EXPORT TActionList : public System::Classes::TComponent {
  KV_CLASS(TActionList)
 public:
  explicit TActionList(System::Classes::TComponent* AOwner);
  // Its actions stay with their owner and leave the list.
  ~TActionList() override;

  int ActionCount() const { return static_cast<int>(FActions.size()); }
  TCustomAction* Actions(int AIndex) const;

 private:
  friend class TCustomAction;
  std::vector<TCustomAction*> FActions;
};

}  // namespace Vcl::ActnList
