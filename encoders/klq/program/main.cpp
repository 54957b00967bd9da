// VyrVeskEncoderKlqLite: turns one WAVE file into one Klq stream file. The whole program lives in
// libVyrVeskEncoderKlqLite.so, which also exports ExecuteKlqEncode for hosts that encode in-process.
#include "encoders/klq/KlqEncoderProgram.h"

int main(int argc, char** argv) {
    return VyrVeskEncoderKlqLite::main(argc, argv);
}
