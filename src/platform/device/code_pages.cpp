#include "platform/device/code_pages.h"

#include <cstdint>
#include <cstdio>
#include <string>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace kerb {

#ifdef __linux__

size_t LetGoOfCode(std::string_view library) {
    std::FILE* maps = std::fopen("/proc/self/maps", "r");
    if (!maps) return 0;
    size_t given = 0;
    char line[1024];
    while (std::fgets(line, sizeof line, maps)) {
        uintptr_t start = 0;
        uintptr_t end = 0;
        char access[5] = "";
        int pathAt = 0;
        if (std::sscanf(line, "%lx-%lx %4s %*s %*s %*s %n", &start, &end, access, &pathAt) != 3) continue;
        // Readable and runnable, never writable, and private: nothing was written to these pages, so what the
        // file holds is what they hold.
        if (std::string_view(access) != "r-xp") continue;
        std::string_view path(line + pathAt);
        path = path.substr(0, path.find('\n'));
        const std::string_view name = path.substr(path.rfind('/') + 1);
        if (!name.starts_with(library)) continue;
        if (madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0) given += end - start;
    }
    std::fclose(maps);
    return given;
}

#else

size_t LetGoOfCode(std::string_view /*library*/) { return 0; }

#endif

}  // namespace kerb
