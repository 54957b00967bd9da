#include "encoders/klq/KlqStream.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

FileStream::FileStream(std::string path, std::FILE* file, bool writing)
    : path_(std::move(path)), file_(file), writing_(writing) {}

FileStream::~FileStream() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

FileStream* FileStream::Open(const char* path, bool for_writing) {
    if (path == nullptr) {
        return nullptr;
    }
    std::FILE* file = std::fopen(path, for_writing ? "wb" : "rb");
    if (file == nullptr) {
        return nullptr;
    }
    struct stat info {};
    if (fstat(fileno(file), &info) != 0 || S_ISDIR(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return new FileStream(path, file, for_writing);
}

Stream* FileStream::Clone() {
    if (position_ < 0) {
        return nullptr;
    }
    FileStream* copy = Open(path_.c_str(), writing_);
    if (copy == nullptr) {
        return nullptr;
    }
    if (!copy->Seek(position_, SEEK_SET)) {
        copy->Close();
        return nullptr;
    }
    return copy;
}

bool FileStream::Seek(int64_t offset, int origin) {
    if (fseeko(file_, static_cast<off_t>(offset), origin) != 0) {
        return false;
    }
    position_ = static_cast<int64_t>(ftello(file_));
    return position_ >= 0;
}

int64_t FileStream::Tell() {
    return position_;
}

int64_t FileStream::Read(void* buffer, int64_t length) {
    if (length <= 0) {
        return 0;
    }
    const auto n = static_cast<int64_t>(std::fread(buffer, 1, static_cast<size_t>(length), file_));
    position_ += n;
    return n;
}

int64_t FileStream::Write(const void* data, int64_t length) {
    if (length <= 0) {
        return 0;
    }
    const auto n = static_cast<int64_t>(std::fwrite(data, 1, static_cast<size_t>(length), file_));
    position_ += n;
    return n;
}

bool FileStream::SetSize(int64_t size) {
    return std::fflush(file_) == 0 && ftruncate(fileno(file_), static_cast<off_t>(size)) == 0;
}

void FileStream::Close() {
    delete this;
}

int64_t FileStream::Size() {
    struct stat info {};
    if (fstat(fileno(file_), &info) != 0) {
        return -1;
    }
    return static_cast<int64_t>(info.st_size);
}
