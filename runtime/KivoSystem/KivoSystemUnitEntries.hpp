// runtime/KivoSystem/KivoSystemUnitEntries.hpp: the unit entries of KivoSystem230.bpl, with their
// init counters, for the unit tables of the packages that use these units.
#pragma once

#include "System.Packages.hpp"

namespace UnitEntries {

KV_EXPORT extern const System::Packages::TUnitEntry KvGlobalUnit;          // KvGlobal
KV_EXPORT extern const System::Packages::TUnitEntry KvExceptionUnit;       // KvException
KV_EXPORT extern const System::Packages::TUnitEntry KvStackUnit;           // KvStack
KV_EXPORT extern const System::Packages::TUnitEntry KvSocketHandleUnit;    // KvSocketHandle
KV_EXPORT extern const System::Packages::TUnitEntry KvBaseComponentUnit;   // KvBaseComponent
KV_EXPORT extern const System::Packages::TUnitEntry KvAntiFreezeBaseUnit;  // KvAntiFreezeBase

}  // namespace UnitEntries
