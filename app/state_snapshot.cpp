// StateSnapshot: the state's copy, its tables compressed beside it.
#include "app/state_snapshot.h"

#include <sys/mman.h>
#include <unistd.h>
#include <zlib.h>

#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace {

struct Table {
    void* data;
    size_t size;
};

// The tables kept compressed: plain bytes, most of them zero or repeated.
template <class S> std::array<Table, 6> tablesOf(S& s) {
    // The tables are saved and put back as raw bytes, which is only valid for a trivially copyable
    // element type.
    static_assert(std::is_trivially_copyable_v<GameObject>);
    // sizeof gives the table's full byte count only because the array holds its elements inline.
    // The const_cast lets one helper serve both the constructor, which only reads, and
    // restoreInto, which writes.
    auto t = [](auto& a) { return Table{const_cast<void*>(static_cast<const void*>(a.data())), sizeof a}; };
    return {t(s.objects), t(s.groupMembers), t(s.clanPlanetList), t(s.fog), t(s.sectorOwner), t(s.boxSectors)};
}

size_t pageSize() {
    static const size_t size = static_cast<size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

// With 4096-byte pages, 1 and 4096 both give 4096, and 4097 gives 8192.
size_t roundUp(size_t n) { return (n + pageSize() - 1) / pageSize() * pageSize(); }

}  // namespace

StateSnapshot::StateSnapshot(const GameState& s) {
    z_stream z{};
    if (deflateInit(&z, 1) != Z_OK) throw std::runtime_error("cannot start zlib");
    size_t total = 0;
    for (const Table& t : tablesOf(s)) total += t.size;
    tables_.resize(deflateBound(&z, total));
    z.next_out = tables_.data();
    z.avail_out = static_cast<uInt>(tables_.size());
    const auto tables = tablesOf(s);
    for (size_t k = 0; k < tables.size(); ++k) {
        z.next_in = static_cast<Bytef*>(tables[k].data);
        z.avail_in = static_cast<uInt>(tables[k].size);
        // All the tables form one zlib stream, in the order of tablesOf, and only the last call
        // finishes it. restoreInto must walk them in the same order.
        deflate(&z, k + 1 == tables.size() ? Z_FINISH : Z_NO_FLUSH);
    }
    tables_.resize(z.total_out);
    tables_.shrink_to_fit();
    deflateEnd(&z);

    const size_t room = roundUp(sizeof(GameState));
    void* pages = ::mmap(nullptr, room, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) throw std::bad_alloc();
    rest_ = new (pages) GameState(s);
    rest_->backBuffer = platform::Bitmap();
    rest_->minimapBitmap = platform::Bitmap();
    // The tables' whole pages go back: they read as zeros from now on.
    restBytes_ = room;
    for (const Table& t : tablesOf(*rest_)) {
        const auto begin = reinterpret_cast<uintptr_t>(t.data), end = begin + t.size;
        // Rounded inwards, since the edge pages also hold neighbouring fields. With 4096-byte
        // pages, a table at 5000 to 20000 gives up 8192 to 16384.
        const uintptr_t from = roundUp(begin), to = end / pageSize() * pageSize();
        if (to <= from) continue;
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_DONTNEED);
        restBytes_ -= to - from;
    }
}

StateSnapshot::~StateSnapshot() {
    // Placement new built the state in mapped pages, so its destructor is called by hand, before
    // they are unmapped.
    rest_->~GameState();
    ::munmap(rest_, roundUp(sizeof(GameState)));
}

size_t StateSnapshot::bytes() const { return tables_.size() + restBytes_; }

void StateSnapshot::restoreInto(GameState& s) const {
    // Moved out first, because the assignment below would replace them with the snapshot's empty
    // bitmaps.
    platform::Bitmap back = std::move(s.backBuffer), minimap = std::move(s.minimapBitmap);
    Services* services = s.services;
    SaveAccess* saveAccess = s.saveAccess;
    // This also copies the emptied tables, so inflating has to come after it.
    s = *rest_;
    s.backBuffer = std::move(back);
    s.minimapBitmap = std::move(minimap);
    s.services = services;
    s.saveAccess = saveAccess;
    z_stream z{};
    if (inflateInit(&z) != Z_OK) throw std::runtime_error("cannot start zlib");
    z.next_in = const_cast<Bytef*>(tables_.data());
    z.avail_in = static_cast<uInt>(tables_.size());
    for (const Table& t : tablesOf(s)) {
        z.next_out = static_cast<Bytef*>(t.data);
        // Output is capped at this table's size, so the next table continues where the stream
        // stopped.
        z.avail_out = static_cast<uInt>(t.size);
        while (z.avail_out > 0)
            if (inflate(&z, Z_SYNC_FLUSH) != Z_OK) break;
    }
    inflateEnd(&z);
}
