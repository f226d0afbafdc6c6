#pragma once

#include "platform/render/Image.h"
#include "platform/render/Material.h"

namespace engine {

// The picture behind a procedural texture: `size` × `size` texels that repeat seamlessly.
// Texture::None is plain white.
Image MakeTextureImage(Texture kind, int size = 256);

} // namespace engine
