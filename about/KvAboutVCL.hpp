// about/KvAboutVCL.hpp: the library's About dialog: its picture, names, version, licences,
// copyright notice and a link to the project's web address.
#pragma once

#include "Vcl.ExtCtrls.hpp"
#include "Vcl.Forms.hpp"
#include "Vcl.StdCtrls.hpp"

namespace KvAboutVCL {

using System::String;

// The library's version, as the About dialog, the component verb and the IDE's About box show it.
inline constexpr char LibraryVersion[] = "10.6.2.0";

// A fixed-size modal dialog built in code; its controls are owned by the form.
class KV_EXPORT TfrmAbout : public Vcl::Forms::TForm {
  KV_CLASS(TfrmAbout)
 public:
  explicit TfrmAbout(System::Classes::TComponent* AOwner);
  TfrmAbout();
  ~TfrmAbout() override;

  // Shows a new dialog modally with these names and version, then frees it on every path.
  static void ShowAboutBox(const String& AProductName, const String& AProductName2,
                           const String& AProductVersion);
  // The dialog with the library's own names and version.
  static void ShowDlg();

  String GetProductName() const;
  void SetProductName(const String& AValue);
  String GetProductName2() const;
  void SetProductName2(const String& AValue);
  String GetVersion() const;
  void SetVersion(const String& AValue);

 protected:
  Vcl::ExtCtrls::TImage* FimLogo;
  Vcl::StdCtrls::TLabel* FlblCopyRight;
  Vcl::StdCtrls::TLabel* FlblName;
  Vcl::StdCtrls::TLabel* FlblName2;
  Vcl::StdCtrls::TLabel* FlblVersion;
  Vcl::StdCtrls::TLabel* FlblBuiltFor;
  Vcl::StdCtrls::TLabel* FlblLicense;
  Vcl::StdCtrls::TLabel* FlblPleaseVisitUs;
  Vcl::StdCtrls::TLabel* FlblURL;
  Vcl::StdCtrls::TButton* FbbtnOk;

  // Opens the web address and marks the link as visited.
  void lblURLClick(System::TObject* ASender);
};

}  // namespace KvAboutVCL
