#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/object.h"

namespace kerb {

/// Things the game asks for by path. Content says how each is made; it is made when first wanted, and kept.
class Resources {
public:
    /// A model is a template outside every scene: it never wakes, and is there to be copied.
    /// `build` gets a root that is named after the path.
    static void RegisterModel(std::string path, std::function<void(Ref<Object> root)> build);
    /// Empty for an unknown path.
    static Ref<Object> LoadModel(std::string_view path);

    /// Any other asset: a clip, a texture, a text.
    template <class Asset>
    static void Register(std::string path, std::function<Asset()> make) {
        RegisterAny(std::move(path), [make = std::move(make)] { return std::any(make()); });
    }
    /// An empty `Asset` for an unknown path, or for one that holds another kind.
    template <class Asset>
    static Asset Load(std::string_view path) {
        const Asset* asset = std::any_cast<Asset>(LoadAny(path));
        return asset ? *asset : Asset{};
    }

private:
    static void RegisterAny(std::string path, std::function<std::any()> make);
    static const std::any* LoadAny(std::string_view path);
};

/// A template without a path, for content that hands it to a component. It lasts for the process.
Ref<Object> BuildTemplate(std::string name, const std::function<void(Ref<Object> root)>& build);
/// All that have been built so far, with a path or without.
const std::vector<Ref<Object>>& Templates();

}  // namespace kerb
