// Printer font metrics read from an AFM file of arbitrary bytes.
#include "print/afm.h"

#include <cstddef>
#include <cstdint>

#include "fuzz/memory_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    zeb::fuzz::MemoryFile file({data, size});
    if (file.file() == nullptr)
        return 0;
    zeb::FontMetrics metrics{};
    zeb::read_afm(file.file(), metrics);
    return 0;
}
