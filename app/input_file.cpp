/*
 * Reads a whole file into memory in one call, or returns the reason it cannot. The file is opened
 * first and judged through the open descriptor, so what is checked is what is read. The size found
 * then is just a first guess: the loop reads to the end and the limit is tested again.
 */
#include "app/input_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

std::string readInputFile(const std::string& path, size_t limit, std::string& out) {
    // Non-blocking: opening a pipe with no writer must not wait.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::strerror(errno);
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return "it is not a plain file";
    }
    const std::string tooLarge = "it is larger than " + std::to_string(limit >> 20) + " MiB";
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        return tooLarge;
    }
    // One byte more than the limit, so a file that grew meanwhile is seen.
    std::string text(static_cast<size_t>(st.st_size) + 1, '\0');
    size_t got = 0;
    int error = 0;
    for (;;) {
        if (got == text.size()) {
            if (got > limit) break;
            text.resize(std::min(text.size() * 2, limit + 1));
        }
        const ssize_t n = ::read(fd, text.data() + got, text.size() - got);
        if (n < 0 && errno == EINTR) continue;
        // Kept aside, since close may change errno.
        if (n < 0) error = errno;
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (error != 0) return std::strerror(error);
    if (got > limit) return tooLarge;
    // Cuts the spare byte, and more if the file shrank meanwhile.
    text.resize(got);
    out = std::move(text);
    return {};
}
