/*
 * A fixed table of the map's places, indexed by PlaceId. Each row gives a frame name, a corner, a
 * size and a hint. truckAt and the loading code look places up by id and compare only the corner.
 */
#pragma once

#include <array>
#include <string_view>

namespace vehicle {

// The places of the map: invisible frames. The truck is at a place when its top-left corner
// lies exactly on the frame's.
struct Place {
    std::string_view frame;
    // left and top are compared exactly with the truck's corner. width and height play no part in
    // that test.
    int left;
    int top;
    int width;
    int height;
    std::string_view hint;
};

// The enumerators must stay in the same order as the rows of kPlaces, because truckAt indexes the
// array with the id. kPlaceCount gives the array's size.
enum PlaceId {
    kGoldMine,
    kSilverMine,
    kBauxiteMine,
    kIronMine,
    kCoalMine,
    kWell,
    kFactory,
    kServiceStation,
    kPetrolStation,
    kTipperPlace,
    kTankerPlace,
    kArmouredCarPlace,
    kTownJewellery,
    kTownMetalProducts,
    kTownAluminium,
    kDump,
    kPlaceCount
};

// The rows are in PlaceId order. For example, kServiceStation has value 7, which is row 8, at 23,
// 272, the spot repairAndRefuel checks.
inline constexpr std::array<Place, kPlaceCount> kPlaces{{
    {"Bevel1", 120, 80, 50, 50, "Zlatý důl\nTěží se zde zlatá ruda a rašelinné zlato."},
    {"Bevel5", 672, 80, 50, 50, "Stříbrný důl\nTěží se zde stříbrná ruda a rašelinné stříbro."},
    {"Bevel6", 608, 256, 50, 50, "Bauxitový důl\nTěží se zde bauxit a méně kvalitní bauxit."},
    {"Bevel7", 368, 152, 50, 50,
     "Železný důl\nTěží se zde železná ruda a rašelinné železo. Důl je váš od začátku."},
    {"Bevel14", 600, 572, 50, 50, "Uhelný důl\nUhlí potřebuje továrna i elektrárna."},
    {"Bevel9", 520, 48, 50, 50,
     "Vodní vrt\nVoda pro továrnu; vozí se cisternou nebo teče potrubím."},
    {"Bevel2", 472, 288, 50, 50,
     "Továrna\nPřijímá rudy a vyrábí šperky, hliník a hutnické výrobky."},
    {"Bevel3", 23, 272, 50, 51, "Zde si můžete nechat opravit váš vůz."},
    {"Bevel4", 79, 272, 50, 51, "Zde můžete natankovat."},
    {"Bevel15", 135, 272, 50, 51, "Místo pro korbu."},
    {"Bevel16", 191, 272, 50, 51, "Místo pro cisternu."},
    {"Bevel17", 247, 272, 50, 51, "Místo pro pancéřovaný vůz."},
    {"Bevel10", 280, 536, 50, 50, "Město\nZde se prodávají zlaté a stříbrné šperky."},
    {"Bevel11", 416, 608, 50, 50, "Město\nZde se prodávají hutnické výrobky."},
    {"Bevel12", 160, 608, 50, 50, "Město\nZde se prodává čistý hliník."},
    {"Bevel13", 792, 565, 50, 50, "Skládka\nSem se odváží struska a odpady."},
}};

// The map's content reaches this far; the filler furthest out ends here.
inline constexpr int kMapWidth = 904;
inline constexpr int kMapHeight = 683;

}  // namespace vehicle
