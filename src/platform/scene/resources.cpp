/*
 * Maps paths to functions that make assets, runs each function on the first load and keeps the
 * result. Models go the same way, with a template tree as their asset.
 */
#include "platform/scene/resources.h"

#include <map>

#include "platform/scene/lifecycle.h"

namespace kerb {
namespace {

struct Resource {
    std::function<std::any()> make;
    std::any made;
};

std::map<std::string, Resource, std::less<>> resources;
std::vector<Ref<Object>> templates;

}  // namespace

void Resources::RegisterModel(std::string path, std::function<void(Ref<Object>)> build) {
    Register<Ref<Object>>(path, [path, build = std::move(build)] { return BuildTemplate(path, build); });
}

Ref<Object> Resources::LoadModel(std::string_view path) { return Load<Ref<Object>>(path); }

void Resources::RegisterAny(std::string path, std::function<std::any()> make) {
    // Registering a path again replaces the function and drops what was made, so the next load
    // makes it anew.
    resources[std::move(path)] = {std::move(make), {}};
}

const std::any* Resources::LoadAny(std::string_view path) {
    const auto entry = resources.find(path);
    if (entry == resources.end()) return nullptr;
    Resource& resource = entry->second;
    if (!resource.made.has_value()) resource.made = resource.make();
    // The address outlasts later registrations of other paths, because map entries do not move.
    return &resource.made;
}

Ref<Object> BuildTemplate(std::string name, const std::function<void(Ref<Object>)>& build) {
    Ref<Object> root = Lifecycle::CreateTemplate(std::move(name));
    Lifecycle::BuildWhole([&] { build(root); });
    templates.push_back(root);
    return root;
}

const std::vector<Ref<Object>>& Templates() { return templates; }

}  // namespace kerb
