/*
 * Paints the street-level pictures into one atlas, once for day and once at half size for night,
 * and hands out the place of each picture as fractions of that atlas. The painter and the cell
 * functions share the same tile constants, so a picture and its cell move together. Both paintings
 * run the same steps with dice of the same seed, and differ in the colours chosen. Sign boards
 * stand apart from the atlas: each text gets a texture of its own, kept in a map.
 */
#include "content/models/city/buildings/shop_fronts.h"

#include <array>
#include <map>

#include "content/art/painter.h"
#include "content/models/city/buildings/facades.h"

namespace kerb {
namespace {

/// What shows through a shop's windows.
enum class Display { Shelves, Tables, Clothes, Emblem };

struct Shop {
    const char* name;
    const char* icon;
    uint32_t paint;
    uint32_t ink;
    Display display;
    int awning;  ///< into kAwningColors; -1 for none
};

using enum Display;
// The place in this table is both the atlas tile and the index for ShopCell and AwningCell, so a
// row put in the middle moves all later shops to other indices.
constexpr std::array<Shop, 24> kShops{{
    {"Harbour Café", "local_cafe", 0x1F5C4D, 0xFCEBC0, Tables, 1},
    {"BAKERY", "bakery_dining", 0xF3E2BC, 0x8A4A24, Shelves, 3},
    {"Inkwell Books", "menu_book", 0x24406B, 0xF6D98A, Shelves, -1},
    {"PIZZERIA", "local_pizza", 0xB8322C, 0xFFF6E0, Tables, 0},
    {"PHARMACY", "local_pharmacy", 0xF4F6F2, 0x1E9A5C, Shelves, -1},
    {"Rosa's Flowers", "local_florist", 0x7C4A86, 0xFFE8F2, Shelves, 4},
    {"The Anchor", "anchor", 0x1E2A36, 0xF0C25A, Tables, -1},
    {"GROCER", "shopping_basket", 0x3E8A3E, 0xFFFFF0, Shelves, 1},
    {"Thread & Co", "checkroom", 0xEEE8E0, 0x2A2E36, Clothes, 5},
    {"BARBER", "content_cut", 0x2C5E9E, 0xFFFFFF, Emblem, 0},
    {"Gelato", "icecream", 0xF4A8B8, 0x6A2440, Tables, 4},
    {"CYCLES", "pedal_bike", 0xE8862C, 0x22262C, Emblem, -1},
    {"Fish & Chips", "set_meal", 0x2A8CB0, 0xFFFFFF, Tables, 2},
    {"RECORDS", "album", 0x2A2630, 0xFF7A8A, Shelves, -1},
    {"Noodle Bar", "ramen_dining", 0x8E1F2A, 0xFFD970, Tables, 3},
    {"HARDWARE", "handyman", 0xF2C230, 0x26282C, Shelves, -1},
    {"Maison Lune", "diamond", 0x30343C, 0xF2E2C0, Clothes, 5},
    {"TOYS", "toys", 0x3CB0A8, 0xFFF8D8, Shelves, 3},
    {"Vine Cellar", "wine_bar", 0x5E2438, 0xF6E0C0, Shelves, 0},
    {"TRAVEL", "flight", 0xE8F0F6, 0x1E66B0, Emblem, 2},
    {"Corner Deli", "lunch_dining", 0xC8642E, 0xFFF6E4, Shelves, 1},
    {"CAMERAS", "photo_camera", 0x44505C, 0xFFFFFF, Emblem, -1},
    {"Chandlery", "sailing", 0x183A5C, 0xFFFFFF, Clothes, 2},
    {"PETS", "pets", 0x9CC45A, 0x24381C, Emblem, -1},
}};

struct Poster {
    const char* headline;
    const char* byline;
    const char* icon;
    uint32_t from;
    uint32_t to;
};

constexpr std::array<Poster, 4> kPosters{{
    {"REGATTA", "Every Sunday", "sailing", 0x1668C4, 0x46C6E8},
    {"FIZZ!", "Ice-cold lemon", "local_drink", 0xF0522E, 0xFFB02E},
    {"JAZZ", "Nights on the quay", "music_note", 0x43228C, 0xD8489A},
    {"GO GREEN", "Visit the park", "park", 0x14805A, 0x8CCB4A},
}};

constexpr std::array<uint32_t, 6> kAwningColors{0xD23C36, 0x2C8458, 0x2C6CB4, 0xF0A82C, 0xE0709C, 0x343A44};
constexpr std::array<uint32_t, 8> kDoorColors{0xB8322C, 0x1F5C4D, 0x24406B, 0xE8B030,
                                              0x2A2E36, 0x6A4428, 0x3C9CA8, 0x7C3050};
constexpr std::array<uint32_t, 7> kGoods{0xE0523E, 0xF2B63C, 0x58A860, 0x4686C8,
                                         0xF4EEE0, 0xD87CA8, 0x8A5A3A};

// The atlas is a grid of tiles, with the awnings in a thin row beneath them.
constexpr Vec2 kAtlas{2048, 1024};
constexpr Vec2 kTile{320, 160};
// Six tiles take 1920 of the 2048 pixels across. Six rows end at 960, just above the awnings at
// 968, so there is room for 36 tiles, and the clock already takes number 34.
constexpr int kTilesAcross = 6;
constexpr int kLobbies = 3;
constexpr int kFirstLobby = kShops.size();
constexpr int kFirstPoster = kFirstLobby + kLobbies;
constexpr int kFirstDoors = kFirstPoster + kPosters.size();
// Eight doors at four to a tile fill tiles 31 and 32, hence the step of 2. More than eight door
// colours need a larger step.
constexpr int kLoadingDoor = kFirstDoors + 2;
constexpr int kClock = kLoadingDoor + 1;

constexpr Rect TileArea(int tile) {
    const int row = tile / kTilesAcross;
    return {tile % kTilesAcross * kTile.x, row * kTile.y, kTile.x, kTile.y};
}
constexpr Rect DoorArea(int door) {
    const Rect tile = TileArea(kFirstDoors + door / 4);
    return {tile.x + door % 4 * 80, tile.y, 80, kTile.y};
}
constexpr Rect AwningArea(int awning) { return {awning * kTile.x, 968, kTile.x, 48}; }
constexpr Rect ClockArea() { return {TileArea(kClock).x, TileArea(kClock).y, kTile.y, kTile.y}; }

// Turns pixels counted down from the top into fractions counted up from the bottom, so the y it
// returns is the lower edge. One pixel is left off on each side to keep neighbouring pictures from
// showing at the edges. Tile 0 gives x 1/2048, y 1 - 159/1024, width 318/2048 and height 158/1024.
Rect CellOf(Rect area) {
    return {(area.x + 1) / kAtlas.x, 1 - (area.y + area.height - 1) / kAtlas.y, (area.width - 2) / kAtlas.x,
            (area.height - 2) / kAtlas.y};
}

/// Paints the atlas as it looks by day, or only what shines at night.
class StreetPainter {
public:
    StreetPainter(Painter& painter, bool night) : p(painter), isNight(night) {}

    void PaintAll() {
        p.Fill(Solid(Rgb(0x808080)));
        for (int i = 0; i < std::ssize(kShops); ++i) In(TileArea(i)).PaintShop(kShops[i]);
        for (int i = 0; i < kLobbies; ++i) In(TileArea(kFirstLobby + i)).PaintLobby(i);
        for (int i = 0; i < std::ssize(kPosters); ++i)
            In(TileArea(kFirstPoster + i)).PaintPoster(kPosters[i]);
        for (int i = 0; i < std::ssize(kDoorColors); ++i) In(DoorArea(i)).PaintDoor(Rgb(kDoorColors[i]));
        for (int i = 0; i < std::ssize(kAwningColors); ++i)
            In(AwningArea(i)).PaintAwning(Rgb(kAwningColors[i]));
        In(TileArea(kLoadingDoor)).PaintLoadingDoor();
        In(ClockArea()).PaintClock();
    }

private:
    static constexpr Color kShade = kBlack.WithAlpha(0.25f);

    // Chooses the area for the Paint call that follows. The night texture is half as wide and
    // high, so the target is halved too, but the size given for drawing stays in day pixels. That
    // lets the methods below use one set of coordinates for both.
    StreetPainter& In(Rect area) {
        const float scale = isNight ? 0.5f : 1;
        p.Within({area.x * scale, area.y * scale, area.width * scale, area.height * scale}, area.Size());
        return *this;
    }
    /// Gives off no light.
    Color Solid(Color color) const { return isNight ? kBlack : color; }
    /// Seen through glass: dim by day, lit by night.
    Color Indoors(Color color) const {
        return isNight ? color * Rgb(0x988868) : Lerp(color, Rgb(0x2C4258), 0.1f);
    }

    // Must come before the goods, since its gradient covers the whole room. The brush goes back to
    // Over because callers draw on without choosing one.
    void PaintRoom(Rect room) {
        const Color top = isNight ? Rgb(0xB08840) : Rgb(0x3C5874, 0.7f);
        const Color bottom = isNight ? Rgb(0x684010) : Rgb(0xC4B094, 0.7f);
        p.Use(Brush::Replace).Box(room, LinearGradient({0, room.y}, top, {0, room.y + room.height}, bottom));
        p.Use(Brush::Over);
        // A room 112 wide gets lamps at 22 and 68. The pane in a shop door is 32 wide and gets
        // none, as 22 is not below 32 - 10.
        for (float x = room.x + 22; x < room.x + room.width - 10; x += 46) {
            p.Line({x, room.y}, {x, room.y + 9}, 1, Solid(Rgb(0x20242A)))
                .Disc({x, room.y + 12}, 4, Rgb(0xFFE9B0));
        }
    }

    void PaintShelves(Rect room) {
        for (float y = room.y + 40; y < room.y + room.height + 4; y += 21) {
            // Goods are 8 wide and the step is at least 9, so they do not overlap. Stopping 12
            // short leaves more than 4 pixels free at the far side.
            for (float x = room.x + 5; x < room.x + room.width - 12; x += dice.Range(9, 13)) {
                const float height = dice.Range(8, 16);
                p.Box({x, y - height, 8, height}, Indoors(Rgb(dice.Pick(kGoods))), 2);
            }
            p.Box({room.x, y, room.width, 2.5f}, Indoors(Rgb(0x5A4030)));
        }
    }

    void PaintTables(Rect room) {
        const float floor = room.y + room.height;
        for (float x = room.x + 32; x < room.x + room.width - 20; x += 62) {
            p.Box({x - 13, floor - 22, 26, 4}, Indoors(kWhite))
                .Box({x - 1.5f, floor - 18, 3, 18}, Solid(kBlack));
            for (const float seat : {x - 20, x + 20}) {
                if (dice.Chance(0.3f)) continue;
                p.Box({seat - 6, floor - 31, 12, 31}, Indoors(Rgb(dice.Pick(kGoods)).Shaded(0.8f)), 5);
                p.Disc({seat, floor - 36}, 5, Indoors(Rgb(0xE0AC84).Shaded(dice.Range(0.55f, 1))));
            }
        }
    }

    void PaintClothes(Rect room) {
        const float floor = room.y + room.height;
        for (float x = room.x + 22; x < room.x + room.width - 12; x += 38) {
            p.Box({x - 1.5f, floor - 20, 3, 20}, Indoors(kWhite)).Disc({x, floor - 58}, 5, Indoors(kWhite));
            p.Polygon({{x - 9, floor - 52},
                       {x + 9, floor - 52},
                       {x + 5, floor - 38},
                       {x + 12, floor - 14},
                       {x - 12, floor - 14},
                       {x - 5, floor - 38}},
                      Indoors(Rgb(dice.Pick(kGoods))));
        }
    }

    void PaintDisplay(const Shop& shop, Rect room) {
        PaintRoom(room);
        switch (shop.display) {
            case Shelves: PaintShelves(room); break;
            case Tables: PaintTables(room); break;
            case Clothes: PaintClothes(room); break;
            // Solid turns the emblem black at night, so it shows as a dark shape against the lit
            // room.
            case Emblem: p.Icon(shop.icon, room.Center() + Vec2{0, 8}, 56, Solid(Rgb(0xF4EEE0))); break;
        }
        PaintGlint(room);
    }

    // Drawn after the goods so that the shine lies over them. Leaving early at night does not
    // upset the match with the day picture, because nothing is rolled here.
    void PaintGlint(Rect glass) {
        if (isNight) return;
        const float x = glass.x + glass.width * 0.3f;
        const float bottom = glass.y + glass.height;
        p.Use(Brush::Tint).Box({glass.x, glass.y, glass.width, 4}, kShade);
        p.Polygon({{x + 20, glass.y}, {x + 42, glass.y}, {x + 2, bottom}, {x - 20, bottom}},
                  kWhite.WithAlpha(0.12f));
        p.Use(Brush::Over);
    }

    void PaintShop(const Shop& shop) {
        const Color paint = Rgb(shop.paint);
        p.Fill(Solid(paint.Shaded(0.9f)));
        const float doorX = dice.Pick(std::array{18.0f, 138.0f, 258.0f});
        // The windows fill what the door leaves between x 18 and 302. A door at 138 gives two
        // rooms 112 wide. A door at 18 makes the left width -8, so that room is skipped and one of
        // 232 remains; a door at 258 does the same on the right.
        for (const Rect room : {Rect{18, 50, doorX - 26, 88}, Rect{doorX + 52, 50, 250 - doorX, 88}}) {
            if (room.width <= 0) continue;
            PaintDisplay(shop, room);
            p.Frame({room.x, 143, room.width, 11}, 1.5f, kShade);
        }
        p.Box({doorX, 50, 44, 110}, Solid(paint.Shaded(0.6f)));
        PaintRoom({doorX + 6, 56, 32, 78});
        p.Box({doorX + 4, 72, 36, 3}, Solid(paint.Shaded(0.6f)))
            .Box({doorX + 33, 106, 3, 14}, Solid(Rgb(0xE8C868)));
        for (const float x : {0.0f, 309.0f})
            p.Box({x, 0, 11, 160}, Solid(paint)).Frame({x, 44, 11, 116}, 1, kShade);
        PaintFascia(shop);
    }

    // The ink keeps its full colour at night while the board drops to 0.45, so the name stands
    // out. With 160 pixels for a height of 6, the lower edge at 46 lies about 4.3 up, which is
    // kShopWindowTop in the header; change the two together.
    void PaintFascia(const Shop& shop) {
        const Color paint = Rgb(shop.paint);
        p.Box({0, 0, 320, 42}, paint.Shaded(isNight ? 0.45f : 1)).Box({0, 42, 320, 4}, kShade);
        p.Frame({8, 5, 304, 33}, 1.2f, Rgb(shop.ink, 0.5f), 3);
        p.FitText(shop.name, {62, 8, 196, 27}, Rgb(shop.ink));
        for (const float x : {36.0f, 284.0f}) p.Icon(shop.icon, {x, 21.5f}, 25, Rgb(shop.ink));
    }

    void PaintLobby(int variant) {
        constexpr std::array kStone{Rgb(0xD8D2C6), Rgb(0x4A505A), Rgb(0xC8B090)};
        const Color metal = Solid(Rgb(0x2C323A));
        p.Fill(Solid(kStone[variant]));
        PaintRoom({20, 22, 280, 132});
        for (const float x : {52.0f, 268.0f}) {
            p.Disc({x, 112}, 16, Indoors(Rgb(0x4C9A4C))).Box({x - 9, 126, 18, 28}, Indoors(kWhite), 3);
        }
        if (variant == 1) p.Box({110, 122, 100, 32}, Indoors(Rgb(0xB07840)));
        PaintGlint({20, 22, 280, 132});
        // Bars stand at 20, 76, 132, 188, 244 and 300, so the door frame from 132 to 188 fits
        // exactly between two of them. Variant 1 has a desk there and no door.
        for (float x = 20; x <= 300; x += 56) p.Box({x - 1.5f, 22, 3, 132}, metal);
        p.Box({20, 62, 280, 3}, metal).Box({0, 154, 320, 6}, kShade);
        if (variant != 1) p.Frame({132, 62, 56, 92}, 4, metal).Box({158, 62, 4, 92}, metal);
    }

    void PaintPoster(const Poster& poster) {
        // The picture does not go through Solid, so it is as bright at night as by day, and just
        // its frame goes dark.
        p.Fill(LinearGradient({0, 160}, Rgb(poster.from), {320, 0}, Rgb(poster.to)));
        p.Disc({70, 80}, 54, kWhite.WithAlpha(0.22f)).Icon(poster.icon, {70, 80}, 78, kWhite);
        p.FitText(poster.headline, {136, 36, 168, 52}, kWhite)
            .FitText(poster.byline, {136, 96, 168, 22}, kWhite);
        p.Frame({0, 0, 320, 160}, 5, Solid(Rgb(0xF4F4F0)));
    }

    void PaintDoor(Color paint) {
        p.Fill(Solid(Rgb(0xF6F2E8))).Box({0, 14, 80, 3}, kShade).Box({11, 48, 58, 104}, Solid(paint));
        PaintRoom({13, 22, 54, 21});
        for (const float x : {17.0f, 43.0f})
            p.Frame({x, 56, 20, 40}, 2, kShade).Frame({x, 108, 20, 36}, 2, kShade);
        p.Disc({62, 102}, 2.5f, Solid(Rgb(0xE8C868))).Box({0, 152, 80, 8}, Solid(Rgb(0xA8A49C)));
    }

    void PaintAwning(Color stripe) {
        const float light = isNight ? 0.18f : 1;
        p.Fill(Rgb(0xFAF4E6).Shaded(light));
        // Each 40 pixels hold 10 of plain cloth, 20 of stripe and 10 of cloth again, so eight
        // stripes fit and the two ends match when awnings stand side by side.
        for (float x = 0; x < 320; x += 40) p.Box({x + 10, 0, 20, 48}, stripe.Shaded(light));
    }

    void PaintLoadingDoor() {
        p.Fill(Solid(Rgb(0x3A4048))).Box({12, 12, 296, 148}, Solid(Rgb(0xD4D8DA)));
        for (float y = 24; y < 160; y += 13) p.Box({12, y, 296, 2}, kShade);
        for (float x = 36; x < 280; x += 66) PaintRoom({x, 53, 50, 10});
    }

    void PaintClock() {
        const Color iron = Solid(Rgb(0x22282E));
        p.Fill(Solid(Rgb(0xE2D2B2))).Disc({80, 80}, 76, iron).Disc({80, 80}, 68, Rgb(0xFFF6DC));
        for (int hour = 0; hour < 12; ++hour) {
            const Vec2 out{std::sin(hour * kPi / 6), std::cos(hour * kPi / 6)};
            p.Line(Vec2{80, 80} + out * 52.0f, Vec2{80, 80} + out * 61.0f, 4, iron);
        }
        // The hands are fixed at about ten past ten; a smaller y is higher on the face.
        p.Line({80, 80}, {52, 62}, 7, iron).Line({80, 80}, {122, 52}, 5, iron);
    }

    Painter& p;
    bool isNight;
    // The day and night painters each start from this seed and must make the same rolls in the
    // same order. A roll made in just one of them would shift every later door and window, and the
    // lit rooms would no longer lie over the daytime ones.
    Dice dice{31};
};

void PaintSign(Painter& p, const SignFace& face) {
    // The icon reaches from 26 to 114, so the words start at 130 beside it, or at 24 without one.
    // Taking the width from 488 ends the text box at the same place either way.
    const float left = face.icon.empty() ? 24 : 130;
    p.Fill(face.ground).Frame({6, 6, 500, 116}, 4, face.ink, 12);
    p.FitText(face.words, {left, 22, 488 - left, 84}, face.ink);
    if (!face.icon.empty()) p.Icon(face.icon, {70, 64}, 88, face.ink);
}

}  // namespace

const MaterialPtr& ShopFrontMaterial() {
    // Made on the first call and kept for the whole run, so the reference stays valid. Cells are
    // fractions, so the same ones fit both texture sizes.
    static const MaterialPtr material = MakeMaterial(
        {.texture = PaintTexture(2048, 1024, [](Painter& p) { StreetPainter(p, false).PaintAll(); }),
         .gloss = 0.6f,
         .isGlossMasked = true,
         .nightEmission = kWhite,
         .nightTexture = PaintTexture(1024, 512, [](Painter& p) { StreetPainter(p, true).PaintAll(); })});
    return material;
}

Rect ShopCell(int index) { return CellOf(TileArea(index % kShops.size())); }

Rect AwningCell(int shop) {
    // Wraps by the same count as ShopCell, so one number gives a front and its own cloth: 25 is
    // shop 1, with awning 3. The -1 has to be caught here, because AwningArea would place it off
    // the atlas.
    const int awning = kShops[shop % kShops.size()].awning;
    return awning < 0 ? Rect{} : CellOf(AwningArea(awning));
}

Rect LobbyCell(int index) { return CellOf(TileArea(kFirstLobby + index % kLobbies)); }
Rect FrontDoorCell(int index) { return CellOf(DoorArea(index % kDoorColors.size())); }
Rect PosterCell(int index) { return CellOf(TileArea(kFirstPoster + index % kPosters.size())); }
Rect LoadingDoorCell() { return CellOf(TileArea(kLoadingDoor)); }
Rect ClockFaceCell() { return CellOf(ClockArea()); }

MaterialPtr SignMaterial(const SignFace& face) {
    static std::map<std::string, MaterialPtr> made;
    // The words alone are the key, so the first face with a text settles the icon and colours for
    // later ones. A new text gets an empty entry, which the reference fills in place.
    MaterialPtr& material = made[face.words];
    if (!material) {
        const TexturePtr picture = PaintTexture(512, 128, [face](Painter& p) { PaintSign(p, face); });
        material =
            MakeMaterial({.texture = picture, .nightEmission = Rgb(0xD8D8D8), .nightTexture = picture});
    }
    return material;
}

}  // namespace kerb
