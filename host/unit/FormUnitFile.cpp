// host/unit/FormUnitFile.cpp: reading and keeping the unit file beside a form.
#include "FormUnitFile.hpp"

#include <algorithm>
#include <filesystem>

#include "AtomicFile.hpp"
#include "FormUnitReader.hpp"
#include "HandlerSignature.hpp"
#include "PascalTokens.hpp"
#include "System.QuotedText.hpp"

namespace FormUnitFile {

String UnitPathOf(const String& AFormPath) {
  std::filesystem::path Path(AFormPath);
  if (Path.extension() != ".dfm") return String();
  return Path.replace_extension(".pas").string();
}

std::unique_ptr<TFormUnitFile> TFormUnitFile::Beside(const String& AFormPath,
                                                     std::vector<String> AComponentNames) {
  const String Path = UnitPathOf(AFormPath);
  std::error_code Error;
  if (Path.empty() || !std::filesystem::is_regular_file(Path, Error)) return nullptr;
  return std::unique_ptr<TFormUnitFile>(
      new TFormUnitFile(Path, AtomicFile::LoadFile(Path), std::move(AComponentNames)));
}

TFormUnitFile::TFormUnitFile(String APath, String AText, std::vector<String> AComponentNames)
    : FPath(std::move(APath)),
      FText(std::move(AText)),
      FComponentNames(std::move(AComponentNames)) {}

void TFormUnitFile::ComponentRenamed(const String& AOld, const String& ANew) {
  FComponentRenames.push_back({AOld, ANew});
}

void TFormUnitFile::HandlerRenamed(const String& AOld, const String& ANew) {
  FHandlerRenames.push_back({AOld, ANew});
}

TMemberKind TFormUnitFile::MemberOf(const String& AClassName, const String& AName,
                                    System::PTypeInfo AEvent) const {
  const auto Named = [&](const std::vector<String>& ANames) {
    return std::any_of(ANames.begin(), ANames.end(),
                       [&](const String& N) { return PascalTokens::SameWord(N, AName); });
  };
  const auto NamedMember = [&](const std::vector<FormUnitReader::TMember>& AMembers) {
    const auto At = std::find_if(
        AMembers.begin(), AMembers.end(),
        [&](const FormUnitReader::TMember& M) { return PascalTokens::SameWord(M.Name, AName); });
    return At == AMembers.end() ? nullptr : &*At;
  };
  try {
    const PascalTokens::TTokens Tokens(FText);
    const FormUnitReader::TFormUnit Unit = FormUnitReader::ReadFormUnit(Tokens, AClassName);
    const FormUnitReader::TMember* Method = NamedMember(Unit.Methods);
    if (!Method) Method = NamedMember(Unit.OtherMethods);
    if (Method)
      return !AEvent || HandlerSignature::Fits(Tokens, Method->First, AEvent) ? TMemberKind::Method
                                                                              : TMemberKind::Unfit;
    if (NamedMember(Unit.Fields) || Named(Unit.OtherFields)) return TMemberKind::Field;
  } catch (const System::SysUtils::Exception&) {
  }
  return TMemberKind::None;
}

FormUnitKeeper::TFormDesign TFormUnitFile::Completed(FormUnitKeeper::TFormDesign ADesign) const {
  const auto Named = [&](const String& AName) {
    return std::any_of(
        ADesign.Fields.begin(), ADesign.Fields.end(),
        [&](const FormUnitKeeper::TField& F) { return PascalTokens::SameWord(F.Name, AName); });
  };
  for (const String& Name : FComponentNames)
    if (!Named(Name)) ADesign.Deleted.push_back(Name);
  ADesign.ComponentRenames = FComponentRenames;
  ADesign.HandlerRenames = FHandlerRenames;
  return ADesign;
}

FormUnitKeeper::TKept TFormUnitFile::Preview(FormUnitKeeper::TFormDesign ADesign) const {
  return FormUnitKeeper::KeepUnit(FText, Completed(std::move(ADesign)));
}

String TFormUnitFile::Keep(FormUnitKeeper::TFormDesign ADesign) {
  ADesign = Completed(std::move(ADesign));
  const String Shown = System::QuotedText::Quote(FPath);
  const FormUnitKeeper::TKept Kept = FormUnitKeeper::KeepUnit(FText, ADesign);
  if (!Kept.Reason.empty()) return Shown + " was left as it is: " + Kept.Reason;
  if (Kept.Text != FText) {
    try {
      AtomicFile::SaveFile(FPath, Kept.Text, [&] {
        if (AtomicFile::LoadFile(FPath) != FText)
          throw AtomicFile::EFileError("it changed on disk since it was read");
      });
    } catch (const System::SysUtils::Exception& E) {
      return Shown + " was not kept in step with the form: " + E.Message();
    }
    FText = Kept.Text;
  }
  FComponentNames.clear();
  for (const FormUnitKeeper::TField& Field : ADesign.Fields) FComponentNames.push_back(Field.Name);
  FComponentRenames.clear();
  FHandlerRenames.clear();
  return String();
}

}  // namespace FormUnitFile
