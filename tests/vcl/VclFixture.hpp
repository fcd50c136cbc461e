// tests/vcl/VclFixture.hpp: a small form of each control kind, and a helper that runs it modally
// on an input script.
#pragma once

#include <sstream>

#include "Vcl.ActnList.hpp"
#include "Vcl.ExtCtrls.hpp"
#include "Vcl.Forms.hpp"
#include "Vcl.InputScript.hpp"
#include "Vcl.StdCtrls.hpp"

namespace VclFixture {

using namespace Vcl;

// A form with a list box, a combo box, a radio group, a label, OK/Cancel and a button linked to
// an action that belongs to no action list. Counters record the events.
class TSampleForm : public Forms::TForm {
 public:
  TSampleForm() : TForm(nullptr, Forms::CreateNew) {
    SetName("SampleForm");
    SetCaption("Sample");
    SetBorderStyle(Forms::TFormBorderStyle::bsDialog);
    SetClientWidth(300);
    SetClientHeight(200);
    lbLines = Place(new StdCtrls::TListBox(this), "lbLines");
    lbLines->Items().SetCommaText("a,b,c");
    lbLines->OnClick = [this](System::TObject*) { ++ListClicks; };
    edtText = Place(new StdCtrls::TComboBox(this), "edtText");
    edtText->Items().SetCommaText("one,two");
    edtText->OnChange = [this](System::TObject*) { ++TextChanges; };
    edtText->OnKeyPress = [this](System::TObject*, System::WideChar& AKey) {
      ++KeyPresses;
      if (AKey == 'x') AKey = 0;
    };
    rdoKind = Place(new ExtCtrls::TRadioGroup(this), "rdoKind");
    rdoKind->Items().SetCommaText("first,second");
    rdoKind->OnClick = [this](System::TObject*) { ++GroupClicks; };
    lblText = Place(new StdCtrls::TLabel(this), "lblText");
    lblText->SetFocusControl(edtText);
    actRun = new ActnList::TAction(this);
    actRun->SetName("actRun");
    actRun->SetCaption("&Run");
    actRun->OnExecute = [this](System::TObject*) { ++Runs; };
    actRun->OnUpdate = [this](System::TObject*) {
      ++Updates;
      actRun->SetEnabled(RunAllowed);
    };
    btnRun = Place(new StdCtrls::TButton(this), "btnRun");
    btnRun->SetAction(actRun);
    btnOk = Place(new StdCtrls::TButton(this), "btnOk");
    btnOk->SetDefault(true);
    btnOk->SetModalResult(Controls::mrOk);
    btnCancel = Place(new StdCtrls::TButton(this), "btnCancel");
    btnCancel->SetCancel(true);
    btnCancel->SetModalResult(Controls::mrCancel);
  }

  // Runs the form modally on the script; dump lines go to Output.
  Controls::TModalResult Run(const System::String& AScript) {
    TInputScript Script(AScript, Output);
    Forms::Application().SetInputSource(&Script);
    System::TScopeExit Restore([] { Forms::Application().SetInputSource(nullptr); });
    return ShowModal();
  }

  StdCtrls::TListBox* lbLines;
  StdCtrls::TComboBox* edtText;
  ExtCtrls::TRadioGroup* rdoKind;
  StdCtrls::TLabel* lblText;
  ActnList::TAction* actRun;
  StdCtrls::TButton* btnRun;
  StdCtrls::TButton* btnOk;
  StdCtrls::TButton* btnCancel;
  int ListClicks = 0, TextChanges = 0, KeyPresses = 0, GroupClicks = 0, Runs = 0, Updates = 0;
  bool RunAllowed = true;
  std::ostringstream Output;

 private:
  template <class T>
  T* Place(T* AControl, const char* AName) {
    AControl->SetName(AName);
    AControl->SetParent(this);
    return AControl;
  }
};

}  // namespace VclFixture
