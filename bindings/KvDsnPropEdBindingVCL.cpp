// bindings/KvDsnPropEdBindingVCL.cpp: the binding list text's reader and writer, and the Binding
// Editor: its form built in code, its handlers, and the list and edit controls kept in step.
#include "KvDsnPropEdBindingVCL.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "KvDsnCoreResourceStrings.hpp"
#include "KvGlobal.hpp"
#include "KvStack.hpp"
#include "System.Modules.hpp"

namespace KvDsnPropEdBindingVCL {

System::Integer KvPropEdBindingEntry = 0;

namespace {

using KvSocketHandle::TKvSocketHandle;
using KvSocketHandle::TKvSocketHandles;
using System::String;

// The length of a port's decimal text.
std::size_t PortTextLength(System::Word APort) {
  return APort >= 10000 ? 5 : APort >= 1000 ? 4 : APort >= 100 ? 3 : APort >= 10 ? 2 : 1;
}

bool IsWritten(const TKvSocketHandle& AHandle) {
  return AHandle.IPVersion() == KvSocketHandle::Kv_IPv4 ||
         AHandle.IPVersion() == KvSocketHandle::Kv_IPv6;
}

// The length of the entry that WriteHandleText writes.
std::size_t HandleTextLength(const TKvSocketHandle& AHandle) {
  if (!IsWritten(AHandle)) return 0;
  const std::size_t Brackets = AHandle.IPVersion() == KvSocketHandle::Kv_IPv6 ? 2 : 0;
  return Brackets + AHandle.IP().size() + 1 + PortTextLength(AHandle.Port());
}

// Writes one entry at AOut, the text of "%s:%d" for IPv4 and of "[%s]:%d" for IPv6 on IP and
// Port, exactly HandleTextLength characters (none for any other version); returns its end.
char* WriteHandleText(char* AOut, const TKvSocketHandle& AHandle) {
  if (!IsWritten(AHandle)) return AOut;
  const bool IPv6 = AHandle.IPVersion() == KvSocketHandle::Kv_IPv6;
  const String& IP = AHandle.IP();
  if (IPv6) *AOut++ = '[';
  std::memcpy(AOut, IP.data(), IP.size());
  AOut += IP.size();
  if (IPv6) *AOut++ = ']';
  *AOut++ = ':';
  return std::to_chars(AOut, AOut + 5, AHandle.Port()).ptr;
}

// One entry: "IP:port" for IPv4, "[IP]:port" for IPv6; empty for any other version.
String HandleText(const TKvSocketHandle& AHandle) {
  String Result(HandleTextLength(AHandle), '\0');
  WriteHandleText(Result.data(), AHandle);
  return Result;
}

// True when the stack reads the text as an IPv4 or IPv6 address; AExpected, the version the
// entry's shape gives, is only tried first.
bool IsValidBindingIP(std::string_view AIP, KvSocketHandle::TKvIPVersion AExpected) {
  return KvStack::TKvIPAddress::IsAddress(AIP, AExpected);
}

// Splits an entry of the list into its address and the rest after the delimiter: "]:" after a
// leading "[" (IPv6), ":" otherwise (IPv4). False when the entry holds no such delimiter.
bool SplitEntry(std::string_view AEntry, std::string_view& AAddress, std::string_view& APort,
                KvSocketHandle::TKvIPVersion& AVersion) {
  const bool IPv6 = AEntry.front() == '[';
  if (IPv6) AEntry.remove_prefix(1);
  const std::string_view Delimiter = IPv6 ? "]:" : ":";
  const std::size_t At = IPv6 ? AEntry.find(Delimiter) : AEntry.find(':');
  if (At == std::string_view::npos) return false;
  AAddress = AEntry.substr(0, At);
  APort = AEntry.substr(At + Delimiter.size());
  AVersion = IPv6 ? KvSocketHandle::Kv_IPv6 : KvSocketHandle::Kv_IPv4;
  return true;
}

}  // namespace

// Each item of the comma text is taken as a view of AText, and its address and port as views of
// the item: the only copy made is the accepted binding's address.
void FillHandleList(const String& AText, TKvSocketHandles& AHandles) {
  System::TUpdateGuard<System::Classes::TCollection> Update(AHandles);
  AHandles.Clear();
  System::Classes::TCommaTextScanner Items(AText);
  for (std::string_view Item; Items.Next(Item);) {
    std::string_view Address, PortText;
    KvSocketHandle::TKvIPVersion Version;
    if (Item.empty() || !SplitEntry(Item, Address, PortText, Version)) continue;
    const System::Integer Port = System::SysUtils::StrToIntDef(PortText, -1);
    if (Port < 0 || Port >= 0x10000 || !IsValidBindingIP(Address, Version)) continue;
    TKvSocketHandle* Handle = AHandles.Add();
    Handle->SetIPVersion(Version);
    Handle->SetIP(String(Address));
    Handle->SetPort(static_cast<System::Word>(Port));
  }
}

// The text is sized once to its exact length and written in place: a comma before every entry
// but the first, even before one of a version that writes nothing.
String GetListValues(const TKvSocketHandles& AHandles) {
  const int Count = AHandles.Count();
  std::size_t Length = Count > 0 ? static_cast<std::size_t>(Count) - 1 : 0;
  for (int I = 0; I < Count; ++I) Length += HandleTextLength(*AHandles.Items(I));
  String Result(Length, '\0');
  char* Out = Result.data();
  for (int I = 0; I < Count; ++I) {
    if (I > 0) *Out++ = ',';
    Out = WriteHandleText(Out, *AHandles.Items(I));
  }
  return Result;
}

// The Binding Editor.

namespace {

using System::Classes::TStrings;
using Vcl::Controls::TAnchorKind;
namespace Res = KvDsnCoreResourceStrings;

constexpr System::TTypeInfo BindingEditorInfo{
    .Kind = System::TypInfo::tkClass,
    .Name = "TKvDsnPropEdBindingVCL",
    .UnitName = "KvDsnPropEdBindingVCL",
    .Parent = &Vcl::Forms::TForm::ClassInfo,
    .Create = [](System::TObject* AOwner) -> System::TObject* {
      return new TKvDsnPropEdBindingVCL(static_cast<System::Classes::TComponent*>(AOwner));
    }};

constexpr int HighestPort = 65535;

// The run of decimal digits at the start of the text; "0" when there is none.
String LeadingDigits(const String& AText) {
  const auto End =
      std::find_if(AText.begin(), AText.end(), [](char C) { return !KvGlobal::IsNumeric(C); });
  return End == AText.begin() ? String("0") : String(AText.begin(), End);
}

// The first line whose leading number is the port; -1 when none is.
int IndexOfPort(System::Integer APort, const TStrings& ALines) {
  for (int I = 0; I < ALines.Count(); ++I)
    if (KvGlobal::KivoStrToInt(LeadingDigits(ALines.Get(I))) == APort) return I;
  return -1;
}

// A port number brought into 0..65535: a larger number, as a person may type it, becomes the
// highest port rather than some other port that its low 16 bits would give.
System::Word LimitedPort(System::Int64 APort) {
  return static_cast<System::Word>(std::clamp<System::Int64>(APort, 0, HighestPort));
}

// Ensures the wildcard and loopback entries, wildcard first when both were missing.
void AddFixedAddresses(TStrings& AList, const char* ALoopback, const char* AWildcard) {
  if (AList.IndexOf(ALoopback) < 0) AList.Insert(0, ALoopback);
  if (AList.IndexOf(AWildcard) < 0) AList.Insert(0, AWildcard);
}

String ResText(const System::TResStringRec& ARec) { return System::LoadResString(&ARec); }

}  // namespace

KV_CLASS_IMPL(TKvDsnPropEdBindingVCL, BindingEditorInfo)

TKvDsnPropEdBindingVCL::TKvDsnPropEdBindingVCL() : TKvDsnPropEdBindingVCL(nullptr) {}

TKvDsnPropEdBindingVCL::TKvDsnPropEdBindingVCL(System::Classes::TComponent* AOwner)
    : TForm(AOwner, Vcl::Forms::CreateNew) {
  SetBorderStyle(Vcl::Forms::TFormBorderStyle::bsDialog);
  SetBorderIcons({Vcl::Forms::TBorderIcon::biSystemMenu});
  SetClientWidth(472);
  SetClientHeight(225);
  Constraints().SetMaxWidth(Width());
  Constraints().SetMaxHeight(Height());
  Constraints().SetMinWidth(Width());
  Constraints().SetMinHeight(Height());
  SetPosition(Vcl::Forms::TPosition::poScreenCenter);

  CreateComponents();
  SetUpComponents();

  FHandles = std::make_unique<TKvSocketHandles>();
  FIPv4Addresses = std::make_unique<System::Classes::TStringList>();
  FIPv6Addresses = std::make_unique<System::Classes::TStringList>();
  SetIPv4Addresses(nullptr);
  SetIPv6Addresses(nullptr);

  KvStack::TKvStack::IncUsage();
  {
    System::TScopeExit GiveBackUsage([] { KvStack::TKvStack::DecUsage(); });
    GatherLocalAddresses();
    FillPortBox();
  }

  SetAutoScroll(false);
  SetCaption(ResText(Res::RSBindingFormCaption));
  SetScaled(false);
  Font().SetColor(Vcl::Graphics::clBtnText);
  Font().SetHeight(-11);
  Font().SetName("MS Sans Serif");
  Font().SetStyle({});
  SetPixelsPerInch(96);

  FInUpdateRoutine = false;
  UpdateEditControls();
}

TKvDsnPropEdBindingVCL::~TKvDsnPropEdBindingVCL() {
  FIPv4Addresses.reset();
  FIPv6Addresses.reset();
  FCurrentHandle = nullptr;
  FHandles.reset();
}

void TKvDsnPropEdBindingVCL::CreateComponents() {
  lblBindings = new Vcl::StdCtrls::TLabel(this);
  lbBindings = new Vcl::StdCtrls::TListBox(this);
  ActionList1 = new Vcl::ActnList::TActionList(this);
  btnBindingsNew = new Vcl::ActnList::TAction(this);
  btnBindingsDelete = new Vcl::ActnList::TAction(this);
  btnNew = new Vcl::StdCtrls::TButton(this);
  btnDelete = new Vcl::StdCtrls::TButton(this);
  lblIPAddress = new Vcl::StdCtrls::TLabel(this);
  edtIPAddress = new Vcl::StdCtrls::TComboBox(this);
  lblPort = new Vcl::StdCtrls::TLabel(this);
  edtPort = new Vcl::StdCtrls::TComboBox(this);
  rdoBindingType = new Vcl::ExtCtrls::TRadioGroup(this);
  btnOk = new Vcl::StdCtrls::TButton(this);
  btnCancel = new Vcl::StdCtrls::TButton(this);
}

// Names, parents, places, captions and wires the components in creation order. The tab-order
// numbers apply as each control is placed, each limited to the controls already there, so the
// focus runs OK, Cancel, list, New, Delete, address, port, IP version: the bottom buttons, then
// the form from left to right and top to bottom.
void TKvDsnPropEdBindingVCL::SetUpComponents() {
  lblBindings->SetName("lblBindings");
  lblBindings->SetParent(this);
  lblBindings->SetBounds(8, 8, 35, 13);
  lblBindings->SetCaption("&Binding");

  lbBindings->SetName("lbBindings");
  lbBindings->SetParent(this);
  lbBindings->SetBounds(8, 24, 137, 161);
  lbBindings->SetItemHeight(13);
  lbBindings->SetTabOrder(8);
  lbBindings->OnClick = [this](System::TObject* Sender) { lbBindingsClick(Sender); };

  ActionList1->SetName("ActionList1");

  btnBindingsNew->SetName("btnBindingsNew");
  btnBindingsNew->SetCaption(ResText(Res::RSBindingNewCaption));
  btnBindingsNew->OnExecute = [this](System::TObject* Sender) { btnBindingsNewExecute(Sender); };

  btnBindingsDelete->SetName("btnBindingsDelete");
  btnBindingsDelete->SetCaption(ResText(Res::RSBindingDeleteCaption));
  btnBindingsDelete->OnExecute = [this](System::TObject* Sender) {
    btnBindingsDeleteExecute(Sender);
  };
  btnBindingsDelete->OnUpdate = [this](System::TObject* Sender) {
    btnBindingsDeleteUpdate(Sender);
  };

  btnNew->SetName("btnNew");
  btnNew->SetParent(this);
  btnNew->SetBounds(152, 72, 75, 25);
  btnNew->SetAction(btnBindingsNew);
  btnNew->SetTabOrder(6);

  btnDelete->SetName("btnDelete");
  btnDelete->SetParent(this);
  btnDelete->SetBounds(152, 104, 75, 25);
  btnDelete->SetAction(btnBindingsDelete);
  btnDelete->SetTabOrder(7);

  lblIPAddress->SetName("lblIPAddress");
  lblIPAddress->SetParent(this);
  lblIPAddress->SetBounds(240, 8, 54, 13);
  lblIPAddress->SetCaption(ResText(Res::RSBindingHostnameLabel));
  lblIPAddress->SetEnabled(false);

  edtIPAddress->SetName("edtIPAddress");
  edtIPAddress->SetParent(this);
  edtIPAddress->SetBounds(240, 24, 221, 21);
  edtIPAddress->SetEnabled(false);
  edtIPAddress->SetItemHeight(13);
  edtIPAddress->SetTabOrder(3);
  edtIPAddress->OnChange = [this](System::TObject* Sender) { edtIPAddressChange(Sender); };

  lblPort->SetName("lblPort");
  lblPort->SetParent(this);
  lblPort->SetBounds(240, 56, 22, 13);
  lblPort->SetCaption(ResText(Res::RSBindingPortLabel));
  lblPort->SetEnabled(false);
  lblPort->SetFocusControl(edtPort);

  edtPort->SetName("edtPort");
  edtPort->SetParent(this);
  edtPort->SetBounds(240, 72, 221, 21);
  edtPort->SetEnabled(false);
  edtPort->SetItemHeight(13);
  edtPort->SetTabOrder(4);
  edtPort->OnChange = [this](System::TObject* Sender) { edtPortChange(Sender); };
  edtPort->OnKeyPress = [this](System::TObject* Sender, System::WideChar& Key) {
    edtPortKeyPress(Sender, Key);
  };

  rdoBindingType->SetName("rdoBindingType");
  rdoBindingType->SetParent(this);
  rdoBindingType->SetBounds(240, 120, 221, 65);
  rdoBindingType->SetCaption(ResText(Res::RSBindingIPVerLabel));
  rdoBindingType->SetEnabled(false);
  rdoBindingType->Items().Add(ResText(Res::RSBindingIPV4Item));
  rdoBindingType->Items().Add(ResText(Res::RSBindingIPV6Item));
  rdoBindingType->SetTabOrder(5);
  rdoBindingType->OnClick = [this](System::TObject* Sender) { rdoBindingTypeClick(Sender); };

  btnOk->SetName("btnOk");
  btnOk->SetParent(this);
  btnOk->SetBounds(306, 193, 75, 25);
  btnOk->SetCaption(ResText(Res::RSOk));
  btnOk->SetAnchors({TAnchorKind::akRight, TAnchorKind::akBottom});
  btnOk->SetDefault(true);
  btnOk->SetModalResult(Vcl::Controls::mrOk);
  btnOk->SetTabOrder(0);

  btnCancel->SetName("btnCancel");
  btnCancel->SetParent(this);
  btnCancel->SetBounds(386, 193, 75, 25);
  btnCancel->SetCaption(ResText(Res::RSCancel));
  btnCancel->SetAnchors({TAnchorKind::akRight, TAnchorKind::akBottom});
  btnCancel->SetCancel(true);
  btnCancel->SetModalResult(Vcl::Controls::mrCancel);
  btnCancel->SetTabOrder(1);
}

void TKvDsnPropEdBindingVCL::GatherLocalAddresses() {
  const auto Addresses = std::make_unique<KvStack::TKvStackLocalAddressList>();
  KvStack::GStack->FillLocalAddresses(*Addresses);
  for (int I = 0; I < Addresses->Count(); ++I) {
    const KvStack::TKvStackLocalAddress& Address = *Addresses->GetAddress(I);
    if (Address.IPVersion() == KvSocketHandle::Kv_IPv4)
      FIPv4Addresses->Add(Address.IPAddress());
    else if (Address.IPVersion() == KvSocketHandle::Kv_IPv6)
      FIPv6Addresses->Add(Address.IPAddress());
  }
}

void TKvDsnPropEdBindingVCL::FillPortBox() {
  System::TUpdateGuard<TStrings> Update(edtPort->Items());
  edtPort->Items().Add(PortDescription(0));
  const System::Classes::TList& Ports = KvGlobal::KvPorts();
  for (int I = 0; I < Ports.Count(); ++I)
    edtPort->Items().Add(PortDescription(
        static_cast<System::Integer>(reinterpret_cast<std::intptr_t>(Ports.Items(I)))));
}

String TKvDsnPropEdBindingVCL::PortDescription(System::Integer APort) {
  if (APort == 0)
    return KvGlobal::KivoFormat("%d: %s", {System::Int64{0}, ResText(Res::RSBindingAny)});
  String Result;
  System::Classes::TStringList Names;
  KvStack::GBSDStack->FillServiceNamesForPort(static_cast<System::Word>(APort & 0xFFFF), Names);
  if (Names.Count() > 0)
    Result = System::SysUtils::Format("%d: %s", {System::Int64{APort}, Names.CommaText()});
  return Result;
}

void TKvDsnPropEdBindingVCL::SetIPv4Addresses(const TStrings* AValue) {
  if (AValue) FIPv4Addresses->Assign(AValue);
  AddFixedAddresses(*FIPv4Addresses, "127.0.0.1", "0.0.0.0");
}

void TKvDsnPropEdBindingVCL::SetIPv6Addresses(const TStrings* AValue) {
  if (AValue) FIPv6Addresses->Assign(AValue);
  AddFixedAddresses(*FIPv6Addresses, "::1", "::");
}

void TKvDsnPropEdBindingVCL::SetList(const String& AList) {
  FCurrentHandle = nullptr;
  FillHandleList(AList, *FHandles);
  UpdateBindingList();
  UpdateEditControls();
}

String TKvDsnPropEdBindingVCL::GetList() { return GetListValues(*FHandles); }

void TKvDsnPropEdBindingVCL::SetHandles(const TKvSocketHandles* AValue) {
  FCurrentHandle = nullptr;
  FHandles->Assign(AValue);
  UpdateBindingList();
}

bool TKvDsnPropEdBindingVCL::Execute() { return ShowModal() == Vcl::Controls::mrOk; }

void TKvDsnPropEdBindingVCL::UpdateBindingList() {
  if (FInUpdateRoutine) return;
  FInUpdateRoutine = true;
  System::TScopeExit LeaveRoutine([this] { FInUpdateRoutine = false; });
  const int Selected = lbBindings->ItemIndex();
  TStrings& Lines = lbBindings->Items();
  // Set up before the update begins, so that on every exit it runs after the update has ended.
  System::TScopeExit Select([&] {
    if (FCurrentHandle)
      lbBindings->SetItemIndex(FCurrentHandle->Index());
    else
      lbBindings->SetItemIndex(KvGlobal::KivoMin(Selected, Lines.Count() - 1));
  });
  System::TUpdateGuard<TStrings> Update(Lines);
  if (Lines.Count() == FHandles->Count()) {
    for (int I = 0; I < FHandles->Count(); ++I) {
      const String Line = HandleText(*FHandles->Items(I));
      if (Line != Lines.Get(I)) Lines.Put(I, Line);
    }
  } else {
    Lines.Clear();
    for (int I = 0; I < FHandles->Count(); ++I) Lines.Add(HandleText(*FHandles->Items(I)));
  }
}

void TKvDsnPropEdBindingVCL::UpdateEditControls() {
  const bool HasCurrent = FCurrentHandle != nullptr;
  if (HasCurrent) {
    const int PortLine = IndexOfPort(FCurrentHandle->Port(), edtPort->Items());
    if (PortLine == -1)
      edtPort->SetText(System::SysUtils::IntToStr(FCurrentHandle->Port()));
    else
      edtPort->SetItemIndex(PortLine);
    if (FCurrentHandle->IPVersion() == KvSocketHandle::Kv_IPv4) {
      rdoBindingType->SetItemIndex(0);
      edtIPAddress->Items().Assign(FIPv4Addresses.get());
    } else if (FCurrentHandle->IPVersion() == KvSocketHandle::Kv_IPv6) {
      rdoBindingType->SetItemIndex(1);
      edtIPAddress->Items().Assign(FIPv6Addresses.get());
    }
    if (edtIPAddress->Style() == Vcl::StdCtrls::TComboBoxStyle::csDropDown)
      edtIPAddress->SetText(FCurrentHandle->IP());
    else
      edtIPAddress->SetItemIndex(edtIPAddress->Items().IndexOf(FCurrentHandle->IP()));
  } else {
    edtIPAddress->SetText(String());
    edtPort->SetItemIndex(-1);
    edtPort->SetText(String());
  }
  lblIPAddress->SetEnabled(HasCurrent);
  edtIPAddress->SetEnabled(HasCurrent);
  lblPort->SetEnabled(HasCurrent);
  edtPort->SetEnabled(HasCurrent);
  rdoBindingType->SetEnabled(HasCurrent);
  const Vcl::Graphics::TColor BoxColor =
      HasCurrent ? Vcl::Graphics::clWindow : Vcl::Graphics::clBtnFace;
  edtIPAddress->SetColor(BoxColor);
  edtPort->SetColor(BoxColor);
}

void TKvDsnPropEdBindingVCL::btnBindingsNewExecute(System::TObject*) {
  FCurrentHandle = FHandles->Add();
  FCurrentHandle->SetIP(FCurrentHandle->IPVersion() == KvSocketHandle::Kv_IPv6 ? "::" : "0.0.0.0");
  FCurrentHandle->SetPort(LimitedPort(FDefaultPort));
  UpdateBindingList();
  UpdateEditControls();
}

void TKvDsnPropEdBindingVCL::btnBindingsDeleteExecute(System::TObject*) {
  const int Selected = lbBindings->ItemIndex();
  if (Selected >= 0) {
    delete FHandles->Items(Selected);
    FCurrentHandle = nullptr;
    UpdateBindingList();
  }
  lbBindingsClick(nullptr);
  UpdateEditControls();
}

void TKvDsnPropEdBindingVCL::btnBindingsDeleteUpdate(System::TObject*) {
  btnBindingsDelete->SetEnabled(lbBindings->ItemIndex() >= 0);
}

void TKvDsnPropEdBindingVCL::lbBindingsClick(System::TObject*) {
  const int Selected = lbBindings->ItemIndex();
  FCurrentHandle = Selected >= 0 ? FHandles->Items(Selected) : nullptr;
  UpdateEditControls();
}

void TKvDsnPropEdBindingVCL::edtIPAddressChange(System::TObject*) {
  if (FCurrentHandle) FCurrentHandle->SetIP(edtIPAddress->Text());
  UpdateBindingList();
}

void TKvDsnPropEdBindingVCL::edtPortKeyPress(System::TObject*, System::WideChar& Key) {
  if (Key >= 32 && Key < 128 && !KvGlobal::IsNumeric(Key)) Key = 0;
}

void TKvDsnPropEdBindingVCL::edtPortChange(System::TObject*) {
  if (FCurrentHandle) {
    // Only digits reach the conversion, so it fails only for a run too long for an integer.
    const System::Integer Port = KvGlobal::KivoStrToInt(LeadingDigits(edtPort->Text()), -1);
    FCurrentHandle->SetPort(Port < 0 ? HighestPort : LimitedPort(Port));
  }
  UpdateBindingList();
}

void TKvDsnPropEdBindingVCL::rdoBindingTypeClick(System::TObject*) {
  if (FCurrentHandle) {
    const int Selected = rdoBindingType->ItemIndex();
    if (Selected == 0 && FCurrentHandle->IPVersion() != KvSocketHandle::Kv_IPv4) {
      FCurrentHandle->SetIPVersion(KvSocketHandle::Kv_IPv4);
      FCurrentHandle->SetIP("0.0.0.0");
    } else if (Selected == 1 && FCurrentHandle->IPVersion() != KvSocketHandle::Kv_IPv6) {
      FCurrentHandle->SetIPVersion(KvSocketHandle::Kv_IPv6);
      FCurrentHandle->SetIP("::");
    }
  }
  UpdateEditControls();
  UpdateBindingList();
}

}  // namespace KvDsnPropEdBindingVCL
