#pragma once

#include "platform/render/Image.h"
#include "platform/render/Material.h"

namespace engine {

// The picture behind a procedural texture: `size` × `size` texels that repeat seamlessly.
// Texture::None is plain white.
Image MakeTextureImage(Texture kind, int size = 256);

// Texels a side the renderer makes each texture with: the grain, which covers roads and
// pavements up to the camera, at 512, the rest at 256.
int TextureSize(Texture kind);

} // namespace engine
