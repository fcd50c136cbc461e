// platform/rtl/System.Classes.cpp: persistent objects, string lists, pointer lists, collections
// and components.
#include "System.Classes.hpp"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

#include "System.QuotedText.hpp"

namespace System::Classes {

using namespace System::TypInfo;
using SysUtils::EConvertError;
using SysUtils::EListError;

namespace {

// Implements the class records and the ownership rules on which lists, collections and components
// rest. Text lists report changes through a nested update count, and their comma form is read back
// by a scanner that hands out views. Collection items insert themselves when built and remove
// themselves when destroyed, taking their room from a pool owned by the collection. Components
// form an owner tree with an upper-case name index in each owner, and two-sided links tell others
// when a component is destroyed. In both structures the back pointer to the owner decides whether
// a destructor must still detach its object.
constexpr TParamInfo NotifyParams[] = {{.Name = "Sender", .ParamType = &TObject::ClassInfo}};
constexpr TTypeInfo NotifyEventInfo{.Kind = tkMethod,
                                    .Name = "TNotifyEvent",
                                    .UnitName = "System.Classes",
                                    .Params = NotifyParams,
                                    .ParamCount = 1};

constexpr TTypeInfo PersistentInfo{.Kind = tkClass,
                                   .Name = "TPersistent",
                                   .UnitName = "System.Classes",
                                   .Parent = &TObject::ClassInfo};
constexpr TTypeInfo StringsInfo{.Kind = tkClass,
                                .Name = "TStrings",
                                .UnitName = "System.Classes",
                                .Parent = &TPersistent::ClassInfo};
// Create is what lets a class be made from its record alone; it ignores the owner passed in, since
// a string list has none.
constexpr TTypeInfo StringListInfo{.Kind = tkClass,
                                   .Name = "TStringList",
                                   .UnitName = "System.Classes",
                                   .Parent = &TStrings::ClassInfo,
                                   .Create = [](TObject*) -> TObject* { return new TStringList; }};
constexpr TTypeInfo ListInfo{
    .Kind = tkClass, .Name = "TList", .UnitName = "System.Classes", .Parent = &TObject::ClassInfo};
constexpr TTypeInfo CollectionItemInfo{.Kind = tkClass,
                                       .Name = "TCollectionItem",
                                       .UnitName = "System.Classes",
                                       .Parent = &TPersistent::ClassInfo};
constexpr TTypeInfo CollectionInfo{.Kind = tkClass,
                                   .Name = "TCollection",
                                   .UnitName = "System.Classes",
                                   .Parent = &TPersistent::ClassInfo};

constexpr TPropInfo ComponentProps[] = {
    {.Name = "Name",
     .PropType = &TypeInfoString,
     .GetStr = [](const TObject* O) { return static_cast<const TComponent*>(O)->Name(); },
     .SetStr = [](TObject* O, const String& V) { static_cast<TComponent*>(O)->SetName(V); }},
    {.Name = "Tag",
     .PropType = &TypeInfoNativeInt,
     .GetOrd = [](const TObject* O) -> Int64 { return static_cast<const TComponent*>(O)->Tag(); },
     .SetOrd = [](TObject* O, Int64 V) { static_cast<TComponent*>(O)->SetTag(V); },
     .Default = 0,
     .HasDefault = true},
};
// PropCount must match the number of entries in ComponentProps.
constexpr TTypeInfo ComponentInfo{.Kind = tkClass,
                                  .Name = "TComponent",
                                  .UnitName = "System.Classes",
                                  .Parent = &TPersistent::ClassInfo,
                                  .Props = ComponentProps,
                                  .PropCount = 2};

bool NeedsQuotes(const String& S) {
  // An empty item is written as "" so that a list holding one empty item differs from an empty
  // list.
  if (S.empty()) return true;
  return std::any_of(S.begin(), S.end(), [](char C) {
    // The unsigned cast keeps bytes from 0x80 up, as in UTF-8 text, from counting as negative and
    // so as blanks.
    return static_cast<unsigned char>(C) <= ' ' || C == '"' || C == ',';
  });
}

String QuotedItem(const String& S) {
  String Result = "\"";
  for (char C : S) {
    // An inner quote is doubled: a"b becomes "a""b".
    if (C == '"') Result += '"';
    Result += C;
  }
  return Result + '"';
}

bool IsSeparatorBlank(char C) {
  const auto U = static_cast<unsigned char>(C);
  // NUL is left out; the scanner cuts its text at the first NUL, so it does not meet one here.
  return U >= 1 && U <= ' ';
}

// The first position from APos on that holds no separator blank. The text and the position are
// passed by value, so that the loop runs on registers.
std::size_t SkipSeparatorBlanks(std::string_view AText, std::size_t APos) {
  while (APos < AText.size() && IsSeparatorBlank(AText[APos])) ++APos;
  return APos;
}

// The bytes of AWord that end an unquoted item (a comma, a blank or a control character), each
// marked by its top bit. The least significant marked byte is exact; a borrow may mark bytes
// above it falsely.
std::uint64_t ItemEndMarks(std::uint64_t AWord) {
  constexpr std::uint64_t Ones = 0x0101010101010101;
  constexpr std::uint64_t Tops = 0x8080808080808080;
  // Subtracting 0x21 sets a byte's top bit when the byte is below '!', and ~AWord discards bytes
  // that had it set already. A blank gives 0x20 - 0x21 = 0xFF and is marked; 'a' gives 0x40 and is
  // not.
  const std::uint64_t BelowBang = (AWord - Ones * '!') & ~AWord;
  // The exclusive-or turns a comma into a zero byte, and subtracting 1 from zero borrows and sets
  // the top bit. That borrow can falsely mark a '-' just above a comma, which is why callers may
  // trust only the lowest mark.
  const std::uint64_t NoComma = AWord ^ (Ones * ',');
  const std::uint64_t Commas = (NoComma - Ones) & ~NoComma;
  return (BelowBang | Commas) & Tops;
}

// The end of the unquoted item that starts at APos: the first blank, control character or comma.
// Where the first character of a text is a word's least significant byte, the text is read eight
// characters at a time; the last few, and every one elsewhere, one by one.
std::size_t UnquotedItemEnd(std::string_view AText, std::size_t APos) {
  if constexpr (std::endian::native == std::endian::little) {
    std::uint64_t Word;
    while (AText.size() - APos >= sizeof Word) {
      // The copy allows a read at any alignment.
      std::memcpy(&Word, AText.data() + APos, sizeof Word);
      // The mark of byte k is bit 8k + 7, so dividing the count of trailing zeros by 8 gives k:
      // for byte 3, 31 / 8 = 3.
      if (const std::uint64_t Marks = ItemEndMarks(Word))
        return APos + static_cast<std::size_t>(std::countr_zero(Marks)) / 8;
      APos += sizeof Word;
    }
  }
  while (APos < AText.size() && static_cast<unsigned char>(AText[APos]) > ' ' && AText[APos] != ',')
    ++APos;
  return APos;
}

}  // namespace

KV_CLASS_IMPL(TPersistent, PersistentInfo)
KV_CLASS_IMPL(TStrings, StringsInfo)
KV_CLASS_IMPL(TStringList, StringListInfo)
KV_CLASS_IMPL(TList, ListInfo)
KV_CLASS_IMPL(TCollectionItem, CollectionItemInfo)
KV_CLASS_IMPL(TCollection, CollectionInfo)
KV_CLASS_IMPL(TComponent, ComponentInfo)

PTypeInfo TypeInfoNotifyEvent() { return &NotifyEventInfo; }

// TPersistent

TPersistent::~TPersistent() = default;

// A descendant's Assign handles the sources it knows and passes the rest here, where the source
// gets its turn through AssignTo. If the source does not know the target either, the base AssignTo
// raises EConvertError.
void TPersistent::Assign(const TPersistent* ASource) {
  if (ASource) {
    ASource->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* ADest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + ADest->ClassName());
}

// TStrings

TStrings::~TStrings() = default;

// Replaces by deleting and inserting, for descendants without a direct way. For the last item the
// index equals Count after the deletion, so Insert must accept that position. The guard joins both
// steps into one update.
void TStrings::Put(int AIndex, const String& S) {
  TUpdateGuard<TStrings> Update(*this);
  Delete(AIndex);
  Insert(AIndex, S);
}

int TStrings::Add(const String& S) {
  const int Index = Count();
  Insert(Index, S);
  return Index;
}

void TStrings::AddStrings(const TStrings& AStrings) {
  TUpdateGuard<TStrings> Update(*this);
  for (int I = 0; I < AStrings.Count(); ++I) Add(AStrings.Get(I));
}

// Finds the first match, ignoring letter case, or answers -1.
int TStrings::IndexOf(const String& S) const {
  for (int I = 0; I < Count(); ++I)
    if (SysUtils::SameText(Get(I), S)) return I;
  return -1;
}

void TStrings::Assign(const TPersistent* ASource) {
  const auto* Source = dynamic_cast<const TStrings*>(ASource);
  if (!Source) {
    TPersistent::Assign(ASource);
    return;
  }
  // Without this check Clear would empty the source before it is copied.
  if (Source == this) return;
  TUpdateGuard<TStrings> Update(*this);
  Clear();
  AddStrings(*Source);
}

void TStrings::BeginUpdate() {
  // Updates nest: only the outermost pair calls SetUpdateState, and a surplus EndUpdate is
  // ignored.
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// The items a, b c and an empty one give a,"b c","".
String TStrings::CommaText() const {
  String Result;
  for (int I = 0; I < Count(); ++I) {
    if (I > 0) Result += ',';
    const String S = Get(I);
    Result += NeedsQuotes(S) ? QuotedItem(S) : S;
  }
  return Result;
}

void TStrings::SetCommaText(const String& AValue) {
  TUpdateGuard<TStrings> Update(*this);
  Clear();
  TCommaTextScanner Scanner(AValue);
  // Item may point into the scanner's own buffer, which a later Next can overwrite, so it is
  // copied into a String at once.
  for (std::string_view Item; Scanner.Next(Item);) Add(String(Item));
}

String TStrings::Text() const {
  String Result;
  // The last line gets a line break too; SetText adds no empty line for it when reading back.
  for (int I = 0; I < Count(); ++I) Result += Get(I) + "\r\n";
  return Result;
}

// Splits at CR, LF or CR LF. "a\r\n\r\nb" gives a, an empty line and b, while "a\r\n" gives just
// a.
void TStrings::SetText(const String& AValue) {
  TUpdateGuard<TStrings> Update(*this);
  Clear();
  std::size_t Start = 0;
  while (Start < AValue.size()) {
    std::size_t P = AValue.find_first_of("\r\n", Start);
    if (P == String::npos) P = AValue.size();
    Add(AValue.substr(Start, P - Start));
    // Taking CR and then LF makes the pair one break; LF followed by CR counts as two.
    if (P < AValue.size() && AValue[P] == '\r') ++P;
    if (P < AValue.size() && AValue[P] == '\n') ++P;
    Start = P;
  }
}

// TCommaTextScanner

TCommaTextScanner::TCommaTextScanner(std::string_view AText)
    : FText(AText.substr(0, AText.find('\0'))), FPos(SkipSeparatorBlanks(FText, 0)) {}

// Expects FPos on the opening quote and leaves it behind the closing one, or at the end of the
// text.
std::string_view TCommaTextScanner::ReadQuotedItem() {
  const std::size_t Start = ++FPos;
  std::size_t Quote = FText.find('"', Start);
  // The common case, no doubled quote inside: the item is a view of the text.
  if (Quote == std::string_view::npos) {
    // Without a closing quote the item runs to the end of the text.
    FPos = FText.size();
    return FText.substr(Start);
  }
  if (Quote + 1 >= FText.size() || FText[Quote + 1] != '"') {
    FPos = Quote + 1;
    return FText.substr(Start, Quote - Start);
  }
  // The first doubled quote forces a copy. For "a""b" this stores a and one quote, FPos moves to
  // b, and the loop appends b and stops at the closing quote, giving a"b.
  FUnquoted.assign(FText, Start, Quote + 1 - Start);
  FPos = Quote + 2;
  for (;;) {
    // With no further quote, find gives npos, and the minimum turns that into the end of the text.
    Quote = std::min(FText.find('"', FPos), FText.size());
    FUnquoted.append(FText, FPos, Quote - FPos);
    FPos = Quote;
    if (FPos == FText.size()) break;
    if (FPos + 1 < FText.size() && FText[FPos + 1] == '"') {
      FUnquoted += '"';
      FPos += 2;
      continue;
    }
    ++FPos;
    break;
  }
  // The view refers to FUnquoted and holds until that buffer is filled again or the scanner goes.
  return FUnquoted;
}

// Between calls FPos stands on a non-blank character or at the end, so each call moves forward.
// Blanks separate items as commas do: "a b" gives two items, and ",a" gives an empty one and a.
bool TCommaTextScanner::Next(std::string_view& AItem) {
  if (FTrailingEmpty) {
    FTrailingEmpty = false;
    AItem = {};
    return true;
  }
  // The text and the position in locals: AItem may be any view, so a member read after writing
  // it would be read again from memory.
  const std::string_view Text = FText;
  std::size_t P = FPos;
  if (P >= Text.size()) return false;
  if (Text[P] == '"') {
    AItem = ReadQuotedItem();
    P = FPos;
  } else {
    const std::size_t End = UnquotedItemEnd(Text, P);
    AItem = Text.substr(P, End - P);
    P = End;
  }
  P = SkipSeparatorBlanks(Text, P);
  if (P < Text.size() && Text[P] == ',') {
    // The text has ended, but a comma as its very last character still owes an empty item, which
    // the next call delivers: "a," gives a and an empty item.
    FTrailingEmpty = P + 1 == Text.size();
    P = SkipSeparatorBlanks(Text, P + 1);
  }
  FPos = P;
  return true;
}

// TStringList

TStringList::TStringList() = default;
TStringList::~TStringList() = default;

// ALimit is the highest index allowed: Count - 1 for an existing item, Count for an insertion. On
// an empty list the first form rejects every index.
void TStringList::CheckIndex(int AIndex, int ALimit) const {
  if (AIndex < 0 || AIndex > ALimit)
    throw EListError("List index out of bounds (" + SysUtils::IntToStr(AIndex) + ")");
}

int TStringList::Count() const { return static_cast<int>(FList.size()); }

String TStringList::Get(int AIndex) const {
  CheckIndex(AIndex, Count() - 1);
  return FList[AIndex];
}

void TStringList::Put(int AIndex, const String& S) {
  CheckIndex(AIndex, Count() - 1);
  FList[AIndex] = S;
  Changed();
}

void TStringList::Insert(int AIndex, const String& S) {
  CheckIndex(AIndex, Count());
  FList.insert(FList.begin() + AIndex, S);
  Changed();
}

int TStringList::Add(const String& S) {
  FList.push_back(S);
  Changed();
  return Count() - 1;
}

void TStringList::Delete(int AIndex) {
  CheckIndex(AIndex, Count() - 1);
  FList.erase(FList.begin() + AIndex);
  Changed();
}

void TStringList::Clear() {
  // Clearing an empty list gives no notification.
  if (FList.empty()) return;
  FList.clear();
  Changed();
}

void TStringList::SetUpdateState(bool AUpdating) {
  // EndUpdate has already brought the count to 0, so Changed goes through, even if the update
  // changed nothing.
  if (!AUpdating) Changed();
}

void TStringList::Changed() {
  // Changes made inside an update are held back until its end.
  if (UpdateCount() == 0) OnChange(this);
}

// TList

TList::TList() = default;
TList::~TList() = default;
// The list holds bare pointers: Delete and Clear drop them without freeing what they point to.
int TList::Add(void* AItem) {
  FList.push_back(AItem);
  return Count() - 1;
}
void TList::Clear() { FList.clear(); }
void TList::Delete(int AIndex) {
  if (AIndex < 0 || AIndex >= Count())
    throw EListError("List index out of bounds (" + SysUtils::IntToStr(AIndex) + ")");
  FList.erase(FList.begin() + AIndex);
}
void* TList::Items(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count())
    throw EListError("List index out of bounds (" + SysUtils::IntToStr(AIndex) + ")");
  return FList[AIndex];
}

// TItemPool

namespace {

// The head of every slot: the pool it belongs to, or none for room on the heap. Its size keeps
// the object after it as aligned as the heap's own room. Under the address sanitizer the room of
// a slot that holds no object is marked unusable, so that a freed item read through a stale
// pointer is caught as it is on the heap; elsewhere the marks cost nothing.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TSlotHeader {
  TItemPool* Owner;
};

constexpr std::size_t MaxBlockSlots = 1024;

std::size_t SlotSizeFor(std::size_t ASize) {
  constexpr std::size_t Align = alignof(TSlotHeader);
  // The object's size is rounded up to the alignment. With a header and an alignment of 16 bytes,
  // an object of 40 takes 16 + 48 = 64.
  return sizeof(TSlotHeader) + (ASize + Align - 1) / Align * Align;
}

void* HeadedRoom(std::byte* ASlot, TItemPool* AOwner) {
  new (ASlot) TSlotHeader{AOwner};
  return ASlot + sizeof(TSlotHeader);
}

}  // namespace

// The alignment makes the block header's size a multiple of it, so the slots that start right
// behind are aligned as well.
struct alignas(__STDCPP_DEFAULT_NEW_ALIGNMENT__) TItemPool::TBlock {
  TBlock* Next;
  std::size_t Slots;
  std::byte* Begin() { return reinterpret_cast<std::byte*>(this + 1); }
};

TItemPool::~TItemPool() {
  for (TBlock* Block = FFirst; Block;) {
    TBlock* const Next = Block->Next;
    // Marks must be lifted before the memory returns to the heap. No item destructors run here, so
    // the items must be gone already.
    ASAN_UNPOISON_MEMORY_REGION(Block->Begin(), Block->Slots * FSlotSize);
    ::operator delete(Block);
    Block = Next;
  }
}

void* TItemPool::Allocate(std::size_t ASize) {
  const std::size_t SlotSize = SlotSizeFor(ASize);
  // The first request fixes the slot size for the pool's life; objects of another slot size go to
  // the heap.
  if (FSlotSize == 0) FSlotSize = SlotSize;
  if (SlotSize != FSlotSize) return AllocateOnHeap(ASize);
  std::byte* Slot;
  // Freed slots are reused first, the latest one first; untouched room is taken after that.
  if (FFree) {
    Slot = reinterpret_cast<std::byte*>(FFree);
    FFree = FFree->Next;
  } else {
    if (FNext == FEnd) NextBlock();
    Slot = FNext;
    FNext += FSlotSize;
  }
  ASAN_UNPOISON_MEMORY_REGION(Slot, FSlotSize);
  return HeadedRoom(Slot, this);
}

void* TItemPool::AllocateOnHeap(std::size_t ASize) {
  return HeadedRoom(static_cast<std::byte*>(::operator new(SlotSizeFor(ASize))), nullptr);
}

void TItemPool::Free(void* AObject) noexcept {
  if (!AObject) return;
  std::byte* const Slot = static_cast<std::byte*>(AObject) - sizeof(TSlotHeader);
  // The header tells where the room came from, so the caller need not know. The owner is read now
  // because the free-list link is about to be written over the header.
  TItemPool* const Owner = reinterpret_cast<TSlotHeader*>(Slot)->Owner;
  if (!Owner) {
    ::operator delete(Slot);
    return;
  }
  Owner->FFree = new (Slot) TFreeSlot{Owner->FFree};
  // Just the object's part is marked, since the link in front of it must stay readable for
  // Allocate.
  ASAN_POISON_MEMORY_REGION(AObject, Owner->FSlotSize - sizeof(TSlotHeader));
}

// Needs every slot to be out of use. The blocks and the slot size stay; the free list is dropped
// because the slots will be handed out from the first block again.
void TItemPool::Reset() noexcept {
  FFree = nullptr;
  FCurrent = FFirst;
  FNext = FFirst ? FFirst->Begin() : nullptr;
  FEnd = FFirst ? FNext + FFirst->Slots * FSlotSize : nullptr;
}

// The block after the current one: the next of those kept from before a reset, or a new one
// twice the size of the last, up to MaxBlockSlots slots.
void TItemPool::NextBlock() {
  if (!FCurrent || !FCurrent->Next) {
    // Blocks grow 1, 2, 4 and so on up to 1024 slots, so a collection of one item stays small.
    const std::size_t Slots = FCurrent ? std::min(FCurrent->Slots * 2, MaxBlockSlots) : 1;
    auto* Block = new (::operator new(sizeof(TBlock) + Slots * FSlotSize)) TBlock{nullptr, Slots};
    ASAN_POISON_MEMORY_REGION(Block->Begin(), Slots * FSlotSize);
    (FCurrent ? FCurrent->Next : FFirst) = Block;
  }
  FCurrent = FCurrent ? FCurrent->Next : FFirst;
  FNext = FCurrent->Begin();
  FEnd = FNext + FCurrent->Slots * FSlotSize;
}

// TCollectionItem

void* TCollectionItem::operator new(std::size_t ASize, TCollection* ACollection) {
  // The collection is passed to operator new as well as to the constructor; with none, the header
  // gets no owner and the room comes from the heap.
  return ACollection ? ACollection->FPool.Allocate(ASize) : TItemPool::AllocateOnHeap(ASize);
}

void* TCollectionItem::operator new(std::size_t ASize) { return TItemPool::AllocateOnHeap(ASize); }

void TCollectionItem::operator delete(void* AItem) noexcept { TItemPool::Free(AItem); }

// The language calls this form when the constructor throws after the matching operator new.
void TCollectionItem::operator delete(void* AItem, TCollection*) noexcept {
  TItemPool::Free(AItem);
}

TCollectionItem::TCollectionItem(TCollection* ACollection) {
  if (ACollection) ACollection->InsertItem(this);
}

TCollectionItem::~TCollectionItem() {
  // FreeAllItems clears FCollection beforehand, which spares the removal and its notification for
  // each item.
  if (FCollection) FCollection->RemoveItem(this);
}

int TCollectionItem::Index() const {
  if (!FCollection) return -1;
  const auto& Items = FCollection->FItems;
  const auto It = std::find(Items.begin(), Items.end(), this);
  return It == Items.end() ? -1 : static_cast<int>(It - Items.begin());
}

void TCollectionItem::SetIndex(int AValue) {
  const int Current = Index();
  // An item outside a collection, or already in place, is left alone before the range is checked.
  if (Current < 0 || AValue == Current) return;
  auto& Items = FCollection->FItems;
  if (AValue < 0 || AValue >= static_cast<int>(Items.size()))
    throw EListError("List index out of bounds (" + SysUtils::IntToStr(AValue) + ")");
  Items.erase(Items.begin() + Current);
  // AValue is the final position, counted after the erasure: in a, b, c, moving a to 2 leaves b, c
  // and then gives b, c, a.
  Items.insert(Items.begin() + AValue, this);
  Changed(true);
}

// TCollection

TCollection::TCollection(TClass AItemClass) : FItemClass(AItemClass) {}

TCollection::~TCollection() {
  FUpdateCount = 1;  // no notifications while the items go
  FreeAllItems();
}

TCollectionItem* TCollection::Add() {
  if (!FItemClass || !FItemClass->Create)
    throw SysUtils::EInvalidOperation("Cannot create an item of the collection's class");
  // The item's constructor receives the collection and inserts itself, so nothing is added to the
  // list here. The cast below needs an item class that descends from TCollectionItem.
  TObject* Item = FItemClass->Create(this);
  Changed();
  return static_cast<TCollectionItem*>(Item);
}

TCollectionItem* TCollection::Insert(int AIndex) {
  // The new item is first appended and then moved; the guard merges the notifications of both
  // steps.
  TUpdateGuard<TCollection> Update(*this);
  TCollectionItem* Item = Add();
  Item->SetIndex(AIndex);
  return Item;
}

// The item's destructor takes it out of the list.
void TCollection::Delete(int AIndex) { delete Items(AIndex); }

void TCollection::Clear() {
  if (FItems.empty()) return;
  TUpdateGuard<TCollection> Update(*this);
  FreeAllItems();
}

void TCollection::FreeAllItems() {
  // The items leave the collection first, so that each is freed without being searched for;
  // they go the last one first, as a one-by-one removal would free them.
  std::vector<TCollectionItem*> Items;
  // The list works on a local copy, so items added by a destructor land in FItems and are not
  // lost.
  Items.swap(FItems);
  for (TCollectionItem* Item : Items) Item->FCollection = nullptr;
  for (auto It = Items.rbegin(); It != Items.rend(); ++It) delete *It;
  Items.clear();
  // Unless an item's end added new ones, no slot of the pool is in use: the room of the list and
  // of the pool is kept for the next items.
  if (FItems.empty()) {
    // Swapping back the emptied vector keeps its capacity.
    FItems.swap(Items);
    FPool.Reset();
  }
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TCollection::RaiseIndexError(int AIndex) {
  throw EListError("List index out of bounds (" + SysUtils::IntToStr(AIndex) + ")");
}

void TCollection::Assign(const TPersistent* ASource) {
  const auto* Source = dynamic_cast<const TCollection*>(ASource);
  if (!Source) {
    TPersistent::Assign(ASource);
    return;
  }
  if (Source == this) return;
  TUpdateGuard<TCollection> Update(*this);
  Clear();
  // New items are made and each copies its counterpart, so the item class must support Assign, or
  // EConvertError is raised.
  for (int I = 0; I < Source->Count(); ++I) Add()->Assign(Source->Items(I));
}

void TCollection::Update(TCollectionItem*) {}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::InsertItem(TCollectionItem* AItem) {
  // No notification is given here, as the item's constructor is still running; Add sends it once
  // the item is complete.
  FItems.push_back(AItem);
  AItem->FCollection = this;
}

void TCollection::RemoveItem(TCollectionItem* AItem) {
  const auto It = std::find(FItems.rbegin(), FItems.rend(), AItem);
  // A reverse iterator's base points one element further on, so stepping first makes base() name
  // the found item itself.
  if (It != FItems.rend()) FItems.erase(std::next(It).base());
  AItem->FCollection = nullptr;
  Changed();
}

// TComponent

EComponentError::~EComponentError() = default;

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Linked components are told while the owned components and the owner are still in place; then
  // the owned ones are destroyed, and last the owner lets go.
  SendFreeNotifications();
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* Last = FComponents.back();
    // Removing before deleting clears the child's owner, so its destructor does not call back into
    // this list. Taking the last each time also copes with children that remove others.
    Remove(FComponents.rbegin());
    delete Last;
  }
}

void TComponent::ValidateName(const String& AName, const TComponent* AExcept) const {
  const TComponent* Other = FindComponent(AName);
  if (Other && Other != AExcept)
    throw EComponentError("A component named " + AName + " already exists");
}

// Empty names are allowed and are not indexed. The checks come before the index is touched, so a
// refused name leaves the old one in force.
void TComponent::SetName(const String& ANewName) {
  if (ANewName == FName) return;
  if (!ANewName.empty() && !SysUtils::IsValidIdent(ANewName))
    throw EComponentError(System::QuotedText::Quote(ANewName) + " is not a valid component name");
  if (!FOwner) {
    FName = ANewName;
    return;
  }
  // Passing this as the exception permits a change of letter case alone, such as button1 to
  // Button1, where the look-up finds the component itself.
  if (!ANewName.empty()) FOwner->ValidateName(ANewName, this);
  auto& Index = FOwner->FNameIndex;
  if (!FName.empty()) Index.erase(SysUtils::UpperCase(FName));
  FName = ANewName;
  if (!FName.empty()) Index[SysUtils::UpperCase(FName)] = this;
}

TComponent* TComponent::Components(int AIndex) const {
  if (AIndex < 0 || AIndex >= ComponentCount())
    throw EListError("List index out of bounds (" + SysUtils::IntToStr(AIndex) + ")");
  return FComponents[AIndex];
}

// Searches the directly owned components, ignoring letter case; an empty name finds nothing.
TComponent* TComponent::FindComponent(const String& AName) const {
  if (AName.empty()) return nullptr;
  const auto It = FNameIndex.find(SysUtils::UpperCase(AName));
  return It == FNameIndex.end() ? nullptr : It->second;
}

void TComponent::InsertComponent(TComponent* AComponent) {
  // The name is checked before the old owner lets go, so a clash leaves the component where it
  // was.
  if (!AComponent->FName.empty()) ValidateName(AComponent->FName, AComponent);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  FComponents.push_back(AComponent);
  if (!AComponent->FName.empty()) FNameIndex[SysUtils::UpperCase(AComponent->FName)] = AComponent;
  AComponent->FOwner = this;
  if (FDesigning) AComponent->SetDesigning(true);
  Notification(AComponent, TOperation::opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (AComponent->FUnlisted && AComponent->FOwner == this) {
    Notification(AComponent, TOperation::opRemove);
    Unname(AComponent);
    return;
  }
  // From the end: the last one made is the one most often freed first.
  const auto It = std::find(FComponents.rbegin(), FComponents.rend(), AComponent);
  if (It == FComponents.rend()) return;
  Notification(AComponent, TOperation::opRemove);
  Remove(It);
}

void TComponent::Remove(std::vector<TComponent*>::reverse_iterator AAt) {
  TComponent* Component = *AAt;
  FComponents.erase(std::next(AAt).base());
  Unname(Component);
}

void TComponent::Unname(TComponent* AComponent) {
  if (!AComponent->FName.empty()) FNameIndex.erase(SysUtils::UpperCase(AComponent->FName));
  AComponent->FOwner = nullptr;
  AComponent->FUnlisted = false;
}

void TComponent::FreeComponents(std::span<TComponent* const> AComponents) {
  // Each is marked and the list compacted once; then each goes as it would alone, its owner
  // told and its name dropped at its end, without searching the list for it.
  std::vector<TComponent*> Going;
  Going.reserve(AComponents.size());
  for (TComponent* Component : AComponents)
    if (Component && Component->FOwner == this && !Component->FUnlisted) {
      Component->FUnlisted = true;
      Going.push_back(Component);
    }
  if (Going.empty()) return;
  std::erase_if(FComponents, [](const TComponent* C) { return C->FUnlisted; });
  // One that an earlier one's end gave to another owner is not freed here.
  for (TComponent* Component : Going)
    if (Component->FUnlisted) delete Component;
}

// Links both components, so whichever is destroyed first can tell the other. A repeated request
// adds nothing, and a component cannot link to itself.
void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (std::find(FFreeNotifies.rbegin(), FFreeNotifies.rend(), AComponent) != FFreeNotifies.rend())
    return;
  FFreeNotifies.push_back(AComponent);
  AComponent->FFreeNotifies.push_back(this);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  // The link is kept on both sides, so it is on the other side only when it is on this one.
  if (AComponent && Unlink(AComponent)) AComponent->Unlink(this);
}

bool TComponent::Unlink(TComponent* AComponent) {
  const auto It = std::find(FFreeNotifies.rbegin(), FFreeNotifies.rend(), AComponent);
  if (It == FFreeNotifies.rend()) return false;
  FFreeNotifies.erase(std::next(It).base());
  return true;
}

void TComponent::SendFreeNotifications() {
  // Each linked component is told once; its answer may unlink or link others, so the list is
  // taken whole before anyone is told.
  while (!FFreeNotifies.empty()) {
    // The outer loop runs again for links made while the others were being told.
    const std::vector<TComponent*> Linked = std::exchange(FFreeNotifies, {});
    for (auto It = Linked.rbegin(); It != Linked.rend(); ++It)
      (*It)->Notification(this, TOperation::opRemove);
  }
}

void TComponent::SetDesigning(bool AValue) {
  FDesigning = AValue;
  for (TComponent* C : FComponents) C->SetDesigning(AValue);
}

void TComponent::Notification(TComponent* AComponent, TOperation AOperation) {
  if (AOperation == TOperation::opRemove) RemoveFreeNotification(AComponent);
}

TComponent* CreateComponent(TClass AClass, TComponent* AOwner) {
  // The ancestry test is what makes the cast below valid; a class without Create cannot be made
  // from its record.
  if (!AClass || !AClass->InheritsFrom(TComponent::ClassInfo()) || !AClass->Create)
    throw SysUtils::EInvalidOperation("Cannot create a component of class " +
                                      String(AClass ? AClass->Name : "nil"));
  return static_cast<TComponent*>(AClass->Create(AOwner));
}

}  // namespace System::Classes
