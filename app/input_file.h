// Reading input files (events, recordings): plain files only, of a bounded size, so
// a device, a pipe or a folder named by mistake is refused with the reason
// instead of being read for ever or taken as empty.
#pragma once

#include <cstddef>
#include <string>

// Far above any events file a test or a bug report holds (a line is some
// 30 bytes, so millions of events).
constexpr size_t EventsFileLimit = size_t(64) << 20;
// A recording holds every game it loaded (some 3.5 MB each in base64): room
// for hundreds of loads, and still a bound for a device named by mistake.
constexpr size_t RecordingFileLimit = size_t(1) << 30;

// Reads the plain file at path, of at most limit bytes, into out; returns ""
// or why it cannot be read ("it is not a plain file", ...).
std::string readInputFile(const std::string& path, size_t limit, std::string& out);
