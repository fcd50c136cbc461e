// host/cli/DataModule.cpp: the data module's class and its type information.
#include "DataModule.hpp"

namespace DataModule {

namespace {
// Describes the data module to the run-time type information as a descendant of TComponent, with a
// function that creates one for a given owner.
constexpr System::TTypeInfo DataModuleInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TDataModule",
    .UnitName = "System.Classes",
    .Parent = &System::Classes::TComponent::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      // An owner that is null or no TComponent reaches the constructor as null.
      return new TDataModule(dynamic_cast<System::Classes::TComponent*>(AOwner));
    }};
}  // namespace

KV_CLASS_IMPL(TDataModule, DataModuleInfo)

TDataModule::TDataModule(System::Classes::TComponent* AOwner) : TComponent(AOwner) {}
TDataModule::~TDataModule() = default;

}  // namespace DataModule
