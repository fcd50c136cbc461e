// platform/rtl/System.PackageInfo.hpp: reads a package's identity from its resources (description,
// kind, required packages, contained units, version), from a loaded image or from the file on disk.
#pragma once

#include <vector>

#include "System.ResourceImage.hpp"

namespace System::PackageInfo {

// The resources that carry a package's identity, all language neutral:
//
// RCDATA "DESCRIPTION": the description as UTF-16LE code units, ending with one NUL.
//
// RCDATA "PACKAGEINFO", little-endian:
//   offset 0  4 bytes  signature "KVPI"
//          4  2 bytes  format version, 1
//          6  2 bytes  flags: bit 0 design-only, bit 1 run-only, bit 2 never rebuilt implicitly;
//                      bits 8-9 module kind (0 package, 1 library)
//          8  2 bytes  number of required packages R, then R times:
//                        1 byte length L, L bytes of the package file name (UTF-8)
//             2 bytes  number of contained units C, then C times:
//                        1 byte unit flags (bit 0: the package's main unit),
//                        1 byte length L, L bytes of the unit name (UTF-8)
//   nothing may follow.
//
// VERSION 1: a VS_VERSION_INFO block whose VS_FIXEDFILEINFO gives the file and product versions.
constexpr const char* DescriptionResourceName = "DESCRIPTION";
constexpr const char* PackageInfoResourceName = "PACKAGEINFO";
constexpr Word VersionResourceId = 1;
constexpr char PackageInfoSignature[4] = {'K', 'V', 'P', 'I'};
constexpr Word PackageInfoFormat = 1;
constexpr Word pfDesignOnly = 0x0001;
constexpr Word pfRunOnly = 0x0002;
constexpr Word pfNeverBuild = 0x0004;
constexpr Word pfKindShift = 8;
constexpr Word pfKindMask = 0x0300;
constexpr Byte ufMainUnit = 0x01;
constexpr Cardinal VsFixedFileInfoSignature = 0xFEEF04BD;

enum class TModuleKind { Package, Library };

struct TPackageInfo {
  String Description;
  TModuleKind Kind = TModuleKind::Package;
  bool DesignOnly = false;
  bool RunOnly = false;
  bool NeverBuild = false;
  std::vector<String> Requires;  // package file names, in order
  std::vector<String> Contains;  // unit names, the main unit first
  String MainUnit;
  String FileVersion;     // "1.0.0.0"
  String ProductVersion;  // "1.0.0.0"

  // "package module, design-only", "package module, run-only", "package module" or "library".
  KV_EXPORT String KindText() const;
};

// Raise ResourceImage::EResourceImageError, naming the file, when a resource is missing or damaged.
KV_EXPORT TPackageInfo ReadPackageInfo(const ResourceImage::TResourceImage& AImage);
// Reads the package file's resource section from disk; the file is not loaded.
KV_EXPORT TPackageInfo ReadPackageInfoFromFile(const String& AFileName);

}  // namespace System::PackageInfo
