// hershey2font: converts a Hershey Roman font (JHF) into Fonts\laser.font.
//   hershey2font [input.jhf] [output.font]
// Defaults: Debian's /usr/share/hershey-fonts/rowmans.jhf and laser.font in the current
// folder. The output is committed under resources/runtime/Fonts/; the build never runs this.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <string>

#include "devtools/HersheyFont.h"

int main(int argc, char** argv) {
    const std::string in = argc > 1 ? argv[1] : "/usr/share/hershey-fonts/rowmans.jhf";
    const std::string out = argc > 2 ? argv[2] : "laser.font";
    try {
        std::ifstream src(in, std::ios::binary);
        if (!src) {
            std::fprintf(stderr, "hershey2font: cannot open %s\n", in.c_str());
            return 1;
        }
        const std::string jhf{std::istreambuf_iterator<char>(src), {}};
        const std::string font = devtools::ConvertJhfToFont(jhf);
        std::ofstream dst(out, std::ios::binary | std::ios::trunc);
        dst.write(font.data(), static_cast<std::streamsize>(font.size()));
        dst.close();
        if (!dst) {
            std::fprintf(stderr, "hershey2font: cannot write %s\n", out.c_str());
            return 1;
        }
        std::printf("hershey2font: %s -> %s (%zu bytes)\n", in.c_str(), out.c_str(), font.size());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hershey2font: %s\n", e.what());
        return 1;
    }
}
