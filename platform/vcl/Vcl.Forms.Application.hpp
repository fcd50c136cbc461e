// platform/vcl/Vcl.Forms.Application.hpp: TApplication, the application object: the message
// loop of the UI thread, idle handling and the input source that stands for a person.
#pragma once

#include <vector>

#include "Vcl.Forms.CustomForm.hpp"

namespace Vcl::Forms {

// Where a person's next actions come from. Asked when the application goes idle, it posts the
// input messages of the next action to the UI thread's queue; false when the input has ended.
class KV_EXPORT TInputSource {
 public:
  virtual ~TInputSource();
  virtual bool PostNextInput() = 0;
  // How errors name the source: "the input script".
  virtual String Description() const = 0;
};

// The input ended while a modal form was still waiting for it.
class KV_EXPORT EInputEnded : public System::SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EInputEnded() override;
};

class KV_EXPORT TApplication : public System::Classes::TComponent {
  KV_CLASS(TApplication)
 public:
  explicit TApplication(System::Classes::TComponent* AOwner);
  ~TApplication() override;

  // Handles messages until the queue is empty, then returns; never goes idle.
  void ProcessMessages();
  // Handles one message; with the queue empty it goes idle first, which waits for input.
  void HandleMessage();
  // Idle: updates the actions of the active form, then asks the input source for the next
  // action (without one, waits until a message is posted). Raises EInputEnded when the input
  // source has ended while a modal form waits.
  void Idle();

  // The modal form on top, or null.
  TCustomForm* ActiveForm() const;

  TInputSource* InputSource() const { return FInputSource; }
  void SetInputSource(TInputSource* ASource) { FInputSource = ASource; }

  // WM_QUIT has come up: every modal run ends with mrCancel from then on.
  bool Terminated() const { return FTerminated; }

 private:
  friend class TCustomForm;
  bool ProcessMessage();
  std::vector<TCustomForm*> FModalForms;
  TInputSource* FInputSource = nullptr;
  bool FTerminated = false;
};

// The application object of the UI thread, made on first use.
KV_EXPORT TApplication& Application();

}  // namespace Vcl::Forms
