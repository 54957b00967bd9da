// Writes a sample `@UTF` table (a one-row "Header" with a nested three-row "Inner" table) to the file
// named on the command line, for the independent byte check in check_utf.py.
#include "build/utf/UtfTableMaker.h"

#include "runtime/base/VyrUtfLayout.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    const UtfFieldDef inner_fields[] = {{"Id", VYRUTF_TYPE_UINT16},
                                        {"Kind", VYRUTF_TYPE_UINT8},
                                        {"Label", VYRUTF_TYPE_STRING},
                                        {"Gain", VYRUTF_TYPE_FLOAT32},
                                        {nullptr, 0}};
    const VyrUtfDefScript inner_script{"Inner", inner_fields};
    UtfTableMaker inner;
    inner.DefineColumns(&inner_script);
    const char* labels[] = {"a", "bb", "ccc"};
    for (uint32_t r = 0; r < 3; ++r) {
        inner.SetValue(r, 0, static_cast<uint16_t>(0x0100 + r));
        inner.SetValue(r, 1, uint8_t{7});
        inner.SetString(r, 2, labels[r]);
        inner.SetValue(r, 3, 0.5f * static_cast<float>(r));
    }
    std::vector<uint8_t> inner_bytes;
    uint32_t inner_size = 0;
    inner.Serialize(inner_bytes, inner_size, "utf-8", true);

    const UtfFieldDef header_fields[] = {{"Name", VYRUTF_TYPE_STRING}, {"Count", VYRUTF_TYPE_UINT32},
                                         {"Big", VYRUTF_TYPE_SINT64},  {"Ratio", VYRUTF_TYPE_FLOAT64},
                                         {"Inner", VYRUTF_TYPE_DATA},  {"Empty", VYRUTF_TYPE_DATA},
                                         {nullptr, 0}};
    const VyrUtfDefScript header_script{"Header", header_fields};
    UtfTableMaker header;
    header.DefineColumns(&header_script);
    header.SetString(0, 0, "Sample");
    header.SetValue(0, 1, 3u);
    header.SetValue(0, 2, int64_t{-5000000000});
    header.SetValue(0, 3, 0.125);
    header.SetData(0, 4, inner_bytes.data(), inner_size);
    header.SetDataAlignment(32);
    header.SetTableAlignment(32);
    std::vector<uint8_t> bytes;
    uint32_t size = 0;
    header.Serialize(bytes, size, "utf-8", false);

    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(bytes.data(), 1, size, file) != size || std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
