// Writes a sample QZN2 archive (ids 9, 2 and 5 with patterned contents, alignment 32, data hash 0xBEEF) to
// the file named on the command line, for the independent byte check in check_qzn2.py.
#include "build/pack/Qzn2HeaderInfo.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output file>\n", argv[0]);
        return 2;
    }
    using namespace vyr::pack::format;
    const FileInfo files[] = {{9, "nine", 70}, {2, "two", 32}, {5, "five", 1}};
    const auto header = MakeHeaderInfo(files, 3, 32, 1, 1, 0xBEEF);
    if (header == nullptr) {
        for (const auto& message : GetFormatErrors()) {
            std::fprintf(stderr, "%s\n", message.c_str());
        }
        return 1;
    }
    // Content of id k: size bytes of value k.
    std::vector<std::vector<uint8_t>> contents = {std::vector<uint8_t>(32, 2), std::vector<uint8_t>(1, 5),
                                                  std::vector<uint8_t>(70, 9)};
    std::vector<uint8_t> archive;
    if (!AssembleArchive(*header, contents, archive)) {
        return 1;
    }
    std::FILE* file = std::fopen(argv[1], "wb");
    if (file == nullptr || std::fwrite(archive.data(), 1, archive.size(), file) != archive.size() ||
        std::fclose(file) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
