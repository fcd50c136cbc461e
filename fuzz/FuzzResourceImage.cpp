// Fuzz target: any bytes as a resource image (.res). Parsing either refuses the bytes or gives
// entries whose data lie inside them, and the image then passes every check of ResourceChecks.
#include <cstddef>
#include <cstdint>

#include "ResourceChecks.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  using namespace System::ResourceImage;
  const std::span<const System::Byte> Bytes(AData, ASize);
  try {
    const TResourceImage Image(Bytes, "fuzz.res");
    for (const TResourceEntry& E : Image.Entries())
      ResourceChecks::Require(E.Data.data() >= AData &&
                              E.Data.data() + E.Data.size() <= AData + ASize);
    ResourceChecks::CheckImage(Image);
  } catch (const EResourceImageError&) {
  }
  return 0;
}
