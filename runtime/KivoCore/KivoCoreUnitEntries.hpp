// runtime/KivoCore/KivoCoreUnitEntries.hpp: the unit entries of the runtime package KivoCore
// (KivoCore230.bpl), with their init counters; a package's unit table lists them so that its
// Initialize initialises these units in order.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

// Without extern, this line would define a separate const object in each including file. With it,
// the packages that include the header refer to one entry and, through its InitCount, to one
// counter.
KV_EXPORT extern const System::Packages::TUnitEntry KvComponentUnit;        // KvComponent
KV_EXPORT extern const System::Packages::TUnitEntry KvTCPConnectionUnit;    // KvTCPConnection
KV_EXPORT extern const System::Packages::TUnitEntry KvTCPClientUnit;        // KvTCPClient
KV_EXPORT extern const System::Packages::TUnitEntry KvUDPBaseUnit;          // KvUDPBase
KV_EXPORT extern const System::Packages::TUnitEntry KvUDPClientUnit;        // KvUDPClient
KV_EXPORT extern const System::Packages::TUnitEntry KvContextUnit;          // KvContext
// The initialisers are not visible here, so an including file cannot use the Name or InitCount of
// an entry in a constant expression. It can refer to the entry by name, and the linker resolves
// it.
KV_EXPORT extern const System::Packages::TUnitEntry KvCmdTCPClientUnit;     // KvCmdTCPClient
KV_EXPORT extern const System::Packages::TUnitEntry KvIPMCastBaseUnit;      // KvIPMCastBase
KV_EXPORT extern const System::Packages::TUnitEntry KvServerBindingsUnit;   // KvServerBindings
KV_EXPORT extern const System::Packages::TUnitEntry KvIPMCastClientUnit;    // KvIPMCastClient
KV_EXPORT extern const System::Packages::TUnitEntry KvIcmpClientUnit;       // KvIcmpClient
KV_EXPORT extern const System::Packages::TUnitEntry KvTraceRouteUnit;       // KvTraceRoute
KV_EXPORT extern const System::Packages::TUnitEntry KvUDPServerUnit;        // KvUDPServer
// This order follows the source file and does not promise that a unit comes after the ones it
// uses: KvServerIOHandler, KvIntercept and KvScheduler are declared below although
// KvCustomTCPServer needs them.
KV_EXPORT extern const System::Packages::TUnitEntry KvCustomTCPServerUnit;  // KvCustomTCPServer
KV_EXPORT extern const System::Packages::TUnitEntry KvTCPServerUnit;        // KvTCPServer
KV_EXPORT extern const System::Packages::TUnitEntry KvCmdTCPServerUnit;     // KvCmdTCPServer
KV_EXPORT extern const System::Packages::TUnitEntry KvSimpleServerUnit;     // KvSimpleServer
KV_EXPORT extern const System::Packages::TUnitEntry KvIPMCastServerUnit;    // KvIPMCastServer
KV_EXPORT extern const System::Packages::TUnitEntry KvIOHandlerUnit;        // KvIOHandler
KV_EXPORT extern const System::Packages::TUnitEntry KvIOHandlerStackUnit;   // KvIOHandlerStack
KV_EXPORT extern const System::Packages::TUnitEntry KvIOHandlerStreamUnit;  // KvIOHandlerStream
KV_EXPORT extern const System::Packages::TUnitEntry KvServerIOHandlerUnit;  // KvServerIOHandler
// The type here must match the definition exactly, const included; a definition that differs from
// its extern declaration is rejected when the source file is compiled, since that file includes
// this header.
KV_EXPORT extern const System::Packages::TUnitEntry
    KvServerIOHandlerStackUnit;                                       // KvServerIOHandlerStack
KV_EXPORT extern const System::Packages::TUnitEntry KvInterceptUnit;  // KvIntercept
KV_EXPORT extern const System::Packages::TUnitEntry KvInterceptSimLogUnit;  // KvInterceptSimLog
KV_EXPORT extern const System::Packages::TUnitEntry
    KvInterceptThrottlerUnit;                                         // KvInterceptThrottler
// The trailing comment gives the unit name as it stands in the Name string of the entry. It has to
// be kept in step by hand when a unit is renamed.
KV_EXPORT extern const System::Packages::TUnitEntry KvLogBaseUnit;    // KvLogBase
KV_EXPORT extern const System::Packages::TUnitEntry KvLogDebugUnit;   // KvLogDebug
KV_EXPORT extern const System::Packages::TUnitEntry KvLogEventUnit;   // KvLogEvent
KV_EXPORT extern const System::Packages::TUnitEntry KvLogFileUnit;    // KvLogFile
KV_EXPORT extern const System::Packages::TUnitEntry KvLogStreamUnit;  // KvLogStream
KV_EXPORT extern const System::Packages::TUnitEntry KvSocksUnit;      // KvSocks
KV_EXPORT extern const System::Packages::TUnitEntry KvSchedulerUnit;  // KvScheduler
KV_EXPORT extern const System::Packages::TUnitEntry KvSchedulerOfThreadUnit;  // KvSchedulerOfThread
KV_EXPORT extern const System::Packages::TUnitEntry
    KvSchedulerOfThreadDefaultUnit;  // KvSchedulerOfThreadDefault
KV_EXPORT extern const System::Packages::TUnitEntry
    KvSchedulerOfThreadPoolUnit;  // KvSchedulerOfThreadPool
// Removing a declaration while its definition stays turns that definition into an object private
// to its source file, so a table that still names it no longer builds.
KV_EXPORT extern const System::Packages::TUnitEntry KvThreadComponentUnit;  // KvThreadComponent

}  // namespace UnitEntries
