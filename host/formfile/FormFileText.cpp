// host/formfile/FormFileText.cpp: the text a piece keeps of its own.
#include "FormFileText.hpp"

#include <cstring>
#include <limits>
#include <stdexcept>

namespace FormFile {

void TFormText::Own(std::string_view AText) {
  if (AText.size() > std::numeric_limits<std::uint32_t>::max())
    throw std::length_error("a form text of 4 GiB or more");
  if (AText.empty()) {
    Forget();
    return;
  }
  char* Data = new char[AText.size()];
  std::memcpy(Data, AText.data(), AText.size());
  FData = Data;
  FSize = static_cast<std::uint32_t>(AText.size());
  FOwned = true;
}

}  // namespace FormFile
