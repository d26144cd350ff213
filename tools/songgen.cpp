// Writes the demo song, resources/AveMaria.mid, from the score in
// avemaria.cpp. The output depends on nothing but the score, so running it
// again gives the same bytes; a test holds the committed file to that.
//
//   songgen <output file>

#include "avemaria.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <vector>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: songgen <output file>\n");
        return 2;
    }
    try {
        std::vector<std::uint8_t> bytes = zembrak::songgen::aveMariaFile();
        std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        out.close();
        if (!out) {
            std::fprintf(stderr, "songgen: cannot write %s\n", argv[1]);
            return 1;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "songgen: %s\n", error.what());
        return 1;
    }
    return 0;
}
