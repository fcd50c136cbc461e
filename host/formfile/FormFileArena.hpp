// host/formfile/FormFileArena.hpp: the room of one form document: the text it was read from and
// every list the reader builds from it, taken from a few big blocks and given back all at once
// when the document goes. The lists of a tree allocate through TFormAllocator: from an arena
// while they belong to a document read from a file, from the heap when they were made anew.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "System.hpp"

namespace FormFile {

class TFormArena {
 public:
  // Keeps AText, the text the document is read from; the first block is sized for a tree of it.
  explicit TFormArena(System::String AText);
  TFormArena(const TFormArena&) = delete;
  TFormArena& operator=(const TFormArena&) = delete;
  ~TFormArena();

  // The text as read. It stays where it is while the arena lives, so views into it stay valid.
  const System::String& Text() const { return FText; }

  // ABytes of room aligned to AAlign (a power of two up to alignof(std::max_align_t)).
  void* Allocate(std::size_t ABytes, std::size_t AAlign) {
    const auto Next = (reinterpret_cast<std::uintptr_t>(FNext) + AAlign - 1) & ~(AAlign - 1);
    if (Next + ABytes > reinterpret_cast<std::uintptr_t>(FEnd)) return AllocateInNewBlock(ABytes);
    FNext = reinterpret_cast<char*>(Next + ABytes);
    return reinterpret_cast<void*>(Next);
  }
  // A copy of AText kept in the arena.
  std::string_view Keep(std::string_view AText);
  // The room given out so far, the blocks before the last whole.
  std::size_t Used() const {
    return FBlocks.empty() ? 0
                           : FFullBlocks + static_cast<std::size_t>(FNext - FBlocks.back().Data);
  }

 private:
  void* AllocateInNewBlock(std::size_t ABytes);

  struct TBlock {
    char* Data;
    std::size_t Size;
  };
  System::String FText;
  std::vector<TBlock> FBlocks;
  char* FNext = nullptr;
  char* FEnd = nullptr;
  std::size_t FFullBlocks = 0;  // the sizes of the blocks before the last
};

// The allocator of a tree's lists. A list read from a file takes its room from the document's
// arena, and so does everything it grows to while it belongs there; a copy is the heap's (it may
// outlive the document). Room of an arena is never given back one piece at a time.
template <typename T>
class TFormAllocator {
 public:
  using value_type = T;
  using propagate_on_container_move_assignment = std::true_type;
  using propagate_on_container_swap = std::true_type;
  using is_always_equal = std::false_type;

  TFormAllocator() noexcept = default;
  explicit TFormAllocator(TFormArena* AArena) noexcept : FArena(AArena) {}
  template <typename U>
  TFormAllocator(const TFormAllocator<U>& AOther) noexcept : FArena(AOther.Arena()) {}

  T* allocate(std::size_t ACount) {
    if (!FArena) return std::allocator<T>().allocate(ACount);
    return static_cast<T*>(FArena->Allocate(ACount * sizeof(T), alignof(T)));
  }
  void deallocate(T* APointer, std::size_t ACount) noexcept {
    if (!FArena) std::allocator<T>().deallocate(APointer, ACount);
  }
  TFormAllocator select_on_container_copy_construction() const noexcept { return {}; }

  TFormArena* Arena() const noexcept { return FArena; }
  friend bool operator==(const TFormAllocator& A, const TFormAllocator& B) noexcept {
    return A.FArena == B.FArena;
  }

 private:
  TFormArena* FArena = nullptr;
};

// A list of a form tree: a vector whose room is its document's arena or the heap.
template <typename T>
using TFormList = std::vector<T, TFormAllocator<T>>;

}  // namespace FormFile
