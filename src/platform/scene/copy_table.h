#pragma once

#include "platform/scene/ref.h"

namespace kerb::detail {

/// Lives for the length of one Copy(). Every entity of the tree is promised its copy's handle first, so that
/// a reference can be pointed at a copy that is not made yet.
class CopyTable {
public:
    CopyTable();
    CopyTable(const CopyTable&) = delete;
    CopyTable& operator=(const CopyTable&) = delete;
    ~CopyTable();

    void Promise(const Entity& original);
};

}  // namespace kerb::detail
