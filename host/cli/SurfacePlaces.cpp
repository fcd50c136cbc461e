// host/cli/SurfacePlaces.cpp: laying out the browser designer's surface.
#include "SurfacePlaces.hpp"

#include "ComponentName.hpp"

namespace SurfacePlaces {

using System::SysUtils::UpperCase;

std::vector<TPosition> TSurfacePlaces::Lay(const System::Classes::TComponent& AForm,
                                           FormFileSession::TFormFileSession& AText) {
  const auto Objects = AText.Binding().Objects();
  std::vector<TPosition> Places(AForm.ComponentCount());
  std::vector<bool> Stored(Places.size());
  std::vector<int> Unplaced;
  for (int I = 0; I < AForm.ComponentCount(); ++I) {
    const auto Found = Objects.find(AForm.Components(I));
    const std::optional<TPosition> Place =
        Found == Objects.end() ? std::nullopt : FormFilePositions::PositionOf(*Found->second);
    if (Place) {
      Places[I] = *Place;
      Stored[I] = true;
    } else {
      Unplaced.push_back(I);
    }
  }
  // The free places are only worked out when a component needs one: a form whose components all
  // store their places is laid out without them, at any size.
  if (Unplaced.empty()) return Places;
  FormFilePositions::TFreePlaces Free(FormFilePositions::FormSize(AText.Root()).Width);
  for (std::size_t I = 0; I < Places.size(); ++I)
    if (Stored[I]) Free.Take(Places[I]);
  // Places given before that are still free are kept, first come first served; the others are
  // given the first free places in the form's order.
  std::vector<std::pair<int, String>> Homeless;
  for (const int I : Unplaced) {
    String Address = UpperCase(ComponentName::Address(AForm, I));
    const auto Given = FGiven.find(Address);
    if (Given != FGiven.end() && Free.IsFree(Given->second))
      Free.Take(Places[I] = Given->second);
    else
      Homeless.emplace_back(I, std::move(Address));
  }
  for (auto& [I, Address] : Homeless) FGiven[std::move(Address)] = Places[I] = Free.TakeNext();
  return Places;
}

void TSurfacePlaces::Renamed(const String& AOld, const String& ANew) {
  const auto Given = FGiven.find(UpperCase(AOld));
  if (Given == FGiven.end()) return;
  const TPosition Place = Given->second;
  FGiven[UpperCase(ANew)] = Place;
}

}  // namespace SurfacePlaces
