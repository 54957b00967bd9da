#include "encoders/klq/KlqCipher.h"

#include "runtime/codecs/format/VyrKlqFormat.h"

int32_t vyrKlqEnc_MakeCipherTable(int32_t type, uint64_t key, uint8_t* table, size_t size) {
    if (type == 0 || key == 0) {
        return 0;
    }
    if (type != VYRKLQ_CIPHER_TABLE || table == nullptr || size != 256) {
        return -1;
    }
    uint8_t decode[256];
    vyrKlqFormat_BuildType1DecodeTable(decode);
    vyrKlqFormat_InvertTable(decode, table);
    return 1;
}
