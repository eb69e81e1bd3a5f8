// Feeds arbitrary bytes to the readers of the player-editable data files. The first byte picks
// the start-up list, the unit-conversion table or the trailer table, the second one the trailer
// and the direction of the conversion, the rest is that file. One game is started once on valid
// files; every input is then split into lines as the game reads a file and handed to the
// routine that reads that file, with the values the routine reads set anew each time.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/EntryPoints.h"
#include "app/Startup.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "core/TextLines.h"
#include "state/AllState.h"
#include "vehicle/Trailers.h"

namespace {

constexpr const char* kTrailers[] = {"Korba", "Cisterna", "Pancéřovaný vůz"};

void write(const std::filesystem::path& file, std::string_view text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
}

std::filesystem::path makeFolder()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && tmp[0] == '/' ? tmp : "/tmp") + "/tarvik-fuzz-XXXXXX";
    std::filesystem::path dir = ::mkdtemp(pattern.data());
    const std::filesystem::path data = dir / "Tarvik" / "Data";
    std::filesystem::create_directories(data);
    write(data / "soubory1.ini", "[]\nTarvik\\Data\\\n<>\nNápověda.txt\n</>\n");
    write(data / "Nápověda.txt", "Nápověda\n");
    write(data / "převody.ini", "Tun\nKusů\nPancéřovaný vůz\n3\n1\n");
    write(data / "Pripvozidla.ini",
          "<>\nSEZNAM\nKorba\nAno\nAno\nAno\nAno\nAno\nAno\nPostih\nAno\nAno\nNe\n</>\n");
    return dir;
}

struct Fixture {
    std::filesystem::path dir = makeFolder();
    std::ostream silent{nullptr};
    core::ScriptedHost host{silent, dir};
    core::Game game{host, dir};

    Fixture() { app::startUp(game); }
    ~Fixture()
    {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

Fixture& fixture()
{
    static Fixture made;
    return made;
}

void convert(core::Game& game, const char* trailer, bool back)
{
    state::GameState& s = game.state();
    s.vehicle.conversionTrailerType = trailer;
    s.vehicle.trailerSwapLatch = 0;
    s.vehicle.conversionActive = back ? 1 : 0;
    s.cargo.previousCargoUnit = back ? "Kusů" : "Tun";
    s.cargo.cargoUnit = back ? "Tun" : "Kusů";
    s.cargo.truckLoad.setMax(300);
    s.cargo.storedCapacity.setNum(300);
    vehicle::Prevod1Click(game);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    core::Game& game = fixture().game;
    state::GameState& s = game.state();
    const char* trailer = kTrailers[data[1] % 3];
    const std::vector<std::string> lines =
        core::splitLines(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
    switch (data[0] % 3) {
    case 0:
        game.filesMissing = 0;
        game.run("fuzz", [&] { app::checkStartupList(game, lines); });
        break;
    case 1:
        s.view.conversionTable.setLines(lines);
        game.run("fuzz", [&] { convert(game, trailer, data[1] & 4); });
        break;
    default:
        s.vehicle.trailerTable.setLines(lines);
        s.vehicle.trailerType.setCaption(trailer);
        game.run("fuzz", [&] { vehicle::applyTrailerTable(game); });
        break;
    }
    return 0;
}
