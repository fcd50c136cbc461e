// tools/kvart/kvart.cpp: the artwork generator. Draws the palette pictures and the About
// background and writes them as bitmap files into a folder, named after their resources:
//
//   kvart FOLDER      -> FOLDER/TKVTCPCLIENT.bmp ... FOLDER/KIVO_ABOUT_BACKGROUND.bmp
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "AboutBackground.hpp"
#include "PaletteIcons.hpp"

namespace {

// Renders each palette picture and then the About background on a fresh canvas and stores it as a
// bitmap. main stops at the first failed write with exit code 2, and files already written stay.
// Write fills a temporary file beside the target, closes it at the end of the inner block and only
// then renames it, so a failed write leaves an earlier picture untouched.
bool Write(const std::filesystem::path& AFile, const std::vector<std::uint8_t>& ABytes) {
  const std::filesystem::path Temporary = AFile.string() + ".tmp";
  {
    std::ofstream Out(Temporary, std::ios::binary | std::ios::trunc);
    Out.write(reinterpret_cast<const char*>(ABytes.data()),
              static_cast<std::streamsize>(ABytes.size()));
    if (!Out.flush()) return false;
  }
  std::error_code Error;
  std::filesystem::rename(Temporary, AFile, Error);
  return !Error;
}

std::string Upper(std::string AText) {
  // toupper is undefined for negative values, hence the detour through unsigned char.
  for (char& C : AText) C = static_cast<char>(std::toupper(static_cast<unsigned char>(C)));
  return AText;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: kvart FOLDER\n";
    return 1;
  }
  const std::filesystem::path Folder = argv[1];
  std::error_code Error;
  // A failure here is not reported by itself; it shows when the first Write fails.
  std::filesystem::create_directories(Folder, Error);
  for (const kvart::TPaletteIcon& Icon : kvart::PaletteIcons()) {
    kvart::TCanvas Canvas(kvart::IconSize, kvart::IconSize, 8);
    Icon.Draw(Canvas);
    if (!Write(Folder / (Upper(Icon.ClassName) + ".bmp"), Canvas.BitmapFile())) {
      std::cerr << "kvart: cannot write into " << Folder << "\n";
      return 2;
    }
  }
  kvart::TCanvas About(kvart::AboutWidth, kvart::AboutHeight, 3);
  kvart::DrawAboutBackground(About);
  if (!Write(Folder / "KIVO_ABOUT_BACKGROUND.bmp", About.BitmapFile())) {
    std::cerr << "kvart: cannot write into " << Folder << "\n";
    return 2;
  }
  return 0;
}
