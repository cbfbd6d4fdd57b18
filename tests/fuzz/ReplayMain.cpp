// Runs a fuzz target over files and directories of inputs, for builds
// without libFuzzer: each input once, in name order. Options (arguments
// starting with '-') are libFuzzer's and are ignored, so the same command
// line serves both builds.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv);

namespace {

std::set<std::filesystem::path> inputsOf(const std::filesystem::path& place) {
    std::set<std::filesystem::path> files;
    if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::directory_iterator(place)) {
            if (entry.is_regular_file()) files.insert(entry.path());
        }
    } else {
        files.insert(place);
    }
    return files;
}

bool runOne(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", file.c_str());
        return false;
    }
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (LLVMFuzzerInitialize != nullptr) LLVMFuzzerInitialize(&argc, &argv);
    int ran = 0;
    bool readable = true;
    for (int i = 1; i < argc; ++i) {
        if (argv[i][0] == '-') continue;
        for (const auto& file : inputsOf(argv[i])) {
            readable = runOne(file) && readable;
            ++ran;
        }
    }
    std::printf("%d inputs run\n", ran);
    return readable && ran > 0 ? 0 : 1;
}
