// runtime/KivoSystem/KivoSystemUnitEntries.hpp: the unit entries of the runtime package KivoSystem
// (KivoSystem230.bpl), with their init counters; a package's unit table lists them so that its
// Initialize initialises these units in order.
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
