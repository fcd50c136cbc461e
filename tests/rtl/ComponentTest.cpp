// Components: the owner's names (found and checked ignoring case), and who is told when a
// component is freed, alone or many at once: the components linked to it and its owner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "System.Classes.hpp"

using namespace System;
using namespace System::Classes;

namespace {

// Keeps a reference to one component, linked by FreeNotification, and logs every removal it
// hears of.
class TWatcher : public TComponent {
 public:
  TWatcher(TComponent* AOwner, const String& AName, std::vector<String>& ALog)
      : TComponent(AOwner), FLog(ALog) {
    SetName(AName);
  }
  void Watch(TComponent* AComponent) {
    if (FWatched) FWatched->RemoveFreeNotification(this);
    FWatched = AComponent;
    if (FWatched) FWatched->FreeNotification(this);
  }
  TComponent* Watched() const { return FWatched; }

 protected:
  void Notification(TComponent* AComponent, TOperation AOperation) override {
    TComponent::Notification(AComponent, AOperation);
    if (AOperation != TOperation::opRemove) return;
    FLog.push_back(Name() + " heard " + AComponent->Name());
    if (AComponent == FWatched) FWatched = nullptr;
  }

 private:
  std::vector<String>& FLog;
  TComponent* FWatched = nullptr;
};

TComponent* Named(TComponent* AOwner, const String& AName) {
  auto* Component = new TComponent(AOwner);
  Component->SetName(AName);
  return Component;
}

}  // namespace

TEST(ComponentNames, AreFoundAndCheckedIgnoringCaseAndFollowRenamesAndFrees) {
  TComponent Form(nullptr);
  TComponent* Server = Named(&Form, "Server1");
  TComponent* Client = Named(&Form, "Client1");
  EXPECT_EQ(Form.FindComponent("SERVER1"), Server);
  EXPECT_EQ(Form.FindComponent("client1"), Client);
  EXPECT_EQ(Form.FindComponent(""), nullptr);
  EXPECT_THROW(Client->SetName("server1"), EComponentError);
  EXPECT_EQ(Client->Name(), "Client1");

  Server->SetName("SERVER1");  // a change of case alone is no clash with itself
  Server->SetName("Listener");
  EXPECT_EQ(Form.FindComponent("Server1"), nullptr);
  EXPECT_EQ(Form.FindComponent("listener"), Server);
  delete Server;
  EXPECT_EQ(Form.FindComponent("Listener"), nullptr);
  Named(&Form, "Listener");  // the name of a freed component is free again
  Client->SetName("");
  EXPECT_EQ(Form.FindComponent("Client1"), nullptr);
  EXPECT_EQ(Form.ComponentCount(), 2);
}

TEST(ComponentNames, MoveWithTheComponentAndAClashKeepsItWhereItWas) {
  TComponent First(nullptr);
  TComponent Second(nullptr);
  TComponent* Moving = Named(&First, "Timer1");
  Named(&Second, "TIMER1");
  EXPECT_THROW(Second.InsertComponent(Moving), EComponentError);
  EXPECT_EQ(Moving->Owner(), &First);
  EXPECT_EQ(First.FindComponent("Timer1"), Moving);

  Moving->SetName("Timer2");
  Second.InsertComponent(Moving);
  EXPECT_EQ(First.FindComponent("Timer2"), nullptr);
  EXPECT_EQ(First.ComponentCount(), 0);
  EXPECT_EQ(Second.FindComponent("timer2"), Moving);
}

TEST(ComponentFree, AWholeFormOrItsEmptyingTellsOnlyTheComponentsLinkedToItsComponents) {
  for (const bool Emptied : {false, true}) {
    SCOPED_TRACE(Emptied ? "DestroyComponents" : "the form freed");
    std::vector<String> Log;
    auto Form = std::make_unique<TComponent>(nullptr);
    TComponent Outside(nullptr);
    auto* Watcher = new TWatcher(&Outside, "Watcher", Log);
    std::vector<TWatcher*> Siblings;
    for (int I = 0; I < 4; ++I)
      Siblings.push_back(new TWatcher(Form.get(), "S" + std::to_string(I), Log));
    Siblings[0]->Watch(Siblings[3]);  // a sibling that keeps a reference hears of it too
    Watcher->Watch(Siblings[1]);

    if (Emptied) {
      Form->DestroyComponents();
      EXPECT_EQ(Form->ComponentCount(), 0);
      EXPECT_EQ(Form->FindComponent("S1"), nullptr);
    } else {
      Form.reset();
    }
    // The last one goes first: S3 (heard by S0), then S2, S1 (heard by Watcher), S0.
    EXPECT_EQ(Log, (std::vector<String>{"S0 heard S3", "Watcher heard S1"}));
    EXPECT_EQ(Watcher->Watched(), nullptr);
  }
}

TEST(ComponentFree, OneComponentAloneIsHeardOfByItsOwnerAndTheComponentsLinkedToIt) {
  std::vector<String> Log;
  TWatcher Form(nullptr, "Form", Log);
  TComponent Outside(nullptr);
  auto* Watcher = new TWatcher(&Outside, "Watcher", Log);
  auto* A = new TWatcher(&Form, "A", Log);
  new TWatcher(&Form, "B", Log);
  TComponent* Gone = Named(&Form, "Gone");
  Watcher->Watch(Gone);
  A->Watch(Gone);
  delete Gone;
  EXPECT_EQ(Log, (std::vector<String>{"A heard Gone", "Watcher heard Gone", "Form heard Gone"}));
  EXPECT_EQ(Watcher->Watched(), nullptr);
  EXPECT_EQ(A->Watched(), nullptr);

  Log.clear();
  delete A;  // B holds no link to it: only the owner hears
  EXPECT_EQ(Log, std::vector<String>{"Form heard A"});
  EXPECT_EQ(Form.ComponentCount(), 1);
}

TEST(ComponentFree, ManyAtOnceGoInTheGivenOrderAsEachWouldAloneAndTheRestKeepTheirOrder) {
  std::vector<String> Log;
  TWatcher Form(nullptr, "Form", Log);
  TComponent Other(nullptr);
  TComponent Outside(nullptr);
  auto* Watcher = new TWatcher(&Outside, "Watcher", Log);
  std::vector<TWatcher*> All;
  for (int I = 0; I < 6; ++I) All.push_back(new TWatcher(&Form, "C" + std::to_string(I), Log));
  TComponent* Stranger = Named(&Other, "Stranger");
  Named(All[4], "Inner");  // freed with its owner, as at any end
  All[5]->Watch(All[1]);   // a kept one hears of the freed one it holds
  All[3]->Watch(All[4]);   // a link goes both ways: the one it holds hears, while it lives
  Watcher->Watch(All[3]);

  // Repeats, components of another owner, the owner itself and null are passed over.
  const std::vector<TComponent*> Going{All[3], All[1], All[3], Stranger, &Form, nullptr, All[4]};
  Form.FreeComponents(Going);
  EXPECT_EQ(Log, (std::vector<String>{"Watcher heard C3", "C4 heard C3", "Form heard C3",
                                      "C5 heard C1", "Form heard C1", "Form heard C4"}));
  ASSERT_EQ(Form.ComponentCount(), 3);
  EXPECT_EQ(Form.Components(0), All[0]);
  EXPECT_EQ(Form.Components(1), All[2]);
  EXPECT_EQ(Form.Components(2), All[5]);
  for (const char* Name : {"C1", "C3", "C4", "Inner"}) EXPECT_EQ(Form.FindComponent(Name), nullptr);
  EXPECT_EQ(Form.FindComponent("c5"), All[5]);
  EXPECT_EQ(All[5]->Watched(), nullptr);
  EXPECT_EQ(Watcher->Watched(), nullptr);
  EXPECT_EQ(Stranger->Owner(), &Other);

  TComponent* Again = Named(&Form, "C3");  // the names are free again
  EXPECT_EQ(Form.FindComponent("c3"), Again);
  EXPECT_EQ(Form.Components(3), Again);
}

TEST(ComponentFree, ALinkGoesBothWaysAndIsUndoneOnEitherSide) {
  std::vector<String> Log;
  TComponent Left(nullptr);
  TComponent Right(nullptr);
  auto* Watcher = new TWatcher(&Left, "Watcher", Log);
  TComponent* Watched = Named(&Right, "Watched");
  Watcher->Watch(Watched);
  Watcher->Watch(Watched);  // linked twice: told once
  delete Watcher;           // the watched one no longer holds the freed watcher
  delete Watched;
  EXPECT_TRUE(Log.empty());

  auto* Other = new TWatcher(&Left, "Other", Log);
  TComponent* Target = Named(&Right, "Target");
  Other->Watch(Target);
  Other->Watch(nullptr);
  delete Target;
  EXPECT_TRUE(Log.empty());
  EXPECT_EQ(Other->Watched(), nullptr);
}
