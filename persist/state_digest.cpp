// stateDigest: four lanes of multiply-rotate rounds over 8-byte words, so the
// 2.6 MB of state take a fraction of a millisecond. The objects' records are
// read as they lie in memory (their layout is the file's, state/game_object.h),
// with the gaps between fields masked out: a gap's bytes are no field.
#include "persist/state_digest.h"

#include <array>
#include <bit>
#include <cstring>

#include "persist/save_record.h"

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

// The bytes of a record that hold fields (0xff) and its gaps (0), in its 8-byte words.
const std::array<uint64_t, sizeof(GameObject) / 8>& recordMask() {
    static const std::array<uint64_t, sizeof(GameObject) / 8> mask = [] {
        GameObject all;
        std::memset(&all, 0xff, sizeof all);
        uint8_t bytes[sizeof(GameObject)];
        savefile::encodeRecord(all, bytes);
        std::array<uint64_t, sizeof(GameObject) / 8> m{};
        for (size_t k = 0; k < m.size(); ++k) m[k] = load(bytes + 8 * k);
        return m;
    }();
    return mask;
}

}  // namespace

uint64_t stateDigest(const GameState& s) {
    Digest d;
    for (const int32_t v : {s.cameraX, s.cameraY, s.followedObject, s.highestObject, s.score, s.minute, s.hour, s.day,
                            s.month, s.year})
        d.value(static_cast<uint32_t>(v));
    for (int k = 1; k <= 5; ++k) d.value(uint64_t(uint32_t(s.bookmarkX[k])) << 32 | uint32_t(s.bookmarkY[k]));
    // The records, four words a lane at a time.
    const auto& mask = recordMask();
    uint64_t lane[4] = {P1, P2, P3, 0};
    for (int i = 1; i < MaxObjects; ++i) {
        const auto* p = reinterpret_cast<const uint8_t*>(&s.objects[static_cast<size_t>(i)]);
        for (size_t w = 0; w < mask.size(); ++w) lane[w & 3] = round(lane[w & 3], load(p + 8 * w) & mask[w]);
    }
    for (const uint64_t l : lane) d.value(l);
    for (const auto& group : s.groupMembers) d.words(group.data() + 1, group.size() - 1);
    d.words(reinterpret_cast<const uint8_t*>(s.boxes.data()), sizeof s.boxes);
    for (int c = 1; c <= 8; ++c) d.value(uint64_t(uint32_t(s.clanFuel[c])) << 32 | uint32_t(s.clanIron[c]));
    d.words(&s.fog[0][0], sizeof s.fog);
    d.value(s.rng.state());
    return d.finish();
}
