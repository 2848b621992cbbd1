// vekorath-makeassets OUTDIR: writes the effect sounds and the music beside
// the program at build time.
#include <cstdio>
#include <string>

#include "resources/audio/effects.h"
#include "resources/audio/midi_writer.h"
#include "resources/audio/music.h"
#include "resources/audio/wav_writer.h"

// Takes the output directory, which gets a slash appended, and reports through the exit code: 2
// for wrong arguments, 1 if a write failed, otherwise 0.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vekorath-makeassets OUTDIR\n");
        return 2;
    }
    const std::string dir = std::string(argv[1]) + "/";
    bool ok = true;
    // The write stands before && ok, so one failure does not keep the remaining files from being
    // tried.
    for (int n = 1; n <= 11; ++n) ok = writeWav(dir + "Vek" + std::to_string(n) + ".wav", makeEffect(n)) && ok;
    ok = writeMidi(dir + "Vek1.mid", composeCalmPiece()) && ok;
    ok = writeMidi(dir + "Vek2.mid", composeBattlePiece()) && ok;
    if (!ok) std::fprintf(stderr, "vekorath-makeassets: cannot write into %s\n", dir.c_str());
    return ok ? 0 : 1;
}
