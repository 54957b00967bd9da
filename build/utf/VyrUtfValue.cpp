#include "build/utf/VyrUtfValue.h"

#include "runtime/base/VyrUtfLayout.h"

#include <bit>
#include <cinttypes>

const char* vyrUtf_TypeName(uint32_t type) {
    static constexpr const char* kNames[] = {"VyrUint8", "VyrSint8",   "VyrUint16",  "VyrSint16", "VyrUint32",
                                             "VyrSint32", "VyrUint64", "VyrSint64",  "VyrFloat32", "VyrFloat64",
                                             "String",    "VLData",    "Guid"};
    return type <= VYRUTF_TYPE_LAST_DEFINED ? kNames[type] : "<NOT DEFINED>";
}

uint32_t vyrUtf_DescriptorSize(uint32_t type, bool has_name, bool constant) {
    return 1 + (has_name ? kVyrUtfNameOffsetSize : 0) + (constant ? vyrUtf_TypeWidth(type) : 0);
}

void vyrUtf_PrintValue(const VyrUtfValue& value, std::FILE* out) {
    switch (value.type) {
        case VYRUTF_TYPE_UINT8:
        case VYRUTF_TYPE_UINT16:
            std::fprintf(out, "%d", static_cast<int>(value.value));
            break;
        case VYRUTF_TYPE_SINT8:
            std::fprintf(out, "%d", static_cast<int>(static_cast<int8_t>(value.value)));
            break;
        case VYRUTF_TYPE_SINT16:
            std::fprintf(out, "%d", static_cast<int>(static_cast<int16_t>(value.value)));
            break;
        case VYRUTF_TYPE_UINT32:
            std::fprintf(out, "%" PRIu32, static_cast<uint32_t>(value.value));
            break;
        case VYRUTF_TYPE_SINT32:
            std::fprintf(out, "%" PRId32, static_cast<int32_t>(value.value));
            break;
        case VYRUTF_TYPE_UINT64:
            std::fprintf(out, "%" PRIu64, value.value);
            break;
        case VYRUTF_TYPE_SINT64:
            std::fprintf(out, "%" PRId64, static_cast<int64_t>(value.value));
            break;
        case VYRUTF_TYPE_FLOAT32:
            std::fprintf(out, "%f", static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(value.value))));
            break;
        case VYRUTF_TYPE_FLOAT64:
            std::fprintf(out, "%lf", std::bit_cast<double>(value.value));
            break;
        case VYRUTF_TYPE_STRING:
            std::fprintf(out, "%s", value.Text() != nullptr ? value.Text() : "");
            break;
        case VYRUTF_TYPE_DATA:
            std::fprintf(out, "%08x:%08x", static_cast<uint32_t>(value.value), value.DataSize());
            break;
        case VYRUTF_TYPE_GUID:
            std::fprintf(out, "%08x-%04x-%04x-%04x-%04x%08x", static_cast<uint32_t>(value.value >> 32),
                         static_cast<uint32_t>(value.value >> 16 & 0xFFFF), static_cast<uint32_t>(value.value & 0xFFFF),
                         static_cast<uint32_t>(value.second >> 48), static_cast<uint32_t>(value.second >> 32 & 0xFFFF),
                         static_cast<uint32_t>(value.second));
            break;
        default:
            std::fprintf(out, "<NOT DEFINED>");
            break;
    }
}
