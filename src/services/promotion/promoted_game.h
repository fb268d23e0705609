#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "services/servers.h"

namespace kerb {

/// The promotion server's answer to a banner of the level game.
struct PromotedGame {
    std::string identifier;
    std::string imageName;  ///< without its suffix; empty when the reply names no picture

    /// Nothing for a reply whose pieces could lead anywhere but to a store page and a picture.
    static std::optional<PromotedGame> FromReply(std::string_view reply) {
        const std::vector<std::string> pieces = SplitReply(WithoutLineEnd(reply));
        if (!IsPackageIdentifier(pieces[0])) return std::nullopt;
        if (pieces.size() == 1) return PromotedGame{pieces[0], {}};
        if (!IsPlainFileName(pieces[1])) return std::nullopt;
        return PromotedGame{pieces[0], pieces[1]};
    }
};

}  // namespace kerb
