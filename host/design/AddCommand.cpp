// host/design/AddCommand.cpp: a component added and selected.
#include "AddCommand.hpp"

#include <cstdint>
#include <stdexcept>

namespace Design {

namespace {

// The place to add at is null, or whole numbers of pixels for each side it gives: anything else
// is refused before a component is made.
void CheckPlace(const nlohmann::json& AAt) {
  if (AAt.is_null()) return;
  bool Whole = AAt.is_object();
  for (const char* Side : {"left", "top"})
    if (Whole && AAt.contains(Side))
      Whole = AAt[Side].is_number_integer() && AAt[Side].get<std::int64_t>() >= INT32_MIN &&
              AAt[Side].get<std::int64_t>() <= INT32_MAX;
  if (!Whole)
    throw std::invalid_argument("The place to add at is not a left and a top in whole pixels: " +
                                AAt.dump() + "; nothing added.");
}

}  // namespace

TOutcome TAddCommand::Apply(TDesignedForm& AForm, TSelection& ASelection) {
  CheckPlace(FAt);
  const std::string Name = AForm.AddComponent(FClassName, FAt);
  ASelection.Select({Name});
  FName = "adding " + Name;
  FTouched.Added = {Name};
  return Said("Added " + Name);
}

}  // namespace Design
