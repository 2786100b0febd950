// qlm_draw DIR: draws the 72 frames and writes them as DIR/frame00.bmp to DIR/frame71.bmp.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "bmp/bmp.h"
#include "drawing/drawing.h"
#include "frames/frame_set.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: qlm_draw DIR\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    for (int i = 0; i < frame_set::kFrames; ++i) {
        const std::vector<std::uint8_t> file = bmp::write_frame(i, drawing::draw_frame(i));
        const std::string name = frame_set::file_name(i);
        std::ofstream out(dir / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
        out.close();  // a failed flush shows only here
        if (!out) {
            std::cerr << "qlm_draw: cannot write " << (dir / name).string() << '\n';
            return 1;
        }
    }
    return 0;
}
