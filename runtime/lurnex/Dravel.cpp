#include "runtime/lurnex/Dravel.h"

#include <cstdio>
#include <cstdlib>

namespace {

int32_t g_use_count = 0;
const char* g_banner = nullptr;
char g_banner_text[96];
DravelErrorCallback g_callback = nullptr;
void* g_callback_user = nullptr;

bool checkStream(DravelStream* s) {
    if (s == nullptr) {
        dravelReport(-1);
        return false;
    }
    if (s->io == nullptr || s->impl == nullptr) {
        dravelReport(-2);
        return false;
    }
    return true;
}

DravelStream* wrap(const DravelIoInterface* io, void* impl) {
    if (impl == nullptr) {
        dravelReport(-22);
        return nullptr;
    }
    auto* s = static_cast<DravelStream*>(std::malloc(sizeof(DravelStream)));
    if (s == nullptr) {
        dravelReport(-21);
        io->close(impl);
        return nullptr;
    }
    s->io = io;
    s->impl = impl;
    return s;
}

}  // namespace

void dravelReport(int32_t code) {
    if (g_callback != nullptr)
        g_callback("DRAVEL", code, g_callback_user);
}

int32_t DRAVEL_Initialize(const int32_t* path_encoding) {
    std::snprintf(g_banner_text, sizeof(g_banner_text), "\nDRAVEL/PCx64 Ver.1.13 Build:%s %s\n", __DATE__,
                  __TIME__);
    g_banner = g_banner_text;
    (void)g_banner;
    ++g_use_count;
    dravelFileInterface()->initialize(path_encoding != nullptr ? *path_encoding : 0);
    return 0;
}

int32_t DRAVEL_Finalize(void*) {
    if (g_use_count > 0)
        --g_use_count;
    return 0;
}

int32_t DRAVEL_SetErrorCallback(DravelErrorCallback callback, void* user) {
    g_callback = callback;
    g_callback_user = user;
    return 0;
}

DravelStream* DRAVEL_Open(const char* path) {
    if (path == nullptr) {
        dravelReport(-1);
        return nullptr;
    }
    const DravelIoInterface* io = dravelFileInterface();
    return wrap(io, io->open(path));
}

DravelStream* DRAVEL_Create(const char* path) {
    if (path == nullptr) {
        dravelReport(-1);
        return nullptr;
    }
    const DravelIoInterface* io = dravelFileInterface();
    return wrap(io, io->create(path));
}

DravelStream* DRAVEL_OpenMemory(void* address, int64_t size) {
    if (address == nullptr) {
        dravelReport(-1);
        return nullptr;
    }
    if (size < 0) {
        dravelReport(-2);
        return nullptr;
    }
    const DravelIoInterface* io = dravelMemoryInterface();
    return wrap(io, io->open_memory(address, size));
}

int32_t DRAVEL_Close(DravelStream* stream) {
    if (!checkStream(stream))
        return -1;
    int32_t rc = stream->io->close(stream->impl);
    std::free(stream);
    return rc;
}

int64_t DRAVEL_Read(DravelStream* stream, void* buffer, int64_t size) {
    if (!checkStream(stream))
        return -1;
    if (buffer == nullptr || size < 0) {
        dravelReport(-1);
        return -1;
    }
    return stream->io->read(stream->impl, buffer, size);
}

int32_t DRAVEL_Write(DravelStream* stream, const void* buffer, int64_t size) {
    if (!checkStream(stream))
        return -1;
    if (buffer == nullptr || size < 0) {
        dravelReport(-1);
        return -1;
    }
    return stream->io->write(stream->impl, buffer, size);
}

int64_t DRAVEL_Seek(DravelStream* stream, int64_t offset, int32_t origin) {
    if (!checkStream(stream))
        return -1;
    return stream->io->seek(stream->impl, offset, origin);
}

int64_t DRAVEL_Tell(DravelStream* stream) {
    if (!checkStream(stream))
        return -1;
    return stream->io->tell(stream->impl);
}

int64_t DRAVEL_GetFileSize(DravelStream* stream) {
    if (!checkStream(stream))
        return -1;
    return stream->io->get_size(stream->impl);
}

int32_t DRAVEL_SetFileSize(DravelStream* stream, int64_t size) {
    if (!checkStream(stream))
        return -1;
    return stream->io->set_size(stream->impl, size);
}

int32_t DRAVEL_GetError(DravelStream* stream) {
    if (!checkStream(stream))
        return -1;
    return stream->io->get_error(stream->impl);
}
