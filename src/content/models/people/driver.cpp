/*
 * Makes the player's driver, the accessories on offer and the painted materials, and keeps the
 * driver's body in step with the chosen look. StockWardrobe fills the customiser's tables, and
 * AddTailor hooks a DriverTailor to its lookChanged event, which then runs Refit. Refit gathers
 * the choices into an Order, makes new meshes only when that differs from the last one, then
 * resumes the animation and sets arms and headband. For accessories id 0 means none, so the lists
 * of models and the tables begin with an empty entry.
 */
#include "content/models/people/driver.h"

#include <optional>

#include "content/models/kit/stock_materials.h"
#include "content/models/people/accessories/accessories.h"
#include "content/models/people/body/body.h"
#include "content/models/people/figure.h"
#include "content/models/people/paint/sheet.h"
#include "content/models/people/wardrobe.h"
#include "opening/avatar.h"
#include "platform/animation/animator.h"
#include "platform/scene/resources.h"

namespace kerb {
namespace {

using namespace figure;
using Element = PlayerCustomise::Element;
using Counts = PlayerCustomiseSettings;
using Table = PlayerCustomiseData::Table;

// The customiser's counts must match the lists here, or the build stops. Accessories count one
// more, for id 0.
static_assert(Counts::skinCount == std::size(kFaces) && Counts::topCount == kDesignCount);
static_assert(Counts::hatCount == kHatCount + 1 && Counts::glassesCount == kGlassesCount + 1);
static_assert(Counts::watchCount == kWatchCount + 1 && Counts::handItemsCount == kHandItemCount + 1);
static_assert(Counts::headphonesItemsCount == kHeadphonesCount + 1);

MaterialPtr LayeredMaterial(Sex sex) {
    // The paint functions keep this pointer, so the wardrobe must live for as long as they can be
    // called.
    const Wardrobe* all = &WardrobeOf(sex);
    const auto layer = [](int grid, int cellPixels, std::function<void(const Portrait&, size_t)> paint) {
        return MaterialLayer{.texture = PortraitAtlas(grid, cellPixels, std::move(paint)),
                             .uvScale = Vec2(1.0f / static_cast<float>(grid))};
    };
    // The layers follow the order of the outfit in Refit: skin, top, bottom, shoes, hair, beard.
    // The uv is scaled down to one cell of the grid, by 0.25 for a grid of 4. Both sexes have all
    // six layers, so a woman's beard layer keeps its place, with cells of only 16 pixels.
    return MakeMaterial(
        {.layers = {
             layer(2, 512, [=](const Portrait& p, size_t id) { PaintSkin(p, kFaces[id], sex); }),
             layer(4, 384, [=](const Portrait& p, size_t id) { PaintTop(p, all->tops[id], sex); }),
             layer(4, 256, [=](const Portrait& p, size_t id) { PaintBottom(p, all->bottoms[id]); }),
             layer(4, 256, [=](const Portrait& p, size_t id) { PaintShoes(p, all->shoes[id]); }),
             layer(4, 128, [=](const Portrait& p, size_t id) { PaintHair(p, all->hair[id]); }),
             layer(4, sex == Sex::Man ? 256 : 16,
                   [=](const Portrait& p, size_t id) { PaintBeard(p, all->beards[id]); }),
         }});
}

/// The templates of one kind of accessory, by id.
using Models = std::vector<Ref<Object>>;

Models MakeModels(const std::string& kind, size_t count, Shape (*shapeOf)(size_t)) {
    Models models(1);
    for (size_t id = 1; id <= count; ++id) {
        models.push_back(
            BuildTemplate(kind + std::to_string(id), [&](Ref<Object> root) { shapeOf(id).AttachTo(root); }));
    }
    return models;
}

/// On headphones: the mesh with the band over the crown, and the one with it behind the neck.
class Headbands : public Component {
public:
    // Only the first is attached with a renderer. FitHeadband later puts either one on it, so both
    // have to suit the same materials.
    MeshPtr overHead, behindNeck;
};

Models MakeHeadphones() {
    Models models(1);
    for (size_t id = 1; id <= kHeadphonesCount; ++id) {
        models.push_back(BuildTemplate("Headphones " + std::to_string(id), [id](Ref<Object> root) {
            const Ref<Headbands> bands = root->Add<Headbands>();
            bands->overHead = Headphones(id, Band::OverHead).AttachTo(root)->mesh;
            bands->behindNeck = Headphones(id, Band::BehindNeck).mesh;
        }));
    }
    return models;
}

Table TableOf(const Models& models, Vec3 position, float scale = 1) {
    Table table;
    table.resize(models.size());
    for (size_t id = 1; id < models.size(); ++id)
        table[id] = {models[id]->name, position, kNoRotation, Vec3(scale), models[id]};
    return table;
}

// The side's sign mirrors the place across x. A left hand's item is first turned half round y, and
// one with the Hold grasp is then pitched by 90 degrees.
Table HandTable(const Models& items, Side side) {
    Table table = TableOf(items, kInFist * Vec3(side, 1, 1));
    for (size_t id = 1; id < table.size(); ++id) {
        // A raised forearm has its z upward.
        table[id].rotation =
            Euler(GraspOf(id) == Grasp::Hold ? 90 : 0, 0, 0) * Euler(0, side == kLeftSide ? 180 : 0, 0);
    }
    return table;
}

/// The sun's shadow begins a little way from the feet, which shows from close by.
void AddFootShadow(Ref<Object> root) {
    constexpr float kRadius = 0.36f;
    MeshBuilder shadow(GroundOverlayMaterial());
    // From the rim inward, the alpha at the four radii below is 0, about 0.15, about 0.42 and
    // 0.45.
    shadow.Paint(
        [](Vec3 point) { return kBlack.WithAlpha(0.45f * SmoothStep(kRadius, 0.08f, Length(point))); });
    shadow.Lathe({{kRadius, 0}, {kRadius * 0.7f, 0}, {kRadius * 0.35f, 0}, {0, 0}}, 14)
        .AddTo(root, "Shadow", {0, 0.012f, 0.04f});
}

class DriverTailor : public Component {
public:
    Ref<PlayerCustomise> avatar;
    Ref<Object> cockpitBody;

    void Refit() {
        const Ref<Object> driver = avatar->_data->_player;
        if (!driver) return;
        const Order order{avatar->prefs->IsMale() ? Sex::Man : Sex::Woman,
                          {Choice(0), Choice(Element::TOP), Choice(Element::BOTTOM), Choice(Element::SHOES),
                           Choice(Element::HAIR), Choice(Element::BEARD)},
                          Choice(Element::HAT) > 0 || Choice(Element::HEADPHONES) > 0};
        // An empty lastOrder equals no order, so the first call sews. The mesh is set even when
        // nothing was sewn, since the player may be another object by now.
        if (order != lastOrder) Sew(order);
        driver->Get<SkinnedMeshRenderer>()->mesh = mesh;

        // The clips move the hat, which may be a new one.
        Animator& animator = *driver->Get<Animator>();
        // State and progress are read before Rebind and played again after it, so that the motion
        // goes on from the same place.
        const std::string state = animator.State();
        const float progress = animator.Progress();
        animator.Rebind();
        animator.Play(state, progress);
        PoseArm(animator, "left", Element::HAND_ITEMS);
        PoseArm(animator, "right", Element::HAND_ITEMS_R);
        FitHeadband();
    }

private:
    // Holds all that the meshes depend on. Other choices, such as a watch, don't cause new ones.
    struct Order {
        Sex sex;
        figure::Outfit outfit;
        bool wearsHat;
        bool operator==(const Order&) const = default;
    };

    // Takes an Element or the plain slot 0. The shown id must not be negative, as the cast would
    // make it huge.
    template <class Slot>
    size_t Choice(Slot slot) const {
        return static_cast<size_t>(avatar->ShownId(static_cast<int>(slot)));
    }

    // The player's mesh is made before the sex is changed, so only the cockpit's body is shaped as
    // a man's. Without a cockpit body the work ends at the player's mesh.
    void Sew(const Order& order) {
        lastOrder = order;
        Look look = Dressed(order.sex, order.outfit);
        look.wearsHat = order.wearsHat;
        mesh = BodyMesh(look, Detail::Fine);
        if (!cockpitBody) return;
        look.sex = Sex::Man;  // The cockpit has the one skeleton.
        const Ref<SkinnedMeshRenderer> arms = cockpitBody->Get<SkinnedMeshRenderer>();
        arms->mesh = HeadlessMesh(look);
        arms->materials = {MaterialOf(look)};
    }

    /// A band over the crown would show through the hat.
    void FitHeadband() const {
        const Ref<Object> phones = avatar->Worn(Element::HEADPHONES);
        if (!phones) return;
        const Headbands& bands = *phones->Get<Headbands>();
        phones->Get<MeshRenderer>()->mesh = avatar->Worn(Element::HAT) ? bands.behindNeck : bands.overHead;
    }

    // Both bools are written each time, so an empty hand clears the pose left by an earlier item.
    // GraspOf is asked only about an item that is worn.
    void PoseArm(Animator& animator, const std::string& side, Element slot) const {
        const bool hasItem = static_cast<bool>(avatar->Worn(slot));
        animator.SetBool(side + "Carry", hasItem && GraspOf(Choice(slot)) == Grasp::Carry);
        animator.SetBool(side + "Hold", hasItem && GraspOf(Choice(slot)) == Grasp::Hold);
    }

    std::optional<Order> lastOrder;
    MeshPtr mesh;
};

}  // namespace

// The first call builds both templates, whichever sex is asked for, and later calls share them.
Ref<Object> DriverTemplate(Sex sex) {
    const auto build = [](const char* name, Sex of) {
        return BuildTemplate(name, [of](Ref<Object> root) {
            Assemble(root, Role::Driver, of, BodyMesh(Dressed(of, {}), Detail::Coarse), nullptr);
            AddFootShadow(root);
        });
    };
    static const Ref<Object> man = build("Driver Man", Sex::Man);
    static const Ref<Object> woman = build("Driver Woman", Sex::Woman);
    return sex == Sex::Man ? man : woman;
}

void StockWardrobe(PlayerCustomiseData& data) {
    // These templates are made once and serve both sexes, whose tables differ only in the scale of
    // the watches. The materials are requested anew on each call.
    static const Models hats = MakeModels("Hat ", kHatCount, Hat);
    static const Models glasses = MakeModels("Glasses ", kGlassesCount, Glasses);
    static const Models watches = MakeModels("Watch ", kWatchCount, Watch);
    static const Models items = MakeModels("Item ", kHandItemCount, HandItem);
    static const Models headphones = MakeHeadphones();

    data._maleMaterial = LayeredMaterial(Sex::Man);
    data._famaleMaterial = LayeredMaterial(Sex::Woman);
    data._hatMale = data._hatFamale = TableOf(hats, kOnHead);
    data._glassesMale = data._glassesFamale = TableOf(glasses, kOnHead);
    data._headphoneItemsMale = data._headphoneItemsFamale = TableOf(headphones, kOnHead);
    data._watchMale = TableOf(watches, kOnWrist, 0.86f);
    data._watchFamale = TableOf(watches, kOnWrist, 0.74f);
    data._handItemsMale = data._handItemsFamale = HandTable(items, kLeftSide);
    data._handItemsRMale = data._handItemsRFamale = HandTable(items, kRightSide);
}

void AddTailor(Ref<PlayerCustomise> avatar, Ref<Object> cockpitBody) {
    const Ref<DriverTailor> tailor = avatar->object->Add<DriverTailor>();
    // The fields are set before subscribing, because Refit uses the avatar without checking it.
    tailor->avatar = avatar;
    tailor->cockpitBody = cockpitBody;
    avatar->lookChanged.Add(tailor, &DriverTailor::Refit);
}

}  // namespace kerb
