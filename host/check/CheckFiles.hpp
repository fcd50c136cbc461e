// host/check/CheckFiles.hpp: the form files that check's FILE and FOLDER arguments name: a file as
// it is named, a folder's form files found through its subfolders, in an order that does not
// depend on the file system.
#pragma once

#include <vector>

#include "System.hpp"

namespace CheckFiles {

using System::String;

struct TCheckedFile {
  String File;   // the path as named, or the folder's path joined with the names found under it
  String Fault;  // empty; else why the folder or entry at File could not be read
};

// The files that APath names: a folder stands for the files under it whose names end in .dfm
// (any letter case), its entries taken in byte order of their names, a subfolder's files where
// the subfolder sorts; a link to a folder met on the walk is not followed, so no loop is walked.
// Anything else, a missing file included, is itself, for the reader to judge.
std::vector<TCheckedFile> FormFiles(const String& APath);

}  // namespace CheckFiles
