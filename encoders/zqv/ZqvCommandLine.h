// VyrVeskEncoderZqv, the console program that turns one wave file into one Zqv stream file: its options,
// the argument scan, the existence test of the input and the exit code. The encode itself is
// ZqvEncodeDriver.h.
#pragma once

#include <cstdint>
#include <string>

namespace VyrVeskEncoderZqv {

/// The options of one run, filled by the argument scan.
struct ZqvEncodeOptions {
    std::string input_path;   // "-i"
    std::string output_path;  // "-o"
    bool cut_tail = false;    // "--cuttale", "-c": the input ends at the loop end
    uint64_t key = 0;         // "--key", "-k": 0 means no encryption
    int32_t loop_start = 0;   // "--loop_start", "-ls", samples; -1: no loop
    int32_t loop_end = 0;     // "--loop_end", "-le", samples after the last looped one; -1: no loop
};

/// Scans argv[1..argc-1] (the program's own path is not examined). An argument of two characters or
/// more is taken as the first option whose text it contains anywhere, tested in the order "-i", "-o",
/// "--cuttale", "-c", "--loop_start", "-ls", "--loop_end", "-le", "--key", "-k"; an option with a value
/// consumes the next argument whatever it is. Other arguments are ignored. Numbers are decimal with
/// optional leading blanks and sign, read up to the first non-digit. Returns false after reporting a
/// value that is missing, holds no digit or does not fit its type (the run then fails).
bool parseArguments(int argc, const char* const* argv, ZqvEncodeOptions* options);

/// The program: sets the message output, scans the arguments, tests that the input path exists and
/// runs the encode. 0 written, 1 failed, -1 when the input path does not exist ("Not Found Input Path"
/// on standard error; the output is not touched).
int main(int argc, const char* const* argv);

}  // namespace VyrVeskEncoderZqv
