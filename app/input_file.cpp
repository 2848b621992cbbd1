/*
 * Reads a file through readPlainFile and turns the outcome into "" or a readable reason, handing
 * the text to out only after a successful read.
 */
#include "app/input_file.h"

#include <cstring>
#include <utility>

#include "persist/plain_file.h"

std::string readInputFile(const std::string& path, size_t limit, std::string& out) {
    std::string text;
    const PlainFileRead r = readPlainFile(path, limit, false, text);
    switch (r.outcome) {
    case PlainFileRead::Outcome::Read:
        out = std::move(text);
        return {};
    case PlainFileRead::Outcome::NotPlain:
        return "it is not a plain file";
    case PlainFileRead::Outcome::TooLarge:
        // Shifting by 20 turns bytes into whole MiB: 67108864 gives 64.
        return "it is larger than " + std::to_string(limit >> 20) + " MiB";
    case PlainFileRead::Outcome::CannotOpen:
    case PlainFileRead::Outcome::ReadFailed:
        break;
    }
    return std::strerror(r.error);
}
