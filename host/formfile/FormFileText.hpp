// host/formfile/FormFileText.hpp: a piece of text in a form tree: a name, a class name, a value's
// text. Read from a file it is a view into the document's arena, which holds the text it was read
// from; set by an edit, or copied, it has text of its own, so that a copy may outlive the document
// it came from. A move keeps what it was.
#pragma once

#include <cstdint>
#include <string_view>

#include "System.hpp"

namespace FormFile {

class TFormText {
 public:
  TFormText() noexcept = default;
  TFormText(std::string_view AText) { Own(AText); }
  TFormText(const System::String& AText) { Own(AText); }
  TFormText(const char* AText) { Own(AText); }
  // A view of text that outlives this piece (a document's arena holds it).
  static TFormText ViewOf(std::string_view AText) noexcept {
    TFormText Text;
    Text.FData = AText.data();
    Text.FSize = static_cast<std::uint32_t>(AText.size());
    return Text;
  }

  TFormText(const TFormText& AOther) { Own(AOther.View()); }
  TFormText(TFormText&& AOther) noexcept
      : FData(AOther.FData), FSize(AOther.FSize), FOwned(AOther.FOwned) {
    AOther.Forget();
  }
  TFormText& operator=(const TFormText& AOther) {
    if (this != &AOther) *this = TFormText(AOther);
    return *this;
  }
  TFormText& operator=(TFormText&& AOther) noexcept {
    if (this != &AOther) {
      Free();
      FData = AOther.FData;
      FSize = AOther.FSize;
      FOwned = AOther.FOwned;
      AOther.Forget();
    }
    return *this;
  }
  ~TFormText() { Free(); }

  std::string_view View() const noexcept { return {FData, FSize}; }
  operator std::string_view() const noexcept { return View(); }
  operator System::String() const { return System::String(View()); }

  bool empty() const noexcept { return FSize == 0; }
  std::size_t size() const noexcept { return FSize; }

  friend bool operator==(const TFormText& A, const TFormText& B) noexcept {
    return A.View() == B.View();
  }
  friend bool operator==(const TFormText& A, std::string_view B) noexcept { return A.View() == B; }
  friend bool operator==(const TFormText& A, const char* B) noexcept { return A.View() == B; }
  friend bool operator==(const TFormText& A, const System::String& B) noexcept {
    return A.View() == B;
  }

  friend System::String operator+(const System::String& A, const TFormText& B) {
    return A + System::String(B.View());
  }
  friend System::String operator+(const TFormText& A, const System::String& B) {
    return System::String(A.View()) + B;
  }
  friend System::String operator+(const char* A, const TFormText& B) {
    return A + System::String(B.View());
  }
  friend System::String operator+(const TFormText& A, const char* B) {
    return System::String(A.View()) + B;
  }

 private:
  void Own(std::string_view AText);
  void Free() noexcept {
    if (FOwned) delete[] FData;
  }
  void Forget() noexcept {
    FData = "";
    FSize = 0;
    FOwned = false;
  }

  const char* FData = "";
  std::uint32_t FSize = 0;
  bool FOwned = false;
};

inline System::String& operator+=(System::String& A, const TFormText& B) {
  return A.append(B.View());
}

}  // namespace FormFile
