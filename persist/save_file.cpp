// The saved-game file: encoding and decoding of the game's saved fields, and
// the load through the file system (the save is in persist/safe_save.cpp).
#include "persist/save_file.h"

#include <cctype>
#include <cerrno>
#include <cstring>
#include <type_traits>
#include <utility>

#include "persist/plain_file.h"
#include "persist/save_access.h"
#include "persist/save_record.h"

namespace {

using namespace savefile;

// The header's fields are of their rows' types.
#define HEADER_FIELD_TYPE_MATCHES(offset, field, type, range) \
    static_assert(std::is_same_v<std::remove_cvref_t<decltype(std::declval<GameState&>().field)>, record::type>, #field);
SAVED_GAME_HEADER(HEADER_FIELD_TYPE_MATCHES)
#undef HEADER_FIELD_TYPE_MATCHES

// The saved fields, in file order, into the state (the bytes are known good).
void commit(GameState& s, const uint8_t* b) {
#define GET_HEADER_FIELD(offset, field, type, range) s.field = get##type(b + (offset));
    SAVED_GAME_HEADER(GET_HEADER_FIELD)
#undef GET_HEADER_FIELD
    s.selectionMinSpeed = 10000;
    for (int i = 1; i < MaxObjects; ++i) {
        const uint8_t* block = b + recordAt(i);
        GameObject& o = s.obj(i);
        o = decodeRecord(block);
        for (int g = 0; g < 10; ++g) s.groupMembers[g][i] = block[RecordSize + g];
        if (o.selected && o.maxSpeed < s.selectionMinSpeed) s.selectionMinSpeed = o.maxSpeed;
    }
    for (int k = 0; k < 100; ++k) {
        s.boxes[k].x = getI32(b + Boxes + 8 * k);
        s.boxes[k].y = getI32(b + Boxes + 8 * k + 4);
    }
    for (int c = 1; c <= 8; ++c) {
        s.clanFuel[c] = getI32(b + Clans + 8 * (c - 1));
        s.clanIron[c] = getI32(b + Clans + 8 * (c - 1) + 4);
    }
    s.attackerRecord.fill(0);  // it names objects of the game that was running
    for (int a = 0; a < 1024; ++a)
        for (int c = 0; c < 1024; ++c) s.fog[a][c] = b[Fog + 1024 * a + c];
}

}  // namespace

std::vector<uint8_t> encodeSavedGame(const GameState& s) {
    std::vector<uint8_t> out(SavedGameSize, 0);
    uint8_t* b = out.data();
#define PUT_HEADER_FIELD(offset, field, type, range) put##type(b + (offset), s.field);
    SAVED_GAME_HEADER(PUT_HEADER_FIELD)
#undef PUT_HEADER_FIELD
    for (int i = 1; i < MaxObjects; ++i) {
        uint8_t* block = b + recordAt(i);
        encodeRecord(s.obj(i), block);
        for (int g = 0; g < 10; ++g) block[RecordSize + g] = s.groupMembers[g][i];
    }
    for (int k = 0; k < 100; ++k) {
        putI32(b + Boxes + 8 * k, s.boxes[k].x);
        putI32(b + Boxes + 8 * k + 4, s.boxes[k].y);
    }
    for (int c = 1; c <= 8; ++c) {
        putI32(b + Clans + 8 * (c - 1), s.clanFuel[c]);
        putI32(b + Clans + 8 * (c - 1) + 4, s.clanIron[c]);
    }
    for (int a = 0; a < 1024; ++a)
        for (int c = 0; c < 1024; ++c) b[Fog + 1024 * a + c] = s.fog[a][c];
    return out;
}

bool decodeSavedGame(GameState& s, const std::vector<uint8_t>& bytes) {
    if (!savedGameFault(bytes).empty()) return false;
    commit(s, bytes.data());
    return true;
}

namespace {

// The load's words for a file of the wrong length.
std::string lengthWords(const std::string& size) {
    return "it is " + size + " bytes long, not " + std::to_string(SavedGameSize) + " as a saved game is";
}

// The load's words for bytes it refuses ("its camera is out of range"), ""
// for bytes it takes.
std::string faultWords(const std::vector<uint8_t>& bytes) {
    const std::string fault = savedGameFault(bytes);
    if (fault.empty()) return {};
    if (fault == "length") return lengthWords(std::to_string(bytes.size()));
    return "its " + fault + " is out of range";
}

}  // namespace

std::string readSavedGameBytes(const std::string& path, std::vector<uint8_t>& bytes) {
    // Only a plain file: reading a pipe or a device named in the field would
    // otherwise stop the game waiting for bytes.
    const PlainFileRead r = readPlainFile(path, SavedGameSize, true, bytes);
    switch (r.outcome) {
    case PlainFileRead::Outcome::Read:
        return {};
    case PlainFileRead::Outcome::CannotOpen:
        if (r.error == ENOENT) return "there is no such file";
        return std::string("it cannot be opened for reading and writing (") + std::strerror(r.error) + ")";
    case PlainFileRead::Outcome::NotPlain:
        return "it is not a plain file";
    case PlainFileRead::Outcome::TooLarge:
        return lengthWords("more than " + std::to_string(SavedGameSize));
    case PlainFileRead::Outcome::ReadFailed:
        break;
    }
    return std::string("it cannot be read (") + std::strerror(r.error) + ")";
}

std::string savedGameFileFault(const std::string& path) {
    std::vector<uint8_t> bytes;
    if (std::string why = readSavedGameBytes(path, bytes); !why.empty()) return why;
    return faultWords(bytes);
}

std::string savedGameBytesFault(const std::vector<uint8_t>& bytes) {
    return faultWords(bytes);
}

bool readSavedGame(GameState& s, const std::string& path) {
    std::vector<uint8_t> bytes;
    std::string why =
        s.saveAccess != nullptr ? s.saveAccess->readSavedGameBytes(path, bytes) : readSavedGameBytes(path, bytes);
    if (why.empty()) why = faultWords(bytes);
    if (!why.empty()) {
        why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(why[0])));
        showCannotMessage(s, path, why);
        return false;
    }
    commit(s, bytes.data());
    return true;
}
