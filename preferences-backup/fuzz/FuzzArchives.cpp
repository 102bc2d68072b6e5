// Preference archives: any bytes are checked as an archive of the preferences backup and, when
// sound, restored (into the fuzz host's own folder); a damaged one writes nothing.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzHost.h"
#include "IDFile.h"
#include "ZedovoviArchive.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const IDFile archive(pagehost::fuzz::WriteInput("input.prefs", data, size));
    ZedovoviArchive::Flags flags{};
    if (ZedovoviArchive::CheckArchive(archive, flags) != ZedovoviArchive::Outcome::kDone) return 0;
    ZedovoviSectionValues restore{};
    restore.fill(1);
    ZedovoviArchive::ImportArchive(archive, restore);
    return 0;
}
