// about/KvAboutVCL.cpp: builds the About dialog in code, control by control, and shows it.
#include "KvAboutVCL.hpp"

#include <memory>

#include "KvDsnCoreResourceStrings.hpp"
#include "KvGlobal.hpp"
#include "SysInit.hpp"
#include "Winapi.ShellAPI.hpp"

namespace KvAboutVCL {

using namespace KvDsnCoreResourceStrings;
using namespace System::TypInfo;
using namespace Vcl::Controls;
using namespace Vcl::Forms;
using namespace Vcl::Graphics;
using namespace Vcl::StdCtrls;
using System::LoadResString;
using System::Classes::TComponent;
using Vcl::ExtCtrls::TImage;

namespace {

// Puts a modal dialog together from nested controls and lets callers replace its product names and
// version before it appears. ShowDlg hands the library's own texts to ShowAboutBox, which creates
// the form, overwrites the captions and runs it until it is closed. Names and version have no
// fields of their own: the label captions hold them, so the getters return the displayed text. The
// version label is the one label that the constructor gives no caption, so code that creates the
// form directly has to call SetVersion.
constexpr System::TTypeInfo AboutInfo{.Kind = tkClass,
                                      .Name = "TfrmAbout",
                                      .UnitName = "KvAboutVCL",
                                      .Parent = &TForm::ClassInfo,
                                      .Create = [](System::TObject* AOwner) -> System::TObject* {
                                        return new TfrmAbout(static_cast<TComponent*>(AOwner));
                                      }};

// A TColor holds its bytes as blue, green, red from the high end down, so 0x2674A2 is red A2,
// green 74, blue 26: a brown, not a blue.
constexpr TColor FormColor = 0x2674A2;
constexpr TColor TextColor = 0xFFFBCA;
constexpr TColor NameColor = 0xFFFFFF;

// The settings every label of the dialog shares, then its own font and caption.
void SetLabelFont(TLabel& ALabel, const char* AName, int AHeight, TColor AColor,
                  TFontStyles AStyle) {
  ALabel.SetTransparent(true);
  // Detaches the label from the form's font, so that a later change to that font does not replace
  // the settings below.
  ALabel.SetParentFont(false);
  TFont& Font = ALabel.Font();
  Font.SetCharset(DEFAULT_CHARSET);
  Font.SetColor(AColor);
  // A negative height measures the characters without their internal leading, so -72 asks for
  // 72-pixel characters; a positive one would measure the whole text cell.
  Font.SetHeight(AHeight);
  Font.SetName(AName);
  Font.SetStyle(AStyle);
}

}  // namespace

KV_CLASS_IMPL(TfrmAbout, AboutInfo)

TfrmAbout::TfrmAbout(TComponent* AOwner) : TForm(AOwner, CreateNew) {
  // CreateNew loads no form resource, so each control must be created here before the settings
  // below use it.
  FimLogo = new TImage(this);
  FlblCopyRight = new TLabel(this);
  FlblName = new TLabel(this);
  FlblName2 = new TLabel(this);
  FlblVersion = new TLabel(this);
  FlblBuiltFor = new TLabel(this);
  FlblLicense = new TLabel(this);
  FlblPleaseVisitUs = new TLabel(this);
  FlblURL = new TLabel(this);
  FbbtnOk = new TButton(this);

  SetName("formAbout");
  SetLeft(0);
  SetTop(0);
  SetAnchors({});
  SetBorderIcons({TBorderIcon::biSystemMenu});
  SetBorderStyle(TFormBorderStyle::bsDialog);
  SetCaption(LoadResString(&RSAAboutFormCaption));
  SetClientHeight(336);
  SetClientWidth(554);
  SetColor(FormColor);
  Font().SetColor(TextColor);
  Font().SetHeight(-12);
  // Size and height are two views of one value and the last one set wins; at 96 dots per inch, 9
  // points is -(9 * 96 / 72) = -12, the height set just before.
  Font().SetSize(9);
  Font().SetName("Arial");
  Font().SetStyle({});
  SetPosition(TPosition::poScreenCenter);
  SetScaled(true);
  // Height and Width include the caption bar and borders, so they are read only once the border
  // style and client size are set; read earlier, they would fix a different minimum.
  Constraints().SetMinHeight(Height());
  Constraints().SetMinWidth(Width());

  FimLogo->SetName("imLogo");
  // The picture gets its parent before the labels do, because graphic controls paint in the order
  // they were added; added last, it would cover the text.
  FimLogo->SetParent(this);
  FimLogo->SetBounds(0, 0, 388, 240);
  FimLogo->Picture().Bitmap().LoadFromResourceName(SysInit::HInstance, "KIVO_ABOUT_BACKGROUND");
  // Client alignment replaces the 388 by 240 bounds with the whole client area, 554 by 336 at the
  // design size, and stretching scales the bitmap to fill it.
  FimLogo->SetAlign(TAlign::alClient);
  FimLogo->SetStretch(true);

  FlblName->SetName("lblName");
  FlblName->SetParent(this);
  FlblName->SetBounds(51, 28, 200, 101);
  FlblName->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop});
  FlblName->SetWordWrap(false);
  SetLabelFont(*FlblName, "Arial Black", -72, NameColor, {});
  FlblName->SetCaption(LoadResString(&RSAAboutBoxTitle1));

  FlblName2->SetName("lblName2");
  FlblName2->SetParent(this);
  FlblName2->SetBounds(54, 110, 192, 35);
  FlblName2->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop});
  FlblName2->SetWordWrap(false);
  SetLabelFont(*FlblName2, "Arial", -31, NameColor, {});
  FlblName2->SetCaption(LoadResString(&RSAAboutBoxTitle2));

  FlblVersion->SetName("lblVersion");
  FlblVersion->SetParent(this);
  FlblVersion->SetBounds(300, 170, 200, 17);
  FlblVersion->SetAnchors({TAnchorKind::akTop, TAnchorKind::akRight});
  FlblVersion->SetAlignment(TAlignment::taRightJustify);
  // Without autosizing, the label stays 200 pixels wide whatever its caption, so the
  // right-justified text ends at x = 300 + 200 = 500, in line with the two labels below it.
  FlblVersion->SetAutoSize(false);
  SetLabelFont(*FlblVersion, "Arial", -15, TextColor, {TFontStyle::fsBold});

  FlblBuiltFor->SetName("lblBuiltFor");
  FlblBuiltFor->SetParent(this);
  FlblBuiltFor->SetBounds(300, 188, 200, 17);
  FlblBuiltFor->SetAnchors({TAnchorKind::akTop, TAnchorKind::akRight});
  FlblBuiltFor->SetAlignment(TAlignment::taRightJustify);
  FlblBuiltFor->SetAutoSize(false);
  SetLabelFont(*FlblBuiltFor, "Arial", -14, TextColor, {});
  FlblBuiltFor->SetCaption(KvGlobal::KivoFormat(LoadResString(&RSAAboutBoxBuiltFor), {"VCL"}));

  FlblLicense->SetName("lblLicense");
  FlblLicense->SetParent(this);
  FlblLicense->SetBounds(300, 227, 200, 45);
  FlblLicense->SetAnchors({TAnchorKind::akTop, TAnchorKind::akRight});
  FlblLicense->SetAlignment(TAlignment::taRightJustify);
  FlblLicense->SetAutoSize(false);
  FlblLicense->SetWordWrap(true);
  SetLabelFont(*FlblLicense, "Arial", -14, TextColor, {});
  FlblLicense->SetCaption(LoadResString(&RSAAboutBoxLicences));

  FlblCopyRight->SetName("lblCopyRight");
  FlblCopyRight->SetParent(this);
  FlblCopyRight->SetBounds(58, 171, 138, 15);
  FlblCopyRight->SetWordWrap(true);
  SetLabelFont(*FlblCopyRight, "Arial", -12, TextColor, {});
  FlblCopyRight->SetCaption(LoadResString(&RSAAboutBoxCopyright));

  FlblPleaseVisitUs->SetName("lblPleaseVisitUs");
  FlblPleaseVisitUs->SetParent(this);
  FlblPleaseVisitUs->SetBounds(58, 278, 276, 15);
  FlblPleaseVisitUs->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop});
  SetLabelFont(*FlblPleaseVisitUs, "Arial", -12, TextColor, {});
  FlblPleaseVisitUs->SetCaption(LoadResString(&RSAAboutBoxPleaseVisit));

  FlblURL->SetName("lblURL");
  FlblURL->SetBounds(58, 292, 141, 15);
  FlblURL->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop});
  FlblURL->SetCursor(crHandPoint);
  // Capturing the form's pointer is sound because the form owns the label, so the handler does not
  // outlive it.
  FlblURL->OnClick = [this](System::TObject* ASender) { lblURLClick(ASender); };
  SetLabelFont(*FlblURL, "Arial", -12, TextColor, {});
  // This caption is also the target that lblURLClick opens, so the resource string must be an
  // address the shell accepts, without extra words.
  FlblURL->SetCaption(LoadResString(&RSAAboutBoxKivoWebsite));
  FlblURL->SetParent(this);

  FbbtnOk->SetName("bbtnOk");
  FbbtnOk->SetBounds(475, 302, 75, 25);
  FbbtnOk->SetAnchors({TAnchorKind::akLeft, TAnchorKind::akTop, TAnchorKind::akRight});
  // Escape and Enter both press this button, and its modal result ends ShowModal without a click
  // handler; either key therefore closes the dialog with mrOk.
  FbbtnOk->SetCancel(true);
  FbbtnOk->SetDefault(true);
  FbbtnOk->SetModalResult(mrOk);
  FbbtnOk->SetTabOrder(0);
  FbbtnOk->SetCaption(LoadResString(&RSOk));
  FbbtnOk->SetParent(this);
}

TfrmAbout::TfrmAbout() : TfrmAbout(nullptr) {}

TfrmAbout::~TfrmAbout() = default;

String TfrmAbout::GetProductName() const { return FlblName->Caption(); }
void TfrmAbout::SetProductName(const String& AValue) { FlblName->SetCaption(AValue); }
String TfrmAbout::GetProductName2() const { return FlblName2->Caption(); }
void TfrmAbout::SetProductName2(const String& AValue) { FlblName2->SetCaption(AValue); }
String TfrmAbout::GetVersion() const { return FlblVersion->Caption(); }
// Takes the finished text, not a bare number: ShowAboutBox formats the version first, and
// GetVersion then returns the formatted caption.
void TfrmAbout::SetVersion(const String& AValue) { FlblVersion->SetCaption(AValue); }

void TfrmAbout::lblURLClick(System::TObject*) {
  // The null verb asks the shell for the default action on the address. The caption's buffer stays
  // valid through the call even if Caption returns a temporary.
  Winapi::ShellAPI::ShellExecuteW(Handle(), nullptr, FlblURL->Caption().c_str(), nullptr, nullptr,
                                  Winapi::ShellAPI::SW_HIDE);
  FlblURL->Font().SetColor(clPurple);
}

void TfrmAbout::ShowAboutBox(const String& AProductName, const String& AProductName2,
                             const String& AProductVersion) {
  // The form is created without an owner, so this pointer alone is responsible for freeing it.
  const std::unique_ptr<TfrmAbout> Dlg(new TfrmAbout);
  Dlg->SetVersion(KvGlobal::KivoFormat(LoadResString(&RSAAboutBoxVersion), {AProductVersion}));
  Dlg->SetProductName(AProductName);
  Dlg->SetProductName2(AProductName2);
  Dlg->ShowModal();
}

void TfrmAbout::ShowDlg() {
  // The constructor already loads these two titles, but ShowAboutBox overwrites both, so they have
  // to be passed again.
  ShowAboutBox(LoadResString(&RSAAboutBoxTitle1), LoadResString(&RSAAboutBoxTitle2),
               LibraryVersion);
}

}  // namespace KvAboutVCL
