// runtime/KivoCore/KvLogFile.cpp: the file logging intercept and its published properties.
#include "KvLogFile.hpp"

#include "KvPublished.hpp"

namespace KvLogFile {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Adds a published file name to the logging intercept and describes the class so that it can be
// created through its type information. Reading and writing the property goes through the header's
// inline accessors; the setter just stores the string and does not open or check the file.
constexpr TPropInfo LogFileProps[] = {
    StrProp<TKvLogFile, &TKvLogFile::Filename, &TKvLogFile::SetFilename>("Filename"),
};
// The count of 1 covers only the property added here; the three switches of the base are counted
// in its own info.
constexpr System::TTypeInfo LogFileInfo{.Kind = tkClass,
                                        .Name = "TKvLogFile",
                                        .UnitName = "KvLogFile",
                                        .Parent = &KvLogBase::TKvLogBase::ClassInfo,
                                        .Create = &NewComponent<TKvLogFile>,
                                        .Props = LogFileProps,
                                        .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvLogFile, LogFileInfo)

TKvLogFile::TKvLogFile(System::Classes::TComponent* AOwner) : TKvLogBase(AOwner) {}
TKvLogFile::~TKvLogFile() = default;

}  // namespace KvLogFile
