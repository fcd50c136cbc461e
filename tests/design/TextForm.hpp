// A designed form that is its text alone, for the design commands' own tests: the edits that
// need a package do nothing, and each test's form says what a set of a property does to the text.
#pragma once

#include <string>
#include <vector>

#include "DesignedForm.hpp"

namespace DesignTests {

class TTextForm : public Design::TDesignedForm {
 public:
  explicit TTextForm(std::string AText) : Text(std::move(AText)) {}
  std::string Text;

  std::string AddComponent(const std::string&, const nlohmann::json&) override { return "X"; }
  void MoveComponents(const std::vector<std::string>&, int, int) override {}
  void PlaceComponents(const std::vector<TPlace>&) override {}
  void DeleteComponents(const std::vector<std::string>&) override {}
  void RenameComponent(const std::string&, const std::string& ANewName) override {
    Text = ANewName;
  }
  void NameHandler(const std::vector<std::string>&, const std::string&) override {}
  std::vector<std::string> EditProperty(const std::string&, const std::string&) override {
    return {};
  }
  nlohmann::json Verbs(const std::string&) override { return nlohmann::json::array(); }
  void RunVerb(const std::string&, int) override {}
  nlohmann::json EditComponent(const std::string&) override { return nlohmann::json::object(); }
  std::string FormText() override { return Text; }
  void RestoreForm(const std::string& AText) override { Text = AText; }
  std::string CopyText(const std::vector<std::string>&) override { return ""; }
  std::vector<std::string> Paste(const std::string&) override { return {}; }
};

}  // namespace DesignTests
