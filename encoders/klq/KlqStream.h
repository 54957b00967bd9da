// Byte streams of the Klq encoder's input: an abstract stream and its file implementation. A stream
// belongs to one thread; Clone opens an independent stream on the same file at the same position, so
// that several encoding threads read one input each at their own place.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

class Stream {
public:
    /// An independent stream on the same file at the same position, or null.
    virtual Stream* Clone() = 0;
    /// origin: SEEK_SET, SEEK_CUR or SEEK_END. True on success.
    virtual bool Seek(int64_t offset, int origin) = 0;
    virtual int64_t Tell() = 0;
    /// Bytes read (fewer at the end of the file or on an error).
    virtual int64_t Read(void* buffer, int64_t length) = 0;
    /// Bytes written (fewer on an error, for example a full disk).
    virtual int64_t Write(const void* data, int64_t length) = 0;
    virtual bool SetSize(int64_t size) = 0;
    /// Closes the file and deletes the stream.
    virtual void Close() = 0;
    virtual ~Stream() = default;
};

class FileStream : public Stream {
public:
    /// Opens path for reading ("rb") or for writing ("wb": creates or truncates). Null when the file
    /// cannot be opened; a folder counts as not openable.
    static FileStream* Open(const char* path, bool for_writing);

    Stream* Clone() override;
    bool Seek(int64_t offset, int origin) override;
    int64_t Tell() override;
    int64_t Read(void* buffer, int64_t length) override;
    int64_t Write(const void* data, int64_t length) override;
    bool SetSize(int64_t size) override;
    void Close() override;
    ~FileStream() override;

    /// Size of the file in bytes, -1 when unknown.
    int64_t Size();

private:
    FileStream(std::string path, std::FILE* file, bool writing);
    std::string path_;
    std::FILE* file_;
    bool writing_;
    int64_t position_ = 0;
};
