// Stands in for libFuzzer: gives the target each file of a folder once.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "Usage: " << argv[0] << " FOLDER\n";
        return EXIT_FAILURE;
    }
    // A directory is listed in no fixed order; the set sorts the paths, so that runs can be
    // compared.
    const std::set<std::filesystem::path> cases(std::filesystem::directory_iterator(argv[1]), {});
    for (const auto& path : cases) {
        // Printed before the run: if the target ends the program, the last name is the case that
        // did it.
        std::cerr << path.filename().string() << '\n';
        std::vector<uint8_t> bytes(std::filesystem::file_size(path));
        std::ifstream file(path, std::ios::binary);
        if (!file.read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes))) return EXIT_FAILURE;
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
    }
    // An empty folder fails, as nothing was tried.
    return cases.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
