/*
 * Puts static functions into the services table that append each call to the living recorder's
 * list. They find it through current_, as a service function gets no pointer to the recorder. The
 * destructor restores the saved table and clears current_, so only one recorder may live at a
 * time.
 */
#include "tests/help/core/fake_services.h"

namespace zeb::test {

FakeServices::FakeServices()
{
    zebv_help_initialize();
    zeb::help::HelpServices* table = zeb::help::services();
    saved_ = *table;
    table->open = &open;
    table->close = &close;
    table->display = &display;
    table->search = &search;
    current_ = this;
}

FakeServices::~FakeServices()
{
    *zeb::help::services() = saved_;
    current_ = nullptr;
}

void FakeServices::record(const char* what, const zeb::help::HelpInfo* info, long topic,
                          const char* keyword)
{
    // A std::string cannot be made from a null pointer, so a missing path is recorded as an empty
    // one.
    current_->calls_.push_back({what, info->path != nullptr ? info->path : "", topic, keyword});
}

long FakeServices::open(zeb::help::HelpInfo* info)
{
    record("open", info);
    return current_->open_result;
}

void FakeServices::close(zeb::help::HelpInfo* info)
{
    record("close", info);
}

void FakeServices::display(zeb::help::HelpInfo* info, long topic)
{
    record("display", info, topic);
}

void* FakeServices::search(zeb::help::HelpInfo* info, long topic, const char* keyword)
{
    record("search", info, topic, keyword);
    return info;
}

}  // namespace zeb::test
