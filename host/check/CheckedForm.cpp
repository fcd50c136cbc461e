// host/check/CheckedForm.cpp: reads the checked form from live components and their form file.
#include "CheckedForm.hpp"

#include <unordered_set>

#include "KvStack.hpp"
#include "System.QuotedText.hpp"

namespace CheckedForm {

namespace {

using namespace System::TypInfo;
using FormFile::TFormObject;
using FormFile::TFormProperty;
using KvSocketHandle::TKvSocketHandles;
using System::TClass;
using System::TObject;
using System::Classes::TComponent;

// The classes whose components send and receive datagrams; every other server takes connections.
constexpr const char* DatagramClasses[] = {"TKvUDPBase", "TKvIPMCastBase"};
// The class whose components join multicast groups, sharing a port with every other member.
constexpr const char* MulticastClass = "TKvIPMCastBase";

// Starts at AClass itself and climbs through its ancestors, so a class counts as inheriting from
// its own name. The names are compared exactly, letter case included, and a null AClass gives
// false.
bool InheritsFromNamed(TClass AClass, const char* AName) {
  for (TClass C = AClass; C; C = C->ParentClass())
    if (String(C->Name) == AName) return true;
  return false;
}

// TCP is the answer for everything outside DatagramClasses, so a component without sockets also
// gets it.
TTransport TransportOf(TClass AClass) {
  for (const char* Name : DatagramClasses)
    if (InheritsFromNamed(AClass, Name)) return TTransport::UDP;
  return TTransport::TCP;
}

// The place of a piece of text as read; none for text added since.
TPlace PlaceOf(const FormFile::TTextPos& APos, TPlace AOtherwise = {}) {
  // Only Offset tells whether the text was read from a file. Callers pass the next wider place as
  // AOtherwise, which is how a binding falls back from its item to its property and then to its
  // object.
  return APos.Offset == FormFile::NoPos ? AOtherwise : TPlace{APos.Line, APos.Column};
}

// Tells a reference to a component from a property holding some other object. ReadComponent asks
// this before its general class branch, which then sees only objects that are not components.
bool NamesComponent(const TPropInfo& AProp) {
  return AProp.PropType && AProp.PropType()->Kind == tkClass &&
         AProp.PropType()->InheritsFrom(TComponent::ClassInfo());
}

// Each binding with the place of its item, else of the property, else of the object.
void ReadBindings(const TKvSocketHandles& AHandles, const TFormProperty* AProperty,
                  TCheckedComponent& AInto) {
  const TPlace PropertyPlace = AProperty ? PlaceOf(AProperty->Pos, AInto.Place) : AInto.Place;
  const bool ItemsRead =
      AProperty && AProperty->Value.Kind == FormFile::TValueKind::Collection &&
      AProperty->Value.Collection().size() == static_cast<std::size_t>(AHandles.Count());
  for (int I = 0; I < AHandles.Count(); ++I) {
    const KvSocketHandle::TKvSocketHandle& Handle = *AHandles.Items(I);
    TCheckedBinding B;
    B.IP = Handle.IP();
    B.Port = Handle.Port();
    B.IPVersion = Handle.IPVersion();
    B.Family = B.IPVersion;
    if (B.IP.empty()) {
      B.IsAddress = true;
      B.Address = B.IPVersion == KvSocketHandle::Kv_IPv6 ? "::" : "0.0.0.0";
    } else if (const auto Address = KvStack::TKvIPAddress::MakeAddressObject(B.IP)) {
      B.IsAddress = true;
      B.Address = Address->IPAsString();
      B.Family = Address->AddrType();
    } else {
      B.Address = B.IP;
    }
    B.Place =
        ItemsRead ? PlaceOf(AProperty->Value.Collection()[I].Pos, PropertyPlace) : PropertyPlace;
    AInto.Bindings.push_back(std::move(B));
  }
}

TCheckedComponent ReadComponent(const TComponent& AComponent, const TFormObject* AObject) {
  TCheckedComponent C;
  C.Name = AComponent.Name();
  C.ClassName = AComponent.ClassName();
  if (AObject) C.Place = PlaceOf(AObject->Pos);
  C.Transport = TransportOf(AComponent.ClassType());
  C.SharesPorts = InheritsFromNamed(AComponent.ClassType(), MulticastClass);
  for (const TPropInfo* Prop : GetPropList(AComponent.ClassType())) {
    // The file's property supplies only a place; the values below come from the live component. It
    // is null when the component has no object or the file doesn't write the property.
    const TFormProperty* Written = AObject ? AObject->FindProperty(Prop->Name) : nullptr;
    const TTypeKind Kind = Prop->PropType ? Prop->PropType()->Kind : tkUnknown;
    if (Kind == tkMethod) {
      C.Events.push_back(Prop->Name);
      // A non-empty string from the getter marks the event as assigned, so AssignedEvents is a
      // subset of Events in the same order.
      if (Prop->GetStr && !Prop->GetStr(&AComponent).empty())
        C.AssignedEvents.push_back(Prop->Name);
    } else if (NamesComponent(*Prop)) {
      const String Missing = Prop->GetStr ? Prop->GetStr(&AComponent) : String();
      // Text here is the name held where no component was found; an empty string adds no
      // reference.
      if (!Missing.empty())
        C.References.push_back(
            {Prop->Name, Missing, Written ? PlaceOf(Written->Pos, C.Place) : C.Place});
    } else if (System::SysUtils::SameText(Prop->Name, "CommandHandlersEnabled")) {
      C.AnswersCommands = Prop->GetOrd && Prop->GetOrd(&AComponent) != 0;
    } else if (Kind == tkClass) {
      // The cast picks out bindings collections and skips other objects. A class with several such
      // properties has them appended to one list, in property order.
      if (const auto* Handles =
              dynamic_cast<const TKvSocketHandles*>(GetObjectProp(AComponent, *Prop)))
        ReadBindings(*Handles, Written, C);
    }
  }
  return C;
}

// The names of the objects under AObject that no component was made from.
void ReadUnknownObjects(const TFormObject& AObject,
                        const std::unordered_set<const TFormObject*>& ABound,
                        std::vector<String>& AInto) {
  for (const TFormObject& Child : AObject.Children) {
    if (Child.Removed) continue;
    if (!ABound.contains(&Child) && !Child.Name.empty()) AInto.emplace_back(Child.Name);
    ReadUnknownObjects(Child, ABound, AInto);
  }
}

}  // namespace

String TCheckedBinding::ShownIP() const { return System::QuotedText::Escaped(IP); }

String TCheckedBinding::Entry() const {
  const String Port = std::to_string(this->Port);
  const String Shown = IP.empty() ? Address : ShownIP();
  return Family == KvSocketHandle::Kv_IPv6 ? "[" + Shown + "]:" + Port : Shown + ":" + Port;
}

TCheckedForm ReadCheckedForm(const TComponent& ARoot,
                             const FormFileBinding::TFormBinding* ABinding) {
  TCheckedForm Form;
  Form.Name = ARoot.Name();
  const auto Objects = ABinding
                           ? ABinding->Objects()
                           : std::unordered_map<const TComponent*, const FormFile::TFormObject*>();
  for (int I = 0; I < ARoot.ComponentCount(); ++I) {
    const TComponent& Component = *ARoot.Components(I);
    const auto Found = Objects.find(&Component);
    Form.Components.push_back(
        ReadComponent(Component, Found == Objects.end() ? nullptr : Found->second));
  }
  if (const auto Root = Objects.find(&ARoot); Root != Objects.end()) {
    std::unordered_set<const TFormObject*> Bound;
    for (const auto& [Component, Object] : Objects) Bound.insert(Object);
    ReadUnknownObjects(*Root->second, Bound, Form.UnknownObjects);
  }
  return Form;
}

}  // namespace CheckedForm
