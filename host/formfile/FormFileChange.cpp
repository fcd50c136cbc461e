// host/formfile/FormFileChange.cpp: the first differing line of two texts, as a person reads it.
#include "FormFileChange.hpp"

#include <algorithm>
#include <vector>

#include "System.QuotedText.hpp"

namespace FormFileChange {

using System::String;

namespace {

// The text's lines, each without its line break (LF, CR LF or CR).
std::vector<std::string_view> Lines(std::string_view AText) {
  std::vector<std::string_view> Result;
  while (!AText.empty()) {
    const std::size_t End = std::min(AText.find_first_of("\r\n"), AText.size());
    Result.push_back(AText.substr(0, End));
    const std::size_t Break = AText.compare(End, 2, "\r\n") == 0 ? 2 : 1;
    AText.remove_prefix(std::min(End + Break, AText.size()));
  }
  return Result;
}

// A line as a person reads it in a message: quoted, without its indentation.
String Shown(std::string_view ALine) {
  ALine.remove_prefix(std::min(ALine.find_first_not_of(" \t"), ALine.size()));
  return System::QuotedText::Quote(ALine);
}

}  // namespace

// The lines changed are those between the lines both texts start with and those both end with.
String LineChange(std::string_view AWas, std::string_view ANow) {
  const std::vector<std::string_view> Was = Lines(AWas), Now = Lines(ANow);
  const std::size_t Shorter = std::min(Was.size(), Now.size());
  std::size_t First = 0;
  while (First < Shorter && Was[First] == Now[First]) ++First;
  std::size_t Last = 0;  // the lines after the change, the same in both
  while (Last < Shorter - First && Was[Was.size() - 1 - Last] == Now[Now.size() - 1 - Last]) ++Last;
  const std::size_t WasChanged = Was.size() - First - Last, NowChanged = Now.size() - First - Last;
  if (WasChanged == 0 && NowChanged == 0) return "its line breaks changed";
  String Said = "line " + std::to_string(First + 1);
  if (NowChanged == 0)
    Said += First >= Now.size() ? " and what follows were removed" : " was removed";
  else
    Said += " now reads " + Shown(Now[First]) +
            (WasChanged > 0 ? " where it read " + Shown(Was[First]) : String());
  if (const std::size_t Others = std::max(WasChanged, NowChanged) - 1; Others > 0)
    Said += ", and " + std::to_string(Others) + " more lines differ";
  return Said;
}

}  // namespace FormFileChange
