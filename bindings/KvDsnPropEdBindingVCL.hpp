// bindings/KvDsnPropEdBindingVCL.hpp: the Binding Editor dialog, and the binding list text (one
// line such as 0.0.0.0:80,[::]:80) that it and the inspector read into and write from a collection.
#pragma once

#include <memory>

#include "KvSocketHandle.hpp"
#include "Vcl.ActnList.hpp"
#include "Vcl.ExtCtrls.hpp"
#include "Vcl.Forms.hpp"
#include "Vcl.StdCtrls.hpp"

namespace KvDsnPropEdBindingVCL {

// Replaces the whole content of AHandles by the valid entries of AText, in text order; entries
// without an IP address or with a port outside 0 to 65535 are dropped.
KV_EXPORT void FillHandleList(const System::String& AText,
                              KvSocketHandle::TKvSocketHandles& AHandles);
// The binding list text of AHandles.
KV_EXPORT System::String GetListValues(const KvSocketHandle::TKvSocketHandles& AHandles);

// The unit's entry marker.
KV_EXPORT extern System::Integer KvPropEdBindingEntry;

// The Binding Editor: a fixed-size dialog in which the developer adds, deletes and edits socket
// bindings (address, port, IP version). It works on a private collection and exchanges it with
// its caller as binding list text (SetList before Execute, GetList after it).
class KV_EXPORT TKvDsnPropEdBindingVCL : public Vcl::Forms::TForm {
  KV_CLASS(TKvDsnPropEdBindingVCL)
 public:
  // Builds the whole dialog: controls, the machine's addresses, the well-known ports.
  explicit TKvDsnPropEdBindingVCL(System::Classes::TComponent* AOwner);
  // A dialog without owner, freed by its creator.
  TKvDsnPropEdBindingVCL();
  // Frees the address lists, then the bindings; the owned components go with the form.
  ~TKvDsnPropEdBindingVCL() override;

  // The form's components, created and owned by the form.
  Vcl::StdCtrls::TButton* btnOk = nullptr;
  Vcl::StdCtrls::TButton* btnCancel = nullptr;
  Vcl::StdCtrls::TLabel* lblBindings = nullptr;
  Vcl::StdCtrls::TComboBox* edtPort = nullptr;
  Vcl::ExtCtrls::TRadioGroup* rdoBindingType = nullptr;
  Vcl::StdCtrls::TLabel* lblIPAddress = nullptr;
  Vcl::StdCtrls::TLabel* lblPort = nullptr;
  Vcl::StdCtrls::TButton* btnNew = nullptr;
  Vcl::StdCtrls::TButton* btnDelete = nullptr;
  Vcl::ActnList::TActionList* ActionList1 = nullptr;
  Vcl::ActnList::TAction* btnBindingsNew = nullptr;
  Vcl::ActnList::TAction* btnBindingsDelete = nullptr;
  Vcl::StdCtrls::TComboBox* edtIPAddress = nullptr;
  Vcl::StdCtrls::TListBox* lbBindings = nullptr;

  // Event handlers; none of them uses its sender.
  void btnBindingsNewExecute(System::TObject* Sender);
  void btnBindingsDeleteExecute(System::TObject* Sender);
  void btnBindingsDeleteUpdate(System::TObject* Sender);
  void edtPortKeyPress(System::TObject* Sender, System::WideChar& Key);
  void edtIPAddressChange(System::TObject* Sender);
  void edtPortChange(System::TObject* Sender);
  void rdoBindingTypeClick(System::TObject* Sender);
  void lbBindingsClick(System::TObject* Sender);

  // Shows the dialog modally; true when it was closed with OK.
  bool Execute();
  // The bindings as binding list text.
  System::String GetList();
  // Loads the valid entries of the text; no binding is current afterwards.
  void SetList(const System::String& AList);

  KvSocketHandle::TKvSocketHandles* Handles() const { return FHandles.get(); }
  // Copies the bindings of AValue; the edit controls are left as they are.
  void SetHandles(const KvSocketHandle::TKvSocketHandles* AValue);
  System::Integer DefaultPort() const { return FDefaultPort; }
  void SetDefaultPort(System::Integer AValue) { FDefaultPort = AValue; }
  System::Classes::TStrings* IPv4Addresses() const { return FIPv4Addresses.get(); }
  System::Classes::TStrings* IPv6Addresses() const { return FIPv6Addresses.get(); }
  // Copy AValue (when given), then make sure the wildcard and loopback entries are there.
  void SetIPv4Addresses(const System::Classes::TStrings* AValue);
  void SetIPv6Addresses(const System::Classes::TStrings* AValue);

 protected:
  // The port box line of a port: "80: http", or empty when the stack knows no name for it.
  System::String PortDescription(System::Integer APort);
  // Brings the list box in step with the bindings, rewriting only the lines that changed.
  void UpdateBindingList();
  // Shows the current binding in the edit controls, or empties and disables them.
  void UpdateEditControls();

  bool FInUpdateRoutine = false;
  std::unique_ptr<KvSocketHandle::TKvSocketHandles> FHandles;
  System::Integer FDefaultPort = 0;
  std::unique_ptr<System::Classes::TStrings> FIPv4Addresses;
  std::unique_ptr<System::Classes::TStrings> FIPv6Addresses;
  KvSocketHandle::TKvSocketHandle* FCurrentHandle = nullptr;

 private:
  void CreateComponents();
  void SetUpComponents();
  void GatherLocalAddresses();
  void FillPortBox();
};

}  // namespace KvDsnPropEdBindingVCL
