// platform/designide/ToolsAPI.hpp: the IDE's tools interface: the services object
// BorlandIDEServices, looked up by interface identifier, and the IDE About box's service.
#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "System.hpp"

namespace ToolsAPI {

using System::Integer;
using System::String;

// An interface identifier.
struct TGUID {
  std::uint32_t D1;
  std::uint16_t D2;
  std::uint16_t D3;
  std::uint8_t D4[8];
  constexpr bool operator==(const TGUID&) const = default;
};

using HRESULT = std::int32_t;
constexpr HRESULT S_OK = 0;
constexpr HRESULT E_NOINTERFACE = static_cast<HRESULT>(0x80004002u);

using HBITMAP = System::NativeInt;  // a bitmap handle; 0 is none

// A reference-counted interface. QueryInterface hands out a new reference (the caller releases
// it with _Release) or sets AObj to null and answers E_NOINTERFACE.
class IInterface {
 public:
  virtual HRESULT QueryInterface(const TGUID& AIID, void** AObj) = 0;
  virtual Integer _AddRef() = 0;
  virtual Integer _Release() = 0;

 protected:
  ~IInterface() = default;  // an interface is released, never deleted
};

constexpr TGUID IID_IInterface{
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

// The IDE's services object: every service the IDE offers is found on it by its identifier.
class IBorlandIDEServices : public IInterface {
 protected:
  ~IBorlandIDEServices() = default;
};

constexpr TGUID IID_IBorlandIDEServices{
    0x7FD1CE92, 0xE053, 0x11D1, {0xAB, 0x0B, 0x00, 0xC0, 0x4F, 0xB1, 0x6F, 0xB3}};

// The IDE About box's list of installed packages. An entry shows a title, a description, a
// picture (0: none), a licence-status text, and, when AUnlicensed is set, a mark that the package
// runs without a licence; AEdition and AProductID name its edition and product key when not empty.
class IAboutBoxServices : public IInterface {
 public:
  // Takes the entry out of the list; an index that names no entry raises EListError.
  virtual void RemovePackageEntry(Integer AIndex) = 0;
  // Adds an entry and answers its index, which stays valid until the entry is removed.
  virtual Integer AddPackageEntry(const String& ATitle, const String& ADescription, HBITMAP AImage,
                                  bool AUnlicensed, const String& ALicenseStatus,
                                  const String& AEdition, const String& AProductID) = 0;

 protected:
  ~IAboutBoxServices() = default;
};

constexpr TGUID IID_IAboutBoxServices{
    0x62A2F7FD, 0x16F1, 0x45B9, {0x94, 0x17, 0xA2, 0xD2, 0x93, 0xD0, 0x7A, 0x22}};

// The IDE's services object, set by the IDE before it loads any package; null in an IDE that
// offers no services, where every look-up finds nothing.
KV_EXPORT extern IBorlandIDEServices* BorlandIDEServices;

// Looks up AIID on AInstance: true with a new reference in *AIntf, else false with null there.
KV_EXPORT bool Supports(IInterface* AInstance, const TGUID& AIID, void** AIntf);

// One entry of the IDE About box.
struct TAboutBoxEntry {
  String Title;
  String Description;
  HBITMAP Image = 0;
  bool Unlicensed = false;
  String LicenseStatus;
  String Edition;
  String ProductID;
};

// The IDE's About box: the entries that packages add while they are loaded. It frees itself when
// its last reference is released.
class KV_EXPORT TAboutBoxServices final : public IAboutBoxServices {
 public:
  TAboutBoxServices();  // starts with one reference, the creator's
  TAboutBoxServices(const TAboutBoxServices&) = delete;
  TAboutBoxServices& operator=(const TAboutBoxServices&) = delete;

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  Integer _AddRef() override;
  Integer _Release() override;
  void RemovePackageEntry(Integer AIndex) override;
  Integer AddPackageEntry(const String& ATitle, const String& ADescription, HBITMAP AImage,
                          bool AUnlicensed, const String& ALicenseStatus, const String& AEdition,
                          const String& AProductID) override;

  // The entries in index order, for the About box's view.
  std::vector<TAboutBoxEntry> Entries() const;
  Integer RefCount() const { return FRefCount; }

 private:
  ~TAboutBoxServices();
  std::atomic<Integer> FRefCount{1};
  std::vector<std::optional<TAboutBoxEntry>> FSlots;  // index = slot; removed entries leave holes
};

// The IDE's services object. It offers the About box's service when it is given one, which it
// holds a reference to; it frees itself when its last reference is released.
class KV_EXPORT TIDEServices final : public IBorlandIDEServices {
 public:
  explicit TIDEServices(TAboutBoxServices* AAboutBox);  // null: an IDE without an About box
  TIDEServices(const TIDEServices&) = delete;
  TIDEServices& operator=(const TIDEServices&) = delete;

  HRESULT QueryInterface(const TGUID& AIID, void** AObj) override;
  Integer _AddRef() override;
  Integer _Release() override;
  Integer RefCount() const { return FRefCount; }

 private:
  ~TIDEServices();
  std::atomic<Integer> FRefCount{1};
  TAboutBoxServices* FAboutBox;
};

}  // namespace ToolsAPI
