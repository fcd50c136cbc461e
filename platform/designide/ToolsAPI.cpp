// platform/designide/ToolsAPI.cpp: the IDE's services object and its About box: interface
// look-up by identifier and reference counting.
#include "ToolsAPI.hpp"

#include "System.SysUtils.hpp"

namespace ToolsAPI {

// Implements two reference-counted services objects and a null-tolerant look-up over them. A query
// on the services object is answered there for its own identifiers and is otherwise passed to the
// About box, so the reference handed out then counts on the About box. Package entries live in
// numbered slots that keep their index while others come and go.
IBorlandIDEServices* BorlandIDEServices = nullptr;

bool Supports(IInterface* AInstance, const TGUID& AIID, void** AIntf) {
  *AIntf = nullptr;
  // A null instance, a failing answer, or S_OK with no pointer all give false.
  return AInstance && AInstance->QueryInterface(AIID, AIntf) == S_OK && *AIntf;
}

// TAboutBoxServices

TAboutBoxServices::TAboutBoxServices() = default;
TAboutBoxServices::~TAboutBoxServices() = default;

HRESULT TAboutBoxServices::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IID_IAboutBoxServices || AIID == IID_IInterface) {
    _AddRef();
    *AObj = static_cast<IAboutBoxServices*>(this);
    return S_OK;
  }
  *AObj = nullptr;
  return E_NOINTERFACE;
}

Integer TAboutBoxServices::_AddRef() { return ++FRefCount; }

Integer TAboutBoxServices::_Release() {
  const Integer Count = --FRefCount;
  // The object is gone after this line, so the count was taken into a local first.
  if (Count == 0) delete this;
  return Count;
}

void TAboutBoxServices::RemovePackageEntry(Integer AIndex) {
  if (AIndex < 0 || AIndex >= static_cast<Integer>(FSlots.size()) || !FSlots[AIndex])
    throw System::SysUtils::EListError("The About box has no entry " +
                                       System::SysUtils::IntToStr(AIndex));
  // An entry in the middle leaves a hole so that later indexes hold; holes at the end are cut off.
  // With slots 0 to 2, removing 1 keeps three slots, and removing 2 then leaves one.
  FSlots[AIndex].reset();
  while (!FSlots.empty() && !FSlots.back()) FSlots.pop_back();
}

Integer TAboutBoxServices::AddPackageEntry(const String& ATitle, const String& ADescription,
                                           HBITMAP AImage, bool AUnlicensed,
                                           const String& ALicenseStatus, const String& AEdition,
                                           const String& AProductID) {
  TAboutBoxEntry Entry{ATitle,         ADescription, AImage,    AUnlicensed,
                       ALicenseStatus, AEdition,     AProductID};
  // The lowest hole is filled first, so an index freed by a removal can be given out again.
  for (std::size_t I = 0; I < FSlots.size(); ++I)
    if (!FSlots[I]) {
      FSlots[I] = std::move(Entry);
      return static_cast<Integer>(I);
    }
  FSlots.emplace_back(std::move(Entry));
  return static_cast<Integer>(FSlots.size() - 1);
}

std::vector<TAboutBoxEntry> TAboutBoxServices::Entries() const {
  std::vector<TAboutBoxEntry> Result;
  for (const auto& Slot : FSlots)
    if (Slot) Result.push_back(*Slot);
  return Result;
}

// TIDEServices

TIDEServices::TIDEServices(TAboutBoxServices* AAboutBox) : FAboutBox(AAboutBox) {
  if (FAboutBox) FAboutBox->_AddRef();
}

TIDEServices::~TIDEServices() {
  if (FAboutBox) FAboutBox->_Release();
}

HRESULT TIDEServices::QueryInterface(const TGUID& AIID, void** AObj) {
  if (AIID == IID_IBorlandIDEServices || AIID == IID_IInterface) {
    _AddRef();
    *AObj = static_cast<IBorlandIDEServices*>(this);
    return S_OK;
  }
  // The About box object adds the reference to itself, not to this object.
  if (FAboutBox) return FAboutBox->QueryInterface(AIID, AObj);
  *AObj = nullptr;
  return E_NOINTERFACE;
}

Integer TIDEServices::_AddRef() { return ++FRefCount; }

Integer TIDEServices::_Release() {
  const Integer Count = --FRefCount;
  if (Count == 0) delete this;
  return Count;
}

}  // namespace ToolsAPI
