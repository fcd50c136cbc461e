// host/design/HostForm.hpp: the designed form of a kivo-ide run: the host session's form, its
// text and its bound components, with the places the browser designer draws them at. The design
// commands change it; the command line and the browser designer read it.
#pragma once

#include <functional>
#include <optional>
#include <unordered_map>

#include "ComponentPalette.hpp"
#include "DesignedForm.hpp"
#include "HostSession.hpp"
#include "SurfacePlaces.hpp"

namespace Design {

class THostForm final : public TDesignedForm {
 public:
  explicit THostForm(HostSession::THostSession& AHost) : FHost(AHost) {}

  std::string AddComponent(const std::string& AClassName, const nlohmann::json& AAt) override;
  void MoveComponents(const std::vector<std::string>& AComponents, int ADx, int ADy) override;
  void PlaceComponents(const std::vector<TPlace>& APlaces) override;
  void DeleteComponents(const std::vector<std::string>& AComponents) override;
  void RenameComponent(const std::string& AComponent, const std::string& ANewName) override;
  std::vector<std::string> SetProperty(const std::vector<std::string>& AComponents,
                                       const std::string& AProperty,
                                       const std::string& AText) override;
  void NameHandler(const std::vector<std::string>& AComponents, const std::string& AEvent) override;
  std::vector<std::string> EditProperty(const std::string& AComponent,
                                        const std::string& AProperty) override;
  nlohmann::json Verbs(const std::string& AComponent) override;
  void RunVerb(const std::string& AComponent, int AIndex) override;
  nlohmann::json EditComponent(const std::string& AComponent) override;
  void Steady(bool ASteady) override { Text().Steady(ASteady); }
  std::string FormText() override { return Text().Text(); }
  void RestoreForm(const std::string& AText) override;
  std::string CopyText(const std::vector<std::string>& ANames) override;
  std::vector<std::string> Paste(const std::string& AText) override;

  System::Classes::TComponent& Form() { return FHost.Form(); }
  // The tree was changed through Text(): its text is written anew, and the form is modified.
  void TreeChanged();
  FormFileSession::TFormFileSession& Text() { return FHost.FormText(); }
  // The places of the form's components, in its order, as of the text's last store.
  std::vector<FormFilePositions::TPosition> Places();
  // The package's palette, read at first use.
  const std::vector<ComponentPalette::TPalettePage>& Palette();

 private:
  // Each component's object as of the last store, to be changed: the binding's objects are
  // those of the form's own text.
  std::unordered_map<const System::Classes::TComponent*, FormFile::TFormObject*> ObjectsNow();
  // The names that references of the form hold for components it lacks (in capitals, the
  // form's own name taken off), with the first reference holding each: a component of such a
  // name would take the reference when the form is read again.
  std::unordered_map<std::string, std::string> HeldNames();
  // Gives each named component the place that AAt makes of where it stands, no less than 0
  // either way; a name given twice is placed once.
  void SetPlaces(const std::vector<std::string>& ANames,
                 const std::function<FormFilePositions::TPosition(
                     std::size_t AIndex, FormFilePositions::TPosition)>& AAt);
  // Whether a value typed for AProperty is one side of the form's own design size.
  bool IsFormSide(const std::vector<std::string>& AComponents, const std::string& AProperty);
  System::Classes::TComponent& Select(const std::string& AName) {
    return FHost.SelectComponent(AName);
  }

  HostSession::THostSession& FHost;
  std::optional<std::vector<ComponentPalette::TPalettePage>> FPalette;
  SurfacePlaces::TSurfacePlaces FPlaces;
};

}  // namespace Design
