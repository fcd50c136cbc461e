// runtime/KivoCore/KvLogStream.cpp: the stream logging intercept and its published properties.
#include "KvLogStream.hpp"

#include "KvPublished.hpp"

namespace KvLogStream {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Adds one published boolean to the logging intercept and the class info that lets it be created
// by type. The value true in the entry matches the initial value of FFreeStreams in the header, so
// a new component and the table agree on the starting state.
constexpr TPropInfo LogStreamProps[] = {
    OrdProp<TKvLogStream, &TKvLogStream::FreeStreams, &TKvLogStream::SetFreeStreams>(
        "FreeStreams", &System::TypeInfoBoolean, true),
};
// The parent's switches are not listed again: Props and PropCount describe just the one property
// this class adds.
constexpr System::TTypeInfo LogStreamInfo{.Kind = tkClass,
                                          .Name = "TKvLogStream",
                                          .UnitName = "KvLogStream",
                                          .Parent = &KvLogBase::TKvLogBase::ClassInfo,
                                          .Create = &NewComponent<TKvLogStream>,
                                          .Props = LogStreamProps,
                                          .PropCount = 1};

}  // namespace

KV_CLASS_IMPL(TKvLogStream, LogStreamInfo)

TKvLogStream::TKvLogStream(System::Classes::TComponent* AOwner) : TKvLogBase(AOwner) {}
TKvLogStream::~TKvLogStream() = default;

}  // namespace KvLogStream
