#pragma once

#include <memory>

namespace kerb {

/// What the renderer has uploaded for an asset. A copy of the asset starts without one.
template <class T>
struct GpuCopy {
    mutable std::shared_ptr<T> resource;

    GpuCopy() = default;
    GpuCopy(const GpuCopy&) {}
    GpuCopy& operator=(const GpuCopy&) {
        resource.reset();
        return *this;
    }
    ~GpuCopy() = default;
};

}  // namespace kerb
