// runtime/KivoCore/KvIOHandlerStream.cpp: the stream I/O handler and its published properties.
#include "KvIOHandlerStream.hpp"

#include "KvPublished.hpp"

namespace KvIOHandlerStream {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Makes the stream handler and its two settings known by name. The enumeration record serves the
// StreamType property, which refers to it through TypeInfoKvIOHandlerStreamType; the class record
// gathers both properties and points to the base handler as parent. The names follow the enum's
// order, so value 2, stReadWrite, finds the third name.
constexpr const char* IOHandlerStreamTypeNames[] = {"stRead", "stWrite", "stReadWrite"};
constexpr System::TTypeInfo IOHandlerStreamTypeInfo{.Kind = tkEnumeration,
                                                    .Name = "TKvIOHandlerStreamType",
                                                    .UnitName = "KvIOHandlerStream",
                                                    .Names = IOHandlerStreamTypeNames,
                                                    .NameCount = 3};

// stReadWrite and true are also the initial values of the fields in the class, and the two places
// have to agree.
constexpr TPropInfo IOHandlerStreamProps[] = {
    OrdProp<TKvIOHandlerStream, &TKvIOHandlerStream::StreamType,
            &TKvIOHandlerStream::SetStreamType>("StreamType", &TypeInfoKvIOHandlerStreamType,
                                                stReadWrite),
    OrdProp<TKvIOHandlerStream, &TKvIOHandlerStream::FreeStreams,
            &TKvIOHandlerStream::SetFreeStreams>("FreeStreams", &System::TypeInfoBoolean, true),
};
// Create gives code that holds just this record a way to make the component.
constexpr System::TTypeInfo IOHandlerStreamInfo{.Kind = tkClass,
                                                .Name = "TKvIOHandlerStream",
                                                .UnitName = "KvIOHandlerStream",
                                                .Parent = &KvIOHandler::TKvIOHandler::ClassInfo,
                                                .Create = &NewComponent<TKvIOHandlerStream>,
                                                .Props = IOHandlerStreamProps,
                                                .PropCount = 2};

}  // namespace

System::PTypeInfo TypeInfoKvIOHandlerStreamType() { return &IOHandlerStreamTypeInfo; }

KV_CLASS_IMPL(TKvIOHandlerStream, IOHandlerStreamInfo)

TKvIOHandlerStream::TKvIOHandlerStream(System::Classes::TComponent* AOwner)
    : TKvIOHandler(AOwner) {}
TKvIOHandlerStream::~TKvIOHandlerStream() = default;

}  // namespace KvIOHandlerStream
