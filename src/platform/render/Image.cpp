/*
 * Saves an RGBA picture as a PNG, checking the pixel buffer first and making the parent directory
 * if needed.
 */
#include "platform/render/Image.h"

#include <stb_image_write.h>

namespace engine {

bool WritePng(const Image& image, const std::filesystem::path& path, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) {
            *error = std::move(why);
        }
        return false;
    };
    // The encoder gets a bare pointer and reads width * height * 4 bytes, so a shorter buffer must
    // be stopped here.
    if (image.empty() ||
        image.rgba.size() < static_cast<std::size_t>(image.width) * image.height * 4) {
        return fail("there is no picture to write");
    }
    if (path.has_parent_path()) {
        // The error code is not examined: if the directory is unusable, the write below fails and
        // reports it.
        std::error_code ec;
        std::filesystem::create_directories(path.parent_path(), ec);
    }
    if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                        image.width * 4)) {
        return fail("could not write " + path.string());
    }
    return true;
}

} // namespace engine
