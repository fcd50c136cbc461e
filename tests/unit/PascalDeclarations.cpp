// tests/unit/PascalDeclarations.cpp: the declaration units' writer and the compiler's run.
#include "PascalDeclarations.hpp"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "System.Classes.hpp"

namespace PascalDeclarations {

namespace {

using System::PTypeInfo;
using namespace System::TypInfo;

bool InSystem(PTypeInfo AType) { return std::string(AType->UnitName) == "System"; }

// Every type that ATypes reach, each once, those a type needs before it.
void Reach(PTypeInfo AType, std::vector<PTypeInfo>& AOrder, std::set<PTypeInfo>& ASeen) {
  if (!AType || !ASeen.insert(AType).second) return;
  if (AType->Kind == tkClass && AType->Parent) Reach(AType->Parent(), AOrder, ASeen);
  if (AType->Kind == tkMethod) {
    for (int I = 0; I < AType->ParamCount; ++I)
      if (AType->Params[I].ParamType) Reach(AType->Params[I].ParamType(), AOrder, ASeen);
    if (AType->Result) Reach(AType->Result(), AOrder, ASeen);
  }
  AOrder.push_back(AType);
}

// Written here on its own, not by the unit keeper's code, so that a fault there shows.
const char* Modifier(TParamModifier AModifier) {
  static const char* const Words[] = {"", "var ", "const ", "out "};
  return Words[static_cast<int>(AModifier)];
}

std::string Declaration(PTypeInfo AType) {
  const std::string Name = AType->Name;
  switch (AType->Kind) {
    case tkClass:
      return "  " + Name + " = class(" + (AType->Parent ? AType->Parent()->Name : "TObject") +
             ") end;\n";
    case tkMethod: {
      std::string Text = "  " + Name + " = " + (AType->Result ? "function" : "procedure");
      for (int I = 0; I < AType->ParamCount; ++I) {
        const TParamInfo& Param = AType->Params[I];
        Text += std::string(I ? "; " : "(") + Modifier(Param.Modifier) + Param.Name;
        if (Param.ParamType) Text += std::string(": ") + Param.ParamType()->Name;
      }
      if (AType->ParamCount) Text += ")";
      if (AType->Result) Text += std::string(": ") + AType->Result()->Name;
      return Text + " of object;\n";
    }
    case tkEnumeration: {
      std::string Text = "  " + Name + " = (";
      for (int I = 0; I < AType->NameCount; ++I)
        Text += (I ? ", " : "") + std::string(AType->Names[I]);
      return Text + (AType->NameCount ? ");\n" : Name + "None);\n");
    }
    case tkDynArray:
      return "  " + Name + " = array of Byte;\n";
    case tkSet:
      return "  " + Name + " = set of Byte;\n";
    default:
      return "  " + Name + " = Integer;\n";
  }
}

// The units the types of AType's declaration come from.
std::vector<PTypeInfo> Needs(PTypeInfo AType) {
  std::vector<PTypeInfo> Needed;
  if (AType->Kind == tkClass && AType->Parent) Needed.push_back(AType->Parent());
  if (AType->Kind == tkMethod) {
    for (int I = 0; I < AType->ParamCount; ++I)
      if (AType->Params[I].ParamType) Needed.push_back(AType->Params[I].ParamType());
    if (AType->Result) Needed.push_back(AType->Result());
  }
  return Needed;
}

constexpr System::TTypeInfo DataModuleInfo{.Kind = tkClass,
                                           .Name = "TDataModule",
                                           .UnitName = "System.Classes",
                                           .Parent = &System::Classes::TComponent::ClassInfo};

}  // namespace

PTypeInfo DataModuleType() { return &DataModuleInfo; }

void WriteUnits(const std::filesystem::path& ADir, const std::vector<PTypeInfo>& ATypes) {
  std::vector<PTypeInfo> Order;
  std::set<PTypeInfo> Seen;
  for (PTypeInfo Type : ATypes) Reach(Type, Order, Seen);
  std::map<std::string, std::vector<PTypeInfo>> Units;
  std::vector<std::string> UnitOrder;
  for (PTypeInfo Type : Order) {
    if (InSystem(Type)) continue;
    if (!Units.contains(Type->UnitName)) UnitOrder.push_back(Type->UnitName);
    Units[Type->UnitName].push_back(Type);
  }
  for (const std::string& Unit : UnitOrder) {
    std::vector<std::string> Uses;
    std::string Types;
    for (PTypeInfo Type : Units[Unit]) {
      Types += Declaration(Type);
      for (PTypeInfo Needed : Needs(Type))
        if (!InSystem(Needed) && Needed->UnitName != Unit &&
            std::find(Uses.begin(), Uses.end(), Needed->UnitName) == Uses.end())
          Uses.push_back(Needed->UnitName);
    }
    std::string Text = "unit " + Unit + ";\n\ninterface\n\n";
    for (std::size_t I = 0; I < Uses.size(); ++I)
      Text += (I ? ", " : "uses ") + Uses[I] + (I + 1 == Uses.size() ? ";\n\n" : "");
    Text += "type\n" + Types + "\nimplementation\n\nend.\n";
    std::ofstream(ADir / (Unit + ".pas"), std::ios::binary) << Text;
  }
}

std::string HandlerCheck(const std::string& AUnit, const std::string& AForm,
                         const std::vector<FormUnitKeeper::THandler>& AHandlers) {
  std::vector<std::string> Uses{AUnit};
  std::string Vars, Statements;
  for (std::size_t I = 0; I < AHandlers.size(); ++I) {
    const PTypeInfo Event = AHandlers[I].Event;
    if (!InSystem(Event) && std::find(Uses.begin(), Uses.end(), Event->UnitName) == Uses.end())
      Uses.push_back(Event->UnitName);
    Vars += "  E" + std::to_string(I) + ": " + Event->Name + ";\n";
    Statements += "  E" + std::to_string(I) + " := @" + AForm + "." + AHandlers[I].Name + ";\n";
  }
  std::string Text = "unit Check1;\n\ninterface\n\nimplementation\n\nuses ";
  for (std::size_t I = 0; I < Uses.size(); ++I) Text += (I ? ", " : "") + Uses[I];
  Text += ";\n\nprocedure Check;\n";
  if (!Vars.empty()) Text += "var\n" + Vars;
  return Text + "begin\n" + Statements + "end;\n\nend.\n";
}

TCompiled Compile(const std::filesystem::path& AUnit) {
  const std::filesystem::path Objects = AUnit.parent_path() / "objects";
  std::filesystem::create_directories(Objects);
  const std::string Command = "fpc -Mobjfpc -B -vew -FU'" + Objects.string() + "' -Fu'" +
                              AUnit.parent_path().string() + "' '" + AUnit.string() + "' 2>&1";
  TCompiled Result{-1, std::string()};
  FILE* Pipe = ::popen(Command.c_str(), "r");
  if (!Pipe) return Result;
  char Buffer[4096];
  while (std::size_t Count = std::fread(Buffer, 1, sizeof Buffer, Pipe))
    Result.Output.append(Buffer, Count);
  const int Status = ::pclose(Pipe);
  Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
  return Result;
}

}  // namespace PascalDeclarations
