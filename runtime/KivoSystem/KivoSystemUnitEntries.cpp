// runtime/KivoSystem/KivoSystemUnitEntries.cpp: the unit entries of KivoSystem230.bpl; these units
// do no work at initialisation or finalisation, only their counters move.
#include "KivoSystemUnitEntries.hpp"

namespace UnitEntries {

namespace {
// Gives each unit of the package an entry made of its name and the address of its own counter. The
// counters are hidden in the unnamed namespace and start at zero, so other code can reach them
// only through the InitCount pointers.
int KvGlobalUnitCount = 0;
int KvExceptionUnitCount = 0;
int KvStackUnitCount = 0;
int KvSocketHandleUnitCount = 0;
int KvBaseComponentUnitCount = 0;
int KvAntiFreezeBaseUnitCount = 0;
}  // namespace

// A const object at namespace scope is normally private to its unit; the extern declaration in the
// included header is what makes these entries visible to others. The entry is constant, but the
// counter it points at can still change.
const System::Packages::TUnitEntry KvGlobalUnit{.Name = "KvGlobal",
                                                .InitCount = &KvGlobalUnitCount};
const System::Packages::TUnitEntry KvExceptionUnit{.Name = "KvException",
                                                   .InitCount = &KvExceptionUnitCount};
const System::Packages::TUnitEntry KvStackUnit{.Name = "KvStack", .InitCount = &KvStackUnitCount};
const System::Packages::TUnitEntry KvSocketHandleUnit{.Name = "KvSocketHandle",
                                                      .InitCount = &KvSocketHandleUnitCount};
const System::Packages::TUnitEntry KvBaseComponentUnit{.Name = "KvBaseComponent",
                                                       .InitCount = &KvBaseComponentUnitCount};
const System::Packages::TUnitEntry KvAntiFreezeBaseUnit{.Name = "KvAntiFreezeBase",
                                                        .InitCount = &KvAntiFreezeBaseUnitCount};

}  // namespace UnitEntries
