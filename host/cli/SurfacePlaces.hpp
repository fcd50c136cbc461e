// host/cli/SurfacePlaces.hpp: where the browser designer draws each component of the form: at the
// place its object stores, else at one it is given for the run, free of every place another
// component holds, nested and unnamed ones included. A given place is only shown, never stored:
// a component keeps it, through undo, redo, reload and paste, while no other holds it.
#pragma once

#include <unordered_map>
#include <vector>

#include "FormFilePositions.hpp"
#include "FormFileSession.hpp"

namespace SurfacePlaces {

using FormFilePositions::TPosition;
using System::String;

class TSurfacePlaces {
 public:
  // The places of AForm's components, in its order, as AText's objects stand as of its last store.
  std::vector<TPosition> Lay(const System::Classes::TComponent& AForm,
                             FormFileSession::TFormFileSession& AText);
  // A component renamed from the address AOld to ANew keeps the place it was given.
  void Renamed(const String& AOld, const String& ANew);

 private:
  std::unordered_map<String, TPosition> FGiven;  // by the component's address, in capitals
};

}  // namespace SurfacePlaces
