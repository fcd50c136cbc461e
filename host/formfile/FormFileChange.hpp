// host/formfile/FormFileChange.hpp: how a file's text changed, in a few words for a person who is
// to decide what to keep: the first line that differs and how many others do.
#pragma once

#include <string_view>

#include "System.hpp"

namespace FormFileChange {

// "line 3 now reads 'X' where it read 'Y'", with ", and N more lines differ" where more do; lines
// taken out or put in count once, not with every line after them. For texts that differ only in
// their line breaks: "its line breaks changed".
System::String LineChange(std::string_view AWas, std::string_view ANow);

}  // namespace FormFileChange
