// Ownership of a string list being built: freed on the way out unless handed over.
#pragma once

#include "zeb/slist.h"

namespace zeb {

class SlistOwner {
public:
    SlistOwner() : list_(zebv_slist_create()) {}
    ~SlistOwner() { zebv_slist_destroy(list_); }
    SlistOwner(const SlistOwner&) = delete;
    SlistOwner& operator=(const SlistOwner&) = delete;

    // NULL when the list could not be made.
    SLIST get() const { return list_; }
    // Hands the list to the caller.
    SLIST release()
    {
        SLIST list = list_;
        list_ = nullptr;
        return list;
    }

private:
    SLIST list_;
};

}  // namespace zeb
