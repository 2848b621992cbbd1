/*
 * Checks the opened descriptor, not the path, so what is tested is what is read, then reads to the
 * end of the file into memory that room supplies. Every refusal or failure leaves that buffer
 * empty.
 */
#include "persist/plain_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

PlainFileRead readPlainFile(const std::string& path, size_t limit, bool readWrite,
                            const std::function<uint8_t*(size_t)>& room) {
    PlainFileRead r;
    room(0);
    // Non-blocking: opening a pipe with no writer must not wait.
    const int fd = ::open(path.c_str(), (readWrite ? O_RDWR : O_RDONLY) | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        // EISDIR comes from opening a folder for writing; read-only, a folder opens and S_ISREG
        // refuses it.
        r.outcome = errno == EISDIR ? PlainFileRead::Outcome::NotPlain : PlainFileRead::Outcome::CannotOpen;
        r.error = errno;
        return r;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        r.outcome = PlainFileRead::Outcome::NotPlain;
        return r;
    }
    if (static_cast<unsigned long long>(st.st_size) > limit) {
        ::close(fd);
        r.outcome = PlainFileRead::Outcome::TooLarge;
        return r;
    }
    // One byte more than the file holds, so a file that grew meanwhile is seen.
    size_t size = static_cast<size_t>(st.st_size) + 1, got = 0;
    uint8_t* data = room(size);
    for (;;) {
        if (got == size) {
            if (got > limit) break;
            // With limit 100, a 60-byte file that grew takes the buffer from 61 to 101 bytes;
            // filling the 101st proves it too large.
            size = std::min(size * 2, limit + 1);
            data = room(size);
        }
        const ssize_t n = ::read(fd, data + got, size - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            r.outcome = PlainFileRead::Outcome::ReadFailed;
            r.error = errno;
        }
        if (n <= 0) break;
        got += static_cast<size_t>(n);
    }
    ::close(fd);
    if (r.ok() && got > limit) r.outcome = PlainFileRead::Outcome::TooLarge;
    // Drops the spare room past got, or everything after a failure.
    room(r.ok() ? got : 0);
    return r;
}
