// tools/kvrc/kvrc.cpp: the resource compiler. Reads a resource script and writes a .res image.
//
//   kvrc [-I DIR]... SCRIPT OUTPUT
//
// Script lines (# starts a comment; FILE is found beside the script, else in each -I folder):
//   strings LANG FILE         a string table
//   bitmap  NAME LANG FILE    a bitmap from a .bmp file
//   rcdata  NAME LANG FILE    the file's bytes as they are
//   version LANG FILE         the version information
//   package FILE              the package information (DESCRIPTION and PACKAGEINFO)
// NAME is written in upper case; LANG is a language number (0 for neutral).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Sources.hpp"

namespace {

namespace fs = std::filesystem;
using kvrc::EScriptError;
using kvrc::TEntry;

struct TScript {
  fs::path Folder;
  std::vector<fs::path> Includes;
};

fs::path Resolve(const TScript& AScript, const std::string& AName, const std::string& AFile,
                 int ALine) {
  if (fs::exists(AScript.Folder / AName)) return AScript.Folder / AName;
  for (const fs::path& Dir : AScript.Includes)
    if (fs::exists(Dir / AName)) return Dir / AName;
  throw EScriptError(AFile, ALine, "cannot find '" + AName + "'");
}

System::Word Language(const std::string& AText, const std::string& AFile, int ALine) {
  System::Integer Value = -1;
  if (!System::SysUtils::TryStrToInt(AText, Value) || Value < 0 || Value > 0xFFFF)
    throw EScriptError(AFile, ALine, "'" + AText + "' is not a language number");
  return static_cast<System::Word>(Value);
}

std::vector<TEntry> ReadScript(const std::string& AFile, const TScript& AScript) {
  std::ifstream In(AFile);
  if (!In) throw EScriptError(AFile, 0, "cannot open the script");
  std::vector<TEntry> Entries;
  std::string Line;
  for (int Number = 1; std::getline(In, Line); ++Number) {
    std::vector<std::string> Words;
    std::string Word;
    for (std::istringstream Split(Line); Split >> Word && Word[0] != '#';) Words.push_back(Word);
    if (Words.empty()) continue;
    const std::string& Kind = Words[0];
    auto Need = [&](std::size_t ACount) {
      if (Words.size() != ACount + 1)
        throw EScriptError(AFile, Number,
                           "'" + Kind + "' takes " + std::to_string(ACount) + " values");
    };
    auto Path = [&](const std::string& AName) {
      return Resolve(AScript, AName, AFile, Number).string();
    };
    if (Kind == "strings") {
      Need(2);
      for (TEntry& E : kvrc::StringTableEntries(Path(Words[2]), Language(Words[1], AFile, Number)))
        Entries.push_back(std::move(E));
    } else if (Kind == "bitmap" || Kind == "rcdata") {
      Need(3);
      const std::string Name = System::SysUtils::UpperCase(Words[1]);
      const System::Word Lang = Language(Words[2], AFile, Number);
      if (Kind == "bitmap") {
        Entries.push_back(kvrc::BitmapEntry(Path(Words[3]), Name, Lang));
      } else {
        Entries.emplace_back(System::ResourceImage::RT_RCDATA_ID, Name, Lang,
                             kvrc::ReadFileBytes(Path(Words[3])));
      }
    } else if (Kind == "version") {
      Need(2);
      Entries.push_back(kvrc::VersionEntry(Path(Words[2]), Language(Words[1], AFile, Number)));
    } else if (Kind == "package") {
      Need(1);
      for (TEntry& E : kvrc::PackageEntries(Path(Words[1]))) Entries.push_back(std::move(E));
    } else {
      throw EScriptError(AFile, Number, "unknown resource kind '" + Kind + "'");
    }
  }
  return Entries;
}

void WriteAtomically(const fs::path& AFile, const kvrc::Bytes& ABytes) {
  const fs::path Temporary = AFile.string() + ".tmp";
  {
    std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(ABytes.data()),
              static_cast<std::streamsize>(ABytes.size()));
    if (!Out.flush()) throw EScriptError(Temporary.string(), 0, "cannot write the file");
  }
  fs::rename(Temporary, AFile);
}

}  // namespace

int main(int argc, char** argv) {
  TScript Script;
  std::vector<std::string> Files;
  for (int I = 1; I < argc; ++I) {
    const std::string Arg = argv[I];
    if (Arg == "-I" && I + 1 < argc)
      Script.Includes.emplace_back(argv[++I]);
    else
      Files.push_back(Arg);
  }
  if (Files.size() != 2) {
    std::cerr << "usage: kvrc [-I DIR]... SCRIPT OUTPUT\n";
    return 1;
  }
  try {
    Script.Folder = fs::path(Files[0]).parent_path();
    const kvrc::Bytes Image = kvrc::WriteResourceImage(ReadScript(Files[0], Script));
    System::ResourceImage::TResourceImage Check(Image, Files[1]);  // the reader accepts it
    Check.CheckStringTables();
    WriteAtomically(Files[1], Image);
  } catch (const std::exception& E) {
    std::cerr << "kvrc: " << E.what() << "\n";
    return 2;
  }
  return 0;
}
