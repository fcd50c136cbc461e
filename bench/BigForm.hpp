// bench/BigForm.hpp: the big forms the benchmarks open, as form-file text.
#pragma once

#include <string>

namespace BigForm {

// A folder of its own under /tmp for a benchmark's forms, removed with all it holds when it goes.
class TFolder {
 public:
  explicit TFolder(const std::string& AName);
  TFolder(const TFolder&) = delete;
  TFolder& operator=(const TFolder&) = delete;
  ~TFolder();
  const std::string& Path() const { return FPath; }

 private:
  std::string FPath;
};

// A data module of ACount components: a quarter each of TCP servers with one binding, UDP
// servers, clients with an event and anti-freezes, each at a design position.
std::string MakeFormText(long ACount);

// A data module of one TCP server with ACount bindings, each address and port different.
std::string MakeBindingFormText(long ACount);

// The name of the component at AIndex of MakeFormText's form.
std::string ComponentName(long AIndex);

}  // namespace BigForm
