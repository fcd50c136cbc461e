// host/formfile/FormFileArena.cpp: the blocks of the documents' arenas. A document's blocks are
// kept, up to a bound, for the next document read in this process: a designer reads its form
// again at every undo and redo, and fresh memory would have to be faulted in each time.
#include "FormFileArena.hpp"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <cstring>
#include <mutex>
#include <new>

namespace FormFile {

namespace {

constexpr std::size_t SmallestBlock = 64 * 1024;
// Under the address sanitizer no block is kept, so that a view into a freed document's text is
// caught where it is used.
#if defined(__SANITIZE_ADDRESS__)
#define KV_ARENA_KEEPS_NONE
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV_ARENA_KEEPS_NONE
#endif
#endif
#ifdef KV_ARENA_KEEPS_NONE
constexpr std::size_t KeptBlocksLimit = 0;
#else
constexpr std::size_t KeptBlocksLimit = 64 * 1024 * 1024;
#endif
// A tree takes about five bytes of room for each byte of its text; a little more is made at first.
constexpr std::size_t RoomPerTextByte = 6;

// A block of a huge page or more starts on a huge page's boundary, its size rounded up to whole
// huge pages, and the system is asked to back it with them: the walks over a big form's tree (to
// write it, to free it) then take one translation of an address per 2 MB, not one per 4 KB.
constexpr std::size_t HugePage = 2 * 1024 * 1024;

char* NewBlock(std::size_t& ABytes) {
  const std::size_t Align = ABytes >= HugePage ? HugePage : alignof(std::max_align_t);
  ABytes = (ABytes + Align - 1) / Align * Align;
  void* Data = std::aligned_alloc(Align, ABytes);
  if (!Data) throw std::bad_alloc();
  if (Align == HugePage) madvise(Data, ABytes, MADV_HUGEPAGE);
  return static_cast<char*>(Data);
}

// The blocks that arenas gave back, for the next arenas to take.
class TBlockPool {
 public:
  // A block of at least ABytes, and its size: the smallest kept one that is big enough, so that
  // a small form leaves the big blocks to big forms.
  std::pair<char*, std::size_t> Take(std::size_t ABytes) {
    {
      const std::lock_guard<std::mutex> Lock(FMutex);
      if (const auto Fit = FBlocks.lower_bound(ABytes); Fit != FBlocks.end()) {
        const std::pair<char*, std::size_t> Block{Fit->second, Fit->first};
        FBlocks.erase(Fit);
        FKept -= Block.second;
        return Block;
      }
    }
    char* const Data = NewBlock(ABytes);  // rounds ABytes up to the block's size
    return {Data, ABytes};
  }

  void Give(char* AData, std::size_t ASize) {
    {
      const std::lock_guard<std::mutex> Lock(FMutex);
      if (FKept + ASize <= KeptBlocksLimit) {
        FBlocks.emplace(ASize, AData);
        FKept += ASize;
        return;
      }
    }
    std::free(AData);
  }

 private:
  std::mutex FMutex;
  std::multimap<std::size_t, char*> FBlocks;  // by size
  std::size_t FKept = 0;
};

// Never destroyed: an arena may go after the other statics at the process's end.
TBlockPool& Pool() {
  static TBlockPool* const Instance = new TBlockPool;
  return *Instance;
}

}  // namespace

TFormArena::TFormArena(System::String AText) : FText(std::move(AText)) {}

TFormArena::~TFormArena() {
  for (const TBlock& Block : FBlocks) Pool().Give(Block.Data, Block.Size);
}

// The first block is sized for a tree of the text; each next one is twice the last.
void* TFormArena::AllocateInNewBlock(std::size_t ABytes) {
  const std::size_t Wanted =
      std::max({ABytes + alignof(std::max_align_t), SmallestBlock,
                FBlocks.empty() ? FText.size() * RoomPerTextByte : FBlocks.back().Size * 2});
  const auto [Data, Size] = Pool().Take(Wanted);
  if (!FBlocks.empty()) FFullBlocks += FBlocks.back().Size;
  FBlocks.push_back({Data, Size});
  FNext = Data + ABytes;
  FEnd = Data + Size;
  return Data;
}

std::string_view TFormArena::Keep(std::string_view AText) {
  if (AText.empty()) return {};
  char* Room = static_cast<char*>(Allocate(AText.size(), 1));
  std::memcpy(Room, AText.data(), AText.size());
  return {Room, AText.size()};
}

}  // namespace FormFile
