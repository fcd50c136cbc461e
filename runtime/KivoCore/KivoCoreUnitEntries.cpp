// runtime/KivoCore/KivoCoreUnitEntries.cpp: the unit entries of the runtime package KivoCore
// (KivoCore230.bpl); these units do no work at initialisation or finalisation, only their counters
// move.
#include "KivoCoreUnitEntries.hpp"

namespace UnitEntries {

namespace {
// These counters are kept apart from the entries because the entries are const while the counts
// have to change. The unnamed namespace gives them internal linkage, so code in other files
// reaches a counter only through the InitCount pointer of its entry. Static storage lets that
// pointer stay valid for as long as the module is loaded.
int KvComponentUnitCount = 0;
int KvTCPConnectionUnitCount = 0;
int KvTCPClientUnitCount = 0;
int KvUDPBaseUnitCount = 0;
int KvUDPClientUnitCount = 0;
int KvContextUnitCount = 0;
int KvCmdTCPClientUnitCount = 0;
int KvIPMCastBaseUnitCount = 0;
int KvServerBindingsUnitCount = 0;
int KvIPMCastClientUnitCount = 0;
int KvIcmpClientUnitCount = 0;
int KvTraceRouteUnitCount = 0;
int KvUDPServerUnitCount = 0;
int KvCustomTCPServerUnitCount = 0;
int KvTCPServerUnitCount = 0;
int KvCmdTCPServerUnitCount = 0;
int KvSimpleServerUnitCount = 0;
int KvIPMCastServerUnitCount = 0;
// A counter must be defined in this source file and not in the header: an unnamed namespace in a
// header would give each including file its own copy, and the counts would drift apart.
int KvIOHandlerUnitCount = 0;
int KvIOHandlerStackUnitCount = 0;
int KvIOHandlerStreamUnitCount = 0;
int KvServerIOHandlerUnitCount = 0;
int KvServerIOHandlerStackUnitCount = 0;
int KvInterceptUnitCount = 0;
int KvInterceptSimLogUnitCount = 0;
int KvInterceptThrottlerUnitCount = 0;
int KvLogBaseUnitCount = 0;
int KvLogDebugUnitCount = 0;
int KvLogEventUnitCount = 0;
int KvLogFileUnitCount = 0;
int KvLogStreamUnitCount = 0;
int KvSocksUnitCount = 0;
int KvSchedulerUnitCount = 0;
int KvSchedulerOfThreadUnitCount = 0;
int KvSchedulerOfThreadDefaultUnitCount = 0;
int KvSchedulerOfThreadPoolUnitCount = 0;
// The 37 counters stand in the same order as the 37 entries below and the 37 declarations in the
// header. A new unit needs one line in each of the three lists, and keeping the order makes a
// forgotten one easy to spot.
int KvThreadComponentUnitCount = 0;
}  // namespace

// A const object at namespace scope has internal linkage by default. These entries are visible to
// other files because the header, included above, first declares them extern; an entry left out of
// the header would compile here and then fail to link where it is used.
const System::Packages::TUnitEntry KvComponentUnit{.Name = "KvComponent",
                                                   .InitCount = &KvComponentUnitCount};
// The names follow one pattern: for the unit KvTCPConnection the entry is KvTCPConnectionUnit, the
// counter KvTCPConnectionUnitCount and the Name string the bare unit name. The compiler does not
// compare the string with the identifiers, so a renamed unit needs its string changed by hand.
const System::Packages::TUnitEntry KvTCPConnectionUnit{.Name = "KvTCPConnection",
                                                       .InitCount = &KvTCPConnectionUnitCount};
const System::Packages::TUnitEntry KvTCPClientUnit{.Name = "KvTCPClient",
                                                   .InitCount = &KvTCPClientUnitCount};
// Each entry has to point at its own counter. If two entries shared one, initialising either unit
// would move the same number, and neither count could be read by itself.
const System::Packages::TUnitEntry KvUDPBaseUnit{.Name = "KvUDPBase",
                                                 .InitCount = &KvUDPBaseUnitCount};
const System::Packages::TUnitEntry KvUDPClientUnit{.Name = "KvUDPClient",
                                                   .InitCount = &KvUDPClientUnitCount};
const System::Packages::TUnitEntry KvContextUnit{.Name = "KvContext",
                                                 .InitCount = &KvContextUnitCount};
// KvCmdTCPClient builds on KvTCPClient and KvContext, and here both come before it, but that does
// not hold throughout the list, as the entry of KvCustomTCPServer shows.
const System::Packages::TUnitEntry KvCmdTCPClientUnit{.Name = "KvCmdTCPClient",
                                                      .InitCount = &KvCmdTCPClientUnitCount};
const System::Packages::TUnitEntry KvIPMCastBaseUnit{.Name = "KvIPMCastBase",
                                                     .InitCount = &KvIPMCastBaseUnitCount};
const System::Packages::TUnitEntry KvServerBindingsUnit{.Name = "KvServerBindings",
                                                        .InitCount = &KvServerBindingsUnitCount};
const System::Packages::TUnitEntry KvIPMCastClientUnit{.Name = "KvIPMCastClient",
                                                       .InitCount = &KvIPMCastClientUnitCount};
const System::Packages::TUnitEntry KvIcmpClientUnit{.Name = "KvIcmpClient",
                                                    .InitCount = &KvIcmpClientUnitCount};
const System::Packages::TUnitEntry KvTraceRouteUnit{.Name = "KvTraceRoute",
                                                    .InitCount = &KvTraceRouteUnitCount};
const System::Packages::TUnitEntry KvUDPServerUnit{.Name = "KvUDPServer",
                                                   .InitCount = &KvUDPServerUnitCount};
// The order of this list is not an order of dependencies: KvCustomTCPServer uses
// KvServerIOHandler, KvIntercept and KvScheduler, whose entries come further down. The order in
// which units are initialised is set by the package's unit table, so do not copy this sequence
// there unchecked.
const System::Packages::TUnitEntry KvCustomTCPServerUnit{.Name = "KvCustomTCPServer",
                                                         .InitCount = &KvCustomTCPServerUnitCount};
const System::Packages::TUnitEntry KvTCPServerUnit{.Name = "KvTCPServer",
                                                   .InitCount = &KvTCPServerUnitCount};
const System::Packages::TUnitEntry KvCmdTCPServerUnit{.Name = "KvCmdTCPServer",
                                                      .InitCount = &KvCmdTCPServerUnitCount};
const System::Packages::TUnitEntry KvSimpleServerUnit{.Name = "KvSimpleServer",
                                                      .InitCount = &KvSimpleServerUnitCount};
const System::Packages::TUnitEntry KvIPMCastServerUnit{.Name = "KvIPMCastServer",
                                                       .InitCount = &KvIPMCastServerUnitCount};
const System::Packages::TUnitEntry KvIOHandlerUnit{.Name = "KvIOHandler",
                                                   .InitCount = &KvIOHandlerUnitCount};
const System::Packages::TUnitEntry KvIOHandlerStackUnit{.Name = "KvIOHandlerStack",
                                                        .InitCount = &KvIOHandlerStackUnitCount};
const System::Packages::TUnitEntry KvIOHandlerStreamUnit{.Name = "KvIOHandlerStream",
                                                         .InitCount = &KvIOHandlerStreamUnitCount};
const System::Packages::TUnitEntry KvServerIOHandlerUnit{.Name = "KvServerIOHandler",
                                                         .InitCount = &KvServerIOHandlerUnitCount};
// Designated initialisers must follow the order in which the members are declared, so Name stays
// before InitCount. Members not named here get their default value, which is how an entry comes to
// carry no initialisation or finalisation work.
const System::Packages::TUnitEntry KvServerIOHandlerStackUnit{
    .Name = "KvServerIOHandlerStack", .InitCount = &KvServerIOHandlerStackUnitCount};
const System::Packages::TUnitEntry KvInterceptUnit{.Name = "KvIntercept",
                                                   .InitCount = &KvInterceptUnitCount};
const System::Packages::TUnitEntry KvInterceptSimLogUnit{.Name = "KvInterceptSimLog",
                                                         .InitCount = &KvInterceptSimLogUnitCount};
const System::Packages::TUnitEntry KvInterceptThrottlerUnit{
    .Name = "KvInterceptThrottler", .InitCount = &KvInterceptThrottlerUnitCount};
const System::Packages::TUnitEntry KvLogBaseUnit{.Name = "KvLogBase",
                                                 .InitCount = &KvLogBaseUnitCount};
const System::Packages::TUnitEntry KvLogDebugUnit{.Name = "KvLogDebug",
                                                  .InitCount = &KvLogDebugUnitCount};
const System::Packages::TUnitEntry KvLogEventUnit{.Name = "KvLogEvent",
                                                  .InitCount = &KvLogEventUnitCount};
const System::Packages::TUnitEntry KvLogFileUnit{.Name = "KvLogFile",
                                                 .InitCount = &KvLogFileUnitCount};
const System::Packages::TUnitEntry KvLogStreamUnit{.Name = "KvLogStream",
                                                   .InitCount = &KvLogStreamUnitCount};
// InitCount takes the address of the counter, not its value, so a change made through the entry is
// seen by whoever reads the same entry later.
const System::Packages::TUnitEntry KvSocksUnit{.Name = "KvSocks", .InitCount = &KvSocksUnitCount};
const System::Packages::TUnitEntry KvSchedulerUnit{.Name = "KvScheduler",
                                                   .InitCount = &KvSchedulerUnitCount};
const System::Packages::TUnitEntry KvSchedulerOfThreadUnit{
    .Name = "KvSchedulerOfThread", .InitCount = &KvSchedulerOfThreadUnitCount};
const System::Packages::TUnitEntry KvSchedulerOfThreadDefaultUnit{
    .Name = "KvSchedulerOfThreadDefault", .InitCount = &KvSchedulerOfThreadDefaultUnitCount};
const System::Packages::TUnitEntry KvSchedulerOfThreadPoolUnit{
    .Name = "KvSchedulerOfThreadPool", .InitCount = &KvSchedulerOfThreadPoolUnitCount};
// The namespace UnitEntries is also used for the entries of xmlrtl230.bpl, so an entry name must
// be unique across the packages and not just in this file. The Kv and Xml prefixes keep the two
// groups apart.
const System::Packages::TUnitEntry KvThreadComponentUnit{.Name = "KvThreadComponent",
                                                         .InitCount = &KvThreadComponentUnitCount};

}  // namespace UnitEntries
