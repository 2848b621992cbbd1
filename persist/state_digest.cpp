// stateDigest: four lanes of multiply-rotate rounds over 8-byte words, so the
// 2.6 MB of state take a fraction of a millisecond. The header's fields are
// those of its table (SAVED_GAME_HEADER); the objects' records are read as they
// lie in memory (their layout is the file's, state/game_object.h), with the
// bytes that no row of GAME_OBJECT_RECORD holds masked out: a gap is no field.
#include "persist/state_digest.h"

#include <array>
#include <bit>
#include <cstring>

#include "persist/save_layout.h"

namespace {

static_assert(std::endian::native == std::endian::little, "the records are read as the file's little-endian bytes");

constexpr uint64_t P1 = 0x9E3779B185EBCA87ull, P2 = 0xC2B2AE3D27D4EB4Full, P3 = 0x165667B19E3779F9ull;

uint64_t round(uint64_t acc, uint64_t w) { return std::rotl(acc + w * P2, 31) * P1; }

uint64_t load(const uint8_t* p) {
    uint64_t w;
    std::memcpy(&w, p, 8);
    return w;
}

class Digest {
public:
    void words(const uint8_t* p, size_t n) {
        size_t k = 0;
        for (; k + 32 <= n; k += 32) {
            lane_[0] = round(lane_[0], load(p + k));
            lane_[1] = round(lane_[1], load(p + k + 8));
            lane_[2] = round(lane_[2], load(p + k + 16));
            lane_[3] = round(lane_[3], load(p + k + 24));
        }
        for (; k + 8 <= n; k += 8) lane_[0] = round(lane_[0], load(p + k));
        uint64_t tail = 0;
        if (k < n) std::memcpy(&tail, p + k, n - k);
        lane_[1] = round(lane_[1], tail ^ n);
    }
    void value(uint64_t v) { lane_[2] = round(lane_[2], v); }
    uint64_t finish() const {
        uint64_t h = std::rotl(lane_[0], 1) + std::rotl(lane_[1], 7) + std::rotl(lane_[2], 12) + std::rotl(lane_[3], 18);
        h ^= h >> 33;
        h *= P2;
        h ^= h >> 29;
        h *= P3;
        return h ^ (h >> 32);
    }

private:
    uint64_t lane_[4] = {P1 + P2, P2, 0, 0 - P1};
};

// The bytes of a record that its rows hold (0xff) and its gaps (0), in its 8-byte words.
constexpr std::array<uint64_t, savefile::RecordSize / 8> RecordMask = [] {
    std::array<uint64_t, savefile::RecordSize / 8> m{};
    auto holds = [&m](size_t offset, size_t size) {
        for (size_t at = offset; at < offset + size; ++at) m[at / 8] |= uint64_t{0xff} << 8 * (at % 8);
    };
#define RECORD_ROW_BYTES(offset, field, type, range) holds(offset, sizeof(record::type));
    GAME_OBJECT_RECORD(RECORD_ROW_BYTES)
#undef RECORD_ROW_BYTES
    return m;
}();
static_assert(savefile::RecordSize % 8 == 0);

}  // namespace

uint64_t stateDigest(const GameState& s) {
    Digest d;
    // The header, a 32-bit word a row: a value a word up to the bookmarks,
    // then a value each bookmark's x and y.
    using savefile::Bookmarks, savefile::Objects;
    uint32_t header[Objects / 4] = {};
#define HEADER_ROW_WORD(offset, field, type, range)        \
    static_assert(sizeof(record::type) == 4, #field);      \
    header[(offset) / 4] = static_cast<uint32_t>(s.field);
    SAVED_GAME_HEADER(HEADER_ROW_WORD)
#undef HEADER_ROW_WORD
    for (size_t k = 0; k < Bookmarks / 4; ++k) d.value(header[k]);
    for (size_t k = Bookmarks / 4; k < Objects / 4; k += 2) d.value(uint64_t{header[k]} << 32 | header[k + 1]);
    // The records, four words a lane at a time.
    uint64_t lane[4] = {P1, P2, P3, 0};
    for (int i = 1; i < MaxObjects; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(&s.objects[static_cast<size_t>(i)]);
        for (size_t w = 0; w < RecordMask.size(); ++w) lane[w & 3] = round(lane[w & 3], load(p + 8 * w) & RecordMask[w]);
    }
    for (const uint64_t l : lane) d.value(l);
    for (const auto& group : s.groupMembers) d.words(group.data() + 1, group.size() - 1);
    d.words(reinterpret_cast<const uint8_t*>(s.boxes.data()), sizeof s.boxes);
    for (int c = 1; c <= 8; ++c) d.value(uint64_t(uint32_t(s.clanFuel[c])) << 32 | uint32_t(s.clanIron[c]));
    d.words(&s.fog[0][0], sizeof s.fog);
    d.value(s.rng.state());
    return d.finish();
}
