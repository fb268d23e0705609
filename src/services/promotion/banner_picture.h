#pragma once

#include "platform/net/http.h"
#include "platform/render/texture.h"

namespace kerb {

/// The picture of an image request that succeeded.
inline TexturePtr BannerPicture(const HttpReply& reply) {
    return Texture::FromBitmap(reply.image, {Wrap::Clamp, Filter::Linear});
}

}  // namespace kerb
