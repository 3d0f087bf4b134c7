/*
 * Keeps the model's process-wide state in a module context and makes the line-start table in it on
 * first request.
 */
#include "textedit/model/scratch.h"

#include "core/error/report.h"
#include "core/memory/module_context.h"
#include "textedit/model/messages.h"

namespace zeb::tx {
namespace {

void init_globals(ModelGlobals& globals)
{
    globals = ModelGlobals{};
}

void term_globals(ModelGlobals& globals)
{
    zebv_mem_free(globals.old_starts);
    // Clearing the pointer after the free lets a later request make a new table.
    globals = ModelGlobals{};
}

constinit ModuleContext<ModelGlobals, init_globals, term_globals> globals;

}  // namespace

ModelGlobals& model_globals()
{
    return globals.get();
}

std::uint64_t* old_starts_table()
{
    ModelGlobals& g = globals.get();
    // A failed allocation leaves null here, so the next call tries again.
    if (g.old_starts == nullptr) {
        g.old_starts = static_cast<std::uint64_t*>(
            zebv_mem_alloc(kMaxStarts * static_cast<unsigned long>(sizeof(std::uint64_t))));
        if (g.old_starts == nullptr)
            ZEB_REPORT(nullptr, SEV_ERROR, kNoGlobalMemory);
    }
    return g.old_starts;
}

}  // namespace zeb::tx
