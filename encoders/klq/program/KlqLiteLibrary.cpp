// The shared library's own translation unit: everything it exports comes from the Klq encoder library,
// taken in whole (ExecuteKlqEncode and the program's entry, VyrVeskEncoderKlqLite::main).
#include "encoders/klq/KlqEncoderProgram.h"
