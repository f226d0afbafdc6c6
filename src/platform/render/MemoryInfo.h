#pragma once

#include <string>
#include <string_view>

namespace engine {

// Installed system memory in megabytes (MemTotal of /proc/meminfo, else SDL's figure), or -1.
int SystemMemoryMB();
// MemTotal of a /proc/meminfo text in megabytes, or -1 when it has none.
int ParseMemTotalMB(std::string_view meminfo);

// What the GL driver tells about its memory; -1 where it tells nothing.
struct GpuMemoryFacts {
    int dedicatedKB = -1;   // GL_NVX_gpu_memory_info: dedicated video memory
    int freeTextureKB = -1; // GL_ATI_meminfo: free texture memory
    std::string renderer;   // GL_RENDERER
    int systemMB = -1;
};
// Graphics memory in megabytes: what the driver reports; else 0 for a software renderer
// (llvmpipe and the like: it has none); else half of the system memory for a GPU that shares
// it (integrated and mobile GPUs); else -1 (unknown).
int EstimateGraphicsMemoryMB(const GpuMemoryFacts& facts);

} // namespace engine
