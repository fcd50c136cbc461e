// runtime/KivoCore/KvSocks.cpp: the SOCKS proxy settings component and its published properties.
#include "KvSocks.hpp"

#include "KvPublished.hpp"

namespace KvSocks {

namespace {

using namespace System::TypInfo;
using namespace KvPublished;

// Describes the proxy settings component and its two enumerations for the type information. The
// name tables feed the enumeration infos, accessor functions hand those out, and the property
// table refers to the accessors. Host, port, protocol, login method and user name are stored
// independently, so choosing one never adjusts another.
constexpr const char* SocksVersionNames[] = {"svNoSocks", "svSocks4", "svSocks4A", "svSocks5"};
// A name's place in the list has to equal its enumeration value: svSocks5 is 3 and stands at index
// 3. A new value therefore goes at the same position in both, and NameCount grows with it.
constexpr System::TTypeInfo SocksVersionInfo{.Kind = tkEnumeration,
                                             .Name = "TKvSocksVersion",
                                             .UnitName = "KvSocks",
                                             .Names = SocksVersionNames,
                                             .NameCount = 4};

constexpr const char* SocksAuthenticationNames[] = {"saNoAuthentication", "saUsernamePassword"};
constexpr System::TTypeInfo SocksAuthenticationInfo{.Kind = tkEnumeration,
                                                    .Name = "TKvSocksAuthentication",
                                                    .UnitName = "KvSocks",
                                                    .Names = SocksAuthenticationNames,
                                                    .NameCount = 2};

// The defaults repeat the field initializers: port 1080, no proxy and no login. The two string
// properties take no default argument.
constexpr TPropInfo SocksInfoProps[] = {
    StrProp<TKvSocksInfo, &TKvSocksInfo::Host, &TKvSocksInfo::SetHost>("Host"),
    OrdProp<TKvSocksInfo, &TKvSocksInfo::Port, &TKvSocksInfo::SetPort>("Port",
                                                                       &System::TypeInfoWord, 1080),
    OrdProp<TKvSocksInfo, &TKvSocksInfo::Version, &TKvSocksInfo::SetVersion>(
        "Version", &TypeInfoKvSocksVersion, svNoSocks),
    OrdProp<TKvSocksInfo, &TKvSocksInfo::Authentication, &TKvSocksInfo::SetAuthentication>(
        "Authentication", &TypeInfoKvSocksAuthentication, saNoAuthentication),
    StrProp<TKvSocksInfo, &TKvSocksInfo::Username, &TKvSocksInfo::SetUsername>("Username"),
};
// The parent is the general component, not an intercept.
constexpr System::TTypeInfo SocksInfoInfo{.Kind = tkClass,
                                          .Name = "TKvSocksInfo",
                                          .UnitName = "KvSocks",
                                          .Parent = &KvComponent::TKvComponent::ClassInfo,
                                          .Create = &NewComponent<TKvSocksInfo>,
                                          .Props = SocksInfoProps,
                                          .PropCount = 5};

}  // namespace

// These return the addresses of constants that live as long as the program, giving other units
// access to infos that are local to this file.
System::PTypeInfo TypeInfoKvSocksVersion() { return &SocksVersionInfo; }
System::PTypeInfo TypeInfoKvSocksAuthentication() { return &SocksAuthenticationInfo; }

KV_CLASS_IMPL(TKvSocksInfo, SocksInfoInfo)

TKvSocksInfo::TKvSocksInfo(System::Classes::TComponent* AOwner) : TKvComponent(AOwner) {}
TKvSocksInfo::~TKvSocksInfo() = default;

}  // namespace KvSocks
