// Prefetch copy of an encoded stream file: its header and the whole blocks of its first milliseconds,
// which a streamed bank holds in memory so that playback can start before the stream delivers.
#pragma once

#include <cstdint>

/// Results of MakeTrimmedStreamFile.
enum TrimmedStreamFileResult : int32_t {
    kTrimmedStreamFileDone = 0,
    kTrimmedStreamFileNoPrefetchSize = -1,  // no readable Zqv, Klq or WAV header, or more than the file
    kTrimmedStreamFileTooShort = -2,        // 2048 bytes or less, or the source cannot be opened
    kTrimmedStreamFileCreateFailed = -3,    // the destination cannot be created
    kTrimmedStreamFileCopyFailed = -4,      // a read or write failed during the copy
};

/// Writes the first bytes of sourcePath that hold its header and prefetchMilliseconds of sound (whole
/// blocks) to destinationPath. The copy goes to a temporary file beside the destination that replaces
/// it only when complete: on any failure no partial destination is left and an existing one is kept.
/// The first call installs the codec layer's Zqv and Klq header probes. Any thread.
int32_t MakeTrimmedStreamFile(const char* sourcePath, const char* destinationPath, int32_t prefetchMilliseconds);
