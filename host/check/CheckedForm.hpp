// host/check/CheckedForm.hpp: a form as the checker's rules see it: each component's bindings,
// events and component references, read from the live components through their type
// information, each with its place in the form file where the form came from one.
#pragma once

#include <vector>

#include "CheckFindings.hpp"
#include "FormFileBinding.hpp"
#include "KvSocketHandle.hpp"

namespace CheckedForm {

using CheckFindings::TPlace;
using System::String;

enum class TTransport { TCP, UDP };

struct TCheckedBinding {
  String IP;  // as the binding holds it
  // The address in its canonical text form, an empty IP being its IPVersion's wildcard; IP
  // itself when it is no address.
  String Address;
  bool IsAddress = false;
  System::Word Port = 0;
  KvSocketHandle::TKvIPVersion IPVersion = KvSocketHandle::Kv_IPv4;
  // The family of the address, which the socket is made for whatever the IPVersion says; the
  // IPVersion's when the IP is no address.
  KvSocketHandle::TKvIPVersion Family = KvSocketHandle::Kv_IPv4;
  TPlace Place;  // of its collection item
  // The IP as a finding shows it, every byte visible: the form file's text may hold any.
  String ShownIP() const;
  // The binding as the inspector writes it: 0.0.0.0:80, [::]:80, an empty IP as its wildcard.
  String Entry() const;
  bool IsWildcard() const { return Address == "0.0.0.0" || Address == "::"; }
};

// A reference that names a component the form lacks: the name it holds in place of a component.
struct TCheckedReference {
  String Property;
  String Target;  // a name of the form (KvIOHandler1) or of another module's (Module2.Log1)
  TPlace Place;   // of the property
};

struct TCheckedComponent {
  String Name;
  String ClassName;
  TPlace Place;  // of its object
  TTransport Transport = TTransport::TCP;
  std::vector<TCheckedBinding> Bindings;      // of every bindings property, in their order
  std::vector<String> Events;                 // every event its class publishes
  std::vector<String> AssignedEvents;         // those with a handler
  std::vector<TCheckedReference> References;  // those that found no component
  bool AnswersCommands = false;               // a command server whose command handlers are enabled
  bool SharesPorts = false;  // a multicast component: its sockets share their port by design
};

struct TCheckedForm {
  String Name;  // the form's own name, which a reference may begin with
  std::vector<TCheckedComponent> Components;
  // The form file's objects of classes that the IDE does not know, which make no component but
  // are there for a reference to name.
  std::vector<String> UnknownObjects;
};

// The components that ARoot owns, in their order. ABinding, when the form came from a file,
// gives the places and the references; a component made since the binding's last store has
// neither.
TCheckedForm ReadCheckedForm(const System::Classes::TComponent& ARoot,
                             const FormFileBinding::TFormBinding* ABinding);

}  // namespace CheckedForm
