// platform/rtl/System.Classes.hpp: persistent objects, string lists, pointer lists, collections,
// components and events.
#pragma once

#include <cstddef>
#include <functional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "System.Guards.hpp"
#include "System.SysUtils.hpp"
#include "System.TypInfo.hpp"

namespace System::Classes {

// An event: the code a program assigns and, at design time, the name of the handler that the
// form's source declares. It counts as assigned when either is set.
template <class... TArgs>
class TEvent {
 public:
  using TCode = std::function<void(TArgs...)>;
  TEvent() = default;
  TEvent& operator=(TCode ACode) {
    FCode = std::move(ACode);
    return *this;
  }
  bool Assigned() const { return FCode != nullptr || !FHandlerName.empty(); }
  explicit operator bool() const { return Assigned(); }
  void operator()(TArgs... AArgs) const {
    if (FCode) FCode(AArgs...);
  }
  const String& HandlerName() const { return FHandlerName; }
  void SetHandlerName(const String& AName) { FHandlerName = AName; }

 private:
  TCode FCode;
  String FHandlerName;
};

using TNotifyEvent = TEvent<TObject*>;
KV_EXPORT PTypeInfo TypeInfoNotifyEvent();  // procedure(Sender: TObject) of object

// Reads comma text item by item: items separated by commas and, outside double quotes, by
// characters from code 1 up to the blank; leading separators skipped; a quoted item holds doubled
// quotes for quotes and runs to the end of the text when never closed; a character right after a
// closing quote starts the next item; a comma at the end adds an empty item; the text ends at its
// first NUL. The string list's CommaText reads through it, and so does any reader that takes the
// items one by one without a list.
class KV_EXPORT TCommaTextScanner {
 public:
  // AText must outlive the scanner and every item it gives.
  explicit TCommaTextScanner(std::string_view AText);
  // The next item; false when the text is used up. The item stays valid until the next call.
  bool Next(std::string_view& AItem);

 private:
  std::string_view ReadQuotedItem();
  std::string_view FText;  // up to the first NUL
  std::size_t FPos;
  bool FTrailingEmpty = false;
  String FUnquoted;  // a quoted item with doubled quotes, made single
};

class KV_EXPORT TPersistent : public TObject {
  KV_CLASS(TPersistent)
 public:
  ~TPersistent() override;
  // Copies the content of ASource; raises EConvertError when the classes do not fit.
  virtual void Assign(const TPersistent* ASource);

 protected:
  virtual void AssignTo(TPersistent* ADest) const;
};

class KV_EXPORT TStrings : public TPersistent {
  KV_CLASS(TStrings)
 public:
  ~TStrings() override;
  virtual int Count() const = 0;
  virtual String Get(int AIndex) const = 0;
  virtual void Put(int AIndex, const String& S);
  virtual void Insert(int AIndex, const String& S) = 0;
  virtual void Delete(int AIndex) = 0;
  virtual void Clear() = 0;
  virtual int Add(const String& S);
  void AddStrings(const TStrings& AStrings);
  // The index of the first line equal to S, ignoring letter case; -1 when none is.
  virtual int IndexOf(const String& S) const;
  void Assign(const TPersistent* ASource) override;
  String operator[](int AIndex) const { return Get(AIndex); }

  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // Comma text, read: items separated by commas and, outside double quotes, by characters up
  // to the blank; leading separators skipped; a quoted item holds doubled quotes for quotes and
  // runs to the end of the text when never closed; a comma at the end adds an empty item; the
  // text ends at its first NUL. Written: items joined by commas, an item holding a blank, a
  // control character, a comma or a quote put in quotes with inner quotes doubled, an empty
  // item written as "".
  String CommaText() const;
  void SetCommaText(const String& AValue);
  // Lines joined with CR LF after each; read back at CR, LF or CR LF.
  String Text() const;
  void SetText(const String& AValue);

 protected:
  virtual void SetUpdateState(bool AUpdating);

 private:
  int FUpdateCount = 0;
};

class KV_EXPORT TStringList : public TStrings {
  KV_CLASS(TStringList)
 public:
  TStringList();
  ~TStringList() override;
  int Count() const override;
  String Get(int AIndex) const override;
  void Put(int AIndex, const String& S) override;
  void Insert(int AIndex, const String& S) override;
  void Delete(int AIndex) override;
  void Clear() override;
  int Add(const String& S) override;

  TNotifyEvent OnChange;  // after each change, once the update count is back at zero

 protected:
  void SetUpdateState(bool AUpdating) override;

 private:
  void Changed();
  void CheckIndex(int AIndex, int ALimit) const;
  std::vector<String> FList;
};

// A list of untyped pointers.
class KV_EXPORT TList : public TObject {
  KV_CLASS(TList)
 public:
  TList();
  ~TList() override;
  int Add(void* AItem);
  void Clear();
  void Delete(int AIndex);
  int Count() const { return static_cast<int>(FList.size()); }
  void* Items(int AIndex) const;

 private:
  std::vector<void*> FList;
};

class TCollection;

// The room of one collection's items: slots of the size of its first item, cut from blocks that
// double in size and stay with the pool until it goes. Each slot is headed by the pool it belongs
// to (no pool for room taken from the heap), so that an item freed alone goes back to where it
// came from; a clear-all takes every slot back at once.
class TItemPool {
 public:
  TItemPool() = default;
  TItemPool(const TItemPool&) = delete;
  TItemPool& operator=(const TItemPool&) = delete;
  ~TItemPool();
  // Room for an object of ASize bytes: a slot of this pool, or the heap for another size.
  void* Allocate(std::size_t ASize);
  // Room for an object of ASize bytes on the heap, headed as no pool's.
  static void* AllocateOnHeap(std::size_t ASize);
  // Gives back the room of AObject, from a pool or the heap.
  static void Free(void* AObject) noexcept;
  // Takes every slot back; only while none holds an object.
  void Reset() noexcept;

 private:
  struct TBlock;
  struct TFreeSlot {
    TFreeSlot* Next;
  };
  void NextBlock();
  TBlock* FFirst = nullptr;
  TBlock* FCurrent = nullptr;
  std::byte* FNext = nullptr;  // the first slot of the current block never given out
  std::byte* FEnd = nullptr;
  TFreeSlot* FFree = nullptr;  // slots given back one by one
  std::size_t FSlotSize = 0;
};

class KV_EXPORT TCollectionItem : public TPersistent {
  KV_CLASS(TCollectionItem)
 public:
  // Joins ACollection (when given) as its last item.
  explicit TCollectionItem(TCollection* ACollection);
  // Freeing an item removes it from its collection.
  ~TCollectionItem() override;
  // An item made as "new (ACollection) T(ACollection)" takes its room from that collection's
  // pool; any other from the heap. Either is freed by delete.
  static void* operator new(std::size_t ASize, TCollection* ACollection);
  static void* operator new(std::size_t ASize);
  static void operator delete(void* AItem) noexcept;
  static void operator delete(void* AItem, TCollection* ACollection) noexcept;
  TCollection* Collection() const { return FCollection; }
  int Index() const;
  void SetIndex(int AValue);

 protected:
  // Tells the collection that this item (or, with AAllItems, the whole collection) changed.
  void Changed(bool AAllItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
};

class KV_EXPORT TCollection : public TPersistent {
  KV_CLASS(TCollection)
 public:
  // AItemClass: the class of the items, whose factory Add calls with this collection as owner.
  explicit TCollection(TClass AItemClass);
  ~TCollection() override;
  TCollectionItem* Add();
  TCollectionItem* Insert(int AIndex);
  void Delete(int AIndex);
  void Clear();
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }
  int Count() const { return static_cast<int>(FItems.size()); }
  // Raises EListError for an index out of bounds.
  TCollectionItem* Items(int AIndex) const {
    if (static_cast<std::size_t>(AIndex) >= FItems.size()) RaiseIndexError(AIndex);
    return FItems[static_cast<std::size_t>(AIndex)];
  }
  TClass ItemClass() const { return FItemClass; }
  // Replaces the content by copies of ASource's items (each item's Assign), in one update.
  void Assign(const TPersistent* ASource) override;

 protected:
  // Runs after a change while no update is open; AItem is null when the whole collection changed.
  virtual void Update(TCollectionItem* AItem);
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* AItem);
  void RemoveItem(TCollectionItem* AItem);
  void FreeAllItems();
  [[noreturn]] static void RaiseIndexError(int AIndex);
  TClass FItemClass;
  TItemPool FPool;
  std::vector<TCollectionItem*> FItems;
  int FUpdateCount = 0;
};

// Inline, for the setters of the many items that a long list fills while an update is open.
inline void TCollectionItem::Changed(bool AAllItems) {
  if (FCollection && FCollection->FUpdateCount == 0)
    FCollection->Update(AAllItems ? nullptr : this);
}

enum class TOperation { opInsert, opRemove };

class KV_EXPORT TComponent : public TPersistent {
  KV_CLASS(TComponent)
 public:
  explicit TComponent(TComponent* AOwner);
  // Tells every component linked by FreeNotification that this one goes, frees every component
  // it owns, the last one first, then leaves its owner, which is told (Notification, opRemove).
  // No other component hears of it: one that keeps a reference links itself by FreeNotification.
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  const String& Name() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or that a sibling already has.
  virtual void SetName(const String& ANewName);
  NativeInt Tag() const { return FTag; }
  void SetTag(NativeInt AValue) { FTag = AValue; }

  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int AIndex) const;
  // The owned component of that name, ignoring letter case; null when none has it.
  TComponent* FindComponent(const String& AName) const;
  // Raises EComponentError when a component this one owns has AComponent's name already.
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Frees every component this one owns, the last one first, as its end does: each leaves
  // without a word to its siblings, so that emptying a large owner takes time in proportion to
  // what it held.
  void DestroyComponents();
  // Frees the given components that this one owns, in the given order, each as its own end
  // does, and takes them out of the list of owned components in one pass; the others and
  // repeats are passed over. Freeing many costs what they and their links hold, not what the
  // owner holds.
  void FreeComponents(std::span<TComponent* const> AComponents);

  // Links this component and AComponent so that each is told (Notification, opRemove) when the
  // other is freed; linking twice keeps one link.
  void FreeNotification(TComponent* AComponent);
  // Undoes the link of FreeNotification.
  void RemoveFreeNotification(TComponent* AComponent);

  // Design mode: set on a component and every component it owns.
  bool Designing() const { return FDesigning; }
  void SetDesigning(bool AValue);

 protected:
  // Told of a component inserted into or removed from this one, or freed while linked to this
  // one. On opRemove it drops the link.
  virtual void Notification(TComponent* AComponent, TOperation AOperation);

 private:
  void ValidateName(const String& AName, const TComponent* AExcept) const;
  void Remove(std::vector<TComponent*>::reverse_iterator AAt);
  void Unname(TComponent* AComponent);
  void SendFreeNotifications();
  bool Unlink(TComponent* AComponent);

  TComponent* FOwner = nullptr;
  String FName;
  NativeInt FTag = 0;
  std::vector<TComponent*> FComponents;
  // The owned components that have a name, by the name in upper case.
  std::unordered_map<String, TComponent*> FNameIndex;
  std::vector<TComponent*> FFreeNotifies;
  bool FDesigning = false;
  // Out of the owner's list already, by FreeComponents, while it waits to be freed.
  bool FUnlisted = false;
};

// A reference from one component, its holder, to another of class T that it does not own.
// Setting it asks for the target's free notification; the holder passes its Notification on to
// Notify, which empties the reference when the target is freed. A check given at construction
// may refuse a target by raising. At design time a reference read from a form may name a
// component that the form lacks: it keeps that name until a value is set.
template <class T>
class TComponentReference {
 public:
  using TCheck = void (*)(const TComponent& AHolder, const T& ATarget);
  explicit TComponentReference(TComponent& AHolder, TCheck ACheck = nullptr)
      : FHolder(AHolder), FCheck(ACheck) {}
  TComponentReference(const TComponentReference&) = delete;
  TComponentReference& operator=(const TComponentReference&) = delete;

  T* Get() const { return FTarget; }
  // A notification asked of an earlier target stays: Notify compares with the target of now.
  void Set(T* ATarget) {
    if (ATarget && FCheck) FCheck(FHolder, *ATarget);
    FMissingName.clear();
    if (ATarget == FTarget) return;
    FTarget = ATarget;
    if (ATarget) ATarget->FreeNotification(&FHolder);
  }
  void Notify(const TComponent* AComponent, TOperation AOperation) {
    if (AOperation == TOperation::opRemove && FTarget &&
        static_cast<const TComponent*>(FTarget) == AComponent)
      FTarget = nullptr;
  }
  const String& MissingName() const { return FMissingName; }
  void SetMissingName(const String& AName) {
    Set(nullptr);
    FMissingName = AName;
  }

 private:
  TComponent& FHolder;
  TCheck FCheck;
  T* FTarget = nullptr;
  String FMissingName;
};

class KV_EXPORT EComponentError : public SysUtils::Exception {
 public:
  using Exception::Exception;
  ~EComponentError() override;
};

// Creates a component of the given class with the given owner (the class's factory); raises
// EInvalidOperation for a class that is not a component or has no factory.
KV_EXPORT TComponent* CreateComponent(TClass AClass, TComponent* AOwner);

}  // namespace System::Classes
