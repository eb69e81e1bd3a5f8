// Feeds arbitrary bytes to the readers of the player-editable data files: the first byte picks
// the start-up list, the unit-conversion table or the trailer table, the rest is that file. The
// other two keep a valid content. Then the start-up and the trailer routines run on them.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "app/EntryPoints.h"
#include "core/Game.h"
#include "core/ScriptedHost.h"
#include "state/AllState.h"
#include "vehicle/Trailers.h"

namespace {

constexpr const char* kFiles[] = {"Tarvik/Data/soubory1.ini", "Tarvik/Data/převody.ini",
                                  "Tarvik/Data/Pripvozidla.ini"};
constexpr const char* kValid[] = {
    "[]\nTarvik\\Data\\\n<>\nNápověda.txt\n</>\n",
    "Tun\nKusů\nPancéřovaný vůz\n3\n1\n",
    "<>\nSEZNAM\nKorba\nAno\nAno\nAno\nAno\nAno\nAno\nPostih\nAno\nAno\nNe\n</>\n",
};

void write(const std::filesystem::path& file, const char* data, std::size_t size)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(data, static_cast<long>(size));
}

const std::filesystem::path& folder()
{
    static const std::filesystem::path dir = [] {
        char name[] = "/tmp/tarvik-fuzz-XXXXXX";
        std::filesystem::path made = ::mkdtemp(name);
        std::filesystem::create_directories(made / "Tarvik" / "Data");
        write(made / "Tarvik/Data/Nápověda.txt", "Nápověda\n", 10);
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder(), ec);
        });
        return made;
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::filesystem::path& dir = folder();
    const std::size_t pick = data[0] % 3;
    for (std::size_t i = 0; i < 3; ++i) {
        if (i == pick)
            write(dir / kFiles[i], reinterpret_cast<const char*>(data + 1), size - 1);
        else
            write(dir / kFiles[i], kValid[i], std::char_traits<char>::length(kValid[i]));
    }
    std::ostream silent(nullptr);
    core::ScriptedHost host(silent, dir);
    core::Game game(host, dir);
    app::startUp(game);
    for (const char* trailer : {"Korba", "Cisterna", "Pancéřovaný vůz"}) {
        game.state().vehicle.trailerType.setCaption(trailer);
        game.state().vehicle.conversionTrailerType = trailer;
        game.run("fuzz", [&] {
            vehicle::pridvuz1Click(game);
            vehicle::Prevod1Click(game);
        });
    }
    return 0;
}
