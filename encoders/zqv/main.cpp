// VyrVeskEncoderZqv: one wave file in, one Zqv stream file out. Exit code 0 written, 1 failed, 255 (-1)
// when the input path does not exist.
#include "encoders/zqv/ZqvCommandLine.h"

int main(int argc, char** argv) {
    return VyrVeskEncoderZqv::main(argc, argv);
}
