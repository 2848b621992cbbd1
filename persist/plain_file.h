// Reading a plain file of bounded size, for every file the programs read
// whole (saved games, events files, recordings): a device, a pipe or a folder
// named by mistake is refused at once instead of being waited on or read for
// ever, and a file larger than the reader takes is refused without being read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PlainFileRead {
    enum class Outcome { Read, CannotOpen, NotPlain, TooLarge, ReadFailed };
    Outcome outcome = Outcome::Read;
    int error = 0;  // errno of CannotOpen and ReadFailed
    bool ok() const { return outcome == Outcome::Read; }
};

// Reads the plain file at path, of at most limit bytes, into the buffer room
// gives (room(n) makes it n bytes long and returns where they are); the
// buffer ends as long as what was read. readWrite opens the file for reading
// and writing, so that one that cannot be written is refused (CannotOpen).
PlainFileRead readPlainFile(const std::string& path, size_t limit, bool readWrite,
                            const std::function<uint8_t*(size_t)>& room);

inline PlainFileRead readPlainFile(const std::string& path, size_t limit, bool readWrite, std::string& out) {
    return readPlainFile(path, limit, readWrite, [&out](size_t n) {
        out.resize(n);
        return reinterpret_cast<uint8_t*>(out.data());
    });
}

inline PlainFileRead readPlainFile(const std::string& path, size_t limit, bool readWrite,
                                   std::vector<uint8_t>& out) {
    return readPlainFile(path, limit, readWrite, [&out](size_t n) {
        out.resize(n);
        return out.data();
    });
}
